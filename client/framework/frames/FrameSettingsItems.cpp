/*
 * Finds or adds settings items by path and removes empty ones.
 */
#include "FrameSettingsItems.h"

#include "RegItem.h"

namespace qor {

TRegItem* FindModuleItem(TRegItem& root, const QString& path, bool create)
{
    bool added = create;
    TRegItem* item = root.FindOrAdd(path, added);
    // Only an added item becomes a key; a missing one stays null and is not touched.
    if (added)
        item->SetDataType(TRegDataType::dtKey);
    return item;
}

void DropEmptyItem(TRegItem& root, const QString& path)
{
    const TRegItem* item = root.Find(path);
    if (item && item->Count() == 0 && item->GetValueText().isEmpty())
        root.DeletePath(path);
}

} // namespace qor
