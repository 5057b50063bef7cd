// Termination requests: a signal reaches the event loop, and the program ends without waiting for the player.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <sstream>

#include "main/termination_watcher.h"
#include "records/player_name.h"
#include "records/store/record_keeper.h"
#include "records/store/store_fixture.h"
#include "support/wait_until.h"
#include "test_application.h"

namespace jadeink::main {
namespace {

// Stands for the high-score dialog: a modal dialog that returns what the player typed.
class DialogNames : public records::NameEntry {
 public:
  std::string AskName(int /*row*/) override {
    ++asked;
    QDialog dialog;
    dialog.exec();
    return "typed";
  }
  int asked = 0;
};

// Stands for the main window: its close offers the score, and an entered score becomes 0.
class GameWindow : public QWidget {
 public:
  GameWindow(records::store::RecordKeeper& keeper, DialogNames& names) : keeper_(keeper), names_(names) {}
  void GameOver() {
    if (keeper_.CheckHighScore(score, names_)) score = 0;
  }
  std::int32_t score = 0;

 protected:
  void closeEvent(QCloseEvent* event) override {
    GameOver();
    event->accept();
  }

 private:
  records::store::RecordKeeper& keeper_;
  DialogNames& names_;
};

class TerminationTest : public records::testing::StoreTest {
 protected:
  static void SetUpTestSuite() { testing::EnsureApplication(); }

  void SetUp() override {
    StoreTest::SetUp();
    keeper_.LoadRecords(Folder("program"));
    window_.show();
    QObject::connect(&watcher_, &TerminationWatcher::Requested, &window_, [this] {
      keeper_.BeginTermination();
      EndForTermination(window_);
    });
  }

  std::ostringstream errors_;
  records::store::RecordKeeper keeper_{{temp_.filePath("jadeink.ini"), temp_.filePath("data")}, errors_};
  DialogNames names_;
  GameWindow window_{keeper_, names_};
  TerminationWatcher watcher_;
};

TEST_F(TerminationTest, ASignalClosesTheWindowAndEntersTheScoreWithoutAsking) {
  window_.score = 5000;
  QSignalSpy requests(&watcher_, &TerminationWatcher::Requested);
  std::raise(SIGTERM);
  ASSERT_TRUE(requests.wait(5000));
  EXPECT_TRUE(keeper_.Terminating());
  ASSERT_TRUE(jadeink::testing::WaitUntil([&] { return !window_.isVisible(); }));

  EXPECT_EQ(names_.asked, 0);
  EXPECT_EQ(window_.score, 0);
  EXPECT_EQ(records::NameOf(keeper_.Table().Rows[0]), records::AnonymousName);
  EXPECT_EQ(keeper_.Table().Rows[0].EntryScore, 5000);

  // The signal takes its default action again, for a second request to a program that hangs.
  struct sigaction current {};
  sigaction(SIGTERM, nullptr, &current);
  EXPECT_EQ(current.sa_handler, SIG_DFL);
}

TEST_F(TerminationTest, ASignalDuringTheNameDialogClosesItAndEntersTheScoreOnce) {
  window_.score = 5000;
  QTimer::singleShot(50, [] { std::raise(SIGINT); });
  window_.GameOver();  // returns when the termination has closed the dialog
  EXPECT_EQ(names_.asked, 1);
  EXPECT_EQ(window_.score, 0);
  ASSERT_TRUE(jadeink::testing::WaitUntil([&] { return !window_.isVisible(); }));

  EXPECT_EQ(records::NameOf(keeper_.Table().Rows[0]), "typed");
  EXPECT_EQ(keeper_.Table().Rows[1].EntryScore, 1182);
  EXPECT_EQ(names_.asked, 1);
}

}  // namespace
}  // namespace jadeink::main
