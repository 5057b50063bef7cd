// A label of a dialog's layout: placed, named, in its font and text colour.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QFont;
class QLabel;
class QWidget;

namespace jadeink::widgets {

// Every control carries its layout name as its object name, so that tests find it by name.
QLabel* MakeLayoutLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                        const QFont& font, QColor colour);

}  // namespace jadeink::widgets
