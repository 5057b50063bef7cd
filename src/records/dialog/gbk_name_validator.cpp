// The byte limit and the code page of the name edit.
#include "records/dialog/gbk_name_validator.h"

#include "dictionary/gbk.h"
#include "records/high_score_table.h"

namespace jadeink::records::dialog {

QValidator::State GbkNameValidator::validate(QString& input, int& /*position*/) const {
  const std::optional<std::string> gbk = dictionary::Utf8ToGbk(input.toStdString());
  return gbk && gbk->size() <= NameLimit ? Acceptable : Invalid;
}

}  // namespace jadeink::records::dialog
