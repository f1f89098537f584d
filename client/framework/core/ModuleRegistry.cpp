#include "ModuleRegistry.h"

#include "Error.h"

#include <algorithm>

namespace qor {

ModuleContexts KindContext(ContainerType kind)
{
    switch (kind) {
    case ContainerType::ctUser:
        return kContextMyWork;
    case ContainerType::ctCasebook:
        return kContextCasebook;
    case ContainerType::ctPatientAdm:
        return kContextPatientAdm;
    case ContainerType::ctNone:
        break;
    }
    return 0;
}

bool ContainerCreatesModule(ContainerType kind, ModuleContexts contexts)
{
    switch (kind) {
    case ContainerType::ctUser:
        return true;
    case ContainerType::ctCasebook:
        return (contexts & kContextCasebook) != 0;
    case ContainerType::ctPatientAdm:
        return (contexts & kContextPatientAdm) != 0;
    case ContainerType::ctNone:
        break;
    }
    return false;
}

bool ModuleRegistry::Add(ModuleClass moduleClass)
{
    if (moduleClass.className.isEmpty() || !moduleClass.create)
        throw Exception(QStringLiteral("A module class needs a name and a factory"));
    const bool known = std::any_of(m_classes.cbegin(), m_classes.cend(), [&](const ModuleClass& registered) {
        return registered.className == moduleClass.className;
    });
    if (known)
        return false;
    m_classes.append(std::move(moduleClass));
    return true;
}

QList<ModuleClass> ModuleRegistry::ClassesForContainer(ContainerType kind) const
{
    QList<ModuleClass> created;
    for (const ModuleClass& moduleClass : m_classes) {
        if (ContainerCreatesModule(kind, moduleClass.contexts))
            created.append(moduleClass);
    }
    return created;
}

ModuleRegistry& GlobalModuleRegistry()
{
    static ModuleRegistry registry;
    return registry;
}

bool RegisterModuleClass(ModuleClass moduleClass)
{
    return GlobalModuleRegistry().Add(std::move(moduleClass));
}

} // namespace qor
