#pragma once

#include <QIcon>
#include <QList>

namespace qor {

// The stay lists' 16-pixel images by index: 2 remitted here from another unit, 3 placed at
// another unit, 4 has linked data rows (0 and 1 are empty).
enum TInPatientImage { iiRemittedHere = 2, iiPlacedElsewhere = 3, iiLinks = 4 };
const QList<QIcon>& InPatientActionIcons();

} // namespace qor
