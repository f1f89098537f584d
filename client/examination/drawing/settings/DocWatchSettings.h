#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The sort and view order of the document follow-up worklist, directly below the item given
// (kept, not owned); what the values mean lies with the worklist.
class TZVDocWatchSettings : public TZVCustomSettings {
public:
    explicit TZVDocWatchSettings(TRegItem* item) : TZVCustomSettings(item) {}

    bool GetSortOrder() const { return ReadBool(QStringLiteral("SortOrder"), false); }
    void SetSortOrder(bool value) { WriteBool(QStringLiteral("SortOrder"), value); }
    int GetViewOrder() const { return ReadInteger(QStringLiteral("ViewOrder"), 0); }
    void SetViewOrder(int value) { WriteInteger(QStringLiteral("ViewOrder"), value); }
};

} // namespace qor
