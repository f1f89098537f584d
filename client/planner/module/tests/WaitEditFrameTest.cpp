/*
 * Drives the waiting list entry editor against the demo server: each test opens a frame through a
 * module command, works its widgets by object name, saves, and reads the stored entry back.
 * OpenNew and OpenStored build the commands on top of OpenFrame, SaveFrame records the id for the
 * clean-up in TearDown, and Stored fetches what the server now holds. Messages on the application
 * bus are caught by StringListener, and dialogs are answered in advance through ScriptedDialogs.
 */
#include "DataSet.h"
#include "FacadeProxy.h"
#include "OpenModuleCommand.h"
#include "PlannerModuleFixture.h"
#include "Planner_ResourcesAndFunctions.h"
#include "Planner_WaitEdit.h"
#include "ScriptedDialogs.h"
#include "TmWaitListFacade.h"
#include "DataRowLinks.h"
#include "ZVApplicationEvents.h"
#include "ZVAttatchmentTree.h"
#include "ZVFrameData.h"
#include "uframeAttatchment.h"
#include "ZVBusClient.h"
#include "ufrmPatientCards.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Hears the strings posted on the application bus.
class StringListener final : public TZVBusClient {
public:
    // The handler writes to heard through this. As m_events is declared after heard, it is
    // destroyed first and the handler cannot outlive the list it fills.
    StringListener() { m_events.SetOnReceiveString([this](TModuleID, const QString& text) { heard << text; }); }
    TModuleID BusModuleID() const override { return TModuleID::miPlanner; }
    bool QueryPartyActive() const override { return true; }
    bool QueryCanFocus() const override { return true; }

    QStringList heard;

private:
    TZVApplicationEvents m_events{*this};
};

// The entry editor of anna's "My work" on the demo server. The suite shares one database: the
// entries a test saves are deleted again.
class WaitEditFrameTest : public test::PlannerModuleServerTest {
protected:
    // The entries go before the base class tears down, since deleting them still needs the
    // module's session.
    void TearDown() override
    {
        for (const QString& id : std::as_const(m_saved))
            DeleteWaitingEntry(m_module.Session(), id);
        test::PlannerModuleServerTest::TearDown();
    }

    // Sends the command through the module as the application would and takes ownership of the
    // frame, which is created without a parent. The result is null when the module made no frame
    // or one of another type, so callers assert on it before use; InitializeFrame runs only on a
    // frame of the expected type.
    template <typename Frame>
    std::unique_ptr<Frame> OpenFrame(TModuleCommand kind, TViewState viewState, const QList<std::pair<QString, QString>>& params)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miPlanner));
        command.SetCommand(kind);
        command.ParamCommand().SetViewState(viewState);
        for (const auto& [name, value] : params)
            command.ParamCommand().ParamList().AddParam(name, value);
        QWidget* made = nullptr;
        m_module.CreateFrameForCommand(nullptr, made, command);
        std::unique_ptr<Frame> frame(qobject_cast<Frame*>(made));
        if (frame)
            frame->InitializeFrame();
        return frame;
    }

    // Puts the EditType that selects the waiting list editor ahead of the parameters of the test.
    std::unique_ptr<TfrmPlanerWaitEdit> OpenNew(const QList<std::pair<QString, QString>>& params)
    {
        QList<std::pair<QString, QString>> all = {{"EditType", "eWaitingItem"}};
        return OpenFrame<TfrmPlanerWaitEdit>(TModuleCommand::mcNew, TViewState::vsNew, all + params);
    }

    // listId is the list the entry is opened from. It matters beyond the lookup: after a move the
    // editor announces this list as well as the new one.
    std::unique_ptr<TfrmPlanerWaitEdit> OpenStored(const QString& id, int listId)
    {
        return OpenFrame<TfrmPlanerWaitEdit>(TModuleCommand::mcEdit, TViewState::vsEdit,
                                             {{"EditType", "eWaitingItem"}, {"TmWaitingID", id}, {"WLstID", QString::number(listId)}});
    }

    // The id is read after Save, because a new entry has none until it is stored. A failed save is
    // reported with EXPECT, as ASSERT cannot be used in a function that returns a value.
    QString SaveFrame(TfrmPlanerWaitEdit& frame)
    {
        EXPECT_TRUE(frame.Save());
        m_saved << frame.EntryID();
        return frame.EntryID();
    }

    // Reads the entry afresh from the server, so the checks see stored values and not the state of
    // the frame. Only the entry's own data set is handed out, placed on its first row; tests that
    // need links or patients call GetWaitingEntry themselves.
    std::unique_ptr<DataSet> Stored(const QString& id)
    {
        PlannerTriple entry;
        GetWaitingEntry(m_module.Session(), id, -1, entry);
        entry.Items().First();
        return std::move(entry.first);
    }

    // Ids of the entries saved through SaveFrame, deleted in TearDown.
    QStringList m_saved;
};

