#pragma once

#include <QtGlobal>

class QDateTime;

namespace qor {

// The whole minutes of a minus the whole minutes of b, on the wall clock of each.
qint64 MinutesBetween(const QDateTime& a, const QDateTime& b);

} // namespace qor
