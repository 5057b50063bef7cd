// The About box on the offscreen platform: layout, the link hover, what the links open, closing.
#include "main/about_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "main/version_text.h"
#include "test_application.h"
#include "widgets/skinned_frame.h"

namespace jadeink::main {
namespace {

// The build is appended straight after the release with no separator or padding. Release 2 and
// build 614 give "2.0.2614", and release 0 and build 1 give "1.0.01".
TEST(VersionTextTest, ReleaseAndBuildStandTogether) {
  struct Case {
    int major, minor, release, build;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{2, 0, 2, 614, "ver 2.0.2614"},
                                         {1, 0, 0, 1, "ver 1.0.01"},
                                         {10, 20, 30, 0, "ver 10.20.300"},
                                         {65535, 0, 65535, 65535, "ver 65535.0.6553565535"}}) {
    EXPECT_EQ(VersionText(c.major, c.minor, c.release, c.build), c.text);
  }
}

// The application is made once per suite before any widget. Each test gets a fresh box whose two
// link callbacks record "mail" or "home" into opened, in call order.
class AboutBoxTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApplication(); }

  // Uses EXPECT rather than ASSERT because gtest's ASSERT works only in void functions. The
  // missing name is printed with the failure.
  QLabel* Label(const char* name) {
    auto* label = box.findChild<QLabel*>(name);
    EXPECT_NE(label, nullptr) << name;
    return label;
  }

  std::vector<std::string> opened;
  // opened is declared before box, so it is built first and destroyed after the box whose
  // callbacks write to it.
  AboutDialog box{
      {"mail@studio.test", [this] { opened.push_back("mail"); }, [this] { opened.push_back("home"); }}};
};

// Every control is a direct child of the skinned frame, not of the box, and sits at fixed pixel
// geometry.
TEST_F(AboutBoxTest, ControlsStandAtTheirLayoutPlaces) {
  EXPECT_EQ(box.size(), QSize(314, 195));
  auto* frame = box.findChild<widgets::SkinnedFrame*>("suiForm1");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->geometry(), QRect(1, 0, 312, 194));
  EXPECT_EQ(frame->Style().Caption, " 关于");

  struct Place {
    const char* name;
    QRect geometry;
  };
  for (const Place& place : std::vector<Place>{{"Image1", {8, 33, 100, 100}},
                                               {"Image2", {132, 32, 36, 36}},
                                               {"Image3", {172, 32, 36, 36}},
                                               {"Image4", {212, 32, 36, 36}},
                                               {"Image5", {252, 32, 36, 36}},
                                               {"Label1", {139, 39, 22, 21}},
                                               {"Label2", {179, 39, 22, 21}},
                                               {"Label3", {219, 39, 22, 21}},
                                               {"Label4", {259, 39, 22, 21}},
                                               {"lVer", {132, 73, 160, 13}},
                                               {"Label5", {132, 106, 160, 16}},
                                               {"Label6", {132, 122, 160, 16}},
                                               {"Bevel1", {-2, 153, 317, 5}},
                                               {"suiButton1", {196, 160, 80, 25}}}) {
    SCOPED_TRACE(place.name);
    auto* control = frame->findChild<QWidget*>(place.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget(), frame);
    EXPECT_EQ(control->geometry(), place.geometry);
  }
}

TEST_F(AboutBoxTest, TitleCharactersStandOnGreenTurquoiseVioletAndYellowBeads) {
  const char* pictures[] = {"Image2", "Image3", "Image4", "Image5"};
  const char* labels[] = {"Label1", "Label2", "Label3", "Label4"};
  const QRgb centres[] = {0x00FF18, 0x00FFD6, 0xCE00FF, 0xFFFF00};
  const QString title = QStringLiteral("翰墨方阵");
  for (int index = 0; index < 4; ++index) {
    SCOPED_TRACE(index);
    // Pixel (18, 18) is the middle of a 36 by 36 bead. The mask drops alpha so that only RGB is
    // compared.
    EXPECT_EQ(Label(pictures[index])->pixmap().toImage().pixel(18, 18) & 0xFFFFFF, centres[index]);
    QLabel* character = Label(labels[index]);
    EXPECT_EQ(character->text(), title.at(index));
    EXPECT_TRUE(character->font().bold());
    EXPECT_EQ(character->font().pixelSize(), 21);
    EXPECT_EQ(character->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  }
  EXPECT_EQ(Label("Image1")->pixmap().size(), QSize(100, 100));
}

// The version label is empty until the box is shown. Showing also centres the box on the primary
// screen's available area.
TEST_F(AboutBoxTest, ShowingPutsTheVersionUpAndCentresTheBox) {
  EXPECT_TRUE(Label("lVer")->text().isEmpty());
  box.show();
  EXPECT_EQ(Label("lVer")->text().toStdString(), ProgramVersionText());
  EXPECT_EQ(box.frameGeometry().center(), QApplication::primaryScreen()->availableGeometry().center());
}

TEST_F(AboutBoxTest, HoverBoldsAndUnderlinesOnlyThatLinkAndLeavingRestoresIt) {
  const std::pair<const char*, const char*> links[] = {{"Label5", "Label6"}, {"Label6", "Label5"}};
  for (const auto& [hovered, other] : links) {
    SCOPED_TRACE(hovered);
    QLabel* link = Label(hovered);
    const QFont plain = link->font();
    EXPECT_EQ(plain.pixelSize(), 13);
    EXPECT_FALSE(plain.bold() || plain.underline());
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);

    // The enter event is sent straight to the label, so no real pointer is needed on the offscreen
    // platform.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(link, &enter);
    EXPECT_TRUE(link->font().bold());
    EXPECT_TRUE(link->font().underline());
    // The bold text must still fit inside the label's unchanged width.
    EXPECT_LE(QFontMetrics(link->font()).horizontalAdvance(link->text()), link->width()) << "cut off";
    EXPECT_FALSE(Label(other)->font().bold() || Label(other)->font().underline());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    EXPECT_EQ(link->font(), plain);
  }
}