TEST_F(WaitEditFrameTest, ANewEntryStartsWithTodaysDatesAndIsSavedForItsPatient)
{
    const int list = WaitingListId("Minor surgery");
    auto frame = OpenNew({{"PatID", QString::number(Ids().obergPatientId)}, {"WLstID", QString::number(list)}});
    ASSERT_NE(frame, nullptr);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(frame->Caption(), "New place on waitinglist");
    // The field is plain text in the short date format of the current locale, so the expected
    // value is formatted the same way.
    EXPECT_EQ(frame->findChild<QLineEdit*>("edtWaitedSince")->text(), QLocale().toString(today, QLocale::ShortFormat));
    EXPECT_EQ(frame->findChild<QDateEdit*>("dtBookFrom")->date(), today);
    EXPECT_EQ(frame->findChild<QDateEdit*>("dtBookBefore")->date(), today.addDays(30));
    EXPECT_EQ(frame->findChild<QSpinBox*>("udDuration")->value(), 20);
    EXPECT_TRUE(frame->findChild<QRadioButton*>("rbNormal")->isChecked());
    EXPECT_EQ(frame->findChild<QComboBox*>("cmbWaitList")->currentData().toInt(), list);
    EXPECT_EQ(frame->PatientCards().PatientCount(), 1);

    // Messages are delivered by the event loop. Draining it before the listener exists keeps those
    // of earlier saves out of heard.
    QCoreApplication::processEvents(); // what earlier saves posted
    StringListener bus;
    const QString id = SaveFrame(*frame);
    auto stored = Stored(id);
    EXPECT_EQ(stored->FieldByName("TmWaitListID").AsInteger(), list);
    EXPECT_EQ(stored->FieldByName("Priority").AsString(), "N");
    EXPECT_EQ(stored->FieldByName("Duration").AsInteger(), 20);
    EXPECT_EQ(stored->FieldByName("WaitedSince").AsDateTime().date(), today);
    EXPECT_TRUE(stored->FieldByName("Called").IsNull());
    // With one patient the description starts with a space and ends with the patient's name; what
    // lies between is left open.
    EXPECT_TRUE(stored->FieldByName("Description").AsString().startsWith(u' '));
    EXPECT_TRUE(stored->FieldByName("Description").AsString().endsWith(m_frameData.GetPatientPerson(Ids().obergPatientId).Name()));

    // Lets the message posted by the save arrive before heard is compared.
    QCoreApplication::processEvents();
    // For list 4 and entry 31 the expected string is "New;Waiting;WLstID4;31". Comparing the whole
    // list also proves that nothing else was sent.
    EXPECT_EQ(bus.heard, QStringList({QStringLiteral("New;Waiting;WLstID%1;%2").arg(list).arg(id)}));
}

