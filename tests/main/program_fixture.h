// The program's main window for the shell's tests, its dialogs made as it needs them: records and
// files in a temporary folder of their own, the desktop's requests written down, and animations
// that do not wait.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/game_state.h"
#include "file_bytes.h"
#include "main/player_input.h"
#include "main/startup.h"
#include "records/dialog/high_score_dialog.h"
#include "records/high_score_table.h"
#include "support/wait_until.h"
#include "test_application.h"
#include "view/board_view.h"
#include "view/turn_playback.h"

namespace jadeink::main::testing {

using Steps = std::vector<std::string>;

// A control of the window found by its layout name, its object name ("bNewGame", "lBonus", "Label1").
template <class Widget>
Widget* Control(const QObject& window, const char* name) {
  auto* found = window.findChild<Widget*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// An item of the main menu by its layout name ("N1", "miSound", "miLevel3").
inline QAction* MenuItem(const QObject& window, const char* name) { return Control<QAction>(window, name); }

// Shows the main window and lets its first frame go out: then the first game is dealt.
inline void ShowRunning(MainWindow& window) {
  window.show();
  ASSERT_TRUE(jadeink::testing::WaitUntil([&] { return window.Running(); }))
      << "the first game was never dealt";
}

// Play goes on in the window from its own game's state as `change` leaves it, as a resumed game
// does; the changed state must be sound.
inline void ResumeChanged(MainWindow& window, const std::function<void(engine::GameState&)>& change) {
  engine::GameState state = window.Game().State;
  change(state);
  window.ResumeGame(std::move(state));
}

// The window's game goes on with `score`.
inline void ResumeWithScore(MainWindow& window, std::int32_t score) {
  ResumeChanged(window, [score](engine::GameState& state) { state.Score = score; });
}

// The built-in player's steps, made as the player makes them, until the window's game has scored.
inline void PlayUntilItScores(MainWindow& window) {
  cli::SelfplayPlayer player(3);
  for (int step = 0; step < 500 && window.Game().State.Score == 0; ++step) {
    const std::optional<cli::PlayerChoice> choice = player.Choose(window.Game());
    ASSERT_TRUE(choice);
    PlayAsThePlayer(window, *choice);
  }
  ASSERT_GT(window.Game().State.Score, 0);
}

class TestProgram {
 public:
  static MainWindow::Options Quiet() {
    MainWindow::Options options;
    options.Audio = false;
    options.Links = {};  // whatever the build configured: the tests give their own
    return options;
  }

  // The first game is dealt from `FirstGameSeed` or 11.
  explicit TestProgram(MainWindow::Options options = Quiet()) {
    EnsureApplication();
    QDir().mkpath(ProgramFolder());
    options.FirstGameSeed = options.FirstGameSeed.value_or(11);
    options.StepObserver = [this](std::string_view step) {
      steps.emplace_back(step);
      if (onStep) onStep(step);
    };
    options.ProgramFolder = ProgramFolder().toStdString();
    options.Records = records::store::RecordPaths{ProfilePath(), temp.filePath("data")};
    options.Opener = [this](const QUrl& url, const std::function<void()>& failed) {
      opened.push_back(url);
      if (desktopFails) failed();
    };
    options.StartProgram = [this](const QString& program) {
      started.push_back(program);
      return !desktopFails;
    };
    options.Notify = [this](const QString& title, const QString& text) {
      notices.push_back(title + ": " + text);
    };
    options.NotebookFolder = options.NotebookFolder.value_or(NotebookFolder());
    window = std::make_unique<MainWindow>(std::move(options));
    window->Playback().SetPause([](int) {});
  }

  MainWindow& A() { return *window; }
  WindowDialogs::Made Dialogs() { return window->Dialogs().MadeSoFar(); }
  QString ProgramFolder() const { return temp.filePath("program") + '/'; }
  QString ProfilePath() const { return temp.filePath("config/jadeink.ini"); }
  QString HighScorePath() const { return ProgramFolder() + "HIGH_SCO.DAT"; }
  QString NotebookFolder() const { return temp.filePath("data/jadeink"); }

  void WriteProfile(const QByteArray& text) const { WriteFile(ProfilePath(), text); }
  static void WriteFile(const QString& path, const QByteArray& bytes) {
    jadeink::testing::WriteFileBytes(path, bytes);
  }
  static QByteArray ReadFile(const QString& path) { return jadeink::testing::ReadFileBytes(path); }
  records::HighScoreTable SavedTable() const {
    const QByteArray bytes = ReadFile(HighScorePath());
    return records::TableFromBytes(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  }

  // The main window goes, with the dialogs it made, as at the end of the program, running its
  // destruction steps.
  void DestroyWindows() { window.reset(); }

  QTemporaryDir temp;
  Steps steps;
  std::function<void(std::string_view)> onStep;
  std::vector<QUrl> opened;
  QStringList started;
  bool desktopFails = false;  // the desktop has nothing to open addresses or start programs with
  QStringList notices;        // "title: text" of each message box
  std::unique_ptr<MainWindow> window;
};

// Counts the showings of every modal dialog of type `Dialog`, whether made before the player or
// after it, and lets `player` act on each while it is up; whatever the player leaves open is then
// closed, so that no test waits on a dialog.
template <class Dialog>
class DialogPlayer : public QObject {
 public:
  explicit DialogPlayer(std::function<void(Dialog&)> player = {}) : player_(std::move(player)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

  int shown = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    if (auto* dialog = qobject_cast<Dialog*>(watched)) {
      ++shown;
      QTimer::singleShot(0, this, [this, dialog = QPointer<Dialog>(dialog)] {
        if (!dialog) return;
        if (player_) player_(*dialog);
        if (dialog->isVisible()) dialog->close();
      });
    }
    return false;
  }

 private:
  std::function<void(Dialog&)> player_;
};

using HighScorePlayer = DialogPlayer<records::dialog::HighScoreDialog>;

}  // namespace jadeink::main::testing
