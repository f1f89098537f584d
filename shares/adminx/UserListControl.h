#pragma once

#include "AdminViewControl.h"

namespace qor {

// The user list view of the result pane (the views plug-in makes it by class id).
class IZVUserList : public virtual IAdminViewControl {
public:
    // Reads the user and adds it as a row; nothing for an unknown user.
    virtual void AddNewUser(int userId) = 0;
};

} // namespace qor
