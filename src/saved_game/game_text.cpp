// Writing the game as JSON and reading it back, checking every value on the way in.
#include "saved_game/game_text.h"

#include <bitset>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "dictionary/gbk.h"
#include "engine/bead_origins.h"
#include "texts/translate.h"

namespace jadeink::saved_game {
namespace {

using engine::CharCode;
using engine::ColourIndex;

// Stands for an empty cell in both directions; it is a single ASCII byte, so it passes through GBK
// and UTF-8 unchanged.
constexpr char EmptyCell = '.';
// Far beyond any game's score or count, and far enough below the counters' 32-bit limit that
// play can never overflow them.
constexpr std::int32_t LargestCount = 1'000'000'000;

// ---- Writing ----

// One GBK character, or "." for an empty cell, per entry.
std::string CharactersText(const CharCode* chars, std::size_t count) {
  std::string gbk;
  for (std::size_t i = 0; i < count; ++i) {
    // A CharCode keeps the GBK lead byte low and the trail byte high; they are written lead first,
    // the order in which Characters reads them back.
    if (chars[i] == 0) {
      gbk += EmptyCell;
    } else {
      gbk += static_cast<char>(chars[i] & 0xFF);
      gbk += static_cast<char>(chars[i] >> 8);
    }
  }
  // Every character was dealt from the table, whose characters all have UTF-8 forms.
  return dictionary::GbkToUtf8(gbk).value_or(std::string());
}

// One character per colour, '0' plus its index; the reader takes back only '0' to '9'.
std::string ColoursText(const std::int32_t* colours, std::size_t count) {
  std::string digits;
  for (std::size_t i = 0; i < count; ++i) digits += static_cast<char>('0' + colours[i]);
  return digits;
}

// A bead's origin as [record, position]; null where there is no bead or its origin is not known.
nlohmann::ordered_json OriginJson(const engine::Bead& bead) {
  if (bead.Char == 0 || bead.Origin.Record < 0) return nullptr;
  // Written as a two-element array, the shape OriginList demands on reading.
  return {bead.Origin.Record, bead.Origin.Position};
}

nlohmann::ordered_json BoardJson(const engine::Board& board) {
  nlohmann::ordered_json characters = nlohmann::ordered_json::array();
  nlohmann::ordered_json colours = nlohmann::ordered_json::array();
  nlohmann::ordered_json origins = nlohmann::ordered_json::array();
  for (std::size_t row = 0; row < engine::BoardSide; ++row) {
    // Cells are stored row by row, so a row starts at row times the board's side.
    const std::size_t first = row * engine::BoardSide;
    characters.push_back(CharactersText(board.Chars.data() + first, engine::BoardSide));
    colours.push_back(ColoursText(board.Colours.data() + first, engine::BoardSide));
    nlohmann::ordered_json rowOrigins = nlohmann::ordered_json::array();
    for (int column = 0; column < engine::BoardSide; ++column)
      rowOrigins.push_back(OriginJson(board.At(engine::CellOf(static_cast<int>(row), column))));
    origins.push_back(std::move(rowOrigins));
  }
  return {{"Characters", characters}, {"Colours", colours}, {"Origins", origins}};
}

nlohmann::ordered_json PoolOriginsJson(const engine::CharacterPool& pool) {
  nlohmann::ordered_json origins = nlohmann::ordered_json::array();
  // One origin per pool entry, in the same order as the pool's characters and colour digits.
  for (int entry = 0; entry < pool.Count; ++entry) origins.push_back(OriginJson(pool.At(entry)));
  return origins;
}

nlohmann::ordered_json TargetsJson(const std::vector<engine::TargetEntry>& targets,
                                   const dictionary::IdiomTable& table) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  // Each target keeps both its idiom's text and its record, so that RecordOf can find the idiom
  // again if the table's records have moved.
  for (const engine::TargetEntry& entry : targets)
    list.push_back({{"Idiom", dictionary::GbkToUtf8(table.IdiomText(entry.Record)).value_or(std::string())},
                    {"Record", entry.Record},
                    {"Colour", entry.Colour}});
  return list;
}

// Lowercase hex with no leading zeros, so 255 becomes "ff"; sixteen digits hold any 64-bit value,
// so the conversion always fits the buffer.
std::string HexText(std::uint64_t value) {
  std::array<char, 16> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
  return std::string(digits.data(), end);
}

// ---- Reading ----

using Json = nlohmann::json;
using KnownChars = std::bitset<1U << 16U>;

// Why the text cannot be played on; thrown by the readers below and caught by ReadGame alone.
struct Unfit {
  // Already translated and ready to show.
  std::string Reason;
};

[[noreturn]] void Wrong(std::string_view field) {
  throw Unfit{texts::Filled(texts::Translate("SavedGame", "%1 is missing or does not hold what a game holds"),
                            {field})};
}

[[noreturn]] void NotInTable(std::string_view field) {
  throw Unfit{texts::Filled(
      texts::Translate("SavedGame", "%1 holds a character that is not in the idiom table"), {field})};
}

// Rejects a value that is not an object as well as a missing name; the returned reference points
// into the parsed document, which must outlive it.
const Json& Field(const Json& object, const char* name) {
  if (!object.is_object()) Wrong(name);
  const auto found = object.find(name);
  if (found == object.end()) Wrong(name);
  return *found;
}

// Only an integer between `low` and `high`, inclusive, is taken; a fraction, a string or a value
// outside the range throws Wrong with the field's name. For example, a Level of 12 against the
// range 0 to 9 throws Wrong("Level").
std::int32_t Number(const Json& object, const char* name, std::int32_t low, std::int32_t high) {
  const Json& value = Field(object, name);
  if (!value.is_number_integer()) Wrong(name);
  // A value beyond int64_t's range is caught here, before the conversion below could turn it
  // negative.
  if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high))
    Wrong(name);
  const auto number = value.get<std::int64_t>();
  if (number < low || number > high) Wrong(name);
  return static_cast<std::int32_t>(number);
}

