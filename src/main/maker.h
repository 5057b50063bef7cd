// Who makes the game and where to reach them: shown in the About box and opened by the menu.
#pragma once

namespace jadeink::main {

inline constexpr char StudioName[] = "翰墨方阵开发组";
inline constexpr char MailAddress[] = "team@jadeink.example.org";
inline constexpr char HomePage[] = "https://jadeink.example.org/";

}  // namespace jadeink::main
