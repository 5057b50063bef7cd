// Keeps the name edit within what a high-score row can hold: 12 bytes of GBK text.
#pragma once

#include <QValidator>

namespace jadeink::records::dialog {

// A change that would hold a character GBK cannot encode, or more than 12 bytes, is refused as
// a whole: a keystroke does nothing and a paste that does not fit is not taken, so no
// character is ever cut in half.
class GbkNameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& position) const override;
};

}  // namespace jadeink::records::dialog
