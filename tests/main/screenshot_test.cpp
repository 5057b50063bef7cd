// jadeink --screenshot, run as the program itself: the picture, and the options it refuses.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

// In English, the language of the messages checked.
int RunJadeink(const QStringList& arguments, QString* errors = nullptr) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LANGUAGE", "en");
  process.setProcessEnvironment(environment);
  process.start(JADEINK_EXECUTABLE, arguments);
  if (!process.waitForFinished(60000)) return -1;
  if (errors) *errors = QString::fromLocal8Bit(process.readAllStandardError());
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST(Screenshot, WritesTheWholeWindowAsAPng) {
  QTemporaryDir folder;
  const QString file = folder.filePath("window.png");
  ASSERT_EQ(RunJadeink({"--screenshot", file, "--seed", "5"}), 0);
  QImage picture(file, "PNG");
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(500, 409));
  // The frame's grey border at the top-left corner of the frame, 1 pixel in from the window's edge.
  EXPECT_EQ(picture.pixelColor(1, 0), QColor(127, 127, 127));
}

// Steps between the two device pixels of one layout pixel, across the board's area: a board drawn
// at the layout's size and scaled up has none.
int StepsWithinPixels(const QImage& picture, const QRect& area) {
  int steps = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x < area.right(); x += 2) {
      const QColor left = picture.pixelColor(x, y);
      const QColor right = picture.pixelColor(x + 1, y);
      steps += std::abs(left.red() - right.red()) + std::abs(left.green() - right.green()) +
                   std::abs(left.blue() - right.blue()) >
               200;
    }
  }
  return steps;
}

TEST(Screenshot, ScaleTwoWritesTwiceTheSizeAtTheDevicesResolution) {
  QTemporaryDir folder;
  const QString file = folder.filePath("window.png");
  ASSERT_EQ(RunJadeink({"--screenshot", file, "--seed", "5", "--scale", "2"}), 0);
  QImage picture(file, "PNG");
  ASSERT_EQ(picture.size(), QSize(1000, 818));
  EXPECT_EQ(picture.pixelColor(2, 0), QColor(127, 127, 127));
  // The board lies at layout pixel (162, 54): device pixel (324, 108), 648 device pixels wide.
  EXPECT_GT(StepsWithinPixels(picture, QRect(324, 108, 648, 648)), 200);
}

TEST(Screenshot, RefusesBadOptionsWithUsageAndWritesNothing) {
  QTemporaryDir folder;
  const QString file = folder.filePath("window.png");
  const QStringList cases[] = {
      {"--screenshot"},
      {"--screenshot", file, "--seed"},
      {"--screenshot", file, "--seed", "-3"},
      {"--screenshot", file, "--seed", "12x"},
      {"--screenshot", file, "--colour", "red"},
      {"--screenshot", file, "--scale"},
      {"--screenshot", file, "--scale", "0"},
      {"--screenshot", file, "--scale", "5"},
      {"--screenshot", file, "--scale", "1.5"},
      {"--no-such-option"},
  };
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    QString errors;
    EXPECT_EQ(RunJadeink(arguments, &errors), 2);
    EXPECT_TRUE(errors.contains("Usage: jadeink"));
    EXPECT_FALSE(QFile::exists(file));
  }
}

TEST(Screenshot, AnUnwritableFileIsAnErrorNotSuccess) {
  QTemporaryDir folder;
  QString errors;
  EXPECT_EQ(RunJadeink({"--screenshot", folder.filePath("missing/sub/window.png")}, &errors), 1);
  EXPECT_TRUE(errors.contains("cannot write"));
}

}  // namespace
