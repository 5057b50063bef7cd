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
#include <sstream>
#include <stdexcept>

#include "cli/builtin_table.h"
#include "engine/operations.h"
#include "main/main_window_layout.h"
#include "main/maker.h"
#include "view/board_font.h"
#include "view/board_view.h"
#include "view/hint_bar.h"
#include "view/score_box.h"
#include "view/skinned_frame.h"
#include "view/target_list.h"

namespace jadeink::main {
namespace {

const QColor Olive(128, 128, 0);
const QColor Silver(192, 192, 192);
constexpr int TickMilliseconds = 50;

QString InitialHint() {
  return QString::fromUtf8("翰墨方阵  版权所有 © 2026 ") + QString::fromUtf8(StudioName) +
         QString::fromUtf8("，以 MIT 许可证发布。");
}

// Labels take the width of their text, as the layout's own did: the stand-in faces run wider
// than the originals, and a fixed width would cut "Score" and the bonus count short.
void SizeLabelToText(QLabel& label) { label.resize(label.sizeHint().width(), label.height()); }

void SetTextColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(role, colour);
  widget.setPalette(palette);
}

std::uint64_t MillisecondClock() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace

TA::TA(Options options)
    : options_(std::move(options)),
      table_(LoadIdiomTable()),
      hooks_(*this),
      game_{table_, hooks_, engine::GameState()} {
  BuildWindow();
  BuildComponents();
  PlaceComponents();
  ConnectEvents();
  exeFolder_.clear();
  game_.State.BonusCount = engine::StartingBonuses;
  ShowBonusCount(game_.State.BonusCount);
}

TA::~TA() { FormDestroy(); }

dictionary::IdiomTable TA::LoadIdiomTable() {
  std::ostringstream reason;
  std::optional<dictionary::IdiomTable> table = cli::LoadBuiltinTable(reason);
  if (!table) throw std::runtime_error(reason.str());
  return std::move(*table);
}

void TA::BuildWindow() {
  setWindowTitle(QString::fromUtf8("翰墨方阵"));
  setFixedSize(WindowWidth, WindowHeight);
  setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint);
  setAutoFillBackground(true);
  SetTextColour(*this, QPalette::Window, Silver);
  SetTextColour(*this, QPalette::WindowText, palette().color(QPalette::Highlight));
  setFont(view::SansSerifFont(13, false));
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  suiForm1 = new view::SkinnedFrame(this, {.Caption = QString::fromUtf8(" 翰墨方阵"),
                                           .CaptionFont = view::TahomaFont(12, true),
                                           .CaptionColour = QColor(255, 0, 0),
                                           .MinimiseButton = true,
                                           .MenuBar = true});
  MainMenu1 = BuildMainMenu(*suiForm1->menuBar());
}

void TA::BuildComponents() {
  Label1 = new QLabel("Score", suiForm1);
  lBonus = new QLabel(suiForm1);
  for (QLabel* label : {Label1, lBonus}) {
    label->setFont(view::TahomaFont(15, true));
    SetTextColour(*label, QPalette::WindowText, Olive);
  }

  Panel2 = new QFrame(suiForm1);
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel2->setLineWidth(1);
  Panel2->setAutoFillBackground(true);
  SetTextColour(*Panel2, QPalette::Window, Qt::black);
  pbScore = new view::ScoreBox(images_, Panel2);

  bNewGame = new QPushButton(QString::fromUtf8("新游戏"), suiForm1);
  bHighScore = new QPushButton(QString::fromUtf8("英雄榜"), suiForm1);
  for (QPushButton* button : {bNewGame, bHighScore}) {
    button->setFont(view::SansSerifFont(13, true));
    SetTextColour(*button, QPalette::ButtonText, Olive);
    button->setFocusPolicy(Qt::NoFocus);
  }

  lb = new view::TargetListBox(images_, suiForm1);

  Panel1 = new QFrame(suiForm1);
  Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Panel1->setLineWidth(1);
  pb = new view::BoardView(game_, images_, Panel1);

  pnlHint = new view::HintBar(InitialHint(), suiForm1);

  Timer1 = new QTimer(this);
  Timer1->setInterval(TickMilliseconds);
}

