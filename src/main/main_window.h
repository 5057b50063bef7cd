// The main window (TA in the layout): its components, creation, first show, close and destruction.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "audio/effect_output.h"
#include "audio/media_device.h"
#include "audio/music_cycle.h"
#include "dictionary/idiom_table.h"
#include "engine/game.h"
#include "main/about_dialog.h"
#include "main/desktop_links.h"
#include "main/main_menu.h"
#include "main/menu_commands.h"
#include "main/shell_requests.h"
#include "main/window_dialogs.h"
#include "main/window_hooks.h"
#include "notebook/store/notebook_keeper.h"
#include "records/store/record_keeper.h"
#include "saved_game/store/game_keeper.h"
#include "view/bead_images.h"

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace jadeink::view {
class BoardView;
class HintBar;
class ScoreBox;
class TargetListBox;
}  // namespace jadeink::view
namespace jadeink::widgets {
class SkinnedFrame;
}  // namespace jadeink::widgets

namespace jadeink::audio {
class EffectThread;
class MusicThread;
}  // namespace jadeink::audio

namespace jadeink::main {

// Makers of the audio outputs, called from the first show on when the window plays sound: the
// effects on a thread of their own, the music device on the window's thread (the music thread
// then opens it, with its synthesiser and sound font, on its own).
using EffectsMaker = std::function<std::unique_ptr<audio::EffectOutput>(const std::string& exeFolder)>;
using MusicDeviceMaker = std::function<std::unique_ptr<audio::MediaDevice>()>;
// Qt's sound effects from ExeFolder's "sound" folder.
std::unique_ptr<audio::EffectOutput> MakeSoundEffects(const std::string& exeFolder);
// The FluidSynth synthesiser on the system's audio output, opened only while a piece plays.
std::unique_ptr<audio::MediaDevice> MakeMusicDevice();

// Creating the window loads the idiom table and throws std::runtime_error when it cannot.
// The first show runs the start-up steps up to the bead images and starts making the effects
// on their own thread; once the window's first frame is on screen, the first game is dealt (so
// that its beads appear where the player sees them), or the game kept from the last run resumed,
// and the music thread starts. Closing offers the score to the high-score table, unless it keeps
// the game for the next run, and destruction writes the records back, then stops the audio. The
// dialogs are made only when first needed (WindowDialogs).
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  struct Options {
    // The first game's seed; otherwise the millisecond clock, as for every game.
    std::optional<std::uint64_t> FirstGameSeed;
    // False for a window that must stay quiet (the screenshot): no effects, no music.
    bool Audio = true;
    // Told the name of each first-show, close and destroy step as it starts.
    std::function<void(std::string_view step)> StepObserver;
    // The folder of the program's files, ending in '/'; the executable's own folder unless given.
    std::optional<std::string> ProgramFolder;
    // Where the options and the table are kept; the user's own folders unless given.
    std::optional<records::store::RecordPaths> Records;
    // False for a window that must leave no trace (the screenshot): records are read, never written,
    // and no notebook is opened.
    bool KeepRecords = true;
    // Told, as reported on standard error, what the save at the window's destruction could not write.
    std::function<void(const std::string& report)> SaveFailed;
    MakerLinks Links = ConfiguredMakerLinks();
    // Where the idiom notebook is kept; the user's data folder unless given.
    std::optional<QString> NotebookFolder;
    // Where the game in progress is kept between runs (game.json) while the option Resume is on;
    // none: no game is read or written, whatever the option (the tests, unless they ask).
    std::optional<QString> GameFolder;
    notebook::store::NotebookKeeper::Clock NotebookClock = notebook::store::SystemClock;
    UrlOpener Opener = OpenWithDesktop;
    ProgramStarter StartProgram = StartDetached;
    Notifier Notify = ShowNotice;
    EffectsMaker MakeEffects = MakeSoundEffects;
    MusicDeviceMaker MakeMusicDevice = jadeink::main::MakeMusicDevice;
  };

  explicit MainWindow(Options options);
  MainWindow() : MainWindow(Options{}) {}
  ~MainWindow() override;

  // The dialogs, each made at its first use and shown only modally.
  WindowDialogs& Dialogs() { return dialogs_; }

  engine::Game& Game() { return game_; }
  records::store::RecordKeeper& Records() { return keeper_; }
  // The executable's folder with a trailing '/'; empty until the first show.
  const std::string& ExeFolder() const { return exeFolder_; }
  const audio::MusicList& MusicList() const { return musicList_; }
  const view::BeadImages& Images() const { return images_; }
  // The first game is dealt and the music thread started: the window is running.
  bool Running() const { return running_; }
  // The effects are made and can be heard.
  bool EffectsReady() const;

