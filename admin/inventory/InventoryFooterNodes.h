#pragma once

#include "InventoryUnitNodes.h"

namespace qor {

class TResultItem;

// "Inventory discount and other cost": one node per document kind that has footer lines.
class TZVInventoryFooterRootItem : public TZVScopeItem {
public:
    explicit TZVInventoryFooterRootItem(TScopeItems& collection);

    void Populate() override;
};

// The footer lines of one document kind, by sort order; "New item", properties and delete.
class TZVInventoryFooterRegItem : public TZVScopeItem {
public:
    TZVInventoryFooterRegItem(TScopeItems& collection, const QString& regType);
    ~TZVInventoryFooterRegItem() override;

    const QString& RegType() const { return m_regType; }
    void Populate() override;
    void NewFooterLine();
    void EditFooterLine(TResultItem& row);
    // After the question the line goes when the server has exactly that one.
    void DeleteFooterLine(TResultItem& row);
    TZVInventoryCommand& Module() const { return *m_module; }

private:
    QString m_regType;
    std::unique_ptr<TZVInventoryCommand> m_module;
};

} // namespace qor
