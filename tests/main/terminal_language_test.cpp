// The program's terminal texts in the desktop's language: English for English, the game's
// Chinese for a Chinese desktop and for one without a translation.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace jadeink::main {
namespace {

struct Outcome {
  int status = -1;
  QString out;
  QString err;
};

// With an empty configuration folder, so that no profile's script stands in for the language.
Outcome RunIn(const char* language, const QStringList& arguments) {
  QTemporaryDir config;
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LANGUAGE", language);
  environment.insert("XDG_CONFIG_HOME", config.path());
  process.setProcessEnvironment(environment);
  process.start(JADEINK_EXECUTABLE, arguments);
  Outcome run;
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.status = process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// --lookup and --chain answer in the desktop's script, and take an idiom typed in any script.
TEST(TerminalLanguage, IdiomsFollowTheDesktopsScript) {
  const struct {
    const char* language;
    QStringList arguments;
    const char* printed;
  } cases[] = {
      {"zh_TW", {"--lookup", QString::fromUtf8("千钧一发")}, "\t千鈞一髮：qiān jūn yī fà, "},
      {"zh_TW.UTF-8", {"--lookup", QString::fromUtf8("千钧一发")}, "比喻情況萬分危急。"},
      {"zh_HK", {"--lookup", QString::fromUtf8("里应外合")}, "\t裏應外合："},
      {"zh_CN", {"--lookup", QString::fromUtf8("千鈞一髮")}, "\t千钧一发："},
      {"en", {"--lookup", QString::fromUtf8("裏應外合")}, "\t里应外合："},
      {"zh_TW", {"--chain", QString::fromUtf8("我"), "--longest"}, "總共"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    const Outcome run = RunIn(c.language, c.arguments);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QString::fromUtf8(c.printed))) << run.out.toStdString();
  }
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