TEST_F(WaitEditFrameTest, ValidationStopsTheSaveWithItsMessage)
{
    const int list = WaitingListId("Minor surgery");
    // Each refused case has exactly one fault, so the message can be tied to it. The date limit is
    // tested on both sides: a book-before date one day before the start (-1) is refused, the same
    // day (0) is saved.
    const struct {
        bool patient;
        bool chooseList;
        int bookBeforeDays; // from the call/book day
        QString message;    // empty: saved
    } cases[] = {
        {false, true, 5, "Patient is Missing"},
        {true, false, 5, "Waitinglist is missing"},
        {true, true, -1, "Book before has to be larger then call/reserve from."},
        {true, true, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        QList<std::pair<QString, QString>> params;
        if (c.patient)
            params << std::pair<QString, QString>("PatID", QString::number(Ids().obergPatientId));
        if (c.chooseList)
            params << std::pair<QString, QString>("WLstID", QString::number(list));
        auto frame = OpenNew(params);
        ASSERT_NE(frame, nullptr);
        auto* from = frame->findChild<QDateEdit*>("dtBookFrom");
        // Set relative to the start date in the frame, so the case does not depend on the day the
        // test runs.
        frame->findChild<QDateEdit*>("dtBookBefore")->setDate(from->date().addDays(c.bookBeforeDays));
        test::ScriptedDialogs dialogs;
        if (!c.message.isEmpty()) {
            // The answer has to be scripted before Save, which opens the message while it runs.
            dialogs.AnswerMessage(mrOk);
            EXPECT_FALSE(frame->Save());
            // ASSERT, because front() on an empty list of calls would be undefined.
            ASSERT_EQ(dialogs.Calls().size(), 1u);
            EXPECT_EQ(dialogs.Calls().front().text, c.message);
            // A refused save must not leave an id behind, or the frame would pass for a stored
            // entry.
            EXPECT_TRUE(frame->EntryID().isEmpty());
        } else {
            SaveFrame(*frame);
            EXPECT_TRUE(dialogs.Calls().empty());
        }
    }
}

TEST_F(WaitEditFrameTest, AStoredEntryOpensAsSavedAndMovesToAnotherListWhenConfirmed)
{
    const int surgery = WaitingListId("Minor surgery");
    const int physio = WaitingListId("Physiotherapy");
    auto first = OpenNew({{"PatID", QString::number(Ids().obergPatientId)}, {"WLstID", QString::number(surgery)}});
    ASSERT_NE(first, nullptr);
    // Moves three fields away from their defaults: no waiting date, duration unticked, and high
    // priority. The first two must be stored as null and not as an empty or zero value.
    first->findChild<QLineEdit*>("edtWaitedSince")->clear();
    first->findChild<QCheckBox*>("chkDuration")->click();
    first->findChild<QRadioButton*>("rbHigh")->click();
    const QString id = SaveFrame(*first);
    auto stored = Stored(id);
    EXPECT_TRUE(stored->FieldByName("WaitedSince").IsNull());
    EXPECT_TRUE(stored->FieldByName("Duration").IsNull()) << "unticked duration";
    EXPECT_EQ(stored->FieldByName("Priority").AsString(), "H");

    auto frame = OpenStored(id, surgery);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Caption(), "Edit place on waitinglist");
    EXPECT_TRUE(frame->findChild<QLineEdit*>("edtWaitedSince")->text().isEmpty());
    EXPECT_FALSE(frame->findChild<QCheckBox*>("chkDuration")->isChecked());
    EXPECT_TRUE(frame->findChild<QRadioButton*>("rbHigh")->isChecked());
    // The stored duration is null, so ticking the box has no saved value to bring back and shows
    // the default.
    frame->findChild<QCheckBox*>("chkDuration")->click();
    EXPECT_EQ(frame->findChild<QSpinBox*>("udDuration")->value(), 20) << "ticked again it starts at 20";

    auto* lists = frame->findChild<QComboBox*>("cmbWaitList");
    const int physioIndex = lists->findData(physio);
    {
        // The inner block ends this script before the next one, which answers Yes, is created.
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrNo);
        lists->setCurrentIndex(physioIndex);
        // setCurrentIndex does not emit activated, which Qt sends only for a choice by the user,
        // so the test emits it to set off the question about moving.
        emit lists->activated(physioIndex);
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls().front().text, "Do you won’t to move this waitinglist entry to another list?");
        EXPECT_EQ(lists->currentData().toInt(), surgery) << "No keeps the list";
    }
    QCoreApplication::processEvents(); // what earlier saves posted
    StringListener bus;
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    lists->setCurrentIndex(physioIndex);
    emit lists->activated(physioIndex);
    // Save is called directly here, since the first save already recorded this id for deletion.
    EXPECT_TRUE(frame->Save());
    EXPECT_EQ(Stored(id)->FieldByName("TmWaitListID").AsInteger(), physio);
    EXPECT_EQ(Stored(id)->FieldByName("Duration").AsInteger(), 20);

    QCoreApplication::processEvents();
    // With surgery as list 4 and physiotherapy as list 6, the strings end in "WLstID4;" and
    // "WLstID6;", each followed by the same entry id. Both lists need the message, as one loses
    // the entry and the other gains it.
    EXPECT_EQ(bus.heard, QStringList({QStringLiteral("Update;Waiting;WLstID%1;%2").arg(surgery).arg(id),
                                      QStringLiteral("Update;Waiting;WLstID%1;%2").arg(physio).arg(id)}))
        << "the list it was opened from, then the one it moved to";
}

