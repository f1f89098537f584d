#pragma once

#include <QString>

namespace qor {

class TRegItem;

// The module item at path below root: a folder added when it is missing and create is true,
// else nullptr when missing.
TRegItem* FindModuleItem(TRegItem& root, const QString& path, bool create);

// Frees the item at path when it holds neither a value nor children.
void DropEmptyItem(TRegItem& root, const QString& path);

} // namespace qor
