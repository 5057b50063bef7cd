// The dialogs' horizontal bevel: an etched line, dark over light, along its top edge.
#pragma once

#include <QRect>

class QWidget;

namespace jadeink::widgets {

// A child of `parent` at `geometry` (layout coordinates), named `name`.
QWidget* MakeTopLineBevel(QWidget* parent, const char* name, QRect geometry);

}  // namespace jadeink::widgets
