// The music's poll cycle against a recording device: order, off switch, bad files, reply reading.
#include "audio/music_cycle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "audio/recording_device.h"
#include "audio/reply_number.h"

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

TEST(MusicCycle, OnePieceGoesOpenPlayPollsThenStopClose) {
  CycleFixture fixture({"A"});
  fixture.Run(1 + RecordingDevice::PieceLength);
  EXPECT_EQ(fixture.device.Log(), (Log{"open A", "play",      //
                                       "length", "position",  // 1 < 3
                                       "length", "position",  // 2 < 3
                                       "length", "position",  // 3: the end
                                       "stop", "close"}));
  EXPECT_FALSE(fixture.cycle.MusicDeviceOpen());
  fixture.Run(1);
  EXPECT_EQ(fixture.device.Opened(), (Log{"A", "A"}));
}

TEST(MusicCycle, SwitchingOffDuringAPieceStopsItAndTheNextPieceFollows) {
  CycleFixture fixture({"A", "B", "C"});
  fixture.RunUntilOpened(2);
  fixture.music = 0;
  fixture.Run(1);
  EXPECT_EQ(fixture.device.Log().back(), "close");
  EXPECT_FALSE(fixture.cycle.MusicDeviceOpen());
  fixture.Run(5);
  EXPECT_EQ(fixture.device.Opened().size(), 2u);
  fixture.music = 1;
  fixture.Run(1);
  EXPECT_EQ(fixture.device.Opened(), (Log{"A", "B", "C"}));
}

TEST(MusicCycle, NothingIsOpenedWhileTheMusicIsOffOrTheListEmpty) {
  for (const auto& [list, music] : {std::pair{MusicList{"A"}, 0}, std::pair{MusicList{}, 1}}) {
    SCOPED_TRACE(testing::Message() << "list size " << list.size() << ", music " << music);
    CycleFixture fixture(list, music);
    fixture.Run(10);
    EXPECT_TRUE(fixture.device.Opened().empty());
    // As the cycle does with nothing open: it asks and closes, which changes nothing.
    EXPECT_EQ(fixture.device.Log().size(), 10u * 4u);
  }
}

TEST(MusicCycle, AFileThatFailsToOpenIsSkippedAfterTwoPolls) {
  // The bad file comes after a good piece too, whose last reply is still in the buffer.
  CycleFixture fixture({"bad", "B", "worse"}, 1, {"bad", "worse"});
  fixture.Run(2);
  EXPECT_EQ(fixture.device.Log(), (Log{"open bad", "play", "length", "position", "stop", "close"}));
  fixture.Run(1);
  EXPECT_EQ(fixture.device.Opened(), (Log{"bad", "B"}));
  fixture.RunUntilOpened(3);
  const std::size_t worseAt = fixture.device.Log().size();
  fixture.Run(2);
  const Log log = fixture.device.Log();
  EXPECT_EQ(Log(log.begin() + static_cast<long>(worseAt), log.end()),
            (Log{"length", "position", "stop", "close", "open bad", "play"}));
}

// With no audio output every open fails: after one round the cycle stops trying for a minute, or
// until the music is switched off and on; one piece that opens keeps it from resting at all.
TEST(MusicCycle, AWholeRoundOfFailedOpensRestsUntilAMinuteOrASwitch) {
  const auto failedRound = [] {
    auto fixture = std::make_unique<CycleFixture>(MusicList{"A", "B"}, 1, std::set<std::string>{"A", "B"});
    fixture->RunUntilOpened(2);
    fixture->Run(1);  // the second failed piece is stopped and closed, as any other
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
  EXPECT_EQ(fixture.device.Log(), (Log{"open A", "play", "stop", "close"}));
}

TEST(ReplyNumber, ReadsLikeAPlainTextToIntegerConversion) {
  const std::vector<std::pair<std::string, std::int32_t>> cases{
      {"12345", 12345},
      {"  42", 42},
      {"\t-7", -7},
      {"+8", 8},
      {"96000 ms", 96000},
      {"12ab34", 12},
      {"", 0},
      {"abc", 0},
      {"- 5", 0},
      {"99999999999", 2147483647},
      {"-99999999999", -2147483647 - 1},
  };
  for (const auto& [reply, value] : cases) {
    SCOPED_TRACE("reply \"" + reply + "\"");
    EXPECT_EQ(ReadReplyNumber(reply), value);
  }
}

}  // namespace
}  // namespace jadeink::audio
