// A one-line label that shows what its width holds of a long text, and the whole text on hover.
#pragma once

#include <QString>

class QLabel;

namespace jadeink::widgets {

// Sets `label`'s text as plain text on one line, cut with an ellipsis where the label is too narrow
// for it (a failure notice quoting SQLite's text may be any length, and the dialogs' layouts are
// fixed). A cut text is whole in the label's tooltip, wrapped, and in its accessible name, so that
// nothing of it is lost; a text that fits has neither.
void ShowElided(QLabel& label, const QString& text);

// Sets a text the layout is made to hold (the dialogs' own texts, which a test measures), and drops
// the tooltip and accessible name that a cut text left.
void ShowUncut(QLabel& label, const QString& text);

}  // namespace jadeink::widgets
