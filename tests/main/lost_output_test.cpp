// Commands whose output cannot be written fail: status 1 and a message, not a silent 0.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcess>
#include <QStringList>
#include <functional>
#include <vector>

namespace jadeink::main {
namespace {

// Runs each of the four commands once per broken output, eight runs in all, and each must end with
// status 1 and the English message on standard error.
TEST(LostOutput, ACommandWhoseOutputCannotBeWrittenFails) {
  const std::vector<QStringList> commands{
      {"--dump-table"},
      {"--lookup", QString::fromUtf8("一心一意")},
      {"--selfplay", "1", "--seed", "4242"},
      {"--chain", QString::fromUtf8("一"), "--seconds", "0", "--max", "5"}};
  struct Output {
    const char* Name;
    std::function<void(QProcess&)> Set;
  };
  const std::vector<Output> outputs{
      {"a full disk", [](QProcess& process) { process.setStandardOutputFile("/dev/full"); }},
      {"a closed standard output",
       [](QProcess& process) { process.setChildProcessModifier([] { close(1); }); }},
  };
  for (const QStringList& arguments : commands) {
    for (const Output& output : outputs) {
      SCOPED_TRACE(arguments.join(' ').toStdString() + " to " + output.Name);
      QProcess process;
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert("LANGUAGE", "en");  // the language of the message checked
      process.setProcessEnvironment(environment);
      output.Set(process);
      process.start(JADEINK_EXECUTABLE, arguments);
      // A run that does not finish within a minute ends the whole test here.
      ASSERT_TRUE(process.waitForFinished(60000));
      EXPECT_EQ(process.exitCode(), 1);
      EXPECT_TRUE(process.readAllStandardError().contains("jadeink: could not write the output"));
    }
  }
}

}  // namespace
}  // namespace jadeink::main
