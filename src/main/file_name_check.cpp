// An option's file name, told apart from the option that follows it.
#include "main/file_name_check.h"

#include <utility>

namespace jadeink::main {

CLI::Validator FileNameCheck(std::string refusal) {
  return CLI::Validator(
      [refusal = std::move(refusal)](const std::string& name) {
        return name.empty() || name.starts_with("-") ? refusal : std::string();
      },
      "");
}

}  // namespace jadeink::main
