// Checking that standard output took everything a command wrote.
#include "cli/finish_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "texts/translate.h"

namespace jadeink::cli {

int FinishOutput(int status, std::ostream& err) {
  // std::cout's buffer is pushed into stdio's first; fflush then writes stdio's buffer.
  std::cout.flush();
  // errno is cleared so that any value read after fflush was set by that flush.
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  const int error = errno;
  if (flushed && std::cout.good() && !std::ferror(stdout)) return status;
  err << "jadeink: " << texts::Translate("Output", "could not write the output");
  if (error != 0) err << ": " << std::strerror(error);
  err << '\n';
  // A status that already reports a failure is kept; only a success becomes 1.
  return status == 0 ? 1 : status;
}

}  // namespace jadeink::cli
