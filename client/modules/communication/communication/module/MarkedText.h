#pragma once

class QLabel;

namespace qor {

// Draws the label's text in the colour schema's marking colour, or in the window text colour.
void ShowMarked(QLabel& label, bool marked);

} // namespace qor
