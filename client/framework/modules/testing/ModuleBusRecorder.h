/*
 * Turns the bus callbacks a module would get into one list of strings that a test can compare in a
 * single check. The recorder is its own bus client: m_events listens on the given bus under the
 * given module ID and calls back into the Do methods, which append to messages in order of
 * arrival.
 */
#pragma once

#include "ZVApplicationEvents.h"
#include "ZVBusClient.h"
#include "ZVBusDispatcher.h"

#include <QStringList>

namespace qor::test {

// The data-row messages of a module a test's bus carried: "added", "changed:<id>", "deleted:<id>",
// and, when asked, the module notifications as "notify:<v>".
class ModuleBusRecorder final : public TZVBusClient {
public:
    enum class Notifications { Ignored, Recorded };

    ModuleBusRecorder(TZVBusDispatcher& bus, TModuleID moduleId, Notifications notifications)
        : m_moduleId(moduleId), m_notifications(notifications), m_events(*this, bus)
    {
        m_events.SetEnabled(true);
    }

    TModuleID BusModuleID() const override { return m_moduleId; }
    bool QueryPartyActive() const override { return true; }
    bool QueryCanFocus() const override { return true; }
    void DoDataRowAdded(TModuleID, int) override { messages << QStringLiteral("added"); }
    void DoDataRowChanged(TModuleID, int id) override { messages << QStringLiteral("changed:%1").arg(id); }
    void DoDataRowDeleted(TModuleID, int id) override { messages << QStringLiteral("deleted:%1").arg(id); }
    void DoModuleNotify(int value) override
    {
        if (m_notifications == Notifications::Recorded)
            messages << QStringLiteral("notify:%1").arg(value);
    }

    QStringList messages;

private:
    TModuleID m_moduleId;
    Notifications m_notifications;
    // Declared last, so it is made after the fields the callbacks read and is destroyed before
    // them.
    TZVApplicationEvents m_events;
};

} // namespace qor::test
