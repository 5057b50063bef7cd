// The main window: building it from its layout and running its steps in their fixed order.
#include "main/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "assets/builtin_table.h"
#include "dictionary/gbk.h"
#include "engine/operations.h"
#include "language/translations.h"
#include "main/main_window_layout.h"
#include "main/maker.h"
#include "main/menu_commands.h"
#include "main/terminal_report.h"
#include "main/window_speech.h"
#include "notebook/dialog/notebook_dialog.h"
#include "notebook/entries_in_script.h"
#include "notebook/store/notebook_opening.h"
#include "records/dialog/high_score_dialog.h"
#include "view/board_controller.h"
#include "view/board_view.h"
#include "view/hint_bar.h"
#include "view/score_box.h"
#include "view/target_list.h"
#include "widgets/fonts.h"
#include "widgets/skinned_frame.h"

namespace jadeink::main {
namespace {

const QColor Olive(128, 128, 0);
const QColor Silver(192, 192, 192);
constexpr int TickMilliseconds = 50;

QString InitialHint() {
  return QCoreApplication::translate("MainWindow", "翰墨方阵  版权所有 © 2026 %1，以 MIT 许可证发布。%2。")
      .arg(QCoreApplication::translate("Maker", StudioName),
           QCoreApplication::translate("Maker", IdiomDataCredit));
}

// Labels take the width of their text, as the layout's own did: the stand-in faces run wider
// than the originals, and a fixed width would cut "Score" and the bonus count short.
void SizeLabelToText(QLabel& label) { label.resize(label.sizeHint().width(), label.height()); }

// One colour of the widget's palette: text, window background or button text, as `role` says.
void SetPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(role, colour);
  widget.setPalette(palette);
}

std::uint64_t MillisecondClock() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::string ProgramFolder() { return QCoreApplication::applicationDirPath().toStdString() + '/'; }

}  // namespace

MainWindow::MainWindow(Options options)
    : options_(std::move(options)),
      table_(LoadIdiomTable()),
      scripts_(LoadIdiomScripts(table_)),
      game_{table_, hooks_, engine::GameState()},
      keeper_(options_.Records.value_or(records::store::DefaultRecordPaths())),
      audio_(settings_, options_.Audio,
             {options_.MakeEffects, options_.MakeMusicDevice, options_.Voice, options_.MakeSpeech}),
      links_(options_.Links, options_.Opener, options_.StartProgram, options_.Notify),
      dialogs_(keeper_, scripts_, AboutLinks()) {
  // The window's own faces, made once, take the desktop's script's glyph shapes.
  widgets::UseGlyphsOf(settings_.Script());
  BuildWindow();
  BuildComponents();
  PlaceComponents();
  NameControls();
  ConnectEvents();
  FollowSettings();
  WriteIn(settings_.Script());
}

// The records are saved first: ending the audio may wait for an audio start still under way.
MainWindow::~MainWindow() {
  SaveRecords();
  audio_.Stop();
}

AboutDialog::Links MainWindow::AboutLinks() {
  return {links_.MailAddress(), [this] { links_.WriteMail(); }, [this] { links_.OpenHomePage(exeFolder_); }};
}

dictionary::IdiomTable MainWindow::LoadIdiomTable() {
  std::ostringstream reason;
  std::optional<dictionary::IdiomTable> table = assets::LoadBuiltinTable(reason);
  if (!table) throw std::runtime_error(reason.str());
  return std::move(*table);
}

dictionary::IdiomScripts MainWindow::LoadIdiomScripts(const dictionary::IdiomTable& table) {
  std::ostringstream reason;
  std::optional<dictionary::IdiomScripts> scripts = assets::LoadBuiltinScripts(table, reason);
  if (!scripts) throw std::runtime_error(reason.str());
  return *scripts;
}

void MainWindow::BuildWindow() {
  setFixedSize(WindowWidth, WindowHeight);
  setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint);
  setAutoFillBackground(true);
  SetPaletteColour(*this, QPalette::Window, Silver);
  SetPaletteColour(*this, QPalette::WindowText, palette().color(QPalette::Highlight));
  setFont(widgets::SansSerifFont(13, false));
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  frame_ = new widgets::SkinnedFrame(this, {.Caption = QString(),
                                            .CaptionFont = widgets::TahomaFont(12, true),
                                            .CaptionColour = QColor(255, 0, 0),
                                            .MinimiseButton = true,
                                            .MenuBar = true});
  menu_ = BuildMainMenu(*frame_->menuBar());
}

