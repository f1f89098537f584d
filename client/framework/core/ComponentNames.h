#pragma once

#include <QString>

namespace qor {

// prefix followed by a new GUID without braces in upper case, every "-" of the whole (the
// prefix's too) replaced by "_": a component name no other component has, prefix length + 36.
QString MakeUniqueComponentName(const QString& prefix);

} // namespace qor
