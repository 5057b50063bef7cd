// GBK decoding through Qt's converter, with a cache for the characters of the board.
#include "view/gbk_text.h"

#include <QByteArray>
#include <QStringDecoder>
#include <unordered_map>

namespace jadeink::view {

// Only the window's thread draws, so the cache needs no lock.
const QString& CharText(dictionary::CharCode code) {
  static std::unordered_map<dictionary::CharCode, QString> cache;
  auto found = cache.find(code);
  if (found == cache.end()) {
    const char bytes[2] = {static_cast<char>(code & 0xFF), static_cast<char>(code >> 8)};
    found = cache.emplace(code, GbkText(std::string_view(bytes, code > 0xFF ? 2 : 1))).first;
  }
  return found->second;
}

QString GbkText(std::string_view bytes) {
  QStringDecoder decoder("GBK");
  return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace jadeink::view
