// The music thread: it plays on its own and shuts down promptly, leaving the device closed.
#include "audio/music_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include "audio/recording_device.h"
#include "support/wait_until.h"

namespace jadeink::audio {
namespace {

using namespace std::chrono_literals;

bool WaitForOpened(const RecordingDevice& device, std::size_t count) {
  return testing::WaitUntil([&] { return device.Opened().size() >= count; });
}

TEST(MusicThread, PlaysAndAfterShutdownStopsTheDeviceAndSendsNothingMore) {
  RecordingDevice device;
  auto thread =
      std::make_unique<MusicThread>(std::make_unique<LentDevice>(device), MusicList{"A", "B"}, 1, 1ms);
  ASSERT_TRUE(WaitForOpened(device, 3));
  EXPECT_TRUE(thread->Shutdown());
  // Whatever the cycle was doing, the device is left closed.
  EXPECT_EQ(device.Log().back(), "stop");
  // A thread that went on would still hold its device: nothing can be sent after this.
  thread.reset();
  EXPECT_FALSE(device.Lent());
}

TEST(MusicThread, ShutdownDoesNotWaitForTheNextPoll) {
  RecordingDevice device;
  // Were the sleep not cut short, this test would hang for an hour.
  { MusicThread thread(std::make_unique<LentDevice>(device), {"A"}, 1, std::chrono::hours(1)); }
  EXPECT_TRUE(device.Log().empty());
}

// That nothing opens while the music is off is the cycle's own test (a wait here could only
// guess how long is long enough); here the switch reaches the thread.
TEST(MusicThread, FollowsTheOffSwitch) {
  RecordingDevice device;
  MusicThread thread(std::make_unique<LentDevice>(device), {"A", "B", "C"}, 0, 1ms);
  thread.SetMusic(1);
  ASSERT_TRUE(WaitForOpened(device, 1));
  EXPECT_EQ(device.Opened().front(), "A");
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
  ASSERT_TRUE(testing::WaitUntil([&] { return opened.load(); }));

  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(thread->Shutdown());
  thread.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 60s) << "the stop waited for the device";
  EXPECT_FALSE(released);

  letStopReturn.set_value();
  EXPECT_TRUE(testing::WaitUntil([&] { return released.load(); }));
}

}  // namespace
}  // namespace jadeink::audio
