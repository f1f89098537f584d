/*
 * Gives a test a logged-in user, a party with one patient and the module wired to them, with the
 * facades answered in-process. SetUp builds on the base fixture's session: first frame data and
 * services on the same ticket, then the party, then the module. AddNote saves a note through the
 * facade session and returns its ID, and OpenFrame turns a command into a frame, so a test can
 * store notes and then open frames on them. TearDown takes the chain down from the module back.
 */
#pragma once

#include "AdminTermFacadeOperations.h"
#include "BookMemo_Data.h"
#include "CaseBookNote.h"
#include "CaseBookNotes.h"
#include "DataSet.h"
#include "FakeFrameDataServices.h"
#include "JournalAccessLogOperations.h"
#include "JournalAccessLogSchema.h"
#include "JournalFacadeOperations.h"
#include "NoteCasebookContainer.h"
#include "NoteServerTestSupport.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "ServerTestData.h"
#include "SessionFacade.h"
#include "NoteTestSupport.h"
#include "OpenModuleCommand.h"
#include "RegItem.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace qor::test {

// anna's "Primary care" casebook of one patient with the casebook note module, on the note
// and journal facades in-process; the user's settings in a tree of the test's own; terms and
// autocorrection from small fakes.
class BookMemoCasebookTest : public NoteServerTest {
protected:
    QList<Migration> Migrations() const override
    {
        return NoteServerTest::Migrations() + PatientMigrations() + FrameSetMigrations() + JournalAccessLogMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        NoteServerTest::RegisterFacades(dispatcher);
        RegisterAdminTermFacade(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterJournalAccessLogFacade(dispatcher);
        RegisterJournalFacade(dispatcher, {CaseBookNoteEngine().Module()});
    }

    void SetUp() override
    {
        NoteServerTest::SetUp();
        // A skip in the base SetUp only leaves that function, so it is checked again here before
        // m_session is used.
        if (IsSkipped())
            return;
        // The same ticket goes to the frame data and to the fake services, so calls made through
        // either belong to one session.
        m_frameData.StartSession(kEmbeddedServerName, LoginResult{.Ticket = m_session.ticket,
                                                                  .UserID = m_anna,
                                                                  .UserDataID = m_annaDataId,
                                                                  .UnitID = m_unit,
                                                                  .LoginName = "anna"});
        m_frameData.SetSettings(std::make_unique<TRegItem>());
        m_services.serverName = m_session.serverName;
        m_services.ticket = m_session.ticket;
        m_services.unitId = m_unit;
        m_services.caseBookNames = {{m_journalType, "Primary care"}};
        m_party.SetFrameData(&m_services);
        m_party.Patient().SetID(kPatient);
        m_party.SetJournalTypeID(m_journalType);
        m_party.CareLiable().SetDataID(m_annaDataId);
        m_party.SetDataDate(QDateTime(QDate(2026, 12, 27), QTime(9, 0)));
        m_party.SetWorkingDateConfirmed(true);
        m_module = std::make_unique<TZVBookMemoData>(nullptr);
        m_module->SetTerms(m_terms.Lookup());
        // Knows a single word: "bp" becomes "blood pressure". For any other word it returns false
        // and leaves substitute untouched.
        m_module->SetAutoCorrection([](const QString& word, QString& substitute) {
            if (word != QStringLiteral("bp"))
                return false;
            substitute = QStringLiteral("blood pressure");
            return true;
        });
        m_container.modules = {m_module.get()};
        m_party.SetContainer(&m_container);
        // Comes last, so the module is given a party that already has its patient, journal type
        // and container.
        m_module->SetParty(&m_party);
    }

    // The module goes first, while the session is still open. GoogleTest runs this also after a
    // skipped SetUp, when m_module is null and reset does nothing.
    void TearDown() override
    {
        m_module.reset();
        m_frameData.EndSession();
        NoteServerTest::TearDown();
    }

    // A saved note of the patient: its title, one keyword with its text, signed or a draft.
    int AddNote(const QString& title, const QString& text, bool draft = false, int journalTypeId = 0,
                const QDateTime& date = QDateTime(QDate(2026, 12, 1), QTime(8, 0)))
    {
        TCaseBookNote note;
        note.LoadNew(m_session);
        DataSet& row = note.Rows();
        // The row must be there before the setters below fill it, and it is posted before the note
        // is saved.
        row.Append();
        note.SetTitle(title);
        note.SetDraft(draft);
        note.SetPatientID(kPatient);
        // The default 0 means the fixture's own journal type; another value gives a note that the
        // overview lists disabled.
        note.SetJournalTypeID(journalTypeId ? journalTypeId : m_journalType);
        note.SetUnitID(m_unit);
        note.SetDataDate(date);
        note.SetOwnedBy(m_annaDataId);
        row.Post();
        DataSet& keywords = note.Keywords().Rows();
        keywords.Append();
        keywords.FieldByName("CBMKeyID").SetAsInteger(1);
        keywords.FieldByName("SortOrder").SetAsInteger(1);
        keywords.FieldByName("TermID").SetAsInteger(FakeTerms::kStatus);
        keywords.FieldByName("TermName").SetAsString("Status");
        keywords.FieldByName("Text").SetAsString(text);
        keywords.Post();
        note.Save(m_session);
        // The ID is found by loading the list again and taking the highest, which rests on a new
        // note getting a larger ID than those before it. With IDs 3, 7 and 5 the result is 7; an
        // empty list would give 0.
        const std::unique_ptr<TCaseBookMemo> notes = TCaseBookMemo::LoadNotes(m_session, kPatient, m_journalType);
        int newest = 0;
        for (notes->Rows().First(); !notes->Rows().Eof(); notes->Rows().Next())
            newest = std::max(newest, notes->DataRowID());
        return newest;
    }

    // The module's frame for the command, as the container creates it.
    template <typename Frame>
    Frame* OpenFrame(TModuleCommand kind, TViewState viewState = TViewState::vsNone, int dataRowId = -1)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miBookMemo));
        command.SetCommand(kind);
        command.ParamCommand().SetViewState(viewState);
        command.ParamCommand().SetDataRowID(dataRowId);
        QWidget* frame = nullptr;
        m_module->CreateFrameForCommand(&m_owner, frame, command);
        auto* typed = qobject_cast<Frame*>(frame);
        // EXPECT_NE records the failure but does not stop the test, so a command that yields
        // another frame type returns null to the caller.
        EXPECT_NE(typed, nullptr);
        return typed;
    }

    static constexpr int kPatient = 4711;
    TZVFrameData m_frameData;
    FakeTerms m_terms;
    FakeFrameDataServices m_services;
    TZVParty m_party;
    NoteCasebook m_container;
    // Held by pointer so that SetUp can create it late and TearDown can destroy it before the
    // session ends.
    std::unique_ptr<TZVBookMemoData> m_module;
    QWidget m_owner;
};

} // namespace qor::test
