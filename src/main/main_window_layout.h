// Where every control of the main window stands, in pixels from the frame's top-left corner.
#pragma once

#include <QRect>
#include <array>
#include <string_view>

namespace jadeink::main {

struct Placement {
  std::string_view name;
  QRect rect;
};

inline constexpr int WindowWidth = 500;
inline constexpr int WindowHeight = 409;

// Children of the frame; pbScore and pb are placed inside their panels.
inline constexpr std::array MainWindowLayout{
    Placement{"Label1", QRect(28, 60, 43, 18)},    Placement{"Panel2", QRect(26, 77, 106, 33)},
    Placement{"bNewGame", QRect(32, 156, 97, 23)}, Placement{"bHighScore", QRect(32, 184, 97, 23)},
    Placement{"lBonus", QRect(16, 236, 56, 18)},   Placement{"lb", QRect(14, 256, 132, 125)},
    Placement{"Panel1", QRect(160, 53, 330, 330)}, Placement{"pnlHint", QRect(0, 387, 498, 21)},
};
inline constexpr QRect ScoreBoxInPanel(1, 1, 104, 31);
inline constexpr QRect BoardInPanel(1, 1, 324, 324);

}  // namespace jadeink::main
