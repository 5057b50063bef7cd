// The voice's WAV as espeak-ng streams it, or as anything else on its standard output could: its
// layout read, and its open sizes filled in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "speech/wav_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace speech = jadeink::speech;
  const std::string_view bytes = jadeink::fuzz::Bytes(data, size);
  const std::optional<speech::WavLayout> layout = speech::ReadWavLayout(bytes);
  const std::optional<std::string> filled = speech::WithSizesFilledIn(std::string(bytes));
  FUZZ_CHECK(layout.has_value() == filled.has_value());
  if (!layout) return 0;
  // The samples lie inside the bytes, in whole frames.
  const auto frame = static_cast<std::size_t>(layout->channels * layout->bitsPerSample / 8);
  FUZZ_CHECK(frame > 0 && layout->samplesSize % frame == 0);
  FUZZ_CHECK(layout->samplesOffset <= size && layout->samplesSize <= size - layout->samplesOffset);
  // Filled in, the file ends with its samples, which are the same bytes, and says so itself.
  const std::optional<speech::WavLayout> again = speech::ReadWavLayout(*filled);
  FUZZ_CHECK(again && again->samplesOffset == layout->samplesOffset &&
             again->samplesSize == layout->samplesSize);
  FUZZ_CHECK(filled->size() == layout->samplesOffset + layout->samplesSize);
  FUZZ_CHECK(filled->compare(layout->samplesOffset, layout->samplesSize, bytes, layout->samplesOffset,
                             layout->samplesSize) == 0);
  FUZZ_CHECK(speech::WithSizesFilledIn(*filled) == filled);
  return 0;
}
