#pragma once

#include <QString>

namespace qor {

// Every article that contains the item becomes active or inactive; nothing is saved when the item
// is in no article. Failures pass.
void SetItemArticlesActive(int ecItemId, const QString& serverName, const QString& ticket, bool active);

// The item's one-item article: the item's name and module, its external code as article number,
// or the number the server gives when another article of the module has that one. Failures pass.
void CreateArticleFromItem(int ecItemId, const QString& serverName, const QString& ticket);

} // namespace qor
