// RunProgram through posix_spawn and two pipes read together, FindProgram over a search path.
#include "speech/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

// Handed to every spawned program, which therefore runs with this process's environment.
extern char** environ;

namespace jadeink::speech {
namespace {

// Both ends of a pipe, closed when it goes; the descriptors are close-on-exec, so the program
// gets only the ends we hand it.
class Pipe {
 public:
  Pipe() {
    // On failure both ends stay -1, which Open reports as false.
    if (pipe2(ends_.data(), O_CLOEXEC) != 0) ends_ = {-1, -1};
  }
  // A copy would close the same descriptors twice.
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  ~Pipe() {
    CloseReadEnd();
    CloseWriteEnd();
  }
  bool Open() const { return ends_[0] >= 0; }
  int ReadEnd() const { return ends_[0]; }
  int WriteEnd() const { return ends_[1]; }
  void CloseReadEnd() { CloseEnd(0); }
  void CloseWriteEnd() { CloseEnd(1); }

 private:
  // Marks the end as closed, so a later close, including the destructor's, does nothing.
  void CloseEnd(int which) {
    if (ends_[which] >= 0) close(ends_[which]);
    ends_[which] = -1;
  }
  std::array<int, 2> ends_{-1, -1};
};

std::optional<pid_t> Spawn(const std::string& program, const std::vector<std::string>& arguments,
                           Pipe& output, Pipe& error) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Input comes from /dev/null, so a program that reads its input sees end of file at once.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // dup2 makes a copy without close-on-exec, so the program keeps these descriptors while the
  // pipes' own ends close at exec.
  posix_spawn_file_actions_adddup2(&actions, output.WriteEnd(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, error.WriteEnd(), STDERR_FILENO);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  // posix_spawn does not search PATH, so `program` must be a path, such as the one FindProgram
  // returns.
  const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return std::nullopt;
  return child;
}

// Reads both pipes until both are closed, so that neither fills while we wait on the other.
bool ReadBoth(Pipe& output, Pipe& error, ProgramOutput& result) {
  std::array<pollfd, 2> watched{{{output.ReadEnd(), POLLIN, 0}, {error.ReadEnd(), POLLIN, 0}}};
  std::array<std::string*, 2> into{&result.standardOutput, &result.standardError};
  std::array<char, 65536> buffer{};
  int open = 2;
  // Each pass waits, with no timeout, until either pipe has data or is closed.
  while (open > 0) {
    if (poll(watched.data(), watched.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    for (std::size_t i = 0; i < watched.size(); ++i) {
      if (watched[i].fd < 0 || watched[i].revents == 0) continue;
      const ssize_t count = read(watched[i].fd, buffer.data(), buffer.size());
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) return false;
      // End of file: poll ignores a descriptor of -1 from then on.
      if (count == 0) {
        watched[i].fd = -1;
        --open;
        continue;
      }
      into[i]->append(buffer.data(), static_cast<std::size_t>(count));
    }
  }
  return true;
}

int WaitFor(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return 128;
  // A signal is reported as 128 plus its number, as shells do, so a kill by signal 9 gives 137; a
  // failed wait gives 128.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

bool IsExecutableFile(const std::string& path) {
  struct stat status {};
  // stat follows links; the file must be a regular file and executable by this process.
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::variant<ProgramOutput, ProgramRunError> RunProgram(const std::string& program,
                                                        const std::vector<std::string>& arguments) {
  Pipe output;
  Pipe error;
  if (!output.Open() || !error.Open()) return ProgramRunError::CannotStart;
  const std::optional<pid_t> child = Spawn(program, arguments, output, error);
  if (!child) return ProgramRunError::CannotStart;
  // Without closing our copies of the write ends, the pipes would never reach end of file and
  // ReadBoth would not return.
  output.CloseWriteEnd();
  error.CloseWriteEnd();
  ProgramOutput result;
  const bool read = ReadBoth(output, error, result);
  // Closing our read ends first lets a program still writing stop on a broken pipe.
  output.CloseReadEnd();
  error.CloseReadEnd();
  // The child is waited for even when reading failed.
  result.exitStatus = WaitFor(*child);
  if (!read) return ProgramRunError::ReadFailed;
  return result;
}

std::optional<std::string> FindProgram(const std::string& name, const std::string& searchPath) {
  if (name.empty()) return std::nullopt;
  // A name with a slash is taken as it stands, relative to the working directory when it is not
  // absolute.
  if (name.find('/') != std::string::npos)
    return IsExecutableFile(name) ? std::optional<std::string>(name) : std::nullopt;
  std::size_t at = 0;
  while (at <= searchPath.size()) {
    // Each entry runs to the next colon or to the end. For "/usr/bin::/bin" the entries are
    // /usr/bin, an empty one and /bin, and the loop stops once `at` passes the end.
    const std::size_t end = std::min(searchPath.find(':', at), searchPath.size());
    // An empty entry names the working directory, which is no place to take a program from.
    if (end > at) {
      const std::string candidate = searchPath.substr(at, end - at) + '/' + name;
      if (IsExecutableFile(candidate)) return candidate;
    }
    at = end + 1;
  }
  return std::nullopt;
}

std::string ProcessSearchPath() {
  const char* path = std::getenv("PATH");
  // The fallback applies only when PATH is unset; an empty PATH finds nothing.
  return path ? path : "/usr/local/bin:/usr/bin:/bin";
}

std::optional<std::string> FindProgramOnPath(const std::string& name) {
  return FindProgram(name, ProcessSearchPath());
}

}  // namespace jadeink::speech
