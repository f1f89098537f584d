#pragma once

#include "ModuleIds.h"

#include <QString>

namespace qor {

class TZVdaModule;

// The data module classes the program knows, implemented by the framework.
class IModuleCatalog {
public:
    virtual ~IModuleCatalog() = default;
    // The module id of a data module.
    virtual TModuleID ModuleIdOf(const TZVdaModule& module) const = 0;
    // The name of the data module of a module number; "" when there is none.
    virtual QString ModuleName(int moduleNumber) const = 0;
    // The capability flags (module contexts) of that data module class; 0 when there is none.
    virtual int ModuleContexts(int moduleNumber) const = 0;
};

} // namespace qor
