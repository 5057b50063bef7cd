// The skinned dialog: the settings every dialog shares, and its centring.
#include "widgets/skinned_dialog.h"

#include <QGuiApplication>
#include <QScreen>

#include "widgets/fonts.h"

namespace jadeink::widgets {

SkinnedDialog::SkinnedDialog(const QString& title, QSize size, FrameStyle frameStyle, QWidget* parent)
    : SkinnedDialog(title, size, SongFont(13, false), std::move(frameStyle), parent) {}

SkinnedDialog::SkinnedDialog(const QString& title, QSize size, const QFont& font, FrameStyle frameStyle,
                             QWidget* parent)
    : QDialog(parent) {
  // A caption's leading space is its margin on the painted frame; the desktop's title has none.
  setWindowTitle(title.trimmed());
  setFixedSize(size);
  setModal(true);
  setFont(font);
  frame_ = new SkinnedFrame(this, std::move(frameStyle));
  frame_->setObjectName("suiForm1");
}

void SkinnedDialog::showEvent(QShowEvent* event) {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  QDialog::showEvent(event);
}

}  // namespace jadeink::widgets
