// Cutting a preset-data chunk down to some programs: what is kept, renumbered, and what is refused.
#include "audio/preset_subset.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "audio/byte_order.h"

namespace jadeink::audio {
namespace {

// Indices of the nine sub-chunks, in the order Body writes them and Split reads them back.
enum Chunk { Phdr, Pbag, Pmod, Pgen, Inst, Ibag, Imod, Igen, Shdr };
constexpr std::array<const char*, 9> ChunkNames = {"phdr", "pbag", "pmod", "pgen", "inst",
                                                   "ibag", "imod", "igen", "shdr"};
using Chunks = std::array<std::string, 9>;

// A two-byte little-endian field, the width of every index, program, bank, operator and amount in
// these records.
std::string Le16(unsigned value) { return LittleEndianBytes(value, 2); }

// Pads a name with NULs to the 20-byte name field; RecordName reads it back up to the first NUL.
std::string Name(const std::string& name) { return name + std::string(20 - name.size(), '\0'); }

// A 38-byte preset header: name, program at offset 20, bank at 22, first bag index at 24, then
// twelve zero bytes.
std::string Preset(const std::string& name, unsigned program, unsigned bank, unsigned bag) {
  return Name(name) + Le16(program) + Le16(bank) + Le16(bag) + std::string(12, '\0');
}
// A 22-byte instrument header: name, then its first bag index at offset 20.
std::string Instrument(const std::string& name, unsigned bag) { return Name(name) + Le16(bag); }
// A 4-byte bag: the indices of its first generator and its first modulator.
std::string Bag(unsigned generator, unsigned modulator) { return Le16(generator) + Le16(modulator); }
std::string Generator(unsigned oper, unsigned amount) { return Le16(oper) + Le16(amount); }
// A 10-byte modulator record in which only the destination varies.
std::string Modulator(unsigned destination) {
  return Le16(2) + Le16(destination) + Le16(10) + Le16(0) + Le16(0);
}
// A 46-byte sample header in which only the name is filled.
std::string Sample(const std::string& name) { return Name(name) + std::string(26, '\0'); }

// Generator operators; InstrumentId and SampleId are the two Describe follows from preset to
// instrument and from instrument to sample.
constexpr unsigned Pan = 17, KeyRange = 43, Attenuation = 48, InstrumentId = 41, SampleId = 53;

// Five presets over three instruments over three samples: programs 0, 48 (in two banks) and 80 in
// the melodic banks, a drum kit at program 0 of bank 128; "Lead" layers two instruments.
Chunks Fixture() {
  // Every list ends with a terminal record whose index closes the range of the record before it:
  // EOP's bag 6 ends Lead's bags 4 and 5, and EOI's bag 4 ends Drums' bag 3.
  Chunks c;
  c[Phdr] = Preset("Piano", 0, 0, 0) + Preset("Strings", 48, 0, 1) + Preset("Strings 8", 48, 8, 2) +
            Preset("Kit", 0, 128, 3) + Preset("Lead", 80, 0, 4) + Preset("EOP", 0, 0, 6);
  // Bag i's generator index opens its range and bag i+1's closes it: Strings owns bag 1, which
  // covers generators 1 and 2 (Attenuation 10 and instrument 1) and modulator 0.
  c[Pbag] = Bag(0, 0) + Bag(1, 0) + Bag(3, 1) + Bag(4, 1) + Bag(5, 1) + Bag(6, 1) + Bag(7, 1);
  c[Pmod] = Modulator(Attenuation) + Modulator(0);
  c[Pgen] = Generator(InstrumentId, 0) + Generator(Attenuation, 10) + Generator(InstrumentId, 1) +
            Generator(InstrumentId, 1) + Generator(InstrumentId, 2) + Generator(InstrumentId, 2) +
            Generator(InstrumentId, 0) + Generator(0, 0);
  c[Inst] = Instrument("Piano", 0) + Instrument("Strings", 2) + Instrument("Drums", 3) + Instrument("EOI", 4);
  // Piano's bags 0 and 1 cover generators 0 to 2 (pan, key range, sample 0), Strings' bag 2 covers
  // generator 3 (sample 2) and Drums' bag 3 generator 4 (sample 1).
  c[Ibag] = Bag(0, 0) + Bag(1, 0) + Bag(3, 0) + Bag(4, 1) + Bag(5, 1);
  c[Imod] = Modulator(Pan) + Modulator(0);
  c[Igen] = Generator(Pan, 100) + Generator(KeyRange, 0x7F00) + Generator(SampleId, 0) +
            Generator(SampleId, 2) + Generator(SampleId, 1) + Generator(0, 0);
  c[Shdr] = Sample("Sine") + Sample("Noise") + Sample("Saw") + Sample("EOS");
  return c;
}

// Lays the sub-chunks end to end, each as its four-letter name, a four-byte little-endian size and
// its data.
std::string Body(const Chunks& chunks) {
  std::string body;
  for (std::size_t chunk = 0; chunk < chunks.size(); ++chunk) {
    const auto size = static_cast<unsigned>(chunks[chunk].size());
    body += ChunkNames[chunk] + LittleEndianBytes(size, 4) + chunks[chunk];
  }
  return body;
}

unsigned Read16(const std::string& bytes, std::size_t at) { return ReadLittleEndian(bytes, at, 2); }

// Splits a body built by Body (or by the code under test) back into its nine sub-chunks.
Chunks Split(const std::string& body) {
  Chunks chunks;
  std::size_t at = 0;
  for (std::string& chunk : chunks) {
    // The name is skipped unread and the size taken at offset 4, so the sub-chunks are assumed to
    // come in Chunk order.
    const unsigned size = ReadLittleEndian(body, at + 4, 4);
    chunk = body.substr(at + 8, size);
    at += 8 + size;
  }
  return chunks;
}

std::string RecordName(const std::string& records, std::size_t size, std::size_t index) {
  // c_str() cuts the padded 20-byte field at its first NUL, so "Strings 8" comes back without its
  // padding.
  return records.substr(index * size, 20).c_str();
}

// The records of `generators` with operator `oper` in the bags of header `header`, whose bag index
// is at `bagAt` of each `headerSize`-byte record.
std::vector<unsigned> GeneratorsOf(const std::string& headers, std::size_t headerSize, std::size_t bagAt,
                                   std::size_t header, const std::string& bags, const std::string& generators,
                                   unsigned oper) {
  std::vector<unsigned> found;
  // The bag range runs from this header's bag index to the next header's, and the generator range
  // from the first bag's generator index to the end bag's; e.g. Lead (header 4) has bags 4 to 6,
  // whose generator indices 5 and 7 give generators 5 and 6, that is instruments 2 and 0.
  const unsigned firstBag = Read16(headers, header * headerSize + bagAt);
  const unsigned endBag = Read16(headers, (header + 1) * headerSize + bagAt);
  for (unsigned index = Read16(bags, firstBag * 4); index < Read16(bags, endBag * 4); ++index)
    if (Read16(generators, index * 4) == oper) found.push_back(Read16(generators, index * 4 + 2));
  return found;
}

// Each preset as "bank:program name = instrument(samples) ...", read by following the indices.
std::vector<std::string> Describe(const std::string& body) {
  const Chunks c = Split(body);
  std::vector<std::string> presets;
  // Stops one short of the record count to leave out the terminal preset: six 38-byte records give
  // five lines.
  for (std::size_t preset = 0; preset + 1 < c[Phdr].size() / 38; ++preset) {
    // The bank at offset 22 comes first in the line, then the program at offset 20, as Preset lays
    // them out.
    std::string line = std::to_string(Read16(c[Phdr], preset * 38 + 22)) + ":" +
                       std::to_string(Read16(c[Phdr], preset * 38 + 20)) + " " +
                       RecordName(c[Phdr], 38, preset) + " =";
    for (const unsigned instrument : GeneratorsOf(c[Phdr], 38, 24, preset, c[Pbag], c[Pgen], InstrumentId)) {
      line += " " + RecordName(c[Inst], 22, instrument) + "(";
      for (const unsigned sample : GeneratorsOf(c[Inst], 22, 20, instrument, c[Ibag], c[Igen], SampleId))
        line += RecordName(c[Shdr], 46, sample);
      line += ")";
    }
    presets.push_back(line);
  }
  return presets;
}

// A set holding just the listed programs.
ProgramSet Programs(std::initializer_list<std::size_t> programs) {
  ProgramSet set;
  for (const std::size_t program : programs) set.set(program);
  return set;
}

TEST(SubsetPresetData, AllProgramsGiveTheChunkBackByteForByte) {
  const std::string body = Body(Fixture());
  // With every program kept nothing is dropped or renumbered, so the output must equal the input
  // byte for byte.
  EXPECT_EQ(SubsetPresetData(body, ProgramSet().set()), body);
}

TEST(SubsetPresetData, KeepsThePresetsOfTheProgramsInEveryBankWithTheirInstrumentsRenumbered) {
  const std::string body = Body(Fixture());
  // Checks that the fixture reads as intended before any subset is compared with it.
  ASSERT_EQ(Describe(body),
            (std::vector<std::string>{"0:0 Piano = Piano(Sine)", "0:48 Strings = Strings(Saw)",
                                      "8:48 Strings 8 = Strings(Saw)", "128:0 Kit = Drums(Noise)",
                                      "0:80 Lead = Drums(Noise) Piano(Sine)"}));
  const std::optional<std::string> strings = SubsetPresetData(body, Programs({48}));
  ASSERT_TRUE(strings.has_value());
  EXPECT_EQ(Describe(*strings),
            (std::vector<std::string>{"0:48 Strings = Strings(Saw)", "8:48 Strings 8 = Strings(Saw)"}));
  // The preset's modulator and its other generator come along; the sample headers stay whole.
  EXPECT_EQ(Split(*strings)[Pmod], Fixture()[Pmod]);
  // Four generators remain: the two of Strings, the one of Strings 8 and the terminal record.
  EXPECT_EQ(Split(*strings)[Pgen].size(), 4U * 4U);
  EXPECT_EQ(Split(*strings)[Shdr], Fixture()[Shdr]);
  const std::optional<std::string> drumsAndLead = SubsetPresetData(body, Programs({0, 80}));
  ASSERT_TRUE(drumsAndLead.has_value());
  EXPECT_EQ(Describe(*drumsAndLead),
            (std::vector<std::string>{"0:0 Piano = Piano(Sine)", "128:0 Kit = Drums(Noise)",
                                      "0:80 Lead = Drums(Noise) Piano(Sine)"}));
  // An empty set still gives a chunk, one of terminal records alone, so Describe lists no preset.
  EXPECT_EQ(Describe(SubsetPresetData(body, ProgramSet()).value()), std::vector<std::string>{});
}

TEST(SubsetPresetData, RefusesAChunkFluidSynthWouldReadOtherwiseOrRefuse) {
  // Each case keeps every program, so only the form of the chunk decides the refusal.
  const std::pair<const char*, std::function<std::string()>> cases[] = {
      {"cut short", [] { return Body(Fixture()).substr(0, 200); }},
      {"empty", [] { return std::string(); }},
      {"sub-chunks out of order",
       [] {
         std::string body = Body(Fixture());
         // Renames the second sub-chunk, so pmod appears twice and pbag not at all.
         body.replace(body.find("pbag"), 4, "pmod");
         return body;
       }},
      {"a partial record",
       [] {
         Chunks c = Fixture();
         // Two extra bytes make the instrument bags 22 bytes long, not a multiple of the 4-byte
         // record.
         c[Ibag] += "xx";
         return Body(c);
       }},
      {"no terminal record of generators",
       [] {
         Chunks c = Fixture();
         // Drops the terminal generator, leaving seven records while the terminal preset bag still
         // points at index 7.
         c[Pgen].resize(c[Pgen].size() - 4);
         return Body(c);
       }},
      {"no sample header at all",
       [] {
         Chunks c = Fixture();
         c[Shdr].clear();
         return Body(c);
       }},
      {"an instrument out of range",
       [] {
         Chunks c = Fixture();
         // The fifth preset generator, Kit's, now names instrument 3, the terminal EOI record,
         // beyond the three real instruments.
         c[Pgen].replace(4 * 4, 4, Generator(InstrumentId, 3));
         return Body(c);
       }},
      {"a sample out of range",
       [] {
         Chunks c = Fixture();
         // The Drums sample becomes 3, the terminal EOS record, beyond the three real samples.
         c[Igen].replace(4 * 4, 4, Generator(SampleId, 3));
         return Body(c);
       }},
      {"bag indices falling",
       [] {
         Chunks c = Fixture();
         // Strings 8 now starts at bag 0, below the bag 1 of Strings just before it.
         c[Phdr].replace(2 * 38, 38, Preset("Strings 8", 48, 8, 0));
         return Body(c);
       }},
      {"the first bag index past 0",
       [] {
         Chunks c = Fixture();
         // The first instrument now starts at bag 1 instead of 0.
         c[Inst].replace(0, 22, Instrument("Piano", 1));
         return Body(c);
       }},
      {"a terminal bag index past the bags",
       [] {
         Chunks c = Fixture();
         // The terminal preset points at bag 9, though there are only seven bags, numbered 0 to 6.
         c[Phdr].replace(5 * 38, 38, Preset("EOP", 0, 0, 9));
         return Body(c);
       }},
      {"a modulator index past the modulators",
       [] {
         Chunks c = Fixture();
         // The terminal instrument bag's modulator index 7 lies past the two modulator records.
         c[Ibag].replace(4 * 4, 4, Bag(5, 7));
         return Body(c);
       }},
  };
  for (const auto& [what, makeBody] : cases) {
    SCOPED_TRACE(what);
    EXPECT_EQ(SubsetPresetData(makeBody(), ProgramSet().set()), std::nullopt);
  }
}

}  // namespace
}  // namespace jadeink::audio
