// Who makes the game and where to reach them: shown in the About box and opened by the menu.
#pragma once

#include <QtGlobal>

namespace jadeink::main {

// The two texts are translated where they are shown (context "Maker").
inline constexpr char StudioName[] = QT_TRANSLATE_NOOP("Maker", "翰墨方阵开发组");
inline constexpr char MailAddress[] = "team@jadeink.example.org";
inline constexpr char HomePage[] = "https://jadeink.example.org/";
// The idiom texts compiled into the game are not ours: their licence asks for this credit.
inline constexpr char IdiomDataCredit[] =
    QT_TRANSLATE_NOOP("Maker", "成语数据来自 chinese-xinhua（MIT 许可）");

}  // namespace jadeink::main
