#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The diagnosis module's settings folder of the user, "dbUser\Module\miDiagnose" below the
// settings tree's root, made when missing.
TRegItem* DiagnoseSettingsRoot(TRegItem& settingsTree);

// The diagnosis module's user settings below the item given (kept, not owned).
class TZVDiagnoseSettings : public TZVCustomSettings {
public:
    explicit TZVDiagnoseSettings(TRegItem* item) : TZVCustomSettings(item) {}

    // "Freetext search" at the editor's start; false by default.
    bool GetFullTextDefault() const;
    void SetFullTextDefault(bool value);
    // The register preselected for the journal type; -1 by default.
    int GetListPrechoosen(int journalTypeId) const;
    void SetListPrechoosen(int journalTypeId, int diaListId);
    // The editor's first page: 0 Find, 1 Register.
    int GetNewDiagnoseTab() const;
    void SetNewDiagnoseTab(int page);
    // The overview's order: true date descending.
    bool GetSortOrder() const;
    void SetSortOrder(bool dateDescending);
    // The comment takes the focus after a diagnosis was added.
    bool GetToComment() const;
    void SetToComment(bool value);
};

} // namespace qor
