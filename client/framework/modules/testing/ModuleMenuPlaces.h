#pragma once

#include "TestPartyContainer.h"
#include "ZVParty.h"
#include "ZVdaModule.h"

#include <QAction>
#include <QMenu>
#include <QStringList>

namespace qor::test {

// Where the named items of a new module's menu stand once a container of each kind (My work, a
// casebook, patient administration) has asked for the menu: "kind: item menu", menu the object
// name of the menu holding the item ("-" when the menu lacks it, "no menu" when there is none).
template <typename Module>
QStringList ModuleMenuPlaces(const QStringList& itemNames)
{
    const std::pair<ContainerType, const char*> kinds[] = {{ContainerType::ctUser, "My work"},
                                                           {ContainerType::ctCasebook, "casebook"},
                                                           {ContainerType::ctPatientAdm, "patient administration"}};
    QStringList places;
    for (const auto& [kind, kindName] : kinds) {
        TestPartyContainer container(kind);
        TZVParty party;
        party.SetContainer(&container);
        Module module(nullptr);
        module.SetParty(&party);
        const QMenu* menu = module.GetMainMenu();
        for (const QString& name : itemNames) {
            const QAction* item = menu ? menu->findChild<QAction*>(name) : nullptr;
            QString holder = menu ? QStringLiteral("-") : QStringLiteral("no menu");
            for (const QObject* owner : item ? item->associatedObjects() : QList<QObject*>{}) {
                if (qobject_cast<const QMenu*>(owner))
                    holder = owner->objectName();
            }
            places << QLatin1String(kindName) + QLatin1String(": ") + name + u' ' + holder;
        }
    }
    return places;
}

} // namespace qor::test