// Only left clicks open a link: the right click on Label6 adds nothing, so exactly mail then home
// are recorded.
TEST_F(AboutBoxTest, LinksWriteAMailAndOpenTheHomePage) {
  box.show();
  EXPECT_EQ(Label("Label5")->text(), "mail@studio.test");
  QTest::mouseClick(Label("Label5"), Qt::LeftButton);
  QTest::mouseClick(Label("Label6"), Qt::LeftButton);
  QTest::mouseClick(Label("Label6"), Qt::RightButton);
  EXPECT_EQ(opened, (std::vector<std::string>{"mail", "home"}));
}

// An empty address hides the mail line, while the home page link stays visible.
TEST_F(AboutBoxTest, WithoutAMailAddressTheMailLineIsHidden) {
  AboutDialog withoutMail({{}, [] {}, [] {}});
  withoutMail.show();
  auto* mail = withoutMail.findChild<QLabel*>("Label5");
  ASSERT_NE(mail, nullptr);
  EXPECT_FALSE(mail->isVisible());
  EXPECT_TRUE(withoutMail.findChild<QLabel*>("Label6")->isVisible());
}

// Return triggers the default Close button, which hides the box without calling either link
// callback.
TEST_F(AboutBoxTest, EnterPressesTheDefaultButtonAndCloses) {
  auto* button = box.findChild<QPushButton*>("suiButton1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "关闭");
  EXPECT_TRUE(button->isDefault());
  box.show();
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_FALSE(box.isVisible());
  EXPECT_TRUE(opened.empty());
}

// The first column of `image` within `columns` where `inked` holds for some pixel, or -1.
int FirstColumn(const QImage& image, int from, int to, int step, const std::function<bool(QColor)>& inked) {
  for (int x = from; x != to; x += step)
    for (int y = 0; y < image.height(); ++y)
      if (inked(image.pixelColor(x, y))) return x;
  return -1;
}

TEST_F(AboutBoxTest, ButtonGlyphStandsTenPixelsLeftOfTheCaption) {
  const auto dark = [](QColor c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; };
  const auto red = [](QColor c) { return c.red() > c.green() + 60 && c.red() > c.blue() + 60; };
  auto* button = box.findChild<QPushButton*>("suiButton1");
  ASSERT_NE(button, nullptr);
  box.show();
  // The red glyph stands left of the caption on the grabbed button.
  const QImage shown = button->grab().toImage();
  // The caption's own blank before its ink, as the button's font draws it from x = 0.
  QImage alone(100, 40, QImage::Format_RGB32);
  alone.fill(Qt::white);
  QPainter painter(&alone);
  painter.setFont(button->font());
  painter.setPen(Qt::black);
  painter.drawText(0, 30, button->text());
  painter.end();
  // The caption's own blank before its ink, measured here, is subtracted so that only the gap the
  // button adds is compared.
  const int captionBlank = FirstColumn(alone, 0, alone.width(), 1, dark);

  // Scanning leftward from the middle finds the glyph's rightmost red column; +1 is the first
  // column after the glyph. If no red is found, -1 becomes 0, which the ASSERT below rejects.
  const int glyphEnd = FirstColumn(shown, shown.width() / 2, 0, -1, red) + 1;
  const int captionInk = FirstColumn(shown, glyphEnd, shown.width(), 1, dark);
  ASSERT_GT(glyphEnd, 0);
  ASSERT_GE(captionBlank, 0);
  // captionInk minus the caption's own blank is where the text begins drawing, and that must be 10
  // pixels past the glyph's end.
  EXPECT_EQ(captionInk - captionBlank - glyphEnd, 10);
}

TEST_F(AboutBoxTest, TitleBarCloseButtonCloses) {
  box.show();
  // The title bar's close button is found by its object name.
  auto* close = box.findChild<QAbstractButton*>("closeButton");
  ASSERT_NE(close, nullptr);
  close->click();
  EXPECT_FALSE(box.isVisible());
}

}  // namespace
}  // namespace jadeink::main
