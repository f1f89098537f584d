#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The follow-up module's user settings: "SortOrder" (the status view's date descending) and
// "ViewOrder" (0 to track, 1 to sign, 2 per status).
class TZVDocWatchSettings : public TZVCustomSettings {
public:
    explicit TZVDocWatchSettings(TRegItem* item) : TZVCustomSettings(item) {}

    bool SortOrder() const { return ReadBool(QStringLiteral("SortOrder"), false); }
    void SetSortOrder(bool descending) { WriteBool(QStringLiteral("SortOrder"), descending); }
    int ViewOrder() const { return ReadInteger(QStringLiteral("ViewOrder"), 0); }
    void SetViewOrder(int view) { WriteInteger(QStringLiteral("ViewOrder"), view); }
};

} // namespace qor
