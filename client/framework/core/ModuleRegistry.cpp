#include "ModuleRegistry.h"

#include "Error.h"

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
    for (const ModuleClass& registered : std::as_const(m_classes)) {
        if (registered.className == moduleClass.className)
            return false;
        if (moduleClass.moduleId != TModuleID::miNone && registered.moduleId == moduleClass.moduleId)
            throw Exception(QStringLiteral("The module class %1 has the module id %2 (%3) of the registered class %4")
                                .arg(moduleClass.className)
                                .arg(ModuleIDToInt(moduleClass.moduleId))
                                .arg(ModuleIDToStr(moduleClass.moduleId), registered.className));
    }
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
