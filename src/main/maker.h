// Who makes the game and where to reach them: shown in the About box and opened by the menu.
#pragma once

namespace jadeink::main {

inline constexpr char StudioName[] = "翰墨方阵开发组";
inline constexpr char MailAddress[] = "team@jadeink.example.org";
inline constexpr char HomePage[] = "https://jadeink.example.org/";
// The idiom texts compiled into the game are not ours: their licence asks for this credit.
inline constexpr char IdiomDataCredit[] = "成语数据来自 chinese-xinhua（MIT 许可）";

}  // namespace jadeink::main
