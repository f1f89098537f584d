#pragma once

#include "QorAdminUtils.h"

#include <QObject>
#include <memory>

class QAction;
class QMenu;

namespace qor {

// The menu of a password policy node: "Edit" acts on the node.
class TdmPasswordPolicy : public QObject {
public:
    TdmPasswordPolicy();
    ~TdmPasswordPolicy() override;

    std::unique_ptr<QMenu> pmPP;
    QAction* miEdit;
};

// "Password policy" below a server's settings: the five rules with their settings as rows;
// "Edit" and the rows' properties open the dialog "Password policy".
class TPasswordPolicyRootItem : public TZVScopeItem {
public:
    explicit TPasswordPolicyRootItem(TScopeItems& collection);
    ~TPasswordPolicyRootItem() override;

    void Populate() override;
    // The dialog on the stored policy; OK saves it and refreshes the node. Errors are shown.
    void EditPolicy();

private:
    std::unique_ptr<TdmPasswordPolicy> m_module;
};

} // namespace qor
