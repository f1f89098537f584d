#pragma once

#include "ModuleContexts.h"
#include "ModuleIds.h"
#include "PartyServices.h"

#include <QList>
#include <QString>

class QObject;

namespace qor {

class TZVdaModule;

// Creates a data module of one class; the owner takes it.
using ModuleFactory = TZVdaModule* (*)(QObject* owner);

// What the registry knows of a data-module class before any module of it exists.
struct ModuleClass {
    QString className;
    TModuleID moduleId = TModuleID::miNone;
    ModuleContexts contexts = 0;
    ModuleFactory create = nullptr;
};

// Whether a container of the kind creates modules with these contexts: "My work" every module,
// a casebook those in casebooks, patient administration those in patient administration.
// The context bit that puts a module into the navigator, the menus and the timer of a container
// kind; 0 for ctNone.
ModuleContexts KindContext(ContainerType kind);
bool ContainerCreatesModule(ContainerType kind, ModuleContexts contexts);

// The data-module classes in the program's start-up order of its modules; classes outside it
// follow in the order they were registered.
class ModuleRegistry {
public:
    // Adds the class unless one of that name is registered; true when it was added.
    // qor::Exception for a class without a name or a factory, and for a second class with a
    // module id other than miNone that a registered class has.
    bool Add(ModuleClass moduleClass);

    const QList<ModuleClass>& Classes() const { return m_classes; }
    // The classes a container of the kind creates, in the registry's order.
    QList<ModuleClass> ClassesForContainer(ContainerType kind) const;

private:
    QList<ModuleClass> m_classes;
};

// The process's registry, which the module libraries fill at start-up.
ModuleRegistry& GlobalModuleRegistry();

// Adds the class to the process's registry once; true when it was added.
bool RegisterModuleClass(ModuleClass moduleClass);

} // namespace qor
