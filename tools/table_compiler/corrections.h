// The reviewed list of corrections to the converter's traditional forms, as the compiler reads it.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dictionary/script.h"

namespace jadeink::table_compiler {

// One line of the list: either the idiom's correct form in a region, or, in that idiom's
// explanation, a text the converter writes wrongly and its correct form.
struct Correction {
  int line;
  std::string idiom;  // simplified, UTF-8, as the table holds it
  bool taiwan;        // the line holds for Taiwan, Hong Kong or both ("both")
  bool hongKong;
  std::string wrong;  // empty for an idiom's form
  std::string right;

  bool AppliesTo(dictionary::Script region) const {
    return region == dictionary::Script::Taiwan ? taiwan : region == dictionary::Script::HongKong && hongKong;
  }
};

enum class CorrectionProblem {
  WrongFieldCount,  // neither "idiom region form" nor "idiom region wrong right"
  UnknownRegion,    // not taiwan, hongkong or both
  FormNotFourCharacters,
  UnknownIdiom,     // the table holds no such idiom
  DuplicateForm,    // a second form for the same idiom and region
  WrongTextAbsent,  // the explanation's converted text does not hold the wrong text
};

struct CorrectionError {
  int line;
  CorrectionProblem problem;
};

std::string Describe(const CorrectionError& error);

// Fields are separated by spaces or tabs; "#" starts a comment, and blank lines are skipped.
std::variant<std::vector<Correction>, CorrectionError> ReadCorrections(std::string_view text);

}  // namespace jadeink::table_compiler
