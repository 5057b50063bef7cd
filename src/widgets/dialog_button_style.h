// The push buttons of the game's dialogs: light and rounded with a dark blue edge, in the manner
// of the skin's WinXP style.
#pragma once

namespace jadeink::widgets {

// The default button wears a thicker blue edge; the button with the keyboard's focus a black one,
// as plain as the board's cursor.
inline constexpr char DialogButtonStyle[] =
    "QPushButton { border: 1px solid #003C74; border-radius: 3px; color: black;"
    "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:0.85 #ECEBE6,"
    "  stop:1 #D6D0C5); }"
    "QPushButton:default { border: 2px solid #3C6FD8; }"
    "QPushButton:focus { border: 2px solid black; }"
    "QPushButton:hover { border-color: #F8B330; }"
    "QPushButton:pressed { background: #E3E2DA; }";

}  // namespace jadeink::widgets