void MainWindow::BuildComponents() {
  scoreLabel_ = new QLabel(frame_);
  bonusLabel_ = new QLabel(frame_);
  for (QLabel* label : {scoreLabel_, bonusLabel_}) {
    label->setFont(widgets::TahomaFont(15, true));
    SetPaletteColour(*label, QPalette::WindowText, Olive);
  }

  scorePanel_ = new QFrame(frame_);
  scorePanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  scorePanel_->setLineWidth(1);
  scorePanel_->setAutoFillBackground(true);
  SetPaletteColour(*scorePanel_, QPalette::Window, Qt::black);
  scoreBox_ = new view::ScoreBox(images_, scorePanel_);

  newGameButton_ = new QPushButton(frame_);
  highScoreButton_ = new QPushButton(frame_);
  for (QPushButton* button : {newGameButton_, highScoreButton_}) {
    button->setFont(widgets::SansSerifFont(13, true));
    SetPaletteColour(*button, QPalette::ButtonText, Olive);
    button->setFocusPolicy(Qt::TabFocus);  // a click leaves the keys on the board
  }

  targetList_ = new view::TargetListBox(images_, frame_);

  boardPanel_ = new QFrame(frame_);
  boardPanel_->setFrameStyle(QFrame::Box | QFrame::Plain);
  boardPanel_->setLineWidth(1);
  // A plain frame draws in the text colour, which the window takes from the highlight: the
  // board's border is a single line like the skin's others, in their grey.
  SetPaletteColour(*boardPanel_, QPalette::WindowText, widgets::SkinnedFrame::BorderColour);
  board_ = new view::BoardView(images_, boardPanel_);
  controller_ = new view::BoardController(game_, *board_);
  controller_->SetDueSource([this] { return DueRecords(); });

  hintBar_ = new view::HintBar(frame_);

  tickTimer_ = new QTimer(this);
  tickTimer_->setObjectName("Timer1");
  tickTimer_->setInterval(TickMilliseconds);
}

void MainWindow::PlaceComponents() {
  const std::array<QWidget*, MainWindowLayout.size()> widgets{scoreLabel_,      scorePanel_, newGameButton_,
                                                              highScoreButton_, bonusLabel_, targetList_,
                                                              boardPanel_,      hintBar_};
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    widgets[i]->setObjectName(QString::fromUtf8(MainWindowLayout[i].name.data(),
                                                static_cast<int>(MainWindowLayout[i].name.size())));
    widgets[i]->setGeometry(MainWindowLayout[i].rect);
  }
  scoreBox_->setObjectName("pbScore");
  scoreBox_->setGeometry(ScoreBoxInPanel);
  board_->setObjectName("pb");
  board_->setGeometry(BoardInPanel);
  frame_->setObjectName("suiForm1");
}

void MainWindow::ConnectEvents() {
  connect(tickTimer_, &QTimer::timeout, this, &MainWindow::AdvanceScoreAndHint);
  connect(targetList_, &view::TargetListBox::BonusRequested, this, &MainWindow::SpendBonusOnRow);
  speech_ = new WindowSpeech(*this, table_, settings_, audio_, *hintBar_);
  dialogs_.SetSpeaker(speech_->Speaker());
  FollowTurns();
  // Tab goes from the board, where the keys play, to the idiom list and the two buttons, and back.
  setTabOrder(board_, targetList_);
  setTabOrder(targetList_, newGameButton_);
  setTabOrder(newGameButton_, highScoreButton_);
  commands_ = new MenuCommands(*this, settings_, links_, this);
  commands_->Connect(menu_, *newGameButton_, *highScoreButton_);
  newGameButton_->installEventFilter(this);
  highScoreButton_->installEventFilter(this);
  tickTimer_->start();
}

// What a turn's record shows besides the board, at its moment of the playback; once it has played,
// a finished game's score is offered and the undo item follows.
void MainWindow::FollowTurns() {
  const view::TurnPlayback& playback = controller_->Playback();
  connect(&playback, &view::TurnPlayback::TargetsChanged, this,
          [this](const std::vector<engine::TargetEntry>& entries) {
            targetList_->SetEntries(writing_, entries);
          });
  connect(&playback, &view::TurnPlayback::BonusCountChanged, this, &MainWindow::ShowBonusCount);
  connect(&playback, &view::TurnPlayback::ExplanationShown, this, [this](int record) {
    hintBar_->ShowExplanationOf(record, writing_);
    speech_->IdiomShown(record);
  });
  connect(&playback, &view::TurnPlayback::EffectPlayed, this, &MainWindow::PlayEffect);
  connect(controller_, &view::BoardController::HintNote, hintBar_, &view::HintBar::ShowExplanation);
  connect(controller_, &view::BoardController::TurnShown, this, &MainWindow::TurnShown);
}

