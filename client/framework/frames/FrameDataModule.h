#pragma once

#include "Error.h"
#include "ZVModuleFrame.h"

namespace qor {

// The frame's data module as the module class it belongs to; qor::Exception naming the class
// when the frame has no data module of that class.
template <typename Module>
Module& FrameDataModule(const TZVModuleFrame& frame)
{
    auto* module = qobject_cast<Module*>(frame.DataModule());
    if (!module)
        throw Exception(QStringLiteral("The frame belongs to no %1").arg(QLatin1String(Module::staticMetaObject.className())));
    return *module;
}

} // namespace qor
