// Cutting a SoundFont 2 preset-data chunk down to some programs' presets and their instruments.
#include "audio/preset_subset.h"

#include <array>
#include <cstdint>
#include <vector>

#include "audio/byte_order.h"

namespace jadeink::audio {
namespace {

constexpr std::size_t SubChunkHeaderSize = 8;
constexpr std::size_t NameSize = 20;
// A 38-byte preset header puts its 16-bit program just after the 20-byte name and, two bytes
// further on, its bag index at byte 24.
constexpr std::size_t PresetProgramAt = NameSize;
constexpr std::size_t PresetBagAt = NameSize + 4;
constexpr std::size_t InstrumentBagAt = NameSize;
constexpr std::size_t BagSize = 4;
constexpr std::size_t GeneratorSize = 4;
// Generators whose amount is an index: a preset generator 41 names an instrument and an instrument
// generator 53 names a sample header.
constexpr std::uint16_t InstrumentGenerator = 41;
constexpr std::uint16_t SampleIdGenerator = 53;

// The records' numbers are 16 bits wide, the sub-chunks' sizes 32.
std::uint16_t Little16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(ReadLittleEndian(bytes, at, 2));
}

void PutLittle16(std::string& bytes, std::size_t at, std::size_t value) {
  PutLittleEndian(bytes, at, static_cast<std::uint16_t>(value), 2);
}

void AppendLittle16(std::string& bytes, std::size_t value) {
  bytes += LittleEndianBytes(static_cast<std::uint16_t>(value), 2);
}

// The whole records of one sub-chunk; the last is its terminal record.
struct Records {
  std::string_view bytes;
  std::size_t size = 1;

  std::size_t Count() const { return bytes.size() / size; }
  std::string_view At(std::size_t index) const { return bytes.substr(index * size, size); }
  std::string_view Range(std::size_t first, std::size_t end) const {
    // Records from first up to, not including, end: with a width of 4, Range(2, 5) is bytes 8 to
    // 19.
    return bytes.substr(first * size, (end - first) * size);
  }
};

// The nine sub-chunks of pdta in their order.
enum SubChunk { Phdr, Pbag, Pmod, Pgen, Inst, Ibag, Imod, Igen, Shdr, SubChunkCount };
constexpr std::array<std::string_view, SubChunkCount> SubChunkNames = {"phdr", "pbag", "pmod", "pgen", "inst",
                                                                       "ibag", "imod", "igen", "shdr"};
// Widths in the order of SubChunkNames: a 76-byte phdr holds one preset and the terminal record.
constexpr std::array<std::size_t, SubChunkCount> RecordSizes = {38, 4, 10, 4, 22, 4, 10, 4, 46};

// Nothing unless the nine sub-chunks come in exactly this order, each made of whole records; bytes
// after shdr are not looked at.
std::optional<std::array<Records, SubChunkCount>> SplitSubChunks(std::string_view body) {
  std::array<Records, SubChunkCount> chunks;
  std::size_t at = 0;
  for (std::size_t chunk = 0; chunk < SubChunkCount; ++chunk) {
    // The subtraction cannot wrap: at only grows by sizes already checked to fit within body.
    if (body.size() - at < SubChunkHeaderSize || body.substr(at, 4) != SubChunkNames[chunk])
      return std::nullopt;
    const std::uint32_t size = ReadLittleEndian(body, at + 4, 4);
    at += SubChunkHeaderSize;
    // A size of zero is refused so that each sub-chunk has a terminal record, which the code below
    // reads at Count() - 1.
    if (size > body.size() - at || size % RecordSizes[chunk] != 0 || size == 0) return std::nullopt;
    chunks[chunk] = Records{body.substr(at, size), RecordSizes[chunk]};
    at += size;
  }
  return chunks;
}

// Presets or instruments: headers owning runs of bags, bags owning runs of generators and
// modulators, each run ending where the next record's (or the terminal record's) begins.
struct Level {
  Records headers;
  std::size_t bagIndexAt;
  Records bags;
  Records modulators;
  Records generators;

