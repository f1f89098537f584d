#pragma once

#include "ModuleIds.h"

#include <QPixmap>
#include <QString>

namespace qor {

// Name of the small picture that marks a module's actions.
QString ModuleOverlayPicture(TModuleID moduleId);

// A copy of base with overlay drawn into its bottom-right corner at half the
// base's size.
QPixmap DrawModuleOverlay(const QPixmap& base, const QPixmap& overlay);

} // namespace qor
