// Who makes the game: shown in the About box and in the hint line at start.
#pragma once

#include <QtGlobal>

namespace jadeink::main {

// The two texts are translated where they are shown (context "Maker").
inline constexpr char StudioName[] = QT_TRANSLATE_NOOP("Maker", "翰墨方阵开发组");
// The idiom texts compiled into the game are not ours: their licence asks for this credit.
inline constexpr char IdiomDataCredit[] =
    QT_TRANSLATE_NOOP("Maker", "成语数据来自 chinese-xinhua（MIT 许可）");

}  // namespace jadeink::main
