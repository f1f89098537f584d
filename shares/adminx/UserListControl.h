#pragma once

#include "AdminViewControl.h"

namespace qor {

// The user list view of the result pane (the views plug-in makes it by class id).
class IZVUserList : public virtual IAdminViewControl {
public:
    // Reads the user and adds it as a row; nothing for an unknown user.
    virtual void AddNewUser(int userId) = 0;
    // The server's module ids as comma text, put before InitForm; the planner-access folder is
    // shown when it is empty or holds the planner's id.
    virtual void SetModuleIDList(const QString& commaText) = 0;
};

} // namespace qor
