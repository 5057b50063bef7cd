// The engine's test fixtures.
#include "engine/test_fixtures.h"

#include <stdexcept>

#include "dictionary/gbk.h"
#include "dictionary/types.h"

namespace jadeink::testing {
namespace {

std::string Gbk(std::string_view utf8) {
  const auto gbk = dictionary::Utf8ToGbk(utf8);
  if (!gbk) throw std::invalid_argument("not GBK: " + std::string(utf8));
  return *gbk;
}

void PutField(std::vector<std::byte>& record, std::size_t offset, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) record[offset + i] = static_cast<std::byte>(text[i]);
}

// The UTF-8 characters of a row, one string each.
std::vector<std::string> SplitCharacters(std::string_view row) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < row.size();) {
    const auto lead = static_cast<unsigned char>(row[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    characters.emplace_back(row.substr(i, length));
    i += length;
  }
  return characters;
}

const char* EffectName(engine::Effect effect) {
  switch (effect) {
    case engine::Effect::Appear:
      return "appear";
    case engine::Effect::Vanish:
      return "vanish";
    case engine::Effect::BonusEarned:
      return "bonus earned";
    case engine::Effect::BonusSpent:
      return "bonus spent";
    case engine::Effect::GameOver:
      return "game over";
    case engine::Effect::Button:
      return "button";
  }
  return "?";
}

}  // namespace

dictionary::CharCode Char(std::string_view utf8) {
  const std::string gbk = Gbk(utf8);
  if (gbk.size() != 2) throw std::invalid_argument("not one character: " + std::string(utf8));
  return static_cast<dictionary::CharCode>(static_cast<unsigned char>(gbk[0]) |
                                           static_cast<unsigned char>(gbk[1]) << 8);
}

FixtureTable::FixtureTable(const std::vector<FixtureRecord>& records) {
  for (const FixtureRecord& source : records) {
    std::vector<std::byte> record(dictionary::RecordSize);
    PutField(record, dictionary::IdiomOffset, Gbk(source.idiom));
    PutField(record, dictionary::PinyinOffset, Gbk(source.pinyin));
    PutField(record, dictionary::ExplanationOffset, Gbk(source.explanation));
    bytes_.insert(bytes_.end(), record.begin(), record.end());
  }
  table_.emplace(std::get<dictionary::IdiomTable>(dictionary::IdiomTable::Load(bytes_)));
}

const FixtureTable& SmallTable() {
  static const FixtureTable table(
      {{"一心一意"}, {"专心一意"}, {"安邦定国"}, {"定国安邦"}, {"画龙点睛"}, {"好自为之"}});
  return table;
}

engine::Board DrawBoard(const std::vector<std::string>& rows, const std::vector<std::string>& colours) {
  if (rows.size() != engine::BoardSide || (!colours.empty() && colours.size() != engine::BoardSide))
    throw std::invalid_argument("a board has nine rows");
  engine::Board board;
  for (int row = 0; row < engine::BoardSide; ++row) {
    const auto cells = SplitCharacters(rows[static_cast<std::size_t>(row)]);
    if (cells.size() != engine::BoardSide)
      throw std::invalid_argument("a row has nine cells: " + rows[static_cast<std::size_t>(row)]);
    for (int column = 0; column < engine::BoardSide; ++column) {
      const std::string& cell = cells[static_cast<std::size_t>(column)];
      if (cell == ".") continue;
      const auto index = static_cast<std::size_t>(engine::CellOf(row, column));
      board.Chars[index] = Char(cell);
      board.Colours[index] =
          colours.empty() ? 1
                          : colours[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] - '0';
    }
  }
  return board;
}

engine::TargetEntry Entry(std::string_view idiomUtf8, int colour) {
  return Gbk(idiomUtf8) + std::to_string(colour);
}

void RecordingHooks::AnimateCells(const engine::CellMask& mask, engine::AnimateMode mode) {
  std::string line = mode == engine::AnimateMode::Appear ? "animate appear" : "animate vanish";
  for (const engine::CellIndex cell : MarkedCells(mask)) line += " " + std::to_string(cell);
  Log.push_back(line);
}

void RecordingHooks::AnimateMove(engine::ColourIndex colour, const engine::Path& path) {
  Log.push_back("move colour " + std::to_string(colour) + " from " + std::to_string(path[0]) + "," +
                std::to_string(path[1]));
}

void RecordingHooks::PlayEffect(engine::Effect effect, bool stopFirst) {
  Log.push_back(std::string("effect ") + EffectName(effect) + (stopFirst ? " stop" : ""));
}

bool RecordingHooks::CheckHighScore() {
  Log.push_back("check high score");
  return EntersHighScore;
}

std::vector<std::string> RecordingHooks::Lines(std::string_view prefix) const {
  std::vector<std::string> lines;
  for (const std::string& line : Log)
    if (line.starts_with(prefix)) lines.push_back(line);
  return lines;
}

std::vector<engine::CellIndex> MarkedCells(const engine::CellMask& mask) {
  std::vector<engine::CellIndex> cells;
  for (engine::CellIndex cell = 0; cell < engine::CellCount; ++cell)
    if (mask[static_cast<std::size_t>(cell)] != 0) cells.push_back(cell);
  return cells;
}

std::uint64_t SeedWhere(const std::function<bool(engine::Random&)>& draws) {
  for (std::uint64_t seed = 0;; ++seed) {
    engine::Random random(seed);
    if (draws(random)) return seed;
  }
}

}  // namespace jadeink::testing