  std::size_t BagIndex(std::size_t header) const { return Little16(headers.At(header), bagIndexAt); }
  std::size_t GeneratorIndex(std::size_t bag) const { return Little16(bags.At(bag), 0); }
  std::size_t ModulatorIndex(std::size_t bag) const { return Little16(bags.At(bag), 2); }
};

// Indices that start at 0, never fall, and whose terminal names the terminal record of `target`.
template <typename IndexOf>
bool IndicesHold(std::size_t records, IndexOf indexOf, const Records& target) {
  // Example: bag indices 0, 2, 2, 5 over four headers and six bags hold; header 1 owns no bags,
  // and the terminal header names bag 5, the terminal bag.
  if (indexOf(0) != 0) return false;
  for (std::size_t record = 1; record < records; ++record)
    if (indexOf(record) < indexOf(record - 1)) return false;
  // Together these keep every run between consecutive indices inside target, so runs copied later
  // never reach past its terminal record.
  return indexOf(records - 1) == target.Count() - 1;
}

bool LevelHolds(const Level& level) {
  return IndicesHold(
             level.headers.Count(), [&](std::size_t i) { return level.BagIndex(i); }, level.bags) &&
         IndicesHold(
             level.bags.Count(), [&](std::size_t i) { return level.GeneratorIndex(i); }, level.generators) &&
         IndicesHold(
             level.bags.Count(), [&](std::size_t i) { return level.ModulatorIndex(i); }, level.modulators);
}

// Every generator `oper` (before the terminal record) names one of `count` things.
bool ReferencesInRange(const Records& generators, std::uint16_t oper, std::size_t count) {
  // The terminal generator is skipped; with 5 instruments besides the terminal one, an instrument
  // generator of amount 5 or more fails.
  for (std::size_t index = 0; index + 1 < generators.Count(); ++index) {
    const std::string_view generator = generators.At(index);
    if (Little16(generator, 0) == oper && Little16(generator, 2) >= count) return false;
  }
  return true;
}

// The generators of one header's bags.
Records GeneratorsOf(const Level& level, std::size_t header) {
  const std::size_t firstBag = level.BagIndex(header);
  // Reads header + 1, so header must not be the terminal one; callers pass only indices below the
  // counts that exclude it.
  const std::size_t endBag = level.BagIndex(header + 1);
  return Records{level.generators.Range(level.GeneratorIndex(firstBag), level.GeneratorIndex(endBag)),
                 GeneratorSize};
}

// The generators `oper` name things by the new numbers `numbers` gives their old ones.
struct Renumbering {
  std::uint16_t oper;
  // Held by reference: the vector must outlive the LevelWriter that holds this.
  const std::vector<std::size_t>& numbers;
};

// A level being written: the headers chosen so far with their bags, generators and modulators.
class LevelWriter {
 public:
  explicit LevelWriter(const Level& from, std::optional<Renumbering> renumbering = std::nullopt)
      : from_(from), renumbering_(renumbering) {}

  // Header `header` of the level read, with its runs.
  void Copy(std::size_t header) {
    // The copied header keeps its other fields, but its bag index becomes the number of bags
    // written so far.
    std::string record(from_.headers.At(header));
    PutLittle16(record, from_.bagIndexAt, BagCount());
    headers_ += record;
    for (std::size_t bag = from_.BagIndex(header); bag < from_.BagIndex(header + 1); ++bag) {
      AppendBag();
      const std::size_t endGenerator = from_.GeneratorIndex(bag + 1);
      for (std::size_t index = from_.GeneratorIndex(bag); index < endGenerator; ++index) {
        std::string generator(from_.generators.At(index));
        if (renumbering_ && Little16(generator, 0) == renumbering_->oper)
          PutLittle16(generator, 2, renumbering_->numbers[Little16(generator, 2)]);
        generators_ += generator;
      }
      modulators_ += from_.modulators.Range(from_.ModulatorIndex(bag), from_.ModulatorIndex(bag + 1));
    }
  }

  // The four sub-chunks, each closed by its terminal record.
  std::array<std::string, 4> Finish() {
    // Closes the level: the original terminal header with its bag index set to the bag count, one
    // more bag as the terminal bag, then the original terminal modulator and generator.
    std::string terminal(from_.headers.At(from_.headers.Count() - 1));
    PutLittle16(terminal, from_.bagIndexAt, BagCount());
    headers_ += terminal;
    AppendBag();
    modulators_ += from_.modulators.At(from_.modulators.Count() - 1);
    generators_ += from_.generators.At(from_.generators.Count() - 1);
    return {headers_, bags_, modulators_, generators_};
  }

 private:
  std::size_t BagCount() const { return bags_.size() / BagSize; }

