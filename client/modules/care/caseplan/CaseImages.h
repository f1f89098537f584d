#pragma once

#include <QIcon>
#include <QList>

namespace qor {

// The case lists' 16-pixel images by their indexes: 0 ended, 1 pending, 2 deviation, 3 none,
// 4 linked rows.
enum TCaseImage { ciEnded = 0, ciPending = 1, ciDeviation = 2, ciLinks = 4 };
const QList<QIcon>& CaseActionIcons();
// The status image of a case, occasion or activity; null for an active one.
QIcon CaseStatusIcon(int status);

} // namespace qor
