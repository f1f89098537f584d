#pragma once

#include "CatalogueNodes.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

class TfrmDocType;

// "Document templates" below "Registers": every template by name, edited in the template dialog
// on a double click; "New document template", "Export" and "Import" on the node. A template made
// here belongs to no casebook type until a group of a type takes it.
class TZVDocTypeRootItem : public TZVCatalogueRootItem {
public:
    explicit TZVDocTypeRootItem(TScopeItems& collection);
    ~TZVDocTypeRootItem() override;

    QString DeleteQuestion(const QString& caption) const override;
    QAction* ActionNew() const { return m_new; }
    QAction* ActionExport() const { return m_export; }
    QAction* ActionImport() const { return m_import; }

    // The dialog on the template; with OK every field is written, the optional ones cleared
    // when empty or 0.
    bool EditDocType(int docTypeId);
    // The dialog on a new template; with OK the template is stored, the optional fields left out
    // when empty or 0.
    void NewDocType();
    // The templates chosen in the add-items dialog, exported in its order.

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_new = nullptr;
    QAction* m_export = nullptr;
    QAction* m_import = nullptr;
};

// The dialog's form and headline lists from the server.
void FillDocTypeLists(TfrmDocType& dialog, const QString& serverName, const QString& ticket);

} // namespace qor
