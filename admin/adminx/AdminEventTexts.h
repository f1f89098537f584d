#pragma once

#include <QString>

namespace qor {

// "Add", "Delete" or "Change" for the action letters "I", "D" and "M"; empty for any other.
QString AdminEventActionText(const QString& action);
// The readable line of an event of the code; empty for an unknown code. qor::Exception
// "ModuleID %d not found" for a module code whose extra1 is no module id.
QString AdminEventDescription(const QString& code, const QString& name1, const QString& name2, int extra1);

} // namespace qor
