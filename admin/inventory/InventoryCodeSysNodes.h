#pragma once

#include "InventoryUnitNodes.h"

namespace qor {

class TResultItem;

// "code system linking": one node per document kind the unit has document numbers for.
class TZVInventoryCodeSysRootItem : public TZVScopeItem {
public:
    TZVInventoryCodeSysRootItem(TScopeItems& collection, int unitId);

    void Populate() override;

private:
    int m_unitId;
};

// The coding systems linked to a document kind (for every unit alike), by name; "New item".
class TZVInventoryCodeSysRegItem : public TZVScopeItem {
public:
    TZVInventoryCodeSysRegItem(TScopeItems& collection, const QString& regType);
    ~TZVInventoryCodeSysRegItem() override;

    void Populate() override;
    // The coding systems picked among those not linked are linked.
    void AddCodeSystems();
    // After the question the link goes when the server has exactly that one.
    void DeleteCodeSysLink(TResultItem& row);
    TZVInventoryCommand& Module() const { return *m_module; }

private:
    QString m_regType;
    std::unique_ptr<TZVInventoryCommand> m_module;
};

} // namespace qor
