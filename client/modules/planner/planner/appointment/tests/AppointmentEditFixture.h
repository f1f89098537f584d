/*
 * Builds on the planner server fixture to run a TfrmplannerEdit against a test database. Tests put
 * rows in with Store or build a command text, pass the parameters to Open, and then inspect the
 * frame through Child, Start and End, the database through Count, and the bus through Heard. The
 * frame works on the data, party and bus objects held here, so these must outlive it. Child, Start
 * and End need an earlier Open.
 */
#pragma once

#include "AppointmentEditServices.h"
#include "ChildControls.h"
#include "DataRowLinks.h"
#include "DataSetValue.h"
#include "DateUtils.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "ManualClock.h"
#include "ModuleParamCmdExchange.h"
#include "ModuleDataExchange.h"
#include "PlannerIds.h"
#include "PlannerServerFixture.h"
#include "SPDay.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "UfrmEditApointment.h"
#include "ZVAppointments.h"
#include "ZVApplicationEvents.h"
#include "ZVBusClient.h"
#include "ZVBusDispatcher.h"
#include "SessionFacade.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "SettingsValues.h"
#include "ZVPlanners.h"
#include "ZVUnitsCache.h"
#include "ufrmPatientCards.h"
#include "ufrmPlannerEdit.h"
#include "uZVTimePicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor::test {

using namespace ModuleDataExchange;

// The planner server with the frameset facade (which loads the patients), a session of Anna at
// Norrby, and the edit frame opened on parameters.
class AppointmentEditTest : public PlannerServerTest {
protected:
    // The base migrations come first in the list and the frameset ones are appended to them.
    QList<Migration> Migrations() const override { return PlannerServerTest::Migrations() + FrameSetMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        PlannerServerTest::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
    }