view::TurnPlayback& MainWindow::Playback() { return controller_->Playback(); }

// At a game's end the hint line says so, with the score, until something else is shown there.
void MainWindow::TurnShown(bool gameOver) {
  NoteDealtDueIdioms();
  if (!unshownNotice_.isEmpty()) hintBar_->ShowExplanation(std::exchange(unshownNotice_, QString()));
  speech_->TurnShown();
  if (gameOver) {
    hintBar_->ShowExplanation(
        QCoreApplication::translate("MainWindow", "游戏结束，得分 %1").arg(game_.State.Score));
    OfferFinishedGame();
  }
  menu_.undoItem->setEnabled(controller_->CanUndo());
}

void MainWindow::OfferFinishedGame() {
  if (CheckHighScore()) {
    engine::ScoreEntered(game_);
    KeepGame();
  } else {
    ShowHighScores();
  }
}

void MainWindow::UndoTurn() {
  menu_.undoItem->setEnabled(false);
  controller_->UndoTurn();
}

// The menu's checks show the options as they are, loaded or switched; switched on, Resume keeps
// the game as it stands.
void MainWindow::FollowSettings() {
  connect(&settings_, &Settings::SoundChanged, menu_.miSound, &QAction::setChecked);
  connect(&settings_, &Settings::MusicChanged, menu_.miMusic, &QAction::setChecked);
  connect(&settings_, &Settings::LevelChanged, this,
          [this](int level) { LevelItem(menu_, level)->setChecked(true); });
  connect(&settings_, &Settings::ResumeChanged, menu_.miResume, &QAction::setChecked);
  connect(&settings_, &Settings::DealDueChanged, menu_.dealDueItem, &QAction::setChecked);
  connect(&settings_, &Settings::ScriptChanged, this, &MainWindow::WriteIn);
  connect(&settings_, &Settings::SpeakChanged, menu_.speakClearedItem, &QAction::setChecked);
  connect(&settings_, &Settings::ResumeChanged, this, [this](bool on) {
    if (on) KeepGame();
  });
}

// The window's own texts in the language of the moment: as it is built, and again when the
// translation changes. The name of the game is the application's too, which message boxes show.
void MainWindow::NameControls() {
  const QString name = QCoreApplication::translate("MainWindow", "翰墨方阵");
  QGuiApplication::setApplicationDisplayName(name);
  setWindowTitle(name);
  frame_->SetCaption(QCoreApplication::translate("MainWindow", " 翰墨方阵"));
  NameMainMenu(menu_);
  scoreLabel_->setText(QCoreApplication::translate("MainWindow", "Score"));
  SizeLabelToText(*scoreLabel_);
  ShowBonusCount(game_.State.BonusCount);
  newGameButton_->setText(QCoreApplication::translate("MainWindow", "新游戏"));
  highScoreButton_->setText(QCoreApplication::translate("MainWindow", "英雄榜"));
  hintBar_->ShowFirstText(InitialHint());
}

// Qt tells every widget once the translators have changed (language::FollowScript); each of the
// window's parts names itself.
void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) NameControls();
  QWidget::changeEvent(event);
}

// The game goes on: only what is shown changes. The faces follow first, so that everything
// rewritten below, and every dialog made from now on, takes the region's glyph shapes; so does the
// translation, where the game speaks Chinese, so that the rows' colours and every dialog made
// from now on read in the script too.
void MainWindow::WriteIn(dictionary::Script script) {
  ScriptItem(menu_, script)->setChecked(true);
  widgets::UseGlyphsOf(script);
  language::FollowScript(*QCoreApplication::instance(), script);
  writing_.SetScript(script);
  board_->WriteIn(writing_);
  targetList_->Rewrite(writing_);
  hintBar_->Rewrite(writing_);
  dialogs_.UseScript(script);
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (stage_ != Stage::Built) return;
  PrepareFirstFrame();
  board_->setFocus();  // the arrow keys play on the board at once
}

// The window is painted once it is on screen; the deal waits until that frame has gone out.
void MainWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (stage_ != Stage::AwaitingFirstFrame) return;
  stage_ = Stage::FirstFrameOut;
  QTimer::singleShot(0, this, &MainWindow::FirstFrameShown);
}

