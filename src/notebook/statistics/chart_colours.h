// The statistics' colours, in one place: the grades, the calendar's shades and the charts' paper.
#pragma once

#include <QColor>
#include <array>

namespace jadeink::notebook::statistics {

// Again, Hard, Good, Easy: the Okabe-Ito colours, told apart with any of the common colour blindnesses.
inline const std::array<QColor, 4> GradeColours{QColor(0xD5, 0x5E, 0x00), QColor(0xE6, 0x9F, 0x00),
                                                QColor(0x00, 0x9E, 0x73), QColor(0x00, 0x72, 0xB2)};
// The forecast's bars.
inline const QColor DueColour(0x56, 0xB4, 0xE9);

// A day without reviews, then four shades of one blue, lightest for the fewest reviews: a ramp of
// lightness alone reads the same to every eye.
inline const std::array<QColor, 5> CalendarShades{QColor(0xE4, 0xE4, 0xE4), QColor(0xC6, 0xDB, 0xEF),
                                                  QColor(0x6B, 0xAE, 0xD6), QColor(0x21, 0x71, 0xB5),
                                                  QColor(0x08, 0x30, 0x6B)};
// The frame around today's day.
inline const QColor TodayColour(0xC0, 0x00, 0x00);

// The paper the charts are drawn on, as the notebook's list, and their ink.
inline const QColor PaperColour(255, 251, 240);
inline const QColor InkColour(0, 0, 0);
inline const QColor RuleColour(127, 127, 127);

}  // namespace jadeink::notebook::statistics
