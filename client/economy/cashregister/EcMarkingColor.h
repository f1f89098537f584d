#pragma once

#include <QColor>

namespace qor {

// The marking colour of the colour schema in force; red without a session.
QColor EcMarkingColor();

} // namespace qor
