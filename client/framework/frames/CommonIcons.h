#pragma once

#include <QIcon>
#include <QList>

namespace qor {

// The shared 16-pixel common images as icons, by their fixed indexes.
QList<QIcon> CommonImageIcons();

} // namespace qor