const std::string& Text(const Json& object, const char* name) {
  const Json& value = Field(object, name);
  if (!value.is_string()) Wrong(name);
  return value.get_ref<const std::string&>();
}

const Json& Array(const Json& object, const char* name) {
  const Json& value = Field(object, name);
  if (!value.is_array()) Wrong(name);
  return value;
}

// The set of codes that the table's idioms use, four per record; Characters looks up each code it
// reads in this set.
KnownChars CharactersOf(const dictionary::IdiomTable& table) {
  KnownChars known;
  for (int record = 0; record < table.RecordCount(); ++record)
    for (int position = 0; position < 4; ++position) known.set(table.Character(record, position));
  return known;
}

// The characters of one row or of the pool: a CharCode per GBK character, 0 for ".".
std::vector<CharCode> Characters(const std::string& utf8, std::string_view field, const KnownChars& known) {
  // Converted to GBK first so that each character can be rebuilt as the CharCode the writer split.
  const std::optional<std::string> gbk = dictionary::Utf8ToGbk(utf8);
  if (!gbk) Wrong(field);
  std::vector<CharCode> chars;
  for (std::size_t i = 0; i < gbk->size(); ++i) {
    const auto lead = static_cast<unsigned char>((*gbk)[i]);
    // Only the lead position is tested, so a trail byte equal to '.' is never taken for an empty
    // cell.
    if (lead == EmptyCell) {
      chars.push_back(0);
      continue;
    }
    // Any other single-byte character, or a lead byte with no trail, is Wrong.
    if (dictionary::GbkCharLength(lead) != 2 || i + 1 == gbk->size()) Wrong(field);
    // The trail byte is consumed here; lead 0xB0 with trail 0xA1 gives the code 0xA1B0.
    const auto code = static_cast<CharCode>(lead | static_cast<unsigned char>((*gbk)[++i]) << 8U);
    // A real GBK character that the table never uses is reported apart from a malformed one.
    if (!known.test(code)) NotInTable(field);
    chars.push_back(code);
  }
  return chars;
}

// Nothing but digits is accepted; the caller checks the count against the characters. An empty
// string gives no colours.
std::vector<ColourIndex> Colours(const std::string& digits, std::string_view field) {
  std::vector<ColourIndex> colours;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') Wrong(field);
    colours.push_back(digit - '0');
  }
  return colours;
}

// `count` origins, each [record, position] or null (no bead, or an origin not known).
std::vector<engine::BeadOrigin> OriginList(const Json& list, std::size_t count, const char* field) {
  // The list must hold exactly `count` entries; an entry left null keeps its default-constructed
  // origin.
  if (!list.is_array() || list.size() != count) Wrong(field);
  std::vector<engine::BeadOrigin> origins(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Json& origin = list[i];
    if (origin.is_null()) continue;
    if (!origin.is_array() || origin.size() != 2 || !origin[0].is_number_integer() ||
        !origin[1].is_number_integer())
      Wrong(field);
    const auto record = origin[0].get<std::int64_t>();
    const auto position = origin[1].get<std::int64_t>();
    // The position is a place within a four-character idiom, and bounding the record keeps the
    // cast to int exact. Whether the record names the bead's character is left to
    // ForgetUnfitOrigins.
    if (record < 0 || record > LargestCount || position < 0 || position > 3) Wrong(field);
    origins[i] = {static_cast<int>(record), static_cast<int>(position)};
  }
  return origins;
}

