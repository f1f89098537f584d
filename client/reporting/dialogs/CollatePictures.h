#pragma once

#include <QPixmap>

namespace qor {

// The pictures beside the print dialog's "Sort" box, 102 x 53 pixels: two fanned stacks of
// pages 1, 2, 3 when copies are collated, else three stacks of two equal pages.
QPixmap CollatedPicture();
QPixmap UncollatedPicture();

} // namespace qor
