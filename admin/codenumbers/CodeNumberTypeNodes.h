#pragma once

#include "QorAdminUtils.h"

#include <memory>

class QMenu;

namespace qor {

// A code number type's row; it keeps the type's name.
class TCodeNumberTypeItem : public TZVResultItem {
public:
    TCodeNumberTypeItem(TResultItems& collection, const QString& name) : TZVResultItem(collection), m_name(name) {}

    const QString& Name() const { return m_name; }

private:
    QString m_name;
};

// "Codenumber types": the server's code number types, each row edited in its dialog.
class TCodeNumberTypeRootItem : public TZVScopeItem {
public:
    explicit TCodeNumberTypeRootItem(TScopeItems& collection);
    ~TCodeNumberTypeRootItem() override;

    void Populate() override;
    // The dialog on the type of the row; OK saves it and refreshes the node.
    void Edit(const TCodeNumberTypeItem& row);

private:
    // "Import" of the node; "Export" of a row writes the type with its definition.
    std::unique_ptr<QMenu> m_nodeMenu;
    std::unique_ptr<QMenu> m_rowMenu;
};

} // namespace qor
