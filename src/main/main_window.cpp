// The main window: building it from its layout and running its steps in their fixed order.
#include "main/main_window.h"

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
#include <chrono>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "assets/builtin_table.h"
#include "audio/effect_thread.h"
#include "audio/fluidsynth_device.h"
#include "audio/music_files.h"
#include "audio/music_thread.h"
#include "audio/play_effect.h"
#include "audio/sound_effects.h"
#include "engine/operations.h"
#include "main/main_window_layout.h"
#include "main/maker.h"
#include "main/terminal_report.h"
#include "notebook/dialog/notebook_dialog.h"
#include "notebook/store/notebook_opening.h"
#include "records/dialog/high_score_dialog.h"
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

std::unique_ptr<audio::EffectOutput> MakeSoundEffects(const std::string& exeFolder) {
  return std::make_unique<audio::SoundEffects>(QString::fromStdString(exeFolder));
}

std::unique_ptr<audio::MediaDevice> MakeMusicDevice() { return std::make_unique<audio::FluidSynthDevice>(); }

MainWindow::MainWindow(Options options)
    : options_(std::move(options)),
      table_(LoadIdiomTable()),
      hooks_(*this),
      game_{table_, hooks_, engine::GameState()},
      keeper_(options_.Records.value_or(records::store::DefaultRecordPaths())),
      links_(options_.Links, options_.Opener, options_.StartProgram, options_.Notify),
      commands_(*this, links_),
      dialogs_(keeper_, table_, AboutLinks()) {
  BuildWindow();
  BuildComponents();
  PlaceComponents();
  ConnectEvents();
  exeFolder_.clear();
  game_.State.BonusCount = engine::StartingBonuses;
  ShowBonusCount(game_.State.BonusCount);
}

// The music thread ends with its piece closed before the window goes.
// The records are saved first: ending the audio may wait for an audio start still under way.
MainWindow::~MainWindow() {
  SaveRecords();
  StopAudio();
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

void MainWindow::BuildWindow() {
  setWindowTitle(QCoreApplication::translate("MainWindow", "翰墨方阵"));
  setFixedSize(WindowWidth, WindowHeight);
  setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint);
  setAutoFillBackground(true);
  SetPaletteColour(*this, QPalette::Window, Silver);
  SetPaletteColour(*this, QPalette::WindowText, palette().color(QPalette::Highlight));
  setFont(widgets::SansSerifFont(13, false));
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  suiForm1 =
      new widgets::SkinnedFrame(this, {.Caption = QCoreApplication::translate("MainWindow", " 翰墨方阵"),
                                       .CaptionFont = widgets::TahomaFont(12, true),
                                       .CaptionColour = QColor(255, 0, 0),
                                       .MinimiseButton = true,
                                       .MenuBar = true});
  MainMenu1 = BuildMainMenu(*suiForm1->menuBar());
}

void MainWindow::BuildComponents() {
  scoreLabel = new QLabel(QCoreApplication::translate("MainWindow", "Score"), suiForm1);
  lBonus = new QLabel(suiForm1);
  for (QLabel* label : {scoreLabel, lBonus}) {
    label->setFont(widgets::TahomaFont(15, true));
    SetPaletteColour(*label, QPalette::WindowText, Olive);
  }

  scorePanel = new QFrame(suiForm1);
  scorePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  scorePanel->setLineWidth(1);
  scorePanel->setAutoFillBackground(true);
  SetPaletteColour(*scorePanel, QPalette::Window, Qt::black);
  pbScore = new view::ScoreBox(images_, scorePanel);

  bNewGame = new QPushButton(QCoreApplication::translate("MainWindow", "新游戏"), suiForm1);
  bHighScore = new QPushButton(QCoreApplication::translate("MainWindow", "英雄榜"), suiForm1);
  for (QPushButton* button : {bNewGame, bHighScore}) {
    button->setFont(widgets::SansSerifFont(13, true));
    SetPaletteColour(*button, QPalette::ButtonText, Olive);
    button->setFocusPolicy(Qt::TabFocus);  // a click leaves the keys on the board
  }

  lb = new view::TargetListBox(images_, suiForm1);

  boardPanel = new QFrame(suiForm1);
  boardPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
  boardPanel->setLineWidth(1);
  // A plain frame draws in the text colour, which the window takes from the highlight: the
  // board's border is a single line like the skin's others, in their grey.
  SetPaletteColour(*boardPanel, QPalette::WindowText, widgets::SkinnedFrame::BorderColour);
  pb = new view::BoardView(game_, images_, boardPanel);

  pnlHint = new view::HintBar(InitialHint(), suiForm1);

  scoreHintTimer = new QTimer(this);
  scoreHintTimer->setObjectName("Timer1");
  scoreHintTimer->setInterval(TickMilliseconds);
}