// Each step needs the ones before it: the records and music need ExeFolder, the effects the
// option Sound that the records hold, the first game draws with the prepared images, and the
// music thread starts once its list is complete. The steps up to the images are quick and give the first
// frame its board; the deal animates, so it waits for that frame, lest its appearing beads play on a window
// not yet on screen.
void MainWindow::PrepareFirstFrame() {
  TakeExeFolder();
  LoadRecords();
  audio_.StartEffects(exeFolder_);
  CollectMusicFiles();
  PrepareBeadImages();
  stage_ = Stage::AwaitingFirstFrame;
}

// The game is kept only from the running stage on, so nothing said before (the options' first
// announcement, the first deal) can write over the game kept from the last run before it is read.
void MainWindow::FirstFrameShown() {
  OpenNotebook();
  OpenGameKeeper();
  StartFirstGame();
  StartMusicThread();
  stage_ = Stage::Running;
  KeepGame();
}

void MainWindow::TakeExeFolder() {
  Step("ExeFolder");
  exeFolder_ = options_.ProgramFolder.value_or(ProgramFolder());
  stage_ = Stage::FolderKnown;
}

// The options' followers (the menu's checks, the music thread) learn the loaded values. The level
// reaches the scoring at once; PoolCapacity waits for the player's level command.
void MainWindow::LoadRecords() {
  Step("LoadRecords");
  keeper_.LoadRecords(QString::fromStdString(exeFolder_));
  keeper_.WriteChangesAtOnce(options_.KeepRecords);
  stage_ = Stage::RecordsLoaded;
  settings_.Announce();
  engine::TakeStoredLevel(game_.State, settings_.Level());
}

// Opened once the first frame is out, before the first deal can clear anything; a window that
// keeps no records leaves no notebook either.
void MainWindow::OpenNotebook() {
  if (!options_.KeepRecords) return;
  notebook_ = std::make_unique<notebook::store::NotebookKeeper>(
      options_.NotebookFolder.value_or(notebook::store::DefaultNotebookFolder()), options_.NotebookClock,
      [this](const QString& notice) { TellNotice(notice); });
}

// On the hint line, where play goes on, and on standard error for the record. One told during a
// turn (a save or a clearing that could not be written, or its return) is shown again once the
// turn has played, so that the turn's own explanation does not cover it at once.
void MainWindow::TellNotice(const QString& notice) {
  ReportToTerminal(std::cerr, notice);
  hintBar_->ShowExplanation(notice);
  unshownNotice_ = notice;
}

void MainWindow::IdiomCleared(int record) {
  if (notebook_) notebook_->Cleared(table_, record, game_.State.Level);
}

// The notebook keeps idioms as text; the index that finds their records is made at the first
// due idiom, so that a game without one never pays for it.
std::vector<int> MainWindow::DueRecords() {
  if (!notebook_ || !settings_.DealDue()) return {};
  const std::vector<notebook::store::DueIdiom> due = notebook_->DueIdiomsToDeal();
  if (due.empty()) return {};
  if (!idiomTexts_) idiomTexts_.emplace(table_);
  std::vector<int> records;
  records.reserve(due.size());
  for (const notebook::store::DueIdiom& idiom : due)
    if (const int record = idiomTexts_->RecordOf(idiom.Idiom); record >= 0) records.push_back(record);
  return records;
}

// The due idioms a turn put on the list are noted as dealt, so that the next games of the day do
// not begin with the same ones; each once a run.
void MainWindow::NoteDealtDueIdioms() {
  if (!notebook_) return;
  std::vector<std::string> dealt;
  for (const engine::TargetEntry& entry : game_.State.TargetList) {
    const bool due =
        std::find(game_.DueRecords.begin(), game_.DueRecords.end(), entry.Record) != game_.DueRecords.end();
    if (due && notedDealt_.insert(entry.Record).second)
      dealt.push_back(dictionary::GbkToUtf8(table_.IdiomText(entry.Record)).value_or(std::string()));
  }
  if (!dealt.empty()) notebook_->MarkDealt(dealt);
}

void MainWindow::ShowNotebook() {
  if (notebook_) {
    dialogs_.NotebookBox().ShowNotebook(
        notebook::EntriesInScript(notebook_->Entries(), scripts_, writing_.Script()), notebook_->Notice());
  } else {
    dialogs_.NotebookBox().ShowNotebook({});
  }
}

void MainWindow::CollectMusicFiles() {
  Step("CollectMusicFiles");
  audio_.CollectMusicFiles(exeFolder_);
}

void MainWindow::PrepareBeadImages() {
  Step("PrepareBeadImages");
  images_.PrepareBeadImages();
}

