#pragma once

#include <QString>

namespace qor {

// prefix followed by a new GUID without braces, its "-" replaced by "_": a component name no
// other component has.
QString MakeUniqueComponentName(const QString& prefix);

} // namespace qor
