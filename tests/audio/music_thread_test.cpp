// The music thread: it plays on its own and shuts down promptly, leaving the device closed.
#include "audio/music_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "audio/recording_device.h"

namespace jadeink::audio {
namespace {

using namespace std::chrono_literals;

// Waits (a bounded time) until the device has opened `count` pieces.
bool WaitForOpened(const RecordingDevice& device, std::size_t count) {
  for (int i = 0; i < 5000 && device.Opened().size() < count; ++i) std::this_thread::sleep_for(1ms);
  return device.Opened().size() >= count;
}

TEST(MusicThread, PlaysAndAfterShutdownStopsTheDeviceAndSendsNothingMore) {
  RecordingDevice device;
  MusicThread thread(std::make_unique<LentDevice>(device), {"A", "B"}, 1, 1ms);
  ASSERT_TRUE(WaitForOpened(device, 3));
  EXPECT_TRUE(thread.Shutdown());
  const auto log = device.Log();
  // Whatever the cycle was doing, the device is left closed.
  EXPECT_EQ(log.back(), "stop");
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(device.Log(), log);
  thread.Shutdown();
}

TEST(MusicThread, ShutdownDoesNotWaitForTheNextPoll) {
  RecordingDevice device;
  // Were the sleep not cut short, this test would hang for an hour.
  { MusicThread thread(std::make_unique<LentDevice>(device), {"A"}, 1, std::chrono::hours(1)); }
  EXPECT_TRUE(device.Log().empty());
}

TEST(MusicThread, FollowsTheOffSwitch) {
  RecordingDevice device;
  MusicThread thread(std::make_unique<LentDevice>(device), {"A", "B", "C"}, 0, 1ms);
  std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(device.Opened().empty());
  thread.SetMusic(1);
  EXPECT_TRUE(WaitForOpened(device, 1));
}

// Plays a piece that never finishes and whose Stop waits until the test lets it return, as
// FluidSynth's close waited for an audio thread that its reader kept busy.
class HangingDevice final : public MediaDevice {
 public:
  HangingDevice(std::shared_future<void> stopReturns, std::atomic<bool>& opened, std::atomic<bool>& released)
      : stopReturns_(std::move(stopReturns)), opened_(opened), released_(released) {}
  ~HangingDevice() override { released_ = true; }
  bool Open(const std::string&) override { return opened_ = true; }
  void Play() override {}
  bool Finished() override { return false; }
  void Stop() override { stopReturns_.wait(); }

 private:
  std::shared_future<void> stopReturns_;
  std::atomic<bool>& opened_;
  std::atomic<bool>& released_;
};

// The window saves and then stops the music on its way out: a device that does not stop holds
// the shutdown no longer than the stop bound. The abandoned thread keeps its device, and releases
// it should the device ever return.
TEST(MusicThread, ShutdownGivesUpOnADeviceThatDoesNotStop) {
  std::promise<void> letStopReturn;
  std::atomic<bool> opened{false};
  std::atomic<bool> released{false};
  auto thread = std::make_unique<MusicThread>(
      std::make_unique<HangingDevice>(letStopReturn.get_future().share(), opened, released), MusicList{"A"},
      1, 1ms, 20ms);
  for (int i = 0; i < 5000 && !opened; ++i) std::this_thread::sleep_for(1ms);
  ASSERT_TRUE(opened);

  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(thread->Shutdown());
  thread.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 60s) << "the stop waited for the device";
  EXPECT_FALSE(released);

  letStopReturn.set_value();
  for (int i = 0; i < 5000 && !released; ++i) std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(released);
}

}  // namespace
}  // namespace jadeink::audio
