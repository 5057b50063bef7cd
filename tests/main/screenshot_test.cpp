// jadeink --screenshot, run as the program itself: the picture, and the options it refuses.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

int RunJadeink(const QStringList& arguments, QString* errors = nullptr) {
  QProcess process;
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

TEST(Screenshot, RefusesBadOptionsWithUsageAndWritesNothing) {
  QTemporaryDir folder;
  const QString file = folder.filePath("window.png");
  const QStringList cases[] = {
      {"--screenshot"},
      {"--screenshot", file, "--seed"},
      {"--screenshot", file, "--seed", "-3"},
      {"--screenshot", file, "--seed", "12x"},
      {"--screenshot", file, "--colour", "red"},
      {"--no-such-option"},
  };
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    QString errors;
    EXPECT_EQ(RunJadeink(arguments, &errors), 2);
    EXPECT_TRUE(errors.contains("usage: jadeink"));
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