    void SetUp() override
    {
        PlannerServerTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so it has to be checked again
        // here. After this return m_data is null and no session has been started.
        if (IsSkipped())
            return;
        m_data = std::make_unique<TAppointmentPlannerData>(Anna(), m_anna);
        // Both handlers append to the same list, so the order between bookings and strings is kept
        // and the prefix tells them apart.
        m_listenerEvents.SetOnNewWithData([this](TModuleID, const QString& text) { m_heard << "New:" + text; });
        m_listenerEvents.SetOnReceiveString([this](TModuleID, const QString& text) { m_heard << "Str:" + text; });
        LoginResult login;
        login.Ticket = m_annaTicket;
        login.UserID = m_anna;
        login.UnitID = m_norrby;
        m_frameData.StartSession(kEmbeddedServerName, login);
        m_frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("root")));
    }

    void TearDown() override
    {
        // The frame goes first, while the session, the data and the server it was opened on still
        // exist. TearDown also runs after a skipped SetUp, when there is no frame and no session;
        // reset accepts a null pointer, and the session is checked before it is ended.
        m_frame.reset();
        if (m_frameData.InSession())
            m_frameData.EndSession();
        PlannerServerTest::TearDown();
    }

    // A wanted appointment of Anna with Karin.
    TXMLQorModuleDataExchange Wanted(const QDateTime& start, const QString& preferredMinutes = {})
    {
        TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
        TXMLQorAppointmentType appointment = document.Appointment();
        appointment.Unit().SetID(m_norrby);
        TXMLQorAppointmentDetailType detail = appointment.AppointmentDetail().Add();
        detail.SetStartTime(DateTimeToXMLDateTime(start));
        // The end is always 1800 seconds after the start, so 10:00 gives 10:30. A preferred
        // duration is only added as text beside it and does not move the end.
        detail.SetEndTime(DateTimeToXMLDateTime(start.addSecs(1800)));
        if (!preferredMinutes.isEmpty())
            detail.SetPreferredDuration(preferredMinutes);
        detail.User().Add().SetID(m_anna);
        // Anna is named twice, as a user of the appointment and as the selected resource.
        detail.SelectedResource().SetType("User");
        detail.SelectedResource().SetID(m_anna);
        detail.Patient().Add().SetID(m_karin);
        return document;
    }

    // Karin's journal row of that id alone on the link clipboard, the clipboard's text given.
    void CopyKarinsRow(int dataRowId, const QString& text = {})
    {
        auto clipboard = std::make_unique<TZVDataRowLinkList>();
        clipboard->Text = text;
        TZVDataRowLink& link = clipboard->AddLink();
        link.DataRowID = dataRowId;
        link.PatientID = m_karin;
        link.JournalTypeID = 1;
        link.ModuleID = TModuleID::miJournal;
        // Ownership of both lists passes to m_frameData, so the link has to be filled in before
        // this call. The second list is left empty.
        m_frameData.SetLinkLists(std::move(clipboard), std::make_unique<TZVDataRowLinkList>());
    }

    // A new booking's command that pastes the link clipboard.
    static QString PasteLinkParams()
    {
        // Only the command text for Open is built here; putting a row on the clipboard is the part
        // of CopyKarinsRow.
        TZVModuleParamCmdExchange params;
        params.SetViewState(TViewState::vsNew);
        params.ParamList().AddParam("EditType", "ePlannerItem");
        params.ParamList().AddParam("PasteLink", "1");
        return params.ToString();
    }

    TfrmplannerEdit& Open(const QString& params)
    {
        // A second Open replaces the frame, so a reference returned by the first no longer holds.
        // The new frame is built before the old one is destroyed.
        m_frame = std::make_unique<TfrmplannerEdit>(*m_data, nullptr, m_bus);
        m_frame->resize(1000, 760);
        // Closing is only recorded; the frame object stays alive, so a test can still read it
        // afterwards.
        m_frame->SetOnClose([this](TZVFrame&) { m_closed = true; });
        m_frame->SetParty(&m_party);
        m_frame->SetParams(params);
        // Party and parameters are set before the frame is initialized. The frame is not shown
        // here; a test that needs a visible window calls show itself.
        m_frame->InitializeFrame();
        return *m_frame;
    }

    // An appointment stored directly (of Anna unless another user is given), with Karin; its id.
    QString Store(const QDateTime& start, int minutes, const QString& serialId = {}, int userId = 0, const QString& linkId = {})
    {
        const QString id = NewGUIDText();
        // An empty id becomes an empty QVariant, not an empty string, so an appointment without a
        // series or link does not carry a blank id.
        const auto orNull = [](const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); };
        // The stop is derived from the length: 13:00 with 45 minutes adds 2700 seconds and gives
        // 13:45. A userId of 0 selects Anna as the user, while created_by is Anna whoever the
        // appointment is for. The creation time is fixed at 6:00 on kMonday, an hour before
        // m_clock starts.
        SqlQuery(Db(), "INSERT INTO tm_items (tm_item_id, tm_item_link_id, tm_item_serial_id, unit_id, user_id, "
                       "tm_code_id, app_start, app_stop, description, why, todo, deleted, created_by, created) VALUES "
                       "(:id, :link, :serial, :unit, :user, :code, :start, :stop, 'Visit', 'Cough', 'Listen', FALSE, "
                       ":user2, :created)")
            .Bind("id", id)
            .Bind("link", orNull(linkId))
            .Bind("serial", orNull(serialId))
            .Bind("unit", m_norrby)
            .Bind("user", userId ? userId : m_anna)
            .Bind("code", m_visit)
            .Bind("start", WallClockMs(start))
            .Bind("stop", WallClockMs(start.addSecs(minutes * 60)))
            .Bind("user2", m_anna)
            .Bind("created", WallClockMs(QDateTime(kMonday, QTime(6, 0))))
            .Exec();
        // The patient is kept in a table of its own, tied to the appointment by the id generated
        // above.
        SqlQuery(Db(), "INSERT INTO tm_item_patients (tm_item_id, patient_id) VALUES (:id, :patient)")
            .Bind("id", id)
            .Bind("patient", m_karin)
            .Exec();
        return id;
    }

    int Count(const QString& select)
    {
        // The select should yield a single number, since toInt also gives 0 for a value that is
        // not one.
        SqlQuery query(Db(), select);
        return query.ExecScalar().toInt();
    }

    template <typename T>
    T* Child(const char* name) const
    {
        return test::Control<T>(*m_frame, name);
    }

    // Start and End read the frame's current plan item, not the database row, so they show edits
    // that have not been stored.
    QDateTime Start() const { return OleDateToDateTime(m_frame->CurrentPlanItem()->StartTime()); }
    QDateTime End() const { return OleDateToDateTime(m_frame->CurrentPlanItem()->EndTime()); }

    ManualClock m_clock{QDateTime(kMonday, QTime(7, 0))};
    ScriptedDialogs m_dialogs;
    TZVFrameData m_frameData;
    std::unique_ptr<TAppointmentPlannerData> m_data;
    TZVParty m_party;
    // What the planner module hears on the bus: new bookings ("New:") and strings ("Str:").
    struct PlannerModuleListener final : TZVBusClient {
        TModuleID BusModuleID() const override { return TModuleID::miPlanner; }
        bool QueryPartyActive() const override { return true; }
        bool QueryCanFocus() const override { return true; }
    };
    QStringList Heard()
    {
        // Events posted to the bus are delivered at once, without running an event loop; reading
        // m_heard directly could miss those still queued. The list is not cleared, so it holds
        // everything heard since SetUp.
        QCoreApplication::sendPostedEvents(&m_bus);
        return m_heard;
    }

    TZVBusDispatcher m_bus;
    PlannerModuleListener m_listener;
    // It is built from the listener and the bus, which therefore have to be declared above it.
    TZVApplicationEvents m_listenerEvents{m_listener, m_bus};
    QStringList m_heard;
    // Declared after the data, the party and the bus, so it is destroyed before them even without
    // the reset in TearDown.
    std::unique_ptr<TfrmplannerEdit> m_frame;
    // Set by the close handler and not cleared by Open, so it stays true for a frame opened later
    // in the same test.
    bool m_closed = false;
};

} // namespace qor::test