  void ShowBonusCount(int bonusCount);
  // Reached by the engine's hooks and the commands.
  void PlayEffect(engine::Effect effect, bool stopFirst);
  // Offers the score to the table, asking for a name in hsBox when it ranks.
  bool CheckHighScore();
  // hsBox, for viewing.
  void ShowHighScores();
  // Reached by the engine's hook: the notebook records the idiom at the current level.
  void IdiomCleared(int record);
  // The notebook dialog with the entries of the moment.
  void ShowNotebook();
  // Nothing before the first show, and nothing for a window that keeps no records.
  notebook::store::NotebookKeeper* Notebook() { return notebook_.get(); }
  // A new game dealt with the millisecond clock as its seed.
  void NewGame();
  // The option Music, which the music thread reads, together with its stored value.
  void SetMusic(std::int32_t music);
  // The option Sound, together with its stored value; switching it on makes the effects if they
  // were not made yet.
  void SetSound(std::int32_t sound);
  // The option Resume, together with its stored value; switched on, the game as it stands is kept.
  void SetResume(std::int32_t resume);
  // Saves the game in progress for the next run, when the window keeps it: after every turn and
  // level change. A failure is told once, and play goes on.
  void KeepGame();

  // The components: named as in the window's layout where that name says what they are, else by
  // their role with the layout name, their object name, beside them.
  widgets::SkinnedFrame* suiForm1 = nullptr;
  MainMenu MainMenu1;
  QLabel* scoreLabel = nullptr;  // Label1
  QFrame* scorePanel = nullptr;  // Panel2
  view::ScoreBox* pbScore = nullptr;
  QPushButton* bNewGame = nullptr;
  QPushButton* bHighScore = nullptr;
  QLabel* lBonus = nullptr;
  view::TargetListBox* lb = nullptr;
  QFrame* boardPanel = nullptr;  // Panel1
  view::BoardView* pb = nullptr;
  view::HintBar* pnlHint = nullptr;
  QTimer* scoreHintTimer = nullptr;  // Timer1: 50 ms, the score's count-up and the hint's scroll

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static dictionary::IdiomTable LoadIdiomTable();
  // What the About box's mail and home page links do: the same requests as the menu's.
  AboutDialog::Links AboutLinks();
  void BuildWindow();
  void BuildComponents();
  void PlaceComponents();
  void ConnectEvents();

  void PrepareFirstFrame();
  void FirstFrameShown();
  void TakeExeFolder();
  void StartEffects();
  void LoadRecords();
  void OpenNotebook();
  // What keeps the notebook or the kept game from working, told once.
  void TellNotice(const QString& notice);
  void OpenGameKeeper();
  bool KeepsGame();
  // The game kept from the last run, put on the board as it was left; false when there is none.
  bool ResumeKeptGame();
  void CollectMusicFiles();
  void PrepareBeadImages();
  void StartFirstGame();
  void StartMusicThread();
  void SaveRecords();
  void StopAudio();

  // Timer1's tick: the score box counts towards the score and the hint line scrolls.
  void AdvanceScoreAndHint();
  // The wheel anywhere over the window acts on the board under the pointer.
  void WheelOverBoard(QPoint globalPosition);
  // A double click on a listed idiom, or Enter in the list.
  void SpendBonusOnRow(int row);
  // The pointer entered either button.
  void PlayButtonSound();
  void Step(std::string_view name) const;

  Options options_;
  // Loaded first: the game, and through it the board and the list, are views of the table.
  dictionary::IdiomTable table_;
  WindowHooks hooks_;
  engine::Game game_;
  records::store::RecordKeeper keeper_;
  std::unique_ptr<notebook::store::NotebookKeeper> notebook_;
  std::unique_ptr<saved_game::store::GameKeeper> gameKeeper_;
  DesktopLinks links_;
  MenuCommands commands_;
  // After what they show and the links the About box follows; they go before the table and records.
  WindowDialogs dialogs_;
  // The tile set il, the digits img0_9 and the LitTiles, released with the window.
  view::BeadImages images_;
  std::string exeFolder_;
  bool shown_ = false;
  bool firstFramePending_ = false;
  bool running_ = false;
  std::unique_ptr<audio::EffectThread> effects_;
  // Complete before the music thread starts with a copy of it.
  audio::MusicList musicList_;
  std::unique_ptr<audio::MusicThread> musicThread_;
};

}  // namespace jadeink::main
