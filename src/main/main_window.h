// The main window (TA in the layout): its components, creation, first show, close and destruction.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/idiom_scripts.h"
#include "dictionary/idiom_table.h"
#include "dictionary/idiom_text_index.h"
#include "engine/game.h"
#include "main/about_dialog.h"
#include "main/desktop_links.h"
#include "main/main_menu.h"
#include "main/settings.h"
#include "main/shell_requests.h"
#include "main/window_audio.h"
#include "main/window_dialogs.h"
#include "main/window_hooks.h"
#include "notebook/store/notebook_keeper.h"
#include "records/store/record_keeper.h"
#include "saved_game/store/game_keeper.h"
#include "view/bead_images.h"
#include "view/idiom_writing.h"

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace jadeink::view {
class BoardController;
class BoardView;
class TurnPlayback;
class HintBar;
class ScoreBox;
class TargetListBox;
}  // namespace jadeink::view
namespace jadeink::widgets {
class SkinnedFrame;
}  // namespace jadeink::widgets

namespace jadeink::main {

class MenuCommands;
class WindowSpeech;

// Creating the window loads the idiom table and throws std::runtime_error when it cannot.
// The first show runs the start-up steps up to the bead images and starts making the effects
// on their own thread; once the window's first frame is on screen, the first game is dealt (so
// that its beads appear where the player sees them), or the game kept from the last run resumed,
// and the music thread starts. Closing offers the score to the high-score table, unless it keeps
// the game for the next run, and destruction writes the records back, then stops the audio. The
// dialogs are made only when first needed (WindowDialogs). The controls carry their layout names
// as object names ("pb", "lb", "bNewGame", "miSound", ...), which is how tests find them; the
// engine's hooks and the menu's commands reach the window through its methods.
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
    // The voice that speaks the idioms (none: every speak control is greyed) and where it speaks.
    std::optional<std::string> Voice = FindVoice();
    SpeechOutputMaker MakeSpeech = MakeSpeechSink;
  };

  // How far the window has come; each stage has every step of the ones before it done.
  enum class Stage {
    Built,               // made and never shown: no program folder, no records, no audio
    FolderKnown,         // the first show has begun and taken the program's folder
    RecordsLoaded,       // the options and the table are loaded
    AwaitingFirstFrame,  // the effects are starting and the images are ready; the deal waits for the frame
    FirstFrameOut,       // the first frame is on screen and the deal is queued
    Running,             // the first game is dealt and the music thread started
  };

  explicit MainWindow(Options options);
  MainWindow() : MainWindow(Options{}) {}
  ~MainWindow() override;

  // The dialogs, each made at its first use and shown only modally.
  WindowDialogs& Dialogs() { return dialogs_; }

  // What the window shows and keeps, for reading: each change goes through the window's operations.
  const engine::Game& Game() const { return game_; }
  const records::store::RecordKeeper& Records() const { return keeper_; }
  // The options Sound, Music and Level, which the menu's checks and the audio follow.
  main::Settings& PlayerSettings() { return settings_; }
  // The executable's folder with a trailing '/'; empty until the first show.
  const std::string& ExeFolder() const { return exeFolder_; }
  const audio::MusicList& MusicList() const { return audio_.MusicList(); }
  const view::BeadImages& Images() const { return images_; }
  bool Running() const { return stage_ == Stage::Running; }
  // The effects are made and can be heard.
  bool EffectsReady() const { return audio_.EffectsReady(); }

  // The board, the hint line and the target list; the playback of each turn on the board.
  view::BoardView& Board() { return *board_; }
  view::HintBar& Hint() { return *hintBar_; }
  view::TargetListBox& Targets() { return *targetList_; }
  // How the board, the list, the hint line and the dialogs write idioms: the script of the moment.
  const view::IdiomWriting& Writing() const { return writing_; }
  // Every record's idiom and explanation in the three scripts.
  const dictionary::IdiomScripts& Scripts() const { return scripts_; }
  view::TurnPlayback& Playback();
  void ShowBonusCount(int bonusCount);
  void PlayEffect(engine::Effect effect, bool stopFirst);
  // Offers the score to the table, asking for a name in hsBox when it ranks.
  bool CheckHighScore();
  // Takes back the last turn; the menu's item is greyed until a turn has been shown.
  void UndoTurn();
  // Once a finished game's record has played: the score is offered to the table, once; entered,
  // it reads 0, so that a new game or the close does not offer it again; otherwise the table shows.
  void OfferFinishedGame();
  // hsBox, for viewing.
  void ShowHighScores();
  // The notebook records the idiom at the current level.
  void IdiomCleared(int record);
  // While the option DealDue is on: the records of the notebook's due idioms, most overdue first,
  // handed to the game before each deal; the engine leaves out those already listed.
  std::vector<int> DueRecords();

  // The notebook dialog with the entries of the moment.
  void ShowNotebook();
  // Nothing before the first show, and nothing for a window that keeps no records.
  notebook::store::NotebookKeeper* Notebook() { return notebook_.get(); }
  // A new game dealt with the millisecond clock as its seed.
  void NewGame();
  // Play goes on from `state`, as a resumed game does: its beads appear, its score shows at once,
  // the option Level follows its level, and there is no turn to take back. `state` must be sound.
  void ResumeGame(engine::GameState state);
  // The level command: the option and the game's level and pool capacity; the game goes on.
  void ChangeLevel(int level);
  // The program is ending: from now on no dialog waits for the player (a ranking score is entered
  // under the anonymous name).
  void BeginTermination() { keeper_.BeginTermination(); }
  bool Terminating() const { return keeper_.Terminating(); }
  // Saves the game in progress for the next run, when the window keeps it: after every turn and
  // level change, and when the option Resume is switched on. A failure is told once, and play
  // goes on.
  void KeepGame();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static dictionary::IdiomTable LoadIdiomTable();
  static dictionary::IdiomScripts LoadIdiomScripts(const dictionary::IdiomTable& table);
  // What the About box's mail and home page links do: the same requests as the menu's.
  AboutDialog::Links AboutLinks();
  void BuildWindow();
  void BuildComponents();
  void PlaceComponents();
  void NameControls();
  void ConnectEvents();
  void FollowSettings();
  void FollowTurns();
  // Everything that shows an idiom, and the Chinese faces, follow the script at once.
  void WriteIn(dictionary::Script script);
  // A turn's record has played.
  void TurnShown(bool gameOver);
  void NoteDealtDueIdioms();

  void PrepareFirstFrame();
  void FirstFrameShown();
  void TakeExeFolder();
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
  // Every record's texts in the traditional scripts, over the table.
  dictionary::IdiomScripts scripts_;
  view::IdiomWriting writing_{scripts_, dictionary::Script::Simplified};
  // Holds only the window, whose methods it calls once the engine runs a turn.
  WindowHooks hooks_{*this};
  engine::Game game_;
  records::store::RecordKeeper keeper_;
  main::Settings settings_{keeper_};
  WindowAudio audio_;
  std::unique_ptr<notebook::store::NotebookKeeper> notebook_;
  std::optional<dictionary::IdiomTextIndex> idiomTexts_;
  // The due idioms' records noted as dealt this run.
  std::set<int> notedDealt_;
  std::unique_ptr<saved_game::store::GameKeeper> gameKeeper_;
  // The last notice told, until a turn has been shown after it.
  QString unshownNotice_;
  DesktopLinks links_;
  // After what they show and the links the About box follows; they go before the table and records.
  WindowDialogs dialogs_;
  // The tile set il, the digits img0_9 and the LitTiles, released with the window.
  view::BeadImages images_;
  std::string exeFolder_;
  Stage stage_ = Stage::Built;

  // The components, each with its layout name as object name.
  widgets::SkinnedFrame* frame_ = nullptr;     // suiForm1
  MainMenu menu_;                              // MainMenu1
  QLabel* scoreLabel_ = nullptr;               // Label1
  QFrame* scorePanel_ = nullptr;               // Panel2
  view::ScoreBox* scoreBox_ = nullptr;         // pbScore
  QPushButton* newGameButton_ = nullptr;       // bNewGame
  QPushButton* highScoreButton_ = nullptr;     // bHighScore
  QLabel* bonusLabel_ = nullptr;               // lBonus
  view::TargetListBox* targetList_ = nullptr;  // lb
  QFrame* boardPanel_ = nullptr;               // Panel1
  view::BoardView* board_ = nullptr;           // pb
  // The board's child: the player's requests through the engine, and the playback of each turn.
  view::BoardController* controller_ = nullptr;
  view::HintBar* hintBar_ = nullptr;  // pnlHint
  QTimer* tickTimer_ = nullptr;       // Timer1: 50 ms, the score's count-up and the hint's scroll
  // Made once every component exists; a child of the window.
  MenuCommands* commands_ = nullptr;
  // The hint line's speaker and key and the cleared idioms spoken; a child of the window.
  WindowSpeech* speech_ = nullptr;
};

}  // namespace jadeink::main