void TA::PlaceComponents() {
  const std::array<QWidget*, MainWindowLayout.size()> widgets{Label1, Panel2, bNewGame, bHighScore,
                                                              lBonus, lb,     Panel1,   pnlHint};
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    widgets[i]->setObjectName(QString::fromUtf8(MainWindowLayout[i].name.data(),
                                                static_cast<int>(MainWindowLayout[i].name.size())));
    widgets[i]->setGeometry(MainWindowLayout[i].rect);
  }
  SizeLabelToText(*Label1);
  SizeLabelToText(*lBonus);
  pbScore->setObjectName("pbScore");
  pbScore->setGeometry(ScoreBoxInPanel);
  pb->setObjectName("pb");
  pb->setGeometry(BoardInPanel);
  suiForm1->setObjectName("suiForm1");
}

void TA::ConnectEvents() {
  connect(Timer1, &QTimer::timeout, this, &TA::Timer1Timer);
  connect(lb, &view::TargetListBox::bonusRequested, this, &TA::suitemplbDblClick);
  bNewGame->installEventFilter(this);
  bHighScore->installEventFilter(this);
  Timer1->start();
}

void TA::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FormShow();
}

// Each step needs the ones before it: the records and music need ExeFolder, the first game
// draws with the prepared images, and the music thread starts once its list is complete.
void TA::FormShow() {
  TakeExeFolder();
  LoadRecords();
  CollectMusicFiles();
  PrepareBeadImages();
  StartFirstGame();
  StartMusicThread();
}

void TA::TakeExeFolder() {
  Step("ExeFolder");
  exeFolder_ = QCoreApplication::applicationDirPath().toStdString() + '/';
}

// Seam of the records: the options with their menu checks, and the high-score table.
void TA::LoadRecords() { Step("LoadRecords"); }

// Seam of the music: the MIDI files of the folder "midi".
void TA::CollectMusicFiles() { Step("CollectMusicFiles"); }

void TA::PrepareBeadImages() {
  Step("PrepareBeadImages");
  images_.PrepareBeadImages();
}

void TA::StartFirstGame() {
  Step("NewGame");
  engine::NewGame(game_, options_.FirstGameSeed.value_or(MillisecondClock()));
}

// Seam of the music: the thread that plays the collected files while the option is on.
void TA::StartMusicThread() {
  Step("MusicThread");
  if (!options_.Audio) return;
}

void TA::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

// The close is never refused.
void TA::FormClose() { CheckHighScore(); }

void TA::FormDestroy() { SaveRecords(); }

// Seam of the records: the options to the profile, the table to its file.
void TA::SaveRecords() { Step("SaveRecords"); }

void TA::ShowBonusCount(int bonusCount) {
  lBonus->setText(QString("Bonus: %1").arg(bonusCount));
  SizeLabelToText(*lBonus);
}

// Seam of the audio.
void TA::PlayEffect(engine::Effect, bool) {
  if (!options_.Audio) return;
}

// Seam of the records: true when the score was entered under a name the player gave.
bool TA::CheckHighScore() {
  Step("CheckHighScore");
  return false;
}

// Seam of the records: the high-score dialog, for viewing.
void TA::ShowHighScores() {}

void TA::Timer1Timer() {
  pbScore->Tick(game_.State.Score);
  pnlHint->Tick();
}

void TA::wheelEvent(QWheelEvent* event) {
  FormMouseWheel(event->globalPosition().toPoint());
  event->ignore();
}

void TA::FormMouseWheel(QPoint globalPosition) { pb->FormMouseWheel(pb->mapFromGlobal(globalPosition)); }

void TA::suitemplbDblClick(int row) { engine::UseBonus(game_, row); }

void TA::bHighScoreMouseEnter() { PlayEffect(engine::Effect::Button, true); }

bool TA::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter && (watched == bNewGame || watched == bHighScore))
    bHighScoreMouseEnter();
  return QWidget::eventFilter(watched, event);
}

void TA::Step(std::string_view name) const {
  if (options_.StepObserver) options_.StepObserver(name);
}

}  // namespace jadeink::main
