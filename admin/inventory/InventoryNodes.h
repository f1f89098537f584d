#pragma once

#include "QorAdminUtils.h"

#include <memory>

class QAction;

namespace qor {

// A register of the inventory whose result pane is a view control: its caption, the control's
// class id and, for a register with inactive records, the caption of its "Inactive" child.
struct TInventoryView {
    const char* caption;
    const char* classId;
    const char* inactiveCaption = nullptr;
};

// A node showing its register's view control, started with the server node's session.
class TZVInventoryViewItem : public TZVScopeItem {
public:
    TZVInventoryViewItem(TScopeItems& collection, const TInventoryView& view, bool inactive = false);

    void Populate() override;

private:
    void StartView(IAdminViewControl& control);

    const TInventoryView& m_view;
    bool m_inactive;
};

// "Inventory application": the inventory registers below the server node.
class TZVInventoryControlRootItem : public TZVScopeItem {
public:
    explicit TZVInventoryControlRootItem(TScopeItems& collection);

    void Populate() override;
};

} // namespace qor
