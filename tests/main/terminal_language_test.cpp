// The program's terminal texts in the desktop's language: English for English, the game's
// Chinese for a Chinese desktop and for one without a translation.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace jadeink::main {
namespace {

struct Outcome {
  int status = -1;
  QString out;
  QString err;
};

Outcome RunIn(const char* language, const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LANGUAGE", language);
  process.setProcessEnvironment(environment);
  process.start(JADEINK_EXECUTABLE, arguments);
  Outcome run;
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.status = process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

TEST(TerminalLanguage, UsageAndMessagesFollowTheDesktopsLanguage) {
  const struct {
    const char* language;
    const char* usage;    // in --help
    const char* command;  // a window command's line in --help
    const char* wrongArgument;
    const char* excluded;  // the option parser's own message
    const char* noIdiom;
  } cases[] = {
      {"en", "Usage: jadeink [OPTIONS]", "saves the window", "--chain: needs one Chinese character, not 'ab'",
       "--max excludes --longest", "jadeink: no idiom consists of the characters of \"一一一一\""},
      {"zh_CN", "用法: jadeink [选项]", "不显示窗口", "--chain: 需要一个汉字，而不是“ab”",
       "--max 不能与 --longest 同用", "jadeink: 没有由“一一一一”这几个字组成的成语"},
      {"de", "用法: jadeink [选项]", "不显示窗口", "--chain: 需要一个汉字，而不是“ab”",
       "--max 不能与 --longest 同用", "jadeink: 没有由“一一一一”这几个字组成的成语"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    const Outcome help = RunIn(c.language, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(QString::fromUtf8(c.usage))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QString::fromUtf8(c.command))) << help.out.toStdString();
    const Outcome wrong = RunIn(c.language, {"--chain", "ab"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.err.contains(QString::fromUtf8(c.wrongArgument))) << wrong.err.toStdString();
    const Outcome excluded =
        RunIn(c.language, {"--chain", QString::fromUtf8("我"), "--longest", "--max", "3"});
    EXPECT_EQ(excluded.status, 2);
    EXPECT_TRUE(excluded.err.contains(QString::fromUtf8(c.excluded))) << excluded.err.toStdString();
    const Outcome lookup = RunIn(c.language, {"--lookup", QString::fromUtf8("一一一一")});
    EXPECT_EQ(lookup.status, 1);
    EXPECT_EQ(lookup.err.trimmed(), QString::fromUtf8(c.noIdiom));
  }
}

}  // namespace
}  // namespace jadeink::main
