/*
 * Opens the waiting list entry editor through the planner module's command path, works its widgets
 * by object name, saves, and reads the stored rows back to compare. OpenNew and OpenStored put the
 * command parameters together and pass them to OpenFrame, which has the module create the frame
 * and then initializes it. SaveFrame notes the id of what it saved in m_saved for TearDown to
 * delete. StringListener collects what a save posts on the application bus. Those posts arrive
 * through the event loop, so a test processes events once before it starts to listen, to get rid
 * of older posts, and again before it compares.
 */
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "ManualClock.h"
#include "OpenModuleCommand.h"
#include "PlannerModuleFixture.h"
#include "Planner_ResourcesAndFunctions.h"
#include "Planner_WaitEdit.h"
#include "ScopedDefaultLocale.h"
#include "ScriptedDialogs.h"
#include "TmWaitListFacade.h"
#include "DataRowLinks.h"
#include "FrameSetFacade.h"
#include "PlannerPatientOverView.h"
#include "SettingsPaths.h"
#include "ZVCustomSettings.h"
#include "frmVersionInfo.h"
#include "ZVApplicationEvents.h"
#include "ZVAttatchmentTree.h"
#include "ZVFrameData.h"
#include "uframeAttatchment.h"
#include "ZVBusClient.h"
#include "ufrmPatientCards.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Hears the strings posted on the application bus.
class StringListener final : public TZVBusClient {
public:
    // Listens from construction on and keeps the texts in the order they arrive, whichever module
    // sent them.
    StringListener()
    {
        m_events.SetOnReceiveString([this](TModuleID, const QString& text) { heard << text; });
    }
    TModuleID BusModuleID() const override { return TModuleID::miPlanner; }
    bool QueryPartyActive() const override { return true; }
    bool QueryCanFocus() const override { return true; }

    QStringList heard;

private:
    // Declared after heard, so it is destroyed first and its callback cannot write to a list that
    // is already gone.
    TZVApplicationEvents m_events{*this};
};

// The entry editor of anna's "My work" on the demo server. The suite shares one database: the
// entries a test saves are deleted again.
class WaitEditFrameTest : public test::PlannerModuleServerTest {
protected:
    void TearDown() override
    {
        // The deletes go through the module's session, so they run before the base fixture's
        // teardown.
        for (const QString& id : std::as_const(m_saved))
            DeleteWaitingEntry(m_module.Session(), id);
        test::PlannerModuleServerTest::TearDown();
    }

    // Sends the parameters through the module as a real open command and returns the initialized
    // frame. The result is null when the module makes no frame or one of another type, which is
    // why the tests assert on it before use.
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

    // The edit type comes first and the caller's parameters follow. A test leaves a parameter out
    // to open the editor without that value.
    std::unique_ptr<TfrmPlanerWaitEdit> OpenNew(const QList<std::pair<QString, QString>>& params)
    {
        QList<std::pair<QString, QString>> all = {{"EditType", "eWaitingItem"}};
        return OpenFrame<TfrmPlanerWaitEdit>(TModuleCommand::mcNew, TViewState::vsNew, all + params);
    }

    // The list id is the list the entry is opened from; a later save names that list on the bus
    // even if the entry has moved.
    std::unique_ptr<TfrmPlanerWaitEdit> OpenStored(const QString& id, int listId)
    {
        return OpenFrame<TfrmPlanerWaitEdit>(
            TModuleCommand::mcEdit, TViewState::vsEdit,
            {{"EditType", "eWaitingItem"}, {"TmWaitingID", id}, {"WLstID", QString::number(listId)}});
    }

    // The id is read after the save because a new entry has none until it is stored. A second save
    // of the same entry can call Save directly, as its id is already noted.
    QString SaveFrame(TfrmPlanerWaitEdit& frame)
    {
        EXPECT_TRUE(frame.Save());
        m_saved << frame.EntryID();
        return frame.EntryID();
    }

