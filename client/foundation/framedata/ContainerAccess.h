#pragma once

#include "IFramesetContainer.h"
#include "ModuleIds.h"

#include <QList>
#include <QString>

#include <functional>

namespace qor {

class IModuleCatalog;
class TZVdaModule;

using ContainersHandler = std::function<QList<IFramesetContainer*>()>;
using ContainerIndexHandler = std::function<int()>;
using NotificationHandler = std::function<void(const QString& text, const QString& commandText)>;

// A patient of an open casebook container.
struct OpenPatient {
    QString name;
    int patientId = -1;
};

// The main window's frameset containers as the handlers it sets at login give them, and what
// the frame data answers from them. Without handlers every answer is empty.
class ContainerAccess {
public:
    void SetOnGetContainers(ContainersHandler handler) { m_containers = std::move(handler); }
    void SetOnGetActiveContainerIndex(ContainerIndexHandler handler) { m_activeIndex = std::move(handler); }
    void SetOnGetUserContainerIndex(ContainerIndexHandler handler) { m_userIndex = std::move(handler); }
    void SetOnNotification(NotificationHandler handler) { m_notify = std::move(handler); }
    // Kept, not owned; tells the module ids of data modules.
    void SetModuleCatalog(const IModuleCatalog* catalog) { m_catalog = catalog; }
    void ClearHandlers();

    // Index 0 is "My work".
    QList<IFramesetContainer*> Containers() const;
    // -1 without a handler.
    int ActiveIndex() const;
    // The casebook container shown last; -1 without a handler.
    int UserContainerIndex() const;
    // The active container; nullptr when there is none.
    IFramesetContainer* ActiveContainer() const;

    QList<TZVdaModule*> MainContainerModules() const;
    QList<TZVdaModule*> ActiveContainerModules() const;
    // Among the modules of container 0; nullptr when none has that id.
    TZVdaModule* FindModule(TModuleID moduleId) const;
    // 0 without an active container.
    int ActiveJournalTypeID() const;
    // Runs the command in the active container; nothing without one.
    void ExecuteCommand(const QString& commandText) const;
    void ShowNotification(const QString& text, const QString& commandText) const;
    // The patients of every container but the first, each once, in container order.
    QList<OpenPatient> OpenPatients() const;

private:
    ContainersHandler m_containers;
    ContainerIndexHandler m_activeIndex;
    ContainerIndexHandler m_userIndex;
    NotificationHandler m_notify;
    const IModuleCatalog* m_catalog = nullptr;
};

} // namespace qor
