// The three scripts in which the game can show its idioms.
#pragma once

namespace jadeink::dictionary {

// The table's records are simplified; Taiwan and Hong Kong are their regions' traditional forms,
// converted when the table is compiled. Only what is shown follows the script, never the rules.
enum class Script { Simplified, Taiwan, HongKong };

}  // namespace jadeink::dictionary
