#pragma once

class QLabel;

namespace qor {

// A label's links drawn in the marking colour.
void ShowLinksInMarkingColor(QLabel& label);

} // namespace qor
