#pragma once

#include "CatalogueNodes.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

class TfrmDocType;

// "Document templates" below "Registers": every template by name, edited in the template dialog
// on a double click; "Import" on the node. Templates are made in their casebook type.
class TZVDocTypeRootItem : public TZVCatalogueRootItem {
public:
    explicit TZVDocTypeRootItem(TScopeItems& collection);
    ~TZVDocTypeRootItem() override;

    QString DeleteQuestion(const QString& caption) const override;
    QAction* ActionImport() const { return m_import; }

    // The dialog on the template; with OK every field is written, the optional ones cleared
    // when empty or 0.
    bool EditDocType(int docTypeId);

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_import = nullptr;
};

// The dialog's form and headline lists from the server.
void FillDocTypeLists(TfrmDocType& dialog, const QString& serverName, const QString& ticket);

} // namespace qor