void MainWindow::PlaceComponents() {
  const std::array<QWidget*, MainWindowLayout.size()> widgets{scoreLabel, scorePanel, bNewGame,   bHighScore,
                                                              lBonus,     lb,         boardPanel, pnlHint};
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    widgets[i]->setObjectName(QString::fromUtf8(MainWindowLayout[i].name.data(),
                                                static_cast<int>(MainWindowLayout[i].name.size())));
    widgets[i]->setGeometry(MainWindowLayout[i].rect);
  }
  SizeLabelToText(*scoreLabel);
  SizeLabelToText(*lBonus);
  pbScore->setObjectName("pbScore");
  pbScore->setGeometry(ScoreBoxInPanel);
  pb->setObjectName("pb");
  pb->setGeometry(BoardInPanel);
  suiForm1->setObjectName("suiForm1");
}

void MainWindow::ConnectEvents() {
  connect(scoreHintTimer, &QTimer::timeout, this, &MainWindow::AdvanceScoreAndHint);
  connect(lb, &view::TargetListBox::BonusRequested, this, &MainWindow::SpendBonusOnRow);
  connect(pb, &view::BoardView::HintNote, pnlHint, &view::HintBar::ShowExplanation);
  // Tab goes from the board, where the keys play, to the idiom list and the two buttons, and back.
  setTabOrder(pb, lb);
  setTabOrder(lb, bNewGame);
  setTabOrder(bNewGame, bHighScore);
  commands_.Connect();
  bNewGame->installEventFilter(this);
  bHighScore->installEventFilter(this);
  scoreHintTimer->start();
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  PrepareFirstFrame();
  pb->setFocus();  // the arrow keys play on the board at once
}

// The window is painted once it is on screen; the deal waits until that frame has gone out.
void MainWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!firstFramePending_) return;
  firstFramePending_ = false;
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
  StartEffects();
  CollectMusicFiles();
  PrepareBeadImages();
  firstFramePending_ = true;
}

void MainWindow::FirstFrameShown() {
  OpenNotebook();
  OpenGameKeeper();
  StartFirstGame();
  StartMusicThread();
  running_ = true;
}

void MainWindow::TakeExeFolder() {
  Step("ExeFolder");
  exeFolder_ = options_.ProgramFolder.value_or(ProgramFolder());
}

// Finding the audio device can take the better part of a second when no sound server answers.
// With the option Sound off nothing would be heard: the effects, their thread and their decoded
// sounds wait until the player switches it on.
void MainWindow::StartEffects() {
  if (!options_.Audio || effects_ || keeper_.Options().Sound == 0) return;
  effects_ = std::make_unique<audio::EffectThread>(
      [maker = options_.MakeEffects, folder = exeFolder_] { return maker(folder); });
}

bool MainWindow::EffectsReady() const { return effects_ && effects_->Ready(); }

// The level reaches the scoring at once; PoolCapacity waits for the player's level command.
void MainWindow::LoadRecords() {
  Step("LoadRecords");
  keeper_.LoadRecords(QString::fromStdString(exeFolder_));
  const records::Preferences& options = keeper_.Options();
  MainMenu1.miSound->setChecked(options.Sound != 0);
  MainMenu1.miMusic->setChecked(options.Music != 0);
  MainMenu1.miResume->setChecked(options.Resume != 0);
  LevelItem(MainMenu1, options.Level)->setChecked(true);
  game_.State.Level = options.Level;
  SetMusic(options.Music);
}

// Opened once the first frame is out, before the first deal can clear anything; a window that
// keeps no records leaves no notebook either.
void MainWindow::OpenNotebook() {
  if (!options_.KeepRecords) return;
  notebook_ = std::make_unique<notebook::store::NotebookKeeper>(
      options_.NotebookFolder.value_or(notebook::store::DefaultNotebookFolder()), options_.NotebookClock,
      [this](const QString& notice) { TellNotice(notice); });
}

// On the hint line, where play goes on, and on standard error for the record.
void MainWindow::TellNotice(const QString& notice) {
  ReportToTerminal(std::cerr, notice);
  pnlHint->ShowExplanation(notice);
}

void MainWindow::IdiomCleared(int record) {
  if (notebook_) notebook_->Cleared(table_, record, game_.State.Level);
}

void MainWindow::ShowNotebook() {
  if (notebook_) {
    dialogs_.NotebookBox().ShowNotebook(notebook_->Entries(), notebook_->Notice());
  } else {
    dialogs_.NotebookBox().ShowNotebook({});
  }
}

