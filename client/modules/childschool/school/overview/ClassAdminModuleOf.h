#pragma once

#include "ClassAdmin_Data.h"
#include "Error.h"
#include "ZVModuleFrame.h"

namespace qor {

// The class administration module a frame of it was made by; qor::Exception for another one.
inline TZVClassAdminData& ClassAdminModuleOf(const TZVModuleFrame& frame)
{
    auto* module = qobject_cast<TZVClassAdminData*>(frame.DataModule());
    if (!module)
        throw Exception(QStringLiteral("The frame has no class administration module"));
    return *module;
}

} // namespace qor
