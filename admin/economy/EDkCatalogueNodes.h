#pragma once

#include "AdminFacades.h"
#include "QorAdminUtils.h"

#include <QString>
#include <memory>

class QAction;
class QMenu;

namespace qor {

// "Economy (DK)" below "Settings": the Danish billing's catalogue, its "Code systems" (on a new
// adapter at every populate), "Agreements", "Registers" and "Validation DLL".
class TEDKItem : public TZVScopeItem {
public:
    explicit TEDKItem(TScopeItems& collection);

    void Populate() override;
};

// A stored validation library: its key and description.
class TEDkValidationItem : public TZVResultItem {
public:
    TEDkValidationItem(TResultItems& collection, int validationDllId, const QString& description);

    int ValidationDllID() const { return m_validationDllId; }

private:
    int m_validationDllId;
};

// "Validation DLL": the bill validation libraries the server keeps; "Import validation DLL"
// stores a library file with its signature file beside it (the name with ".sig" appended).
class TEDkValidationRoot : public TZVScopeItem {
public:
    explicit TEDkValidationRoot(TScopeItems& collection);
    ~TEDkValidationRoot() override;

    void Populate() override;

    std::unique_ptr<QMenu> pmValidation;
    QAction* miAddValidationDLL = nullptr;

private:
    void miAddValidationDLLClick();
};

// Replaces the first stored library by the chosen file, all in one save, and refreshes the node;
// failures are shown and leave the stored libraries as they were.
void ImportValidationLibrary(TEDkValidationRoot& node);

} // namespace qor