    // Fetches the entry from the server anew, so a test compares what was stored and not what the
    // editor shows. The row set is moved out of the triple to the caller and already stands on its
    // first row.
    std::unique_ptr<DataSet> Stored(const QString& id)
    {
        PlannerTriple entry;
        GetWaitingEntry(m_module.Session(), id, -1, entry);
        entry.Items().First();
        return std::move(entry.first);
    }

    // A link of Oberg's on the link clipboard, with the text a copying frame gives it.
    TZVDataRowLinkList& ClipboardWithOneLink()
    {
        // The new lists replace whatever links were there and are handed over to m_frameData, so
        // the returned reference is good only as long as it keeps them.
        m_frameData.SetLinkLists(std::make_unique<TZVDataRowLinkList>(), std::make_unique<TZVDataRowLinkList>());
        auto* clipboard = dynamic_cast<TZVDataRowLinkList*>(m_frameData.GetLinkList(1));
        clipboard->Subject = " 1 Lund, Karin";
        clipboard->Text = "3/4/26 Book before  4/3/26";
        TZVDataRowLink& link = clipboard->AddLink();
        link.PatientID = Ids().obergPatientId;
        link.JournalTypeID = Ids().primaryCareJournalTypeId;
        // The test of pasted links looks for this number in the stored link row.
        link.DataRowID = 7;
        link.ModuleID = TModuleID::miPlanner;
        return *clipboard;
    }

    // Another patient of the demo lists than Oberg.
    int OtherPatient()
    {
        // Walks the list's report to the first row of a different patient; 0 means that there is
        // none.
        auto report = FacadeProxy::Call(m_module.Session(), TmWaitListFacade::GetListReport, WaitingListId("Minor surgery"));
        for (report->First(); !report->Eof(); report->Next())
            if (report->FieldByName("PatientID").AsInteger() != Ids().obergPatientId)
                return report->FieldByName("PatientID").AsInteger();
        return 0;
    }

    // Only the parameters are turned into text, without a module or a command kind, which is the
    // form TakeSameCommand is given.
    QString CommandFor(const QList<std::pair<QString, QString>>& params)
    {
        TZVOpenModuleCommand command;
        for (const auto& [name, value] : params)
            command.ParamCommand().ParamList().AddParam(name, value);
        return command.ParamCommand().ToString();
    }

    QStringList m_saved;
};

TEST_F(WaitEditFrameTest, ANewEntryStartsWithTodaysDatesAndIsSavedForItsPatient)
{
    const int list = WaitingListId("Minor surgery");
    auto frame = OpenNew({{"PatID", QString::number(Ids().obergPatientId)}, {"WLstID", QString::number(list)}});
    ASSERT_NE(frame, nullptr);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(frame->Caption(), "New place on waitinglist");
    EXPECT_EQ(frame->findChild<QLineEdit*>("edtWaitedSince")->text(), QLocale().toString(today, QLocale::ShortFormat));
    EXPECT_EQ(frame->findChild<QDateEdit*>("dtBookFrom")->date(), today);
    EXPECT_EQ(frame->findChild<QDateEdit*>("dtBookBefore")->date(), today.addDays(30));
    EXPECT_EQ(frame->findChild<QSpinBox*>("udDuration")->value(), 20);
    EXPECT_TRUE(frame->findChild<QRadioButton*>("rbNormal")->isChecked());
    EXPECT_EQ(frame->findChild<QComboBox*>("cmbWaitList")->currentData().toInt(), list);
    EXPECT_EQ(frame->PatientCards().PatientCount(), 1);

    QCoreApplication::processEvents(); // what earlier saves posted
    StringListener bus;
    const QString id = SaveFrame(*frame);
    auto stored = Stored(id);
    EXPECT_EQ(stored->FieldByName("TmWaitListID").AsInteger(), list);
    EXPECT_EQ(stored->FieldByName("Priority").AsString(), "N");
    EXPECT_EQ(stored->FieldByName("Duration").AsInteger(), 20);
    EXPECT_EQ(stored->FieldByName("WaitedSince").AsDateTime().date(), today);
    EXPECT_TRUE(stored->FieldByName("Called").IsNull());
    // Only the two ends of the description are compared: a leading space and the patient's name at
    // the end.
    EXPECT_TRUE(stored->FieldByName("Description").AsString().startsWith(u' '));
    EXPECT_TRUE(
        stored->FieldByName("Description").AsString().endsWith(m_frameData.GetPatientPerson(Ids().obergPatientId).Name()));

    QCoreApplication::processEvents();
    // Exactly one post is expected. For list 3 and an entry id X it reads "New;Waiting;WLstID3;X".
    EXPECT_EQ(bus.heard, QStringList({QStringLiteral("New;Waiting;WLstID%1;%2").arg(list).arg(id)}));
}