TEST_F(WaitEditFrameTest, PastedLinksBringTheirTextAsTheCauseAndLockThePatients)
{
    // Gives the frame data fresh link lists; the test fills the one at index 1, which PasteLink
    // makes the new entry take over.
    m_frameData.SetLinkLists(std::make_unique<TZVDataRowLinkList>(), std::make_unique<TZVDataRowLinkList>());
    auto* clipboard = dynamic_cast<TZVDataRowLinkList*>(m_frameData.GetLinkList(1));
    ASSERT_NE(clipboard, nullptr);
    clipboard->Subject = " 1 Lund, Karin";
    clipboard->Text = "3/4/26 Book before  4/3/26";
    TZVDataRowLink& link = clipboard->AddLink();
    link.PatientID = Ids().obergPatientId;
    link.JournalTypeID = Ids().primaryCareJournalTypeId;
    // An arbitrary row number, recognised again in the stored link at the end.
    link.DataRowID = 7;
    link.ModuleID = TModuleID::miPlanner;
    auto frame = OpenNew({{"PatID", QString::number(Ids().obergPatientId)},
                          {"WLstID", QString::number(WaitingListId("Minor surgery"))},
                          {"PasteLink", "1"}});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->findChild<QPlainTextEdit*>("memCause")->toPlainText(), clipboard->Text);
    EXPECT_GT(frame->Attachments().Tree().NodeCount(), 0);
    EXPECT_FALSE(frame->PatientCards().CanAdd()) << "no patients are added while rows are linked";
    const QString id = SaveFrame(*frame);
    PlannerTriple entry;
    GetWaitingEntry(m_module.Session(), id, -1, entry);
    // The count is asserted first so that the field below is read from an existing row.
    ASSERT_EQ(entry.links->RecordCount(), 1);
    entry.links->First();
    EXPECT_EQ(entry.links->FieldByName("DataRowID").AsInteger(), 7);
}

TEST_F(WaitEditFrameTest, TwoPatientsAreDescribedAsMultiple)
{
    auto frame = OpenNew({{"PatID", QString::number(Ids().obergPatientId)}, {"WLstID", QString::number(WaitingListId("Minor surgery"))}});
    ASSERT_NE(frame, nullptr);
    int other = 0;
    // Takes a second patient from the list's own report: the loop stops at the first patient other
    // than the test patient. It relies on the demo data having one, otherwise other stays 0.
    auto report = FacadeProxy::Call(m_module.Session(), TmWaitListFacade::GetListReport, WaitingListId("Minor surgery"));
    for (report->First(); !report->Eof() && other == 0; report->Next())
        if (report->FieldByName("PatientID").AsInteger() != Ids().obergPatientId)
            other = report->FieldByName("PatientID").AsInteger();
    ASSERT_GE(frame->PatientCards().AddPatient(other, QString()), 0);
    const QString id = SaveFrame(*frame);
    // With more than one patient no name is used, but the leading space of the single patient
    // description remains.
    EXPECT_EQ(Stored(id)->FieldByName("Description").AsString(), " Multiple patients");
    PlannerTriple entry;
    GetWaitingEntry(m_module.Session(), id, -1, entry);
    EXPECT_EQ(entry.patients->RecordCount(), 2);
}

} // namespace
} // namespace qor