// Made for a window that keeps records and was given a folder; the option decides, at each
// moment, whether it reads and writes.
void MainWindow::OpenGameKeeper() {
  if (!options_.KeepRecords || !options_.GameFolder) return;
  gameKeeper_ = std::make_unique<saved_game::store::GameKeeper>(
      *options_.GameFolder, table_, [this](const QString& notice) { TellNotice(notice); });
}

bool MainWindow::KeepsGame() { return stage_ == Stage::Running && gameKeeper_ && settings_.Resume(); }

void MainWindow::StartFirstGame() {
  if (ResumeKeptGame()) return;
  Step("NewGame");
  controller_->StartNewGame(options_.FirstGameSeed.value_or(MillisecondClock()));
}

// A full board is a finished game, no game in progress: the start deals a new one instead.
bool MainWindow::ResumeKeptGame() {
  if (!gameKeeper_ || !settings_.Resume()) return false;
  std::optional<engine::GameState> kept = gameKeeper_->Resume();
  if (!kept || engine::CountEmptyCells(kept->Board) == 0) return false;
  Step("ResumeGame");
  ResumeGame(std::move(*kept));
  return true;
}

// The state's level is the level of play, so the option and its item follow it.
void MainWindow::ResumeGame(engine::GameState state) {
  menu_.undoItem->setEnabled(false);
  settings_.SetLevel(state.Level);
  scoreBox_->ShowAtOnce(state.Score);
  controller_->ResumeGame(std::move(state));
}

void MainWindow::KeepGame() {
  if (KeepsGame()) gameKeeper_->Save(game_.State);
}

void MainWindow::NewGame() {
  menu_.undoItem->setEnabled(false);
  controller_->StartNewGame(MillisecondClock());
}

void MainWindow::ChangeLevel(int level) {
  settings_.SetLevel(level);
  engine::SetLevel(game_.State, level);
  KeepGame();
}

void MainWindow::StartMusicThread() {
  Step("MusicThread");
  audio_.StartMusic();
}

// The close is never refused. A game kept for the next run is saved and its score not offered,
// since the game is not over; otherwise, or when the save fails, the score is offered to the table.
void MainWindow::closeEvent(QCloseEvent* event) {
  bool kept = false;
  if (KeepsGame()) {
    Step("SaveGame");
    kept = gameKeeper_->Save(game_.State);
  }
  if (!kept) CheckHighScore();
  event->accept();
}

// A window that ends before its records were loaded holds zero options: writing them would wipe
// the player's profile.
void MainWindow::SaveRecords() {
  Step("SaveRecords");
  if (!options_.KeepRecords || stage_ < Stage::RecordsLoaded) return;
  const std::optional<std::string> failure = keeper_.SaveRecords();
  if (failure && options_.SaveFailed) options_.SaveFailed(*failure);
}

void MainWindow::ShowBonusCount(int bonusCount) {
  bonusLabel_->setText(QCoreApplication::translate("MainWindow", "Bonus: %1").arg(bonusCount));
  SizeLabelToText(*bonusLabel_);
}

void MainWindow::PlayEffect(engine::Effect effect, bool stopFirst) { audio_.PlayEffect(effect, stopFirst); }

bool MainWindow::CheckHighScore() {
  Step("CheckHighScore");
  return keeper_.CheckHighScore(game_.State.Score, dialogs_);
}

void MainWindow::ShowHighScores() { dialogs_.HighScoreBox().ShowTable(); }

void MainWindow::AdvanceScoreAndHint() {
  scoreBox_->Tick(game_.State.Score);
  hintBar_->Tick();
}

void MainWindow::wheelEvent(QWheelEvent* event) {
  WheelOverBoard(event->globalPosition().toPoint());
  event->ignore();
}

void MainWindow::WheelOverBoard(QPoint globalPosition) {
  board_->WheelAt(board_->mapFromGlobal(globalPosition));
}

// A double click with no bonus left does nothing to the game, and says why.
void MainWindow::SpendBonusOnRow(int row) {
  if (game_.State.BonusCount <= 0) {
    hintBar_->ShowExplanation(QCoreApplication::translate("MainWindow", "没有奖励了"));
    return;
  }
  controller_->SpendBonus(row);
}

void MainWindow::PlayButtonSound() { PlayEffect(engine::Effect::Button, true); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter && (watched == newGameButton_ || watched == highScoreButton_))
    PlayButtonSound();
  return QWidget::eventFilter(watched, event);
}

void MainWindow::Step(std::string_view name) const {
  if (options_.StepObserver) options_.StepObserver(name);
}

}  // namespace jadeink::main
