// The music's poll cycle against a recording device: order, off switch, bad files, rest.
#include "audio/music_cycle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "audio/recording_device.h"

namespace jadeink::audio {
namespace {

using Log = std::vector<std::string>;

struct CycleFixture {
  explicit CycleFixture(MusicList list, std::int32_t musicOption = 1, std::set<std::string> unreadable = {})
      : musicList(std::move(list)), music(musicOption), device(std::move(unreadable)) {}

  void Run(int cycles) {
    for (int i = 0; i < cycles; ++i) cycle.RunCycle();
  }
  // Runs cycles until `count` pieces have been opened (a bounded number of them).
  void RunUntilOpened(std::size_t count) {
    for (int i = 0; i < 1000 && device.Opened().size() < count; ++i) cycle.RunCycle();
  }

  MusicList musicList;
  std::atomic<std::int32_t> music;
  RecordingDevice device;
  MusicCycle cycle{device, musicList, music};
};

TEST(MusicCycle, PlaysTheListInOrderAndStartsAgain) {
  CycleFixture fixture({"A", "B", "C"});
  fixture.RunUntilOpened(5);
  EXPECT_EQ(fixture.device.Opened(), (Log{"A", "B", "C", "A", "B"}));
}

TEST(MusicCycle, OnePieceGoesOpenPlayPollsThenStop) {
  CycleFixture fixture({"A"});
  fixture.Run(1 + RecordingDevice::PieceLength);
  EXPECT_EQ(fixture.device.Log(), (Log{"open A", "play", "poll", "poll", "poll", "stop"}));
  EXPECT_FALSE(fixture.cycle.MusicDeviceOpen());
  fixture.Run(1);
  EXPECT_EQ(fixture.device.Opened(), (Log{"A", "A"}));
}

TEST(MusicCycle, SwitchingOffDuringAPieceStopsItAndTheNextPieceFollows) {
  CycleFixture fixture({"A", "B", "C"});
  fixture.RunUntilOpened(2);
  fixture.music = 0;
  fixture.Run(1);
  EXPECT_EQ(fixture.device.Log().back(), "stop");
  EXPECT_FALSE(fixture.cycle.MusicDeviceOpen());
  fixture.Run(5);
  EXPECT_EQ(fixture.device.Opened().size(), 2u);
  fixture.music = 1;
  fixture.Run(1);
  EXPECT_EQ(fixture.device.Opened(), (Log{"A", "B", "C"}));
}

TEST(MusicCycle, NothingIsOpenedWhileTheMusicIsOffOrTheListEmpty) {
  for (const auto& [list, music] : {std::pair{MusicList{"A"}, 0}, std::pair{MusicList{}, 1}}) {
    SCOPED_TRACE(::testing::Message() << "list size " << list.size() << ", music " << music);
    CycleFixture fixture(list, music);
    fixture.Run(10);
    EXPECT_TRUE(fixture.device.Log().empty());
  }
}

// Nothing is played or polled for a piece that failed to open: the next cycle opens the next one.
TEST(MusicCycle, AFileThatFailsToOpenIsSkippedAtOnce) {
  CycleFixture fixture({"bad", "B", "worse"}, 1, {"bad", "worse"});
  fixture.Run(3 + RecordingDevice::PieceLength + 2);
  EXPECT_EQ(fixture.device.Log(), (Log{"open bad",                                        //
                                       "open B", "play", "poll", "poll", "poll", "stop",  //
                                       "open worse", "open bad", "open B", "play"}));
  EXPECT_TRUE(fixture.cycle.MusicDeviceOpen());
}

// With no audio output every open fails: after one round the cycle stops trying for a minute, or
// until the music is switched off and on; one piece that opens keeps it from resting at all.
TEST(MusicCycle, AWholeRoundOfFailedOpensRestsUntilAMinuteOrASwitch) {
  const auto failedRound = [] {
    auto fixture = std::make_unique<CycleFixture>(MusicList{"A", "B"}, 1, std::set<std::string>{"A", "B"});
    fixture->Run(2);
    EXPECT_TRUE(fixture->cycle.Resting());
    return fixture;
  };
  {
    SCOPED_TRACE("a minute");
    const auto fixture = failedRound();
    const std::size_t logged = fixture->device.Log().size();
    fixture->Run(RestCyclesAfterFailedRound);
    EXPECT_EQ(fixture->device.Log().size(), logged) << "a resting cycle sends nothing";
    fixture->Run(1);
    EXPECT_EQ(fixture->device.Opened(), (Log{"A", "B", "A"}));
  }
  {
    SCOPED_TRACE("off and on");
    const auto fixture = failedRound();
    fixture->music = 0;
    fixture->Run(1);
    fixture->music = 1;
    fixture->Run(1);
    EXPECT_EQ(fixture->device.Opened(), (Log{"A", "B", "A"}));
  }
  {
    SCOPED_TRACE("one good piece");
    CycleFixture fixture({"A", "B", "C"}, 1, {"A", "C"});
    fixture.RunUntilOpened(7);
    EXPECT_FALSE(fixture.cycle.Resting());
  }
}

TEST(MusicCycle, CloseOpenPieceEndsOnlyAnOpenPiece) {
  CycleFixture fixture({"A"});
  fixture.cycle.CloseOpenPiece();
  EXPECT_TRUE(fixture.device.Log().empty());
  fixture.Run(1);
  fixture.cycle.CloseOpenPiece();
  EXPECT_EQ(fixture.device.Log(), (Log{"open A", "play", "stop"}));
}

}  // namespace
}  // namespace jadeink::audio
