// The music thread: it plays on its own and shuts down promptly, leaving the device closed.
#include "audio/music_thread.h"

#include <gtest/gtest.h>

#include <chrono>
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
  thread.Shutdown();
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

}  // namespace
}  // namespace jadeink::audio
