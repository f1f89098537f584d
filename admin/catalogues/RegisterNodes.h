#pragma once

#include "QorAdminUtils.h"

#include <memory>

class QMenu;

namespace qor {

// "Registers" below the server node: the root nodes of the catalogues; "Import register".
class TZVRegisterRootItem : public TZVScopeItem {
public:
    explicit TZVRegisterRootItem(TScopeItems& collection);
    ~TZVRegisterRootItem() override;
    void Populate() override;

private:
    std::unique_ptr<QMenu> m_menu;
};

// "Terminology" below the server node: one folder per term usage of the server, built at once;
// "Import terminology".
class TZVTerminologyRootItem : public TZVScopeItem {
public:
    explicit TZVTerminologyRootItem(TScopeItems& collection);
    ~TZVTerminologyRootItem() override;
    // Builds the folders again after a refresh cleared them.
    void Populate() override;

private:
    // "Import terminology": the register import, then this node refreshed.
    std::unique_ptr<QMenu> m_menu;
};

} // namespace qor