// The field "Origins" is optional: a game kept before beads carried their origins has none, and
// every origin is then left unknown.
const Json* OptionalOrigins(const Json& object) {
  // Returns a pointer into the document, or null when the key is absent; a present key that is not
  // a list is still Wrong in OriginList or ReadBoard.
  const auto found = object.find("Origins");
  return found == object.end() ? nullptr : &*found;
}

// An origin that does not name the bead's character in the table (a table changed since) is
// forgotten, to be filled in like a missing one: it decides only how the bead is written.
void ForgetUnfitOrigins(engine::GameState& state, const dictionary::IdiomTable& table) {
  // Runs only after the invariants hold; ReadState has FillUnknownOrigins fill each reset origin
  // straight afterwards.
  for (engine::CellIndex cell = 0; cell < engine::CellCount; ++cell)
    if (!engine::OriginFits(table, state.Board.At(cell)))
      state.Board.Origins[static_cast<std::size_t>(cell)] = {};
  engine::CharacterPool& pool = state.CharacterPool;
  for (int entry = 0; entry < pool.Count; ++entry)
    if (!engine::OriginFits(table, pool.At(entry))) pool.Origins[static_cast<std::size_t>(entry)] = {};
}

engine::Board ReadBoard(const Json& root, const KnownChars& known) {
  const Json& board = Field(root, "Board");
  const Json& characterRows = Array(board, "Characters");
  const Json& colourRows = Array(board, "Colours");
  if (characterRows.size() != engine::BoardSide || colourRows.size() != engine::BoardSide) Wrong("Board");
  engine::Board result;
  for (std::size_t row = 0; row < engine::BoardSide; ++row) {
    if (!characterRows[row].is_string() || !colourRows[row].is_string()) Wrong("Board");
    const auto chars = Characters(characterRows[row].get_ref<const std::string&>(), "Board", known);
    const auto colours = Colours(colourRows[row].get_ref<const std::string&>(), "Board");
    // Lengths are counted in cells after conversion, not in bytes, so a row of two-byte characters
    // and dots must still make exactly BoardSide cells.
    if (chars.size() != engine::BoardSide || colours.size() != engine::BoardSide) Wrong("Board");
    std::copy(chars.begin(), chars.end(), result.Chars.begin() + row * engine::BoardSide);
    std::copy(colours.begin(), colours.end(), result.Colours.begin() + row * engine::BoardSide);
  }
  const Json* originRows = OptionalOrigins(board);
  if (!originRows) return result;
  if (!originRows->is_array() || originRows->size() != engine::BoardSide) Wrong("Board");
  for (std::size_t row = 0; row < engine::BoardSide; ++row) {
    const auto origins = OriginList((*originRows)[row], engine::BoardSide, "Board");
    std::copy(origins.begin(), origins.end(), result.Origins.begin() + row * engine::BoardSide);
  }
  return result;
}

engine::CharacterPool ReadPool(const Json& root, const KnownChars& known) {
  const Json& pool = Field(root, "CharacterPool");
  const auto chars = Characters(Text(pool, "Characters"), "CharacterPool", known);
  const auto colours = Colours(Text(pool, "Colours"), "CharacterPool");
  // The two strings must pair up entry for entry, and the pool can hold at most PoolRoom entries.
  if (chars.size() != colours.size() || chars.size() > engine::PoolRoom) Wrong("CharacterPool");
  const Json* originList = OptionalOrigins(pool);
  const auto origins = originList ? OriginList(*originList, chars.size(), "CharacterPool")
                                  : std::vector<engine::BeadOrigin>(chars.size());
  engine::CharacterPool result;
  for (std::size_t i = 0; i < chars.size(); ++i) result.Append(chars[i], colours[i], origins[i]);
  return result;
}

// The saved record when it still holds the idiom, else the first record that does: a table whose
// records moved keeps the game.
int RecordOf(const std::string& idiom, std::int32_t saved, const dictionary::IdiomTable& table) {
  // `saved` is never negative here, since ReadTargets reads it from 0, and idioms are compared as
  // GBK. A target saved at record 7 whose idiom now sits at record 9 is read back as 9; when the
  // idiom sits at several records, the first match wins.
  if (saved < table.RecordCount() && table.IdiomText(saved) == idiom) return saved;
  for (int record = 0; record < table.RecordCount(); ++record)
    if (table.IdiomText(record) == idiom) return record;
  throw Unfit{texts::Translate("SavedGame", "TargetList holds an idiom that is not in the idiom table")};
}

