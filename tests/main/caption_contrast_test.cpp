// Captions and title characters read: their contrast with the ground, measured on screenshots.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <map>

#include "chain/dialog/chain_dialog.h"
#include "program_fixture.h"
#include "widgets/skinned_frame.h"

namespace jadeink::main {
namespace {

using testing::TestProgram;

constexpr double ReadableContrast = 4.5;

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(QRgb colour) {
  return 0.2126 * Linear(qRed(colour)) + 0.7152 * Linear(qGreen(colour)) + 0.0722 * Linear(qBlue(colour));
}

// std::minmax over two temporaries would hand back references to values already gone.
double Contrast(QRgb first, QRgb second) {
  const double a = Luminance(first), b = Luminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool Near(QRgb pixel, QRgb colour, int tolerance = 8) {
  return std::abs(qRed(pixel) - qRed(colour)) <= tolerance &&
         std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance &&
         std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance;
}

// The bounding box of the pixels of (nearly) this colour within an area.
QRect InkBox(const QImage& image, const QRect& area, QRgb colour) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (Near(image.pixel(x, y), colour)) box |= QRect(x, y, 1, 1);
  return box;
}

// The caption as drawn: the contrast of its strongest glyph pixel with the bar on the same row,
// taken where the caption has ended (the bar shades from top to foot, alike along each row). Left
// of the caption stands the icon, right of the bar the buttons. A glyph pixel must be near the
// caption's colour, so that a caption that was not drawn, or drawn in another colour, fails.
struct Measured {
  double contrast = 0;
  QRgb strongest = 0;
};

Measured CaptionContrast(widgets::SkinnedFrame& frame) {
  const QImage shot = frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect captionArea(26, 1, shot.width() - 26 - 3 * 16 - 8, widgets::SkinnedFrame::TitleBarHeight - 1);
  Measured measured;
  for (int y = captionArea.top(); y <= captionArea.bottom(); ++y) {
    const QRgb ground = shot.pixel(captionArea.right(), y);
    for (int x = captionArea.left(); x < captionArea.right(); ++x) {
      const double contrast = Contrast(shot.pixel(x, y), ground);
      if (contrast > measured.contrast) measured = {contrast, shot.pixel(x, y) & 0xFFFFFF};
    }
  }
  return measured;
}

TEST(CaptionContrast, EveryWindowsCaptionReadsOnItsTitleBar) {
  TestProgram program;
  WindowDialogs& dialogs = program.A().Dialogs();
  const std::pair<const char*, QWidget*> windows[] = {{"main window", &program.A()},
                                                      {"high scores", &dialogs.HighScoreBox()},
                                                      {"about", &dialogs.AboutBox()},
                                                      {"idiom chain", &dialogs.ChainBox()}};
  for (const auto& [name, window] : windows) {
    SCOPED_TRACE(name);
    auto* frame = window->findChild<widgets::SkinnedFrame*>("suiForm1");
    ASSERT_NE(frame, nullptr);
    const Measured caption = CaptionContrast(*frame);
    EXPECT_GE(caption.contrast, ReadableContrast);
    EXPECT_TRUE(Near(caption.strongest, frame->Style().CaptionColour.rgb(), 40))
        << std::hex << caption.strongest;
  }
}

// 墨 is blue like the other title characters; its bead must be light enough for it to read.
TEST(CaptionContrast, TheAboutBoxTitleCharacterReadsOnItsBead) {
  TestProgram program;
  auto* frame = program.A().Dialogs().AboutBox().findChild<widgets::SkinnedFrame*>("suiForm1");
  ASSERT_NE(frame, nullptr);
  const auto* label = frame->findChild<QLabel*>("Label2");
  ASSERT_NE(label, nullptr);
  const QImage shot = frame->grab(label->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb ink = label->palette().color(QPalette::WindowText).rgb();
  std::map<QRgb, int> counts;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) ++counts[shot.pixel(x, y) & 0xFFFFFF];
  const QRgb ground = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                        return a.second < b.second;
                      })->first;
  EXPECT_GE(InkBox(shot, shot.rect(), ink).width(), 10) << "the character is drawn in its blue";
  EXPECT_GE(Contrast(ink, ground), ReadableContrast) << std::hex << ground;
}

}  // namespace
}  // namespace jadeink::main