  void AppendBag() {
    // A bag's indices are the counts of generators and modulators written so far, which is where
    // its runs begin.
    AppendLittle16(bags_, generators_.size() / GeneratorSize);
    AppendLittle16(bags_, modulators_.size() / from_.modulators.size);
  }

  const Level& from_;
  std::optional<Renumbering> renumbering_;
  std::string headers_, bags_, modulators_, generators_;
};

void AppendSubChunk(std::string& body, SubChunk chunk, std::string_view records) {
  body += SubChunkNames[chunk];
  body += LittleEndianBytes(static_cast<std::uint32_t>(records.size()), 4);
  body += records;
}

}  // namespace

// Nothing when the chunk fails any check; otherwise a pdta body with only the presets of programs,
// the instruments they name, and every sample header.
std::optional<std::string> SubsetPresetData(std::string_view pdtaBody, const ProgramSet& programs) {
  const auto chunks = SplitSubChunks(pdtaBody);
  if (!chunks) return std::nullopt;
  const auto& c = *chunks;
  const Level presets{c[Phdr], PresetBagAt, c[Pbag], c[Pmod], c[Pgen]};
  const Level instruments{c[Inst], InstrumentBagAt, c[Ibag], c[Imod], c[Igen]};
  // Counts without the terminal records; every sub-chunk has at least one record, so neither count
  // wraps.
  const std::size_t presetCount = presets.headers.Count() - 1;
  const std::size_t instrumentCount = instruments.headers.Count() - 1;
  // All indices are checked here before any is followed, so the copying below reads only within
  // the sub-chunks.
  if (!LevelHolds(presets) || !LevelHolds(instruments) ||
      !ReferencesInRange(presets.generators, InstrumentGenerator, instrumentCount) ||
      !ReferencesInRange(instruments.generators, SampleIdGenerator, c[Shdr].Count() - 1))
    return std::nullopt;

  // Marks instruments no kept preset names; the 0 set below only marks use, and the new numbers
  // are given in the loop after.
  constexpr std::size_t Unused = SIZE_MAX;
  std::vector<std::size_t> keptPresets;
  std::vector<std::size_t> instrumentNumbers(instrumentCount, Unused);
  for (std::size_t preset = 0; preset < presetCount; ++preset) {
    const std::size_t program = Little16(presets.headers.At(preset), PresetProgramAt);
    // Presets of a program outside 0 to 127, or not in programs, are dropped.
    if (program >= programs.size() || !programs.test(program)) continue;
    keptPresets.push_back(preset);
    const Records generators = GeneratorsOf(presets, preset);
    for (std::size_t index = 0; index < generators.Count(); ++index)
      if (Little16(generators.At(index), 0) == InstrumentGenerator)
        instrumentNumbers[Little16(generators.At(index), 2)] = 0;
  }
  LevelWriter instrumentWriter(instruments);
  std::size_t nextNumber = 0;
  // Used instruments keep their old order: of instruments 0 to 4 with only 1 and 3 used, 1 becomes
  // 0 and 3 becomes 1.
  for (std::size_t instrument = 0; instrument < instrumentCount; ++instrument) {
    if (instrumentNumbers[instrument] == Unused) continue;
    instrumentNumbers[instrument] = nextNumber++;
    instrumentWriter.Copy(instrument);
  }
  // Presets are written only after every used instrument has its new number, since their
  // instrument generators are renumbered as they are copied.
  LevelWriter presetWriter(presets, Renumbering{InstrumentGenerator, instrumentNumbers});
  for (const std::size_t preset : keptPresets) presetWriter.Copy(preset);

  std::string body;
  const auto presetChunks = presetWriter.Finish();
  const auto instrumentChunks = instrumentWriter.Finish();
  // Appended in the file's order, phdr to pgen then inst to igen, the order in which Finish
  // returns them.
  for (std::size_t part = 0; part < presetChunks.size(); ++part) {
    AppendSubChunk(body, static_cast<SubChunk>(Phdr + part), presetChunks[part]);
  }
  for (std::size_t part = 0; part < instrumentChunks.size(); ++part) {
    AppendSubChunk(body, static_cast<SubChunk>(Inst + part), instrumentChunks[part]);
  }
  // Sample headers are kept whole, so the sample numbers in the kept instruments need no
  // renumbering.
  AppendSubChunk(body, Shdr, c[Shdr].bytes);
  return body;
}

}  // namespace jadeink::audio
