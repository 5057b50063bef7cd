// The score box pbScore: the shown score, running after the game's score on the 50 ms tick.
#pragma once

#include <QImage>
#include <QWidget>

#include "view/bead_images.h"

namespace jadeink::view {

// Only the 104 x 31 paint box: the black panel Panel2 with its lowered bevel around it belongs
// to the main window, which places this box at (1, 1) inside it.
class ScoreBox : public QWidget {
  Q_OBJECT

 public:
  ScoreBox(const BeadImages& images, QWidget* parent = nullptr);

  int DisplayedScore() const { return displayedScore_; }
  // One tick's step towards score (down at once, up by 10 while more than 9 behind, else by 1);
  // repaints at once and returns true only when the shown value changed.
  bool Tick(int score);
  // Shows `score` at once, without the run: a game that goes on from where it was left.
  void ShowAtOnce(int score);
  // Draws DisplayedScore as "%05d" from the digit images at (2 + 20k, 2) and shows it.
  void pbScorePaint();
  const QImage& Surface() const { return surface_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const BeadImages& images_;
  QImage surface_;
  int displayedScore_ = 0;
};

}  // namespace jadeink::view
