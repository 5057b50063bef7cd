// GbkByteLimit: an edit's limit counted in GBK bytes, as the game's edits count their length.
#pragma once

#include <QValidator>

namespace jadeink::chain::dialog {

// Keeps an edit's text within `maxBytes` bytes of GBK and free of characters GBK cannot encode.
// Text that does not fit loses the characters just before the cursor, that is the end of what
// was typed or pasted, whole characters only: typing into a full edit changes nothing, and a
// pasted text is cut to what fits.
class GbkByteLimit : public QValidator {
  Q_OBJECT

 public:
  GbkByteLimit(int maxBytes, QObject* parent);

  State validate(QString& input, int& pos) const override;

 private:
  int maxBytes_;
};

}  // namespace jadeink::chain::dialog