std::vector<engine::TargetEntry> ReadTargets(const Json& root, const dictionary::IdiomTable& table) {
  std::vector<engine::TargetEntry> targets;
  for (const Json& entry : Array(root, "TargetList")) {
    // Converted to GBK to match the table's own text, which the writer turned into UTF-8.
    const std::optional<std::string> idiom = dictionary::Utf8ToGbk(Text(entry, "Idiom"));
    if (!idiom) Wrong("TargetList");
    const std::int32_t saved = Number(entry, "Record", 0, LargestCount);
    targets.push_back({RecordOf(*idiom, saved, table), Number(entry, "Colour", 0, 9)});
  }
  return targets;
}

engine::Random ReadRandom(const Json& root) {
  const std::string& digits = Text(root, "Random");
  std::uint64_t state = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), state, 16);
  // Only one to sixteen hex digits and nothing else pass; from_chars also refuses a value too
  // large for 64 bits. "ff" gives the state 255.
  if (digits.empty() || digits.size() > 16 || error != std::errc() || end != digits.data() + digits.size())
    Wrong("Random");
  return engine::Random::FromState(state);
}

engine::GameState ReadState(const Json& root, const dictionary::IdiomTable& table) {
  // The format is read before any other field, so a file of another format reports that rather
  // than the first field it cannot read.
  const std::int32_t format = Number(root, "Format", 0, LargestCount);
  if (format != FormatVersion)
    throw Unfit{texts::Filled(
        texts::Translate("SavedGame", "it is of format %1, which this version of the game cannot read"),
        {std::to_string(format)})};
  const KnownChars known = CharactersOf(table);
  engine::GameState state;
  // The fields are read in this order, so the first bad one is the one reported.
  state.Board = ReadBoard(root, known);
  state.TargetList = ReadTargets(root, table);
  state.CharacterPool = ReadPool(root, known);
  // Only 8, 10 or 12 pass both this range and the even check below.
  state.PoolCapacity = Number(root, "PoolCapacity", 8, 12);
  if (state.PoolCapacity % 2 != 0) Wrong("PoolCapacity");
  state.PoolAtLevelChange = Number(root, "PoolAtLevelChange", 0, engine::PoolRoom);
  state.NextColour = Number(root, "NextColour", 0, 9);
  state.Score = Number(root, "Score", 0, LargestCount);
  state.ChainScore = Number(root, "ChainScore", 0, LargestCount);
  state.BonusMark = Number(root, "BonusMark", 0, LargestCount);
  state.BonusCount = Number(root, "BonusCount", 0, LargestCount);
  state.Level = Number(root, "Level", 0, 9);
  state.Random = ReadRandom(root);
  // Checked on the whole state, once every field is in range.
  if (const std::optional<engine::Invariant> broken = state.BrokenInvariant())
    throw Unfit{texts::Filled(texts::Translate("SavedGame", "the game it holds cannot happen (%1)"),
                              {engine::InvariantName(*broken)})};
  ForgetUnfitOrigins(state, table);
  engine::FillUnknownOrigins(state, table);
  return state;
}

}  // namespace

// Unlike the board's rows, the pool is written as a single character string and a single digit
// string, each as long as its entry count.
std::string GameText(const engine::GameState& state, const dictionary::IdiomTable& table) {
  const engine::CharacterPool& pool = state.CharacterPool;
  const auto poolCount = static_cast<std::size_t>(pool.Count);
  const nlohmann::ordered_json game = {
      {"Format", FormatVersion},
      {"Board", BoardJson(state.Board)},
      {"TargetList", TargetsJson(state.TargetList, table)},
      {"CharacterPool",
       {{"Characters", CharactersText(pool.Chars.data(), poolCount)},
        {"Colours", ColoursText(pool.Colours.data(), poolCount)},
        {"Origins", PoolOriginsJson(pool)}}},
      {"PoolCapacity", state.PoolCapacity},
      {"PoolAtLevelChange", state.PoolAtLevelChange},
      {"NextColour", state.NextColour},
      {"Score", state.Score},
      {"ChainScore", state.ChainScore},
      {"BonusMark", state.BonusMark},
      {"BonusCount", state.BonusCount},
      {"Level", state.Level},
      {"Random", HexText(state.Random.State())},
  };
  // Indented by two spaces so that a person can read it, and ended by a newline.
  return game.dump(2) + '\n';
}

std::variant<engine::GameState, std::string> ReadGame(std::string_view text,
                                                      const dictionary::IdiomTable& table) {
  // With exceptions turned off, bad or empty text gives a discarded value instead of throwing.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded())
    return texts::Translate("SavedGame", "it is not JSON: it may be empty or cut short");
  try {
    return ReadState(root, table);
  } catch (const Unfit& unfit) {
    return unfit.Reason;
  } catch (const Json::exception& error) {
    return std::string(error.what());
  }
}

}  // namespace jadeink::saved_game