// The dates a new entry starts with and the day a tick on "Called" gives are the program clock's.
TEST_F(WaitEditFrameTest, TheDaysOfANewEntryAreTheProgramClocks)
{
    // A day before the session's own (the session's ticket would expire ahead).
    const QDate day = QDate::currentDate().addDays(-3);
    // The clock stands three days behind the system date, so a field that took the system's day
    // would differ. With 10 March on the system, the book-from day is 7 March and the book-before
    // day 6 April.
    test::ManualClock clock(QDateTime(day, QTime(10, 0)));
    auto frame = OpenNew({{"PatID", QString::number(Ids().obergPatientId)}});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->findChild<QLineEdit*>("edtWaitedSince")->text(), DateToShortStr(false, day.startOfDay()));
    EXPECT_EQ(frame->findChild<QDateEdit*>("dtBookFrom")->date(), day);
    EXPECT_EQ(frame->findChild<QDateEdit*>("dtBookBefore")->date(), day.addDays(30));
    // The box starts unticked, so one click ticks it and fills in the date.
    frame->findChild<QCheckBox*>("chkCalled")->click();
    EXPECT_EQ(frame->findChild<QDateEdit*>("dtCalled")->date(), day);
}

TEST_F(WaitEditFrameTest, AWaitedSinceDateTypedInTheLocalesFieldOrderIsStored)
{
    const int list = WaitingListId("Minor surgery");
    // The same day is written day first, month first or year first, with and without separators.
    // Where the year has two digits, 24 has to be stored as 2024 and not as 1924.
    const struct {
        const char* locale;
        const char* typed; // 2024-04-15
    } cases[] = {
        {"C", "15042024"},   {"C", "15 Apr 2024"},  {"en_US", "4/15/24"},
        {"sv_SE", "240415"}, {"da_DK", "15-04-24"}, {"lv_LV", "15.04.24"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.typed);
        // Set before the frame opens and, being declared first, still in force when the frame is
        // destroyed at the end of the round.
        const test::ScopedDefaultLocale locale(c.locale);
        auto frame = OpenNew({{"PatID", QString::number(Ids().obergPatientId)}, {"WLstID", QString::number(list)}});
        ASSERT_NE(frame, nullptr);
        auto* waitedSince = frame->findChild<QLineEdit*>("edtWaitedSince");
        waitedSince->setText(QString::fromLatin1(c.typed));
        // Text set from code does not emit editingFinished, which the user would cause by leaving
        // the field or pressing Enter.
        emit waitedSince->editingFinished();
        // Accepted text stays as it was typed and is not rewritten in the locale's format.
        EXPECT_EQ(waitedSince->text(), QString::fromLatin1(c.typed));
        const QString id = SaveFrame(*frame);
        EXPECT_EQ(Stored(id)->FieldByName("WaitedSince").AsDateTime().date(), QDate(2024, 4, 15));
    }
}

