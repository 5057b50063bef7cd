// The base of the game's dialogs: a fixed-size modal box on the skinned frame, centred as it shows.
#pragma once

#include <QDialog>
#include <QFont>
#include <QSize>
#include <QString>

#include "widgets/skinned_frame.h"

namespace jadeink::widgets {

// What every dialog of the game shares: the taskbar title, a fixed size, modality, the font of its
// controls (the Song face of 13 pixels unless it reads better in another), the skinned frame
// (object name "suiForm1") that the controls are placed on, and centring on the primary screen
// each time it is shown, wherever it was dragged to before. A dialog that overrides showEvent()
// calls this one's.
class SkinnedDialog : public QDialog {
  Q_OBJECT

 public:
  SkinnedDialog(const QString& title, QSize size, FrameStyle frameStyle, QWidget* parent = nullptr);
  SkinnedDialog(const QString& title, QSize size, const QFont& font, FrameStyle frameStyle,
                QWidget* parent = nullptr);

 protected:
  // The frame the controls stand on, at the layout's coordinates.
  SkinnedFrame* Frame() const { return frame_; }
  void showEvent(QShowEvent* event) override;

 private:
  SkinnedFrame* frame_;
};

}  // namespace jadeink::widgets
