// The progress panel: its layout on the memo's place and its refresh by a timer.
#include "chain/dialog/search_progress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "widgets/dialog_button_style.h"

namespace jadeink::chain::dialog {
namespace {

// Positions within the panel, which takes the memo's 277 x 149 rectangle: the stop button at x 103
// is centred, since (277 - 71) / 2 = 103.
constexpr QRect LineGeometry{12, 36, 253, 16};
constexpr QRect BarGeometry{12, 60, 253, 16};
constexpr QRect StopGeometry{103, 96, 71, 25};
constexpr int RefreshMs = 100;

constexpr const char* PanelStyle =
    "#searchProgress { background: #000080; border: 1px solid rgb(127,127,127); }"
    "QLabel { color: white; }";

}  // namespace

SearchProgress::SearchProgress(QWidget* parent)
    : QWidget(parent),
      line_(new QLabel(this)),
      bar_(new QProgressBar(this)),
      stopButton_(new QPushButton(QCoreApplication::translate("ChainDialog", "停止"), this)),
      refresh_(new QTimer(this)) {
  setObjectName("searchProgress");
  // A plain QWidget subclass paints its style sheet background only with this attribute.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(PanelStyle);
  line_->setObjectName("progressLine");
  line_->setGeometry(LineGeometry);
  bar_->setObjectName("progressBar");
  bar_->setGeometry(BarGeometry);
  bar_->setTextVisible(false);
  stopButton_->setObjectName("stopButton");
  stopButton_->setGeometry(StopGeometry);
  stopButton_->setStyleSheet(widgets::DialogButtonStyle);
  connect(stopButton_, &QPushButton::clicked, this, &SearchProgress::StopClicked);
  refresh_->setInterval(RefreshMs);
  connect(refresh_, &QTimer::timeout, this, &SearchProgress::Refresh);
  hide();
}

void SearchProgress::ShowTimed(int limitMs, std::function<int()> longestSoFar) {
  longestSoFar_ = std::move(longestSoFar);
  // A 0 ms limit would give the range 0 to 0, which QProgressBar draws as a busy bar; the floor of
  // 1 keeps it an ordinary bar.
  bar_->setRange(0, std::max(limitMs, 1));
  elapsed_.start();
  // This refresh fills the line immediately instead of after the first 100 ms tick.
  Refresh();
  refresh_->start();
  show();
  stopButton_->setFocus();
}

void SearchProgress::ShowOpen(const QString& line) {
  // No timer starts here, so Refresh, which calls longestSoFar_, never runs while the callback is
  // cleared.
  longestSoFar_ = nullptr;
  bar_->setRange(0, 0);
  line_->setText(line);
  show();
  stopButton_->setFocus();
}

void SearchProgress::Close() {
  refresh_->stop();
  hide();
}

void SearchProgress::Refresh() {
  // The value is capped at the maximum, so the bar stays full while a search that has passed its
  // limit finishes its candidate.
  bar_->setValue(static_cast<int>(std::min<qint64>(elapsed_.elapsed(), bar_->maximum())));
  line_->setText(QCoreApplication::translate("ChainDialog", "已找到 %1 个").arg(longestSoFar_()));
}

}  // namespace jadeink::chain::dialog
