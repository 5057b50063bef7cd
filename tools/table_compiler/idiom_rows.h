// The rows of the idiom CSV, checked and encoded in GBK, or the first line that is malformed.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace jadeink::table_compiler {

enum class LineError {
  BadHeader,  // the first line is not Idiom,Pinyin,Explanation,Rank
  WrongFieldCount,
  BrokenQuoting,
  IdiomNotFourCharacters,
  IdiomNotGbk,
  PinyinNotGbk,
  ExplanationNotGbk,
  PinyinTooLong,  // over 27 bytes in GBK
  RankNotNumber,
};

struct CompileError {
  int line;  // 1 for the header
  LineError error;
};

std::string Describe(const CompileError& error);

struct IdiomRow {
  std::string idiom;        // 8 GBK bytes
  std::string pinyin;       // GBK, at most 27 bytes
  std::string explanation;  // GBK, already cut to the field's room
  long long rank;
};

// Every data row in file order. The first malformed line stops the reading: nothing is skipped.
std::variant<std::vector<IdiomRow>, CompileError> ReadIdiomRows(std::string_view csv);

}  // namespace jadeink::table_compiler
