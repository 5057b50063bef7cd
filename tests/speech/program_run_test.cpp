// Another program run without a shell: its arguments reach it as written, its output comes back whole.
#include "speech/program_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

namespace jadeink::speech {
namespace {

// Unwraps a finished run. A run that could not start records a failure and yields an empty output,
// so the checks that follow fail instead of throwing from std::get.
ProgramOutput RunToEnd(const std::string& program, const std::vector<std::string>& arguments) {
  auto run = RunProgram(program, arguments);
  if (!std::holds_alternative<ProgramOutput>(run)) {
    ADD_FAILURE() << program << " did not run";
    return {};
  }
  return std::get<ProgramOutput>(run);
}

TEST(RunProgram, PassesEachArgumentAsWrittenWithoutAShell) {
  // Each piece would act if a shell read it: command substitution, backticks, a separator, a glob,
  // quotes and an escape; passed as one argument, it must come back unchanged.
  const std::string tricky = "$(touch /tmp/jadeink-never) `id` ; a*b \"q\" 'r' \\n";
  // -n keeps echo from adding a newline, so the output is exactly the arguments joined by single
  // spaces.
  const ProgramOutput output = RunToEnd("/bin/echo", {"-n", tricky, "second"});
  EXPECT_EQ(output.standardOutput, tricky + " second");
  EXPECT_EQ(output.exitStatus, 0);
  // A program that runs and fails still yields output, with its exit status of 1.
  EXPECT_EQ(RunToEnd("/bin/false", {}).exitStatus, 1);
}

TEST(RunProgram, ReadsLargeOutputOnBothStreams) {
  // dd writes its data to standard output and its record counts to standard error.
  const ProgramOutput output = RunToEnd("/bin/dd", {"if=/dev/zero", "bs=1000", "count=300"});
  // Both streams must be read while dd runs; 300 blocks of 1000 bytes make 300000 bytes on
  // standard output.
  EXPECT_EQ(output.standardOutput.size(), 300000u);
  EXPECT_NE(output.standardError.find("300+0"), std::string::npos) << output.standardError;
}

TEST(RunProgram, CannotStartWhatIsNoProgram) {
  EXPECT_EQ(std::get<ProgramRunError>(RunProgram("/nonexistent/espeak-ng", {})),
            ProgramRunError::CannotStart);
  // A folder cannot start either.
  EXPECT_EQ(std::get<ProgramRunError>(RunProgram("/tmp", {})), ProgramRunError::CannotStart);
}

TEST(FindProgram, TakesTheFirstExecutableFileOnThePath) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "jadeink-find-program";
  std::filesystem::remove_all(root);
  // In a, voice is a folder; in b, a file without execute permission; in c, an executable. Only
  // c's voice counts.
  for (const char* folder : {"a", "b", "c"}) std::filesystem::create_directories(root / folder);
  std::filesystem::create_directory(root / "a" / "voice");  // a folder of that name
  std::ofstream(root / "b" / "voice") << "not executable";
  std::ofstream(root / "c" / "voice") << "#!/bin/true\n";
  std::filesystem::permissions(root / "c" / "voice", std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  const std::string a = (root / "a").string(), b = (root / "b").string(), c = (root / "c").string();
  // The empty entry between b and c is passed over, and the search reaches c.
  EXPECT_EQ(FindProgram("voice", a + ":" + b + "::" + c), (root / "c" / "voice").string());
  EXPECT_EQ(FindProgram("voice", a + ":" + b), std::nullopt);
  // An empty path list finds nothing, and neither does an empty name.
  EXPECT_EQ(FindProgram("voice", ""), std::nullopt);
  EXPECT_EQ(FindProgram("", c), std::nullopt);
  // Given a full path, the file itself is checked and the path list is not used; b's file is not
  // executable, so it is refused.
  EXPECT_EQ(FindProgram((root / "c" / "voice").string(), ""), (root / "c" / "voice").string());
  EXPECT_EQ(FindProgram((root / "b" / "voice").string(), c), std::nullopt);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace jadeink::speech