TEST_F(WaitEditFrameTest, AWaitedSinceTextThatIsNoDateGivesWayToTheLastDate)
{
    const test::ScopedDefaultLocale locale("C");
    const int list = WaitingListId("Minor surgery");
    // Both texts are formatted after the locale is switched, so they match what the editor shows
    // under it.
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    const QString typedDay = QLocale().toString(QDate(2024, 4, 15), QLocale::ShortFormat);
    // An emptied field counts as accepted too, so nonsense typed after it falls back to empty and
    // not to today.
    const struct {
        const char* before; // typed and accepted first; nullptr: the new entry's today
        QString shownAfterNonsense;
    } cases[] = {
        {nullptr, today},
        {"15042024", typedDay},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before ? c.before : "today");
        auto frame = OpenNew({{"PatID", QString::number(Ids().obergPatientId)}, {"WLstID", QString::number(list)}});
        ASSERT_NE(frame, nullptr);
        auto* waitedSince = frame->findChild<QLineEdit*>("edtWaitedSince");
        if (c.before) {
            waitedSince->setText(QString::fromLatin1(c.before));
            emit waitedSince->editingFinished();
        }
        waitedSince->setText(QStringLiteral("no date"));
        emit waitedSince->editingFinished();
        // The last date comes back in the locale's short format: after the digits 15042024 the
        // field shows 15 April 2024 as the locale writes it.
        EXPECT_EQ(waitedSince->text(), c.shownAfterNonsense);
    }
}

