#pragma once

#include <QColor>

class QLabel;

namespace qor {

// The marking colour of the colour schema in force; red without a session.
QColor EcMarkingColor();

// A label's links drawn in the marking colour.
void ShowLinksInMarkingColor(QLabel& label);

} // namespace qor
