#pragma once

#include "IModuleCatalog.h"

namespace qor {

class ModuleRegistry;
struct ModuleClass;

// The data module classes of a module registry, for the frame data.
class TZVModuleCatalog final : public IModuleCatalog {
public:
    // The registry is kept, not owned.
    explicit TZVModuleCatalog(const ModuleRegistry& registry) : m_registry(registry) {}

    TModuleID ModuleIdOf(const TZVdaModule& module) const override;
    // The declared caption of a registered journal module; of another registered module the
    // caption of its data module running in "My work", else its class name; "" for a module number
    // no class is registered for.
    QString ModuleName(int moduleNumber) const override;
    int ModuleContexts(int moduleNumber) const override;

private:
    const ModuleClass* ClassOf(int moduleNumber) const;

    const ModuleRegistry& m_registry;
};

} // namespace qor