TEST_F(WaitEditFrameTest, ValidationStopsTheSaveWithItsMessage)
{
    const int list = WaitingListId("Minor surgery");
    const struct {
        bool patient;
        bool chooseList;
        int bookBeforeDays;  // from the call/book day
        QString message;     // empty: saved
        const char* focused; // the control the message sends the user to, if any
    } cases[] = {
        {false, true, 5, "Patient is Missing", "btnAddPatient"},
        {true, false, 5, "Waitinglist is missing", "cmbWaitList"},
        {true, true, -1, "Book before has to be larger then call/reserve from.", nullptr},
        {true, true, 0, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        QList<std::pair<QString, QString>> params;
        if (c.patient)
            params << std::pair<QString, QString>("PatID", QString::number(Ids().obergPatientId));
        // Leaving the parameter out is what makes the list missing; the patient is left out in the
        // same way above.
        if (c.chooseList)
            params << std::pair<QString, QString>("WLstID", QString::number(list));
        auto frame = OpenNew(params);
        ASSERT_NE(frame, nullptr);
        auto* from = frame->findChild<QDateEdit*>("dtBookFrom");
        // With -1 the book-before day is one day earlier than the from day and is refused. With 0
        // the two are equal, which is the earliest day that is saved.
        frame->findChild<QDateEdit*>("dtBookBefore")->setDate(from->date().addDays(c.bookBeforeDays));
        frame->show();
        // The focus check below needs an active window, since otherwise no widget of the frame has
        // the application's focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        // The focus starts on a control that no case expects, so finding it elsewhere shows that
        // the message moved it.
        from->setFocus();
        test::ScriptedDialogs dialogs;
        if (!c.message.isEmpty()) {
            dialogs.AnswerMessage(mrOk);
            EXPECT_FALSE(frame->Save());
            ASSERT_EQ(dialogs.Calls().size(), 1u);
            EXPECT_EQ(dialogs.Calls().front().text, c.message);
            // A refused save stores nothing, so the entry is still without an id and there is
            // nothing to note for deletion.
            EXPECT_TRUE(frame->EntryID().isEmpty());
            if (c.focused) {
                EXPECT_EQ(QApplication::focusWidget(), frame->findChild<QWidget*>(c.focused));
            }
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
    // An emptied date has to be stored as null, not as the day the editor started with.
    first->findChild<QLineEdit*>("edtWaitedSince")->clear();
    // A new entry starts with the duration ticked, so this click takes the tick away.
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
    frame->findChild<QCheckBox*>("chkDuration")->click();
    EXPECT_EQ(frame->findChild<QSpinBox*>("udDuration")->value(), 20) << "ticked again it starts at 20";

    auto* lists = frame->findChild<QComboBox*>("cmbWaitList");
    const int physioIndex = lists->findData(physio);
    {
        // The inner block ends this script of dialogs before the next one begins, so the No and
        // the Yes are answered and counted apart.
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrNo);
        lists->setCurrentIndex(physioIndex);
        // A change of index from code does not emit activated; only a user's choice does, so it is
        // emitted by hand to bring up the question.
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
    // The entry keeps the id noted at its first save, so SaveFrame is not needed to have it
    // deleted.
    EXPECT_TRUE(frame->Save());
    EXPECT_EQ(Stored(id)->FieldByName("TmWaitListID").AsInteger(), physio);
    // The tick set again above brought the duration back to 20, and that is now stored in place of
    // the null.
    EXPECT_EQ(Stored(id)->FieldByName("Duration").AsInteger(), 20);

    QCoreApplication::processEvents();
    // A move posts two updates for the same entry. Going from list 1 to list 2 gives "WLstID1" and
    // then "WLstID2", each followed by the entry's id.
    EXPECT_EQ(bus.heard, QStringList({QStringLiteral("Update;Waiting;WLstID%1;%2").arg(surgery).arg(id),
                                      QStringLiteral("Update;Waiting;WLstID%1;%2").arg(physio).arg(id)}))
        << "the list it was opened from, then the one it moved to";
}

TEST_F(WaitEditFrameTest, PastedLinksBringTheirTextAsTheCauseAndLockThePatients)
{
    // The links must be on the clipboard before the frame opens, because the PasteLink parameter
    // has them pasted while it opens.
    const TZVDataRowLinkList* clipboard = &ClipboardWithOneLink();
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
    // The links are read back from the server, so this shows that the pasted row was stored with
    // the entry and not merely shown in the tree.
    ASSERT_EQ(entry.links->RecordCount(), 1);
    entry.links->First();
    EXPECT_EQ(entry.links->FieldByName("DataRowID").AsInteger(), 7);
}

TEST_F(WaitEditFrameTest, TwoPatientsAreDescribedAsMultiple)
{
    auto frame = OpenNew(
        {{"PatID", QString::number(Ids().obergPatientId)}, {"WLstID", QString::number(WaitingListId("Minor surgery"))}});
    ASSERT_NE(frame, nullptr);
    const int other = OtherPatient();
    // A negative result would mean that the patient was not added.
    ASSERT_GE(frame->PatientCards().AddPatient(other, QString()), 0);
    const QString id = SaveFrame(*frame);
    // With more than one patient the text takes the place of the name, and the leading space
    // stays.
    EXPECT_EQ(Stored(id)->FieldByName("Description").AsString(), " Multiple patients");
    PlannerTriple entry;
    GetWaitingEntry(m_module.Session(), id, -1, entry);
    EXPECT_EQ(entry.patients->RecordCount(), 2);
}

TEST_F(WaitEditFrameTest, TheRightPanelShowsTheSelectedPatientsAppointmentsAndEntries)
{
    const int list = WaitingListId("Minor surgery");
    auto first = OpenNew({{"PatID", QString::number(Ids().obergPatientId)}, {"WLstID", QString::number(list)}});
    ASSERT_NE(first, nullptr);
    // Saved before the second editor opens, so that its overview has an entry to find among the
    // patient's waiting places.
    const QString id = SaveFrame(*first);

    auto frame = OpenNew({{"PatID", QString::number(Ids().obergPatientId)}, {"WLstID", QString::number(list)}});
    ASSERT_NE(frame, nullptr);
    auto* name = frame->findChild<QLabel*>("lblPatientName");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->text().contains(m_frameData.GetPatientPerson(Ids().obergPatientId).Name())) << name->text().toStdString();
    EXPECT_TRUE(name->font().bold());
    TPlannerPatientOverViewFrame& overview = frame->PatientOverview();
    EXPECT_EQ(overview.PatientID(), Ids().obergPatientId);
    EXPECT_TRUE(overview.FindRowByID(id)) << "the entry saved before stands among the patient's waiting places";

    // The only patient is removed, so no one is selected: the name goes blank, the overview's
    // patient becomes -1 and the rows disappear.
    frame->PatientCards().btnRemoveClick();
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_EQ(overview.PatientID(), -1);
    EXPECT_FALSE(overview.FindRowByID(id));
}

TEST_F(WaitEditFrameTest, TheVersionLineShowsAStoredEntrysVersionAndANewEntryHasNone)
{
    const int list = WaitingListId("Minor surgery");
    auto created = OpenNew({{"PatID", QString::number(Ids().obergPatientId)}, {"WLstID", QString::number(list)}});
    ASSERT_NE(created, nullptr);
    // Nothing is stored yet, so there is no version to show.
    EXPECT_TRUE(created->findChild<TfrmVersionInfo*>("frmVersionInfo")->isHidden());
    const QString id = SaveFrame(*created);
    auto again = OpenStored(id, list);
    ASSERT_NE(again, nullptr);
    // A changed priority gives the second save something to store, which takes the version past 1.
    again->findChild<QRadioButton*>("rbLow")->click();
    EXPECT_TRUE(again->Save());

    auto frame = OpenStored(id, list);
    ASSERT_NE(frame, nullptr);
    auto* version = frame->findChild<TfrmVersionInfo*>("frmVersionInfo");
    EXPECT_FALSE(version->isHidden());
    EXPECT_EQ(version->Version(), Stored(id)->FieldByName("TmWItemVersion").AsInteger());
    EXPECT_GT(version->Version(), 1) << "saved twice";
    EXPECT_TRUE(version->CanEdit());
    EXPECT_TRUE(frame->findChild<QToolButton*>("btnSave")->isEnabled());
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // Any focus the shown frame has already given out is taken away, so that only the click can
    // bring it back.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    QTest::mouseClick(version, Qt::LeftButton);
    EXPECT_TRUE(frame->isAncestorOf(QApplication::focusWidget())) << "a click on the version line focuses the frame";

    // Deleted before it is opened again. The frame still opens for the missing entry, but with its
    // save button disabled.
    DeleteWaitingEntry(m_module.Session(), id);
    auto deleted = OpenStored(id, list);
    ASSERT_NE(deleted, nullptr);
    EXPECT_FALSE(deleted->findChild<QToolButton*>("btnSave")->isEnabled()) << "a deleted entry is not saved again";
    // Even a change of priority does not mark the frame as modified once its entry is gone.
    deleted->findChild<QRadioButton*>("rbHigh")->click();
    EXPECT_FALSE(deleted->IsModified());
}

TEST_F(WaitEditFrameTest, TheMemosRunTheUsersAutoCorrections)
{
    std::unique_ptr<DataSet> corrections = FacadeProxy::Call(m_module.Session(), FrameSetFacade::GetAutoCorrections);
    corrections->Append();
    // The correction is stored under the logged-in user's id, as each user has their own.
    corrections->FieldByName("UserID").SetAsInteger(Login("anna").UserID);
    corrections->FieldByName("KeySequence").SetAsString("bt");
    corrections->FieldByName("Substitute").SetAsString("blodtryck");
    corrections->Post();
    // Stored before the editor opens, so that its memos can find it. One row was added, and the
    // call has to report 1.
    ASSERT_EQ(FacadeProxy::Call(m_module.Session(), FrameSetFacade::SaveAutoCorrections, *corrections), 1);
    auto frame = OpenNew({{"PatID", QString::number(Ids().obergPatientId)}});
    ASSERT_NE(frame, nullptr);
    for (const char* name : {"memCause", "memToDo"}) {
        auto* memo = frame->findChild<QPlainTextEdit*>(name);
        QTest::keyClicks(memo, "hogt bt");
        // The space ends the word and sets off the replacement: "hogt bt" becomes "hogt
        // blodtryck", and the space typed stays behind it.
        QTest::keyClick(memo, Qt::Key_Space);
        EXPECT_EQ(memo->toPlainText(), "hogt blodtryck ") << name;
    }
}

TEST_F(WaitEditFrameTest, TheMinimizedPreviewIsKeptUnderTheFramesPrefix)
{
    const QString path = LocalModuleSettingsPath(TModuleID::miPlanner) + "\\WaEd";
    // Both states are tried, so one of the two rounds has to change the stored value whatever it
    // was before.
    for (const bool open : {false, true}) {
        auto frame = OpenNew({});
        ASSERT_NE(frame, nullptr);
        frame->PatientOverview().SetPreviewOpen(open);
        frame->SaveSettings();
        // The value tells whether the preview is minimized, not whether it is open: "-1" for
        // minimized and "0" for open.
        EXPECT_EQ(TZVCustomSettings(m_frameData.Settings()).ReadString(path + "\\PreView", QString()), open ? "0" : "-1");
        auto reopened = OpenNew({});
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->PatientOverview().IsPreviewOpen(), open);
    }
}

TEST_F(WaitEditFrameTest, AnOpenEditorTakesAPatientsCommandWhileNoRowsAreLinked)
{
    const QString oberg = QString::number(Ids().obergPatientId);
    const QString other = QString::number(OtherPatient());
    auto frame = OpenNew({{"WLstID", QString::number(WaitingListId("Minor surgery"))}});
    ASSERT_NE(frame, nullptr);
    // A command for another edit type is refused even though it names a patient.
    EXPECT_FALSE(frame->TakeSameCommand(CommandFor({{"EditType", "ePlannerItem"}, {"PatID", oberg}})));
    // Without a patient the command is still taken, and there is nothing to add.
    EXPECT_TRUE(frame->TakeSameCommand(CommandFor({{"EditType", "eWaitingItem"}})));
    EXPECT_TRUE(frame->TakeSameCommand(CommandFor({{"EditType", "eWaitingItem"}, {"PatID", oberg}})));
    // The frame was opened without a patient, so the one counted here came with the command.
    EXPECT_EQ(frame->PatientCards().PatientCount(), 1);
    EXPECT_EQ(frame->PatientOverview().PatientID(), Ids().obergPatientId);
    EXPECT_TRUE(frame->IsModified());

    const TZVDataRowLinkList& clipboard = ClipboardWithOneLink();
    frame->PasteLinks();
    ASSERT_GT(frame->Attachments().Tree().NodeCount(), 0);
    // The same command was taken above; it is the linked row that makes the editor refuse it now.
    EXPECT_FALSE(frame->TakeSameCommand(CommandFor({{"EditType", "eWaitingItem"}})));
    EXPECT_FALSE(frame->TakeSameCommand(CommandFor({{"EditType", "eWaitingItem"}, {"PatID", other}, {"PasteLink", "1"}})));
    EXPECT_EQ(frame->PatientCards().PatientCount(), 1) << "no patient joins while rows are linked";
    // Emptied so that the text found afterwards can only have come from the paste in the next
    // command.
    frame->findChild<QPlainTextEdit*>("memCause")->clear();
    // The same patient with PasteLink is taken although a row is already linked; the refused
    // command before it differed only in the patient.
    EXPECT_TRUE(frame->TakeSameCommand(CommandFor({{"EditType", "eWaitingItem"}, {"PatID", oberg}, {"PasteLink", "1"}})));
    EXPECT_EQ(frame->findChild<QPlainTextEdit*>("memCause")->toPlainText(), clipboard.Text);
}

} // namespace
} // namespace qor
