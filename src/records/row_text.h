// The text of a row of the high-score dialog, measured in GBK bytes as its columns are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/high_score_table.h"

namespace jadeink::records {

// GBK "低", "中", "高" for levels 1 to 3; empty for 0 and for any level a foreign file holds.
std::string_view LevelText(std::int32_t level);

// "%-13s%-6d%6s" of name, score and level text, widths counted in bytes: a Chinese character is
// two columns wide in the dialog's fixed-pitch font, so the columns line up. Longer fields are
// not cut. Control bytes in the name show as spaces; the row itself keeps them.
std::string RowText(const HighScoreEntry& row);

// The same row with `levelText` (GBK) in its level column: the dialog's text in the player's
// language.
std::string RowText(const HighScoreEntry& row, std::string_view levelText);

// GBK text as UTF-8 for the screen. A byte sequence that is not GBK (a damaged file) shows as
// one '?' per byte, so that the columns behind it keep their place.
std::string DisplayText(std::string_view gbk);

}  // namespace jadeink::records
