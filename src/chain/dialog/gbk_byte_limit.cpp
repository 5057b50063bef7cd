// Counting and cutting edit texts by their GBK bytes.
#include "chain/dialog/gbk_byte_limit.h"

#include <vector>

#include "dictionary/gbk.h"

namespace jadeink::chain::dialog {
namespace {

// One character of the text with its GBK length (0: GBK cannot encode it).
struct Piece {
  QString text;
  int bytes;
};

int GbkBytes(const QString& character) {
  if (character.size() == 1 && character[0].unicode() < 0x80) return 1;
  const auto gbk = dictionary::Utf8ToGbk(character.toUtf8().toStdString());
  return gbk ? static_cast<int>(gbk->size()) : 0;
}

// Splits at character boundaries, so a surrogate pair stays whole. `cursorPiece` receives the
// number of pieces before the cursor position `pos`.
std::vector<Piece> Pieces(const QString& text, int pos, std::size_t& cursorPiece) {
  std::vector<Piece> pieces;
  cursorPiece = 0;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    if (i < pos) ++cursorPiece;
    const QString character = text.mid(i, length);
    pieces.push_back({character, GbkBytes(character)});
    i += length;
  }
  return pieces;
}

}  // namespace

GbkByteLimit::GbkByteLimit(int maxBytes, QObject* parent) : QValidator(parent), maxBytes_(maxBytes) {}

QValidator::State GbkByteLimit::validate(QString& input, int& pos) const {
  std::size_t cursor = 0;
  std::vector<Piece> pieces = Pieces(input, pos, cursor);
  int total = 0;
  for (std::size_t i = pieces.size(); i-- > 0;) {
    if (pieces[i].bytes > 0) {
      total += pieces[i].bytes;
      continue;
    }
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < cursor) --cursor;
  }
  // What was typed or pasted ends at the cursor; a text set from outside may need cutting at its end.
  while (total > maxBytes_) {
    const std::size_t victim = cursor > 0 ? --cursor : pieces.size() - 1;
    total -= pieces[victim].bytes;
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(victim));
  }
  input.clear();
  pos = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    input += pieces[i].text;
    if (i < cursor) pos = static_cast<int>(input.size());
  }
  return Acceptable;
}

}  // namespace jadeink::chain::dialog
