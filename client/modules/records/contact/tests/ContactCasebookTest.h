/*
 * Sets up what the contact tests share: a server with contacts, patients and frame sets, an open
 * casebook with two contact types, and a listener on the application bus. The module's reminder
 * dialog is counted and then answered by m_answer, so a test scripts the answer first and then
 * lets another module add a row. Bus messages are posted, so a test calls Deliver before it looks
 * at the documents or notices the listener has heard.
 */
#pragma once

#include "AdminTermFacadeOperations.h"
#include "ModuleCasebookTest.h"
#include "ContactFacade.h"
#include "ContactServer.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FrameContactList.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "IDataRow.h"
#include "Kontakt_Data.h"
#include "Kontakt_Settings.h"
#include "ModuleMessage.h"
#include "OpenModuleCommand.h"
#include "PatientSchema.h"
#include "RegItem.h"
#include "SessionRights.h"
#include "SqlQuery.h"
#include "UserRights.h"
#include "XmlDocument.h"
#include "ZVApplicationEvents.h"
#include "ZVBusClient.h"
#include "ZVBusDispatcher.h"
#include "ZVReportManager.h"
#include "ZVTreeList.h"
#include "frmContactNew.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qor::test {

// The contact server with what the client's session reads: patients, units, the modules each
// casebook type permits ("Primary care" the contacts, "School health" not).
class ContactClientWorld : public ContactWorld {
protected:
    QList<Migration> Migrations() const override
    {
        return ContactWorld::Migrations() + PatientMigrations() + FrameSetMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        ContactWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }
    void SetUp() override
    {
        ContactWorld::SetUp();
        // A skip in the base SetUp only returns from that function, so each derived level must
        // check for it before it touches the database.
        if (IsSkipped())
            return;
        // Gives the module to m_primary and not to m_school, so a test can move the party to
        // m_school to reach a casebook without contacts.
        SqlQuery(Db(), QStringLiteral("INSERT INTO journal_type_modules (journal_type_id, module_id) VALUES (:type, 6)"))
            .Bind(QStringLiteral("type"), m_primary)
            .Exec();
    }
};

// Hears the bus as the contact module's own frames do (and the new-data documents).
class BusListener : public TZVBusClient {
public:
    explicit BusListener(TZVBusDispatcher& bus) : m_events(*this, bus)
    {
        m_events.SetEnabled(true);
        m_events.SetFlags(kBusAcceptOtherAdded);
        m_events.SetOnNewWithData([this](TModuleID, const QString& text) { documents << text; });
    }
    TModuleID BusModuleID() const override { return TModuleID::miContact; }
    bool QueryPartyActive() const override { return true; }
    bool QueryCanFocus() const override { return true; }
    void DoModuleNotify(int value) override { notified << value; }

    QStringList documents;
    QList<int> notified;

private:
    TZVApplicationEvents m_events;
};

// Anna in patient 4711's "Primary care" casebook with the contact module, its types "Visit" (a
// favourite) and "Letter", and the reminder dialog answered by the test.
class ContactCasebookTest : public TModuleCasebookTest<ContactClientWorld, TZVKontaktData> {
protected:
    void SetUp() override
    {
        ContactClientWorld::SetUp();
        if (IsSkipped())
            return;
        OpenCasebook(kPatient, m_primary);
        m_party.SetDataDate(m_workingDate);
        m_party.SetAllowNew(true);
        m_party.SetAllowEdit(true);
        m_visit = AddContactType(m_primary, QStringLiteral("Visit"), true);
        m_letter = AddContactType(m_primary, QStringLiteral("Letter"));
        m_rights = std::make_unique<TZVUserRights>(m_session.Facade(), QString());
        // The session gets a plain pointer while the fixture owns the object, which is why
        // TearDown uninstalls it before the reset.
        InstallSessionUserRights(m_rights.get());
        m_busListener = std::make_unique<BusListener>(ApplicationBus());
        // Replaces the modal loop: show triggers the dialog's loading of the types, the answer
        // then works on the filled dialog, and its result goes back to the module. Without an
        // answer the result is Rejected, the same as a cancelled reminder.
        m_module->SetReminderDialogRunner([this](TZVContactNew& dialog) {
            ++m_reminders;
            dialog.show();
            const int result = m_answer ? m_answer(dialog) : QDialog::Rejected;
            dialog.hide();
            return result;
        });
        m_module->StartMessages();
    }
    void TearDown() override
    {
        // The listener goes first, so it hears nothing while the base takes the module down. The
        // rights go last, after the session has let go of them. After a skipped SetUp both
        // pointers are null and the resets do nothing.
        m_busListener.reset();
        TModuleCasebookTest::TearDown();
        InstallSessionUserRights(nullptr);
        m_rights.reset();
    }

    // Plays another module that has saved a row, the event on which the contact module considers
    // its reminder.
    void OtherModuleAddsRow() { m_module->DoDataRowAdded(TModuleID::miDiagnose, 1); }
    // Hands over the events queued for the bus at once, as no event loop is running to do it.
    void Deliver() { QCoreApplication::sendPostedEvents(&ApplicationBus()); }
    TZVContactSettings Settings() const { return TZVContactSettings(ContactSettingsRoot(*m_session.Settings())); }
    int ContactRows() const
    {
        // The count stops at 100, the limit passed to the server.
        return FacadeProxy::Call(Anna(), ContactFacade::GetLatestContacts, kPatient, m_primary, 100)->RecordCount();
    }
    // Chooses the type in the dialog and closes it with the button.
    static std::function<int(TZVContactNew&)> Choose(int termId, const char* button, const QString& comment = {},
                                                     bool remember = false)
    {
        // Captures by value because the function is called after Choose has returned. The button
        // name is copied as a pointer only, so it must be a string literal or live as long as the
        // function. Clicking a disabled button does nothing, so a term that cannot be selected
        // leaves the dialog unaccepted.
        return [=](TZVContactNew& dialog) {
            dialog.ContactList().SelectTermID(termId);
            dialog.ContactList().Remember().setChecked(remember);
            dialog.findChild<QPlainTextEdit*>(QStringLiteral("memComment"))->setPlainText(comment);
            dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
            return dialog.result();
        };
    }

    // A fixed date keeps the tests independent of the day they run. The time of 10:00 is there so
    // that a test can see whether the time of day is dropped.
    const QDateTime m_workingDate{QDate(2024, 5, 6), QTime(10, 0)};
    std::unique_ptr<TZVUserRights> m_rights;
    std::unique_ptr<BusListener> m_busListener;
    int m_reminders = 0;
    std::function<int(TZVContactNew&)> m_answer;
    int m_visit = 0;
    int m_letter = 0;
};

} // namespace qor::test
