#pragma once

#include "AdminViewControl.h"

namespace qor {

// The control of the class id (text form in braces, any letter case) with the parent given, or
// nullptr for a class the library does not implement.
IAdminViewControl* CreateAdminViewControl(const QString& classId, QWidget* parent);

} // namespace qor
