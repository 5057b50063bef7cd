// GBK <-> UTF-8 through glibc iconv, strict: an unconvertible sequence fails the whole text.
#include "dictionary/gbk.h"

#include <iconv.h>

#include <cerrno>

namespace jadeink::dictionary {
namespace {

// Starts with twice the input size plus 8 bytes. On E2BIG the buffer doubles and iconv resumes
// where it stopped, keeping the output so far. For example, 8 GBK bytes get a 24-byte buffer,
// enough for the 12 UTF-8 bytes of four CJK characters.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view text) {
  iconv_t cd = iconv_open(to, from);
  // iconv_open signals an unavailable conversion with (iconv_t)-1.
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(text.size() * 2 + 8, '\0');
  // iconv takes char** for its input, although it only reads through it.
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  bool ok = true;
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) continue;
    // Any error other than a full buffer, such as an invalid or truncated sequence, fails the
    // whole text; no partial result is returned.
    if (errno != E2BIG) {
      ok = false;
      break;
    }
    // The written length is kept as an offset because resize may move the buffer and invalidate
    // outPtr.
    const std::size_t used = static_cast<std::size_t>(outPtr - out.data());
    out.resize(out.size() * 2);
    outPtr = out.data() + used;
    outLeft = out.size() - used;
  }
  // The descriptor is closed on both the success and the failure path.
  iconv_close(cd);
  if (!ok) return std::nullopt;
  // Trims the unused tail of the buffer.
  out.resize(static_cast<std::size_t>(outPtr - out.data()));
  return out;
}

}  // namespace

std::optional<std::string> GbkToUtf8(std::string_view gbk) { return Convert("UTF-8", "GBK", gbk); }

std::optional<std::string> Utf8ToGbk(std::string_view utf8) { return Convert("GBK", "UTF-8", utf8); }

}  // namespace jadeink::dictionary
