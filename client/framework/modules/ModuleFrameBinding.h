#pragma once

#include "ModuleCommands.h"
#include "ModuleIds.h"

#include <QString>

namespace qor {

class TZVParty;
class TZVdaModule;

// What a data module hands the frame it created for a command.
struct TModuleFrameBinding {
    TZVParty* party = nullptr;
    // The command's parameter part.
    QString params;
    // The whole command string.
    QString commandText;
    TModuleCommand kind = TModuleCommand::mcNone;
    TZVdaModule* module = nullptr;
    TModuleID moduleId = TModuleID::miNone;
};

// Implemented by module frames and mini frames: takes what of the binding it keeps (a mini frame
// party and parameters, a frame all of it).
class IModuleFrameBinding {
public:
    virtual ~IModuleFrameBinding() = default;
    virtual void BindToModule(const TModuleFrameBinding& binding) = 0;
};

} // namespace qor
