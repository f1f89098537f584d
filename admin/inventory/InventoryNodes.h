#pragma once

#include "AdminViewControl.h"
#include "QorAdminUtils.h"

#include <QVariantList>

#include <memory>

namespace qor {

class TZVInventoryCommand;

// A view control of the inventory registers: started with its node's further arguments, and
// running the node's add command (it shows its own dialog, stores and reloads its list).
using IZVInventoryView = IAdminViewCommands;

// A register of the inventory whose result pane is a view control: its caption, the control's
// class id, the add command of its menu and the control method it calls, the module type and
// active flag the control is started with where it takes them, and for a register with
// inactive records the caption of its "Inactive" child.
struct TInventoryView {
    const char* caption;
    const char* classId;
    const char* menuName;
    const char* actionName;
    const char* command;
    const char* method;
    const char* moduleType = nullptr;
    bool takesActiveFlag = false;
    const char* inactiveCaption = nullptr;
};

// A node showing its register's view control, started with the server node's session and its
// further arguments; its menu's add command calls the control.
class TZVInventoryViewItem : public TZVScopeItem {
public:
    TZVInventoryViewItem(TScopeItems& collection, const TInventoryView& view, QVariantList arguments, bool inactive = false);
    ~TZVInventoryViewItem() override;

    void Populate() override;
    // The add command; a failure (also of a control not made yet) is shown.
    void AddRecord();
    TZVInventoryCommand& Module() const { return *m_module; }

private:
    void StartView(IAdminViewControl& control);

    const TInventoryView& m_view;
    QVariantList m_arguments;
    bool m_inactive;
    std::unique_ptr<TZVInventoryCommand> m_module;
    IZVInventoryView* m_control = nullptr;
};

// The arguments a register's control of the inventory application is started with.
QVariantList ViewArguments(const TInventoryView& view, bool active);

// "Inventory application": the inventory registers below the server node.
class TZVInventoryControlRootItem : public TZVScopeItem {
public:
    explicit TZVInventoryControlRootItem(TScopeItems& collection);

    void Populate() override;
};

} // namespace qor
