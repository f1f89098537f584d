/*
 * Reaches the main window's containers through replaceable handlers, so this code needs no
 * knowledge of the window. Containers() and ActiveIndex() turn a missing handler into an empty
 * list or -1, and the other queries build on them. Nothing is cached: each question asks the
 * handlers again and reflects the window's current state.
 */
#include "ContainerAccess.h"

#include "IModuleCatalog.h"
#include "ZVParty.h"

#include <algorithm>

namespace qor {

void ContainerAccess::ClearHandlers()
{
    // An empty std::function tests as false, which is what the getters check before calling. The
    // module catalog is left in place.
    m_containers = nullptr;
    m_activeIndex = nullptr;
    m_userIndex = nullptr;
    m_notify = nullptr;
}

QList<IFramesetContainer*> ContainerAccess::Containers() const
{
    return m_containers ? m_containers() : QList<IFramesetContainer*>();
}

int ContainerAccess::ActiveIndex() const
{
    return m_activeIndex ? m_activeIndex() : -1;
}

int ContainerAccess::UserContainerIndex() const
{
    return m_userIndex ? m_userIndex() : -1;
}

IFramesetContainer* ContainerAccess::ActiveContainer() const
{
    const QList<IFramesetContainer*> containers = Containers();
    const int index = ActiveIndex();
    // List and index come from separate handlers and may disagree; with three containers, an index
    // of 3 or -1 gives nullptr instead of reading outside the list.
    return index >= 0 && index < containers.size() ? containers.at(index) : nullptr;
}

QList<TZVdaModule*> ContainerAccess::MainContainerModules() const
{
    const QList<IFramesetContainer*> containers = Containers();
    return containers.isEmpty() ? QList<TZVdaModule*>() : containers.first()->Modules();
}

QList<TZVdaModule*> ContainerAccess::ActiveContainerModules() const
{
    const IFramesetContainer* active = ActiveContainer();
    return active ? active->Modules() : QList<TZVdaModule*>();
}

TZVdaModule* ContainerAccess::FindModule(TModuleID moduleId) const
{
    if (!m_catalog)
        return nullptr;
    for (TZVdaModule* module : MainContainerModules()) {
        // Null entries are skipped before being dereferenced, and the first module with the id
        // wins.
        if (module && m_catalog->ModuleIdOf(*module) == moduleId)
            return module;
    }
    return nullptr;
}

int ContainerAccess::ActiveJournalTypeID() const
{
    const IFramesetContainer* active = ActiveContainer();
    return active ? active->Party().JournalTypeID() : 0;
}

void ContainerAccess::ExecuteCommand(const QString& commandText) const
{
    if (IFramesetContainer* active = ActiveContainer())
        active->ExecuteCommand(commandText);
}

void ContainerAccess::ShowNotification(const QString& text, const QString& commandText) const
{
    if (m_notify)
        m_notify(text, commandText);
}

QList<OpenPatient> ContainerAccess::OpenPatients() const
{
    QList<OpenPatient> patients;
    const QList<IFramesetContainer*> containers = Containers();
    for (qsizetype index = 1; index < containers.size(); ++index) {
        const TZVPatient& patient = containers.at(index)->Party().Patient();
        const bool listed = std::any_of(patients.cbegin(), patients.cend(),
                                        [&patient](const OpenPatient& open) { return open.patientId == patient.ID(); });
        // Containers without a patient and repeated patients are left out: ids 7, 7, -1, 9 after
        // container 0 give 7 and 9, with the name from the first container showing 7.
        if (patient.ID() > 0 && !listed)
            patients.append({patient.Name(), patient.ID()});
    }
    return patients;
}

} // namespace qor
