/*
 * Shared fixture and doubles for the bus tests. A test in BusTest builds a RecordingClient, puts
 * an endpoint on the fixture's bus for it, posts, calls Drain and compares the recorded strings.
 * Nothing reaches an endpoint from the queue before Drain, so the owner's state and the endpoint's
 * flags can be set after posting too.
 */
#pragma once

#include "ZVApplicationEvents.h"
#include "ZVBusClient.h"
#include "ZVBusDispatcher.h"

#include "ManualClock.h"

#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

namespace qor::test {

// An endpoint owner that records each handler call as "Name(arg,...)".
class RecordingClient final : public TZVBusClient {
public:
    explicit RecordingClient(TModuleID moduleID) : moduleID(moduleID) {}

    TModuleID moduleID;
    // Both answers are plain fields that a test can flip between arrival and FlushMessages, to
    // make a waiting message deliverable.
    bool partyActive = true;
    bool canFocus = true;
    // In call order and never cleared here, so a message delivered twice shows up as two entries.
    QStringList calls;
    QStringList busMessages; // DoBusMessage calls, apart from calls

    TModuleID BusModuleID() const override { return moduleID; }
    bool QueryPartyActive() const override { return partyActive; }
    bool QueryCanFocus() const override { return canFocus; }

    void DoWorkForChanged(const TZVParty* party) override;
    void DoDataRowChanged(TModuleID sender, int dataRowID) override;
    void DoModuleNotify(int value) override;
    void DoModuleNotifyAll(int value) override;
    void DoDataRowSigned(TModuleID sender, int dataRowID) override;
    void DoDataRowAdded(TModuleID sender, int dataRowID) override;
    void DoDataRowDeleted(TModuleID sender, int dataRowID) override;
    void DoPartyActivated(const TZVParty* party) override;
    void DoLinkClipboardChanged() override;
    void DoStyleChanged(TModuleID moduleID) override;
    void DoFramesetShown() override;
    void DoPartyClosed() override;
    void DoDataDateChanged(const TZVParty* party) override;
    void OnNotifyCode(TModuleID sender, int code) override;
    void DoCopyToFrame(QObject* focusedControl) override;
    void DoPasteToFrame(QObject* focusedControl) override;
    void DoCutToFrame(QObject* focusedControl) override;
    void DoPartyFilterChanged() override;
    void OnIntSrvPartyChanged(int journalTypeID) override;
    void DoBusMessage(uint msgNumber, TModuleID sender, qintptr lParam) override;

private:
    // The default covers handlers without arguments.
    void Record(const char* name, const QStringList& args = {});
};

// Counts its living instances, to show who deletes a posted object.
class CountedObject final : public QObject {
public:
    CountedObject() { ++alive; }
    ~CountedObject() override { --alive; }
    // One counter for the whole test program, so an object left over from one test would show in
    // the next.
    static inline int alive = 0;
};

// A bus of its own, a stepped clock and helpers to post and drain.
class BusTest : public ::testing::Test {
protected:
    // A fixed UTC start keeps the times independent of the machine's zone. Being declared before
    // bus, the clock is built first and destroyed last.
    ManualClock clock{QDateTime(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC)};
    // Endpoints that are local to a test body are destroyed before the fixture, which meets the
    // rule that none outlives its bus.
    TZVBusDispatcher bus;

    void Drain();
    void PostExternal(uint msg, TModuleID sender, qintptr lParam);
};

QString Id(TModuleID id);

} // namespace qor::test