void MainWindow::CollectMusicFiles() {
  Step("CollectMusicFiles");
  musicList_ = audio::CollectMusicFiles(exeFolder_);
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

bool MainWindow::KeepsGame() { return gameKeeper_ && keeper_.Options().Resume != 0; }

void MainWindow::StartFirstGame() {
  if (ResumeKeptGame()) return;
  Step("NewGame");
  engine::NewGame(game_, options_.FirstGameSeed.value_or(MillisecondClock()));
}

// The kept game's level is the level of play, so the option and its item follow it. Its score is
// shown at once, and its beads appear as a deal's do.
bool MainWindow::ResumeKeptGame() {
  if (!KeepsGame()) return false;
  std::optional<engine::GameState> kept = gameKeeper_->Resume();
  if (!kept) return false;
  Step("ResumeGame");
  const engine::Board board = kept->Board;
  game_.State = std::move(*kept);
  game_.State.Board = engine::Board{};
  pb->RepaintBoard();
  keeper_.Options().Level = game_.State.Level;
  LevelItem(MainMenu1, game_.State.Level)->setChecked(true);
  hooks_.TargetListChanged(game_.State.TargetList);
  ShowBonusCount(game_.State.BonusCount);
  pbScore->ShowAtOnce(game_.State.Score);
  game_.State.Board = board;
  engine::CellMask occupied{};
  for (engine::CellIndex cell = 0; cell < engine::CellCount; ++cell)
    occupied[static_cast<std::size_t>(cell)] = board.IsEmpty(cell) ? 0 : 1;
  pb->AnimateCells(engine::BeadsAt(board, occupied), engine::AnimateMode::Appear);
  return true;
}

void MainWindow::KeepGame() {
  if (KeepsGame()) gameKeeper_->Save(game_.State);
}

void MainWindow::SetResume(std::int32_t resume) {
  keeper_.Options().Resume = resume;
  KeepGame();
}

void MainWindow::NewGame() { engine::NewGame(game_, MillisecondClock()); }

void MainWindow::StartMusicThread() {
  Step("MusicThread");
  if (!options_.Audio) return;
  musicThread_ =
      std::make_unique<audio::MusicThread>(options_.MakeMusicDevice(), musicList_, keeper_.Options().Music);
}

void MainWindow::SetSound(std::int32_t sound) {
  keeper_.Options().Sound = sound;
  // Before the first show PrepareFirstFrame makes them, once it knows the program's folder.
  if (!exeFolder_.empty()) StartEffects();
}

void MainWindow::SetMusic(std::int32_t music) {
  keeper_.Options().Music = music;
  if (musicThread_) musicThread_->SetMusic(music);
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
  const bool loaded = keeper_.HighScorePath().has_value();
  if (!options_.KeepRecords || !loaded) return;
  const std::optional<std::string> failure = keeper_.SaveRecords();
  if (failure && options_.SaveFailed) options_.SaveFailed(*failure);
}

void MainWindow::StopAudio() {
  musicThread_.reset();
  effects_.reset();
}

void MainWindow::ShowBonusCount(int bonusCount) {
  lBonus->setText(QCoreApplication::translate("MainWindow", "Bonus: %1").arg(bonusCount));
  SizeLabelToText(*lBonus);
}

// A quiet window has no effects to play.
void MainWindow::PlayEffect(engine::Effect effect, bool stopFirst) {
  if (effects_) audio::PlayEffect(*effects_, keeper_.Options().Sound, effect, stopFirst);
}

bool MainWindow::CheckHighScore() {
  Step("CheckHighScore");
  return keeper_.CheckHighScore(game_.State.Score, dialogs_);
}

void MainWindow::ShowHighScores() { dialogs_.HighScoreBox().ShowTable(); }

void MainWindow::AdvanceScoreAndHint() {
  pbScore->Tick(game_.State.Score);
  pnlHint->Tick();
}

void MainWindow::wheelEvent(QWheelEvent* event) {
  WheelOverBoard(event->globalPosition().toPoint());
  event->ignore();
}

void MainWindow::WheelOverBoard(QPoint globalPosition) {
  pb->FormMouseWheel(pb->mapFromGlobal(globalPosition));
}

void MainWindow::SpendBonusOnRow(int row) { engine::UseBonus(game_, row); }

void MainWindow::PlayButtonSound() { PlayEffect(engine::Effect::Button, true); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter && (watched == bNewGame || watched == bHighScore)) PlayButtonSound();
  return QWidget::eventFilter(watched, event);
}

void MainWindow::Step(std::string_view name) const {
  if (options_.StepObserver) options_.StepObserver(name);
}

}  // namespace jadeink::main
