/*
 * Drives the planner's waiting-list frame through a server session and checks what its tree,
 * filters, preview, actions, drag data and saved settings hold after each step. The frame is built
 * as the module builds it, from an overview command, and reads its list only in the separate
 * initializing step. Entries a test needs are stored through the facade, behind the frame's back,
 * and the tests find them again by the id the server gave. Opened commands land as text in the
 * fixture's executed list and printouts in a callback, so both can be read back.
 */
#include "DataSet.h"
#include "FacadeErrors.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "ManualClock.h"
#include "ScopedDefaultLocale.h"
#include "PlannerModuleFixture.h"
#include "PreViewSlide.h"
#include "PreviewRestyleProbe.h"
#include "ZVBusClient.h"
#include "OpenModuleCommand.h"
#include "Planner_Data.h"
#include "PlannerActions.h"
#include "PlannerPrintouts.h"
#include "Planner_ResourcesAndFunctions.h"
#include "Planner_WaitingList.h"
#include "RegItem.h"
#include "ScriptedDialogs.h"
#include "TmWaitListFacade.h"
#include "ZVCustomSettings.h"
#include "ZVParty.h"
#include "ZVSortList.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include "ZVCustomcxTreeList.h"
#include "ZVDragObject.h"

#include <QMimeData>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Anna's waiting lists of the demo unit in "My work": "Minor surgery" has a called, overdue
// entry of high priority, a current one and a future one; "Physiotherapy" two current ones.
class WaitingListFrameTest : public test::PlannerModuleServerTest {
protected:
    // Without listParam the command names no list and the frame picks its default. The result is
    // null when the module made no frame of this class, so callers assert it before use.
    std::unique_ptr<TfrmplannerWaitingList> Open(const QString& listParam = {})
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miPlanner));
        command.SetCommand(TModuleCommand::mcOverView);
        command.ParamCommand().ParamList().AddParam(QStringLiteral("OverViewType"), QStringLiteral("WaitingList"));
        if (!listParam.isEmpty())
            command.ParamCommand().ParamList().AddParam(QStringLiteral("WLstID"), listParam);
        // The module hands the new frame back through this pointer; the unique_ptr then owns it,
        // and the frame ends with the test.
        QWidget* made = nullptr;
        m_module.CreateFrameForCommand(nullptr, made, command);
        std::unique_ptr<TfrmplannerWaitingList> frame(qobject_cast<TfrmplannerWaitingList*>(made));
        // Creating the frame does not read the list yet; this call does. A list the server refuses
        // therefore throws here and not in CreateFrameForCommand.
        if (frame)
            frame->InitializeFrame();
        return frame;
    }

    // The group row "Current" (0) or "Future" (1).
    static TZVTreeListRow& Group(TfrmplannerWaitingList& frame, int index)
    {
        // Rows are numbered through the whole tree, a group's entries directly after the group
        // itself. With one entry under "Current" at index 0, "Future" is found at 0 + 1 + 1 = 2.
        // The step counts direct children only, so it relies on entries having no child rows.
        TZVTreeListRow* group = frame.List()->GetRow(0);
        for (int skipped = 0; skipped < index; ++skipped)
            group = frame.List()->GetRow(group->GetAbsoluteIndex() + group->GetChildCount() + 1);
        return *group;
    }

    static TZVTreeListRow* Child(TZVTreeListRow& group, int index) { return group.GetChild(index); }

    // A new entry of Oberg on the list, to be called or booked from the day given from today.
    // The suite shares one demo database: a test that adds entries removes them again.
    QString AddEntry(int listId, int bookFromDays)
    {
        const FacadeSession session = m_module.Session();
        // The three sets are saved together. The links go back as they came; the entry and the
        // patient each get one row, posted before the save.
        auto [entry, patients, links] = FacadeProxy::Call(session, TmWaitListFacade::NewWaitingEntry);
        entry->Append();
        entry->FieldByName("TmWaitListID").SetAsInteger(listId);
        entry->FieldByName("Description").SetAsString(" 1 Added, Patient");
        entry->FieldByName("Priority").SetAsString("N");
        // Whole days relative to today: zero or less puts the entry under "Current", a positive
        // number under "Future". With 3 it can be booked from day 3 and before day 33.
        entry->FieldByName("BookFrom").SetAsDateTime(QDate::currentDate().addDays(bookFromDays).startOfDay());
        entry->FieldByName("BookBefore").SetAsDateTime(QDate::currentDate().addDays(bookFromDays + 30).startOfDay());
        entry->Post();
        patients->Append();
        patients->FieldByName("PatientID").SetAsInteger(Ids().obergPatientId);
        patients->Post();
        // The returned id is the key to the entry: tests find its row by it and need it to delete
        // the entry.
        return FacadeProxy::Call(session, TmWaitListFacade::SaveWaitingEntry, *entry, *patients, *links);
    }

    // Asks the server and not the frame, so a test can tell an entry that is really gone from one
    // that is merely not shown.
    int ItemCount(int listId) { return FacadeProxy::Call(m_module.Session(), TmWaitListFacade::GetItems, listId)->RecordCount(); }

    // Focuses the row of the group's entry.
    static void Focus(TfrmplannerWaitingList& frame, TZVTreeListRow& row)
    {
        // The selection takes the index in the whole tree, so a group row can be focused in the
        // same way; the frame then has no selected entry.
        frame.List()->SetSelectedIndex(row.GetAbsoluteIndex());
    }
};

TEST_F(WaitingListFrameTest, TheDefaultListShowsItsEntriesUnderCurrentAndFuture)
{
    auto frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Caption(), "Waiting list, Minor surgery");
    EXPECT_EQ(frame->ShownListID(), WaitingListId("Minor surgery"));
    TZVTreeListRow& current = Group(*frame, 0);
    TZVTreeListRow& future = Group(*frame, 1);
    EXPECT_EQ(current.GetCell(0)->GetText(), "Current - ready to be called/booked");
    EXPECT_EQ(future.GetCell(0)->GetText(), "Future");
    EXPECT_EQ(current.GetChildCount(), 1) << "the called entry is hidden";
    EXPECT_EQ(future.GetChildCount(), 1);

    TZVTreeListRow& wart = *Child(current, 0);
    EXPECT_EQ(wart.GetCell(TfrmplannerWaitingList::colCategory)->GetText(), "Wart treatment");
    EXPECT_EQ(wart.GetCell(TfrmplannerWaitingList::colWaited)->GetText(), "21");
    EXPECT_EQ(wart.GetCell(TfrmplannerWaitingList::colLeft)->GetText(), "25");
    EXPECT_LT(wart.GetCell(TfrmplannerWaitingList::colPriority)->GetImageIndex(), 0) << "normal has no image";
    EXPECT_EQ(Child(future, 0)->GetCell(TfrmplannerWaitingList::colPriority)->GetImageIndex(), 3) << "low";

    // click() also emits clicked(), as a user's click does, while setChecked() would not. The
    // frame reloads in answer, so the group is fetched again below instead of using the earlier
    // reference.
    frame->findChild<QCheckBox*>("chCalled")->click();
    TZVTreeListRow& reloaded = Group(*frame, 0);
    ASSERT_EQ(reloaded.GetChildCount(), 2);
    const TZVTreeListRow* called = nullptr;
    // No order of the two entries is assumed: the called one is recognized by the X in its own
    // column.
    for (int i = 0; i < 2; ++i)
        if (Child(reloaded, i)->GetCell(TfrmplannerWaitingList::colCalled)->GetText() == "X")
            called = Child(reloaded, i);
    ASSERT_NE(called, nullptr);
    EXPECT_EQ(called->GetCell(TfrmplannerWaitingList::colLeft)->GetText(), "-2");
    EXPECT_EQ(called->GetCell(TfrmplannerWaitingList::colLeft)->GetFontColor(), QColor(Qt::red));
    EXPECT_EQ(called->GetCell(TfrmplannerWaitingList::colPriority)->GetImageIndex(), 2) << "high";
}

// The preview starts minimized; opened, it shows the focused entry and follows style changes.
TEST_F(WaitingListFrameTest, AStyleChangeOnTheBusFormatsThePreviewAgain)
{
    auto frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->PreViewSlide()->IsMiniMized()) << "the preview starts minimized";
    // The entry is focused while the preview is still closed, so opening it must bring up the
    // entry already chosen and not wait for the next change of focus.
    Focus(*frame, *Child(Group(*frame, 0), 0));
    frame->PreViewSlide()->Button()->SetMiniMized(false);
    auto* preview = frame->findChild<TfrmPreViewRich*>();
    ASSERT_NE(preview, nullptr);
    // The list's name in the text proves that the preview is filled before its formatting is
    // probed.
    ASSERT_TRUE(preview->RichView()->toPlainText().contains(QStringLiteral("Minor surgery"))) << "the focused entry is shown";
    // Calls the handler through the bus client base, so the test needs no real message on the bus.
    EXPECT_TRUE(
        test::PreviewIsRestyledBy(*preview, [&] { static_cast<TZVBusClient&>(*frame).DoStyleChanged(TModuleID::miPlanner); }));
    // The counter-check: the same probe with an empty action must find nothing, otherwise the
    // check above could pass on a restyle that happens by itself.
    EXPECT_FALSE(test::PreviewIsRestyledBy(*preview, [] {})) << "nothing restyles without the message";
}

// An entry to be booked from today is current from midnight on, by the clock of the program.
TEST_F(WaitingListFrameTest, AnEntryFromTodayIsCurrentFromMidnightOn)
{
    const QString id = AddEntry(WaitingListId("Minor surgery"), 0);
    // A failed ASSERT returns from the test at once; the guard still deletes the entry then, so
    // that it does not stay in the shared database.
    const auto remove = qScopeGuard([&] { DeleteWaitingEntry(m_module.Session(), id); });
    const QDateTime midnight = QDate::currentDate().startOfDay();
    // One minute before midnight, at 23:59 yesterday, the entry still belongs to "Future" (1); at
    // 00:00 today, exactly its BookFrom, it belongs to "Current" (0). The boundary itself counts
    // as current.
    const struct {
        QDateTime now;
        int group;
    } cases[] = {{midnight.addSecs(-60), 1}, {midnight, 0}};
    for (const auto& test : cases) {
        // The clock is set before the frame opens, since the entries are grouped while they load.
        // It lives for one round, so each case gets its own time and its own frame.
        test::ManualClock clock(test.now);
        auto frame = Open();
        ASSERT_NE(frame, nullptr);
        // FindRow gives an index in the whole tree, the same kind GetRow takes, or -1 when no row
        // has the text in that column.
        const int row = frame->List()->FindRow(TfrmplannerWaitingList::colEntryID, id);
        ASSERT_GE(row, 0);
        EXPECT_EQ(frame->List()->GetRow(row)->GetParent(), &Group(*frame, test.group)) << qPrintable(test.now.toString());
    }
}

// The dates show as every date of the program does, whatever the locale writes by itself.
TEST_F(WaitingListFrameTest, TheBookingDatesShowInTheProgramsDateFormat)
{
    const QString id = AddEntry(WaitingListId("Minor surgery"), 3);
    const auto remove = qScopeGuard([&] { DeleteWaitingEntry(m_module.Session(), id); });
    // The short date of en_US has a two-digit year, so a frame that left the format to the default
    // locale would fail the checks below.
    const test::ScopedDefaultLocale locale("en_US");
    auto frame = Open();
    ASSERT_NE(frame, nullptr);
    const TZVTreeListRow* row = frame->List()->GetRow(frame->List()->FindRow(TfrmplannerWaitingList::colEntryID, id));
    ASSERT_NE(row, nullptr);
    const QDate bookFrom = QDate::currentDate().addDays(3);
    EXPECT_EQ(row->GetCell(TfrmplannerWaitingList::colBookFrom)->GetText(), DateToShortStr(false, bookFrom.startOfDay()));
    // AddEntry sets BookBefore 30 days after BookFrom, here 33 days from today. The year is taken
    // from that date, because it may already be the next one.
    EXPECT_TRUE(
        row->GetCell(TfrmplannerWaitingList::colBookBefore)->GetText().contains(QString::number(bookFrom.addDays(30).year())))
        << "a four-digit year";
}

TEST_F(WaitingListFrameTest, AReloadKeepsACollapsedGroupCollapsed)
{
    auto frame = Open();
    ASSERT_NE(frame, nullptr);
    auto& grid = frame->List()->GetGrid();
    auto& model = frame->List()->GetModel();
    // Model indexes are not kept across a reload: each check asks the model again for the group's
    // present row.
    grid.setExpanded(model.IndexOf(Group(*frame, 1)), false);
    // The entries are reloaded in two ways, first by a changed filter and then by RefreshData, and
    // the collapsed group has to survive both. "Current" must stay open, so the state is kept per
    // group.
    frame->findChild<QCheckBox*>("chCalled")->click();
    EXPECT_TRUE(grid.isExpanded(model.IndexOf(Group(*frame, 0))));
    EXPECT_FALSE(grid.isExpanded(model.IndexOf(Group(*frame, 1)))) << "Future stays collapsed";
    frame->RefreshData();
    EXPECT_FALSE(grid.isExpanded(model.IndexOf(Group(*frame, 1))));
}

TEST_F(WaitingListFrameTest, FiltersSortingAndTheListChoiceReloadTheEntries)
{
    auto frame = Open();
    ASSERT_NE(frame, nullptr);
    // The only entry of high priority is the called one, so called entries must be shown before
    // the priority filter can find it.
    frame->findChild<QCheckBox*>("chCalled")->click();
    auto* priority = frame->findChild<QComboBox*>("cmbPriority");
    priority->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test sends the signal itself. The same holds for the other boxes.
    emit priority->activated(1);
    // The sum does not care which group holds the entry, but it relies on both group rows staying
    // in the tree, even the one the filter leaves empty.
    EXPECT_EQ(Group(*frame, 0).GetChildCount() + Group(*frame, 1).GetChildCount(), 1) << "the high one";
    priority->setCurrentIndex(0);
    emit priority->activated(0);
    auto* category = frame->findChild<QComboBox*>("cmbCategory");
    ASSERT_EQ(category->itemText(0), "All");
    ASSERT_EQ(category->itemText(1), "<empty>");
    const int mole = category->findText("Mole removal");
    // The two fixed choices take the places 0 and 1, so a real category starts at 2; this also
    // catches the -1 of a text not found.
    ASSERT_GE(mole, 2);
    category->setCurrentIndex(mole);
    emit category->activated(mole);
    EXPECT_EQ(Group(*frame, 0).GetChildCount(), 1);
    EXPECT_EQ(Group(*frame, 1).GetChildCount(), 1);
    // Back to all categories, so that "Current" holds two entries again and the sorting has
    // something to put in order.
    category->setCurrentIndex(0);
    emit category->activated(0);

    // A saved sorting reads field=title,direction, with 1 for descending and 0 for ascending.
    // Setting it reloads at once. Descending, the entry with 25 left comes first; ascending, the
    // overdue one with -2, so the first row's text must differ.
    frame->SortList()->SetSavedText("BOOKBEFORE=Book before,1");
    const QString first = Child(Group(*frame, 0), 0)->GetCell(TfrmplannerWaitingList::colLeft)->GetText();
    frame->SortList()->SetSavedText("BOOKBEFORE=Book before,0");
    EXPECT_NE(Child(Group(*frame, 0), 0)->GetCell(TfrmplannerWaitingList::colLeft)->GetText(), first);

    // The container renames the frame's tab when the frame announces its new caption.
    QStringList announcedCaptions;
    // Set only now, so that nothing announced by the filters and sorting above is counted. Other
    // state changes are ignored, and the list choice below has to announce its caption exactly
    // once.
    frame->SetOnStateChange([&](TZVFrame& sender, TFrameStates state, bool) {
        if (state == kFrameCaption)
            announcedCaptions << sender.Caption();
    });
    auto* lists = frame->findChild<QComboBox*>("cmbWaitinglist");
    const int physio = lists->findText("Physiotherapy");
    lists->setCurrentIndex(physio);
    emit lists->activated(physio);
    EXPECT_EQ(frame->ShownListID(), WaitingListId("Physiotherapy"));
    EXPECT_EQ(frame->Caption(), "Waiting list, Physiotherapy");
    EXPECT_EQ(announcedCaptions, QStringList{"Waiting list, Physiotherapy"});
    EXPECT_EQ(Group(*frame, 0).GetChildCount(), 2);
    // The category choices have to follow the list shown, so the box must offer one of the new
    // list.
    EXPECT_NE(frame->findChild<QComboBox*>("cmbCategory")->findText("Knee"), -1);
}

TEST_F(WaitingListFrameTest, ActionsRunTheirCommandsForTheFocusedEntry)
{
    auto frame = Open();
    ASSERT_NE(frame, nullptr);
    TZVTreeListRow& wart = *Child(Group(*frame, 0), 0);
    Focus(*frame, wart);
    const QString entryId = frame->SelectedEntryID();
    ASSERT_TRUE(entryId.startsWith(u'{'));
    frame->NewEntry();
    frame->EditEntry();
    frame->ViewEntry();
    frame->BookEntry();
    // The commands are collected in the order of the calls, so places 0 to 3 are new, edit, view
    // and book. The assertion on the size also protects the indexing below.
    ASSERT_EQ(executed.size(), 4);
    const QString list = QString::number(frame->ShownListID());
    const struct {
        TModuleCommand kind;
        QString name;
        QString value;
    } expected[] = {
        {TModuleCommand::mcNew, "EditType", "eWaitingItem"},
        {TModuleCommand::mcEdit, "TmWaitingID", entryId},
        {TModuleCommand::mcView, "ViewType", "vWaitingItem"},
        {TModuleCommand::mcNew, "EditType", "ePlannerItem"},
    };
    for (int i = 0; i < 4; ++i) {
        TZVOpenModuleCommand command;
        command.Parse(executed.at(i));
        EXPECT_EQ(command.GetCommand(), expected[i].kind) << i;
        EXPECT_EQ(command.ParamCommand().ParamList().GetParam(expected[i].name), expected[i].value) << i;
        // New, edit and view carry the number of the list shown; booking opens a planner item and
        // is checked by its own content after the loop.
        if (i < 3) {
            EXPECT_EQ(command.ParamCommand().ParamList().GetParam("WLstID"), list) << i;
        }
    }
    EXPECT_TRUE(executed.at(3).contains("RequestIdent")) << "the booking carries the entry";
    // The braces are taken off, so the id is found whether or not the text writes them.
    EXPECT_TRUE(executed.at(3).contains(QString(entryId).remove(u'{').remove(u'}')));
    EXPECT_TRUE(executed.at(3).contains("AppointmentDetail")) << "the appointment wished for the entry";

    Focus(*frame, Group(*frame, 0));
    EXPECT_TRUE(frame->SelectedEntryID().isEmpty()) << "a group row is no entry";
    // Cleared first, so that an empty list afterwards proves that editing without an entry sends
    // no command.
    executed.clear();
    frame->EditEntry();
    EXPECT_TRUE(executed.isEmpty());
}

TEST_F(WaitingListFrameTest, DraggingAnEntryCarriesItsIdListAndExchangeDocument)
{
    auto frame = Open();
    ASSERT_NE(frame, nullptr);
    Focus(*frame, *Child(Group(*frame, 0), 0));
    const QString entryId = frame->SelectedEntryID();
    // The caller owns the drag data. For a group row the grid returns null instead of an empty
    // object, as the end of the test checks.
    std::unique_ptr<QMimeData> data(frame->List()->GetGrid().MakeDragData());
    const TzvDragObject* entry = DragObjectOf(data.get());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Text, entryId);
    EXPECT_EQ(entry->ID, frame->ShownListID());
    EXPECT_EQ(entry->ModuleID, int(TModuleID::miPlanner));
    EXPECT_EQ(entry->SourceObject, frame->List());
    // The drag carries plain fields and also a document for the receiving module. That one is
    // optional and must be tested before it is read.
    std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> document = entry->GetExchangeDocument();
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(document->RequestIdent(), entryId);
    EXPECT_EQ(document->SourceModuleID(), 128);
    EXPECT_TRUE(document->HasChild(QStringLiteral("Appointment"))) << "the appointment wished for the entry";

    Focus(*frame, Group(*frame, 0));
    EXPECT_EQ(frame->List()->GetGrid().MakeDragData(), nullptr) << "a group row is not dragged";
}

TEST_F(WaitingListFrameTest, DeletingAsksAndRemovesTheEntryOnTheServer)
{
    const int list = WaitingListId("Minor surgery");
    // Counted before anything is added, so the checks compare against this number and not against
    // a fixed size of the demo list.
    const int before = ItemCount(list);
    // 100 and 101 days ahead, so both entries land under "Future", whose count is taken below with
    // the two included.
    const QString first = AddEntry(list, 100);
    const QString second = AddEntry(list, 101);
    auto frame = Open();
    ASSERT_NE(frame, nullptr);
    const int future = Group(*frame, 1).GetChildCount();
    frame->List()->SetSelectedIndex(frame->List()->FindRow(TfrmplannerWaitingList::colEntryID, first));
    {
        // The answers last for this block only; the second deletion gets a fresh script whose
        // record of calls starts empty.
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrCancel);
        frame->DeleteEntries();
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls().front().text, "Do you want to delete selected registration?");
    }
    // Cancel must leave both new entries on the server.
    EXPECT_EQ(ItemCount(list), before + 2);

    // With no row checked, the deletion above meant the focused entry; with checked rows it means
    // those, and a single question covers them all. Each row is looked up by its id, so its place
    // does not matter.
    for (const QString& id : {first, second})
        frame->List()->GetRow(frame->List()->FindRow(TfrmplannerWaitingList::colEntryID, id))->SetChecked(true);
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    frame->DeleteEntries();
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().front().text, "Do you want to delete 2 registrations?");
    EXPECT_EQ(ItemCount(list), before);
    EXPECT_EQ(Group(*frame, 1).GetChildCount(), future - 2);
}

TEST_F(WaitingListFrameTest, CallingMarksTheEntryCalledOnlyWhenItsLetterPrinted)
{
    const QString id = AddEntry(WaitingListId("Minor surgery"), -2);
    auto frame = Open();
    ASSERT_NE(frame, nullptr);
    QStringList printed;
    bool printerWorks = false;
    // The callback stands in for the printer: it notes each printout and returns whether it
    // succeeded. printerWorks is captured by reference, so the test can switch the outcome later
    // without setting the callback again.
    m_module.Actions().SetPrinter([&](const TPlannerPrintout& printout) {
        printed << printout.reportName + u':' + QString::number(printout.patientId);
        return printerWorks;
    });
    // Reads the entry from the server on every use, so the checks see what was stored and not what
    // the frame shows. An invalid date means the entry has not been called.
    const auto calledOn = [&] {
        PlannerTriple entry;
        GetWaitingEntry(m_module.Session(), id, -1, entry);
        entry.Items().First();
        return entry.Items().FieldByName("Called").AsDateTime();
    };
    frame->List()->SetSelectedIndex(frame->List()->FindRow(TfrmplannerWaitingList::colEntryID, id));
    frame->CallEntry();
    EXPECT_EQ(printed, QStringList({"Waiting_Call1:" + QString::number(Ids().obergPatientId)}));
    EXPECT_FALSE(calledOn().isValid()) << "a letter not printed calls nobody";
    EXPECT_GE(frame->List()->FindRow(TfrmplannerWaitingList::colEntryID, id), 0);

    printerWorks = true;
    frame->CallEntry();
    EXPECT_EQ(calledOn().date(), QDate::currentDate());
    EXPECT_EQ(frame->List()->FindRow(TfrmplannerWaitingList::colEntryID, id), -1) << "called entries are hidden";

    // The failed and the successful letter were both noted; they are dropped, so the single
    // printout expected next is the list.
    printed.clear();
    frame->Print();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed.front().startsWith("Waiting_List1:")) << "no row checked: the whole list";
    DeleteWaitingEntry(m_module.Session(), id);
}

TEST_F(WaitingListFrameTest, ABusStringAboutTheListReloadsItAndFocusesTheEntry)
{
    auto frame = Open();
    ASSERT_NE(frame, nullptr);
    const int current = Group(*frame, 0).GetChildCount();
    // Stored past the frame, whose tree keeps the old count until a message makes it reload.
    const QString id = AddEntry(frame->ShownListID(), -1);
    // The message about another list is built with the shown number plus one; this makes sure that
    // it is a real list and not just an unknown number.
    ASSERT_EQ(WaitingListId("Physiotherapy"), frame->ShownListID() + 1);

    frame->HandleWaitingBusString(QStringLiteral("New;Waiting;WLstID%1;%2").arg(frame->ShownListID() + 1).arg(id));
    EXPECT_EQ(Group(*frame, 0).GetChildCount(), current) << "another list: not reloaded";
    // The id is sent in lower case and must still find its row, so the search may not depend on
    // case; the selected id then comes back in the spelling the server gave.
    frame->HandleWaitingBusString(QStringLiteral("New;Waiting;WLstID%1;%2").arg(frame->ShownListID()).arg(id.toLower()));
    EXPECT_EQ(Group(*frame, 0).GetChildCount(), current + 1);
    EXPECT_EQ(frame->SelectedEntryID(), id);
    DeleteWaitingEntry(m_module.Session(), id);
}

TEST_F(WaitingListFrameTest, SettingsKeepTheChoicesAndTheListOnlyWhenChanged)
{
    // Both frames and the reader below share this root, so the second frame loads what the first
    // one saved.
    TRegItem& user = m_module.SettingsRoot();
    {
        auto frame = Open();
        ASSERT_NE(frame, nullptr);
        frame->SortList()->SetSavedText("PRIORITY=Prio,0;BOOKFROM=Call / book,1");
        frame->findChild<QCheckBox*>("chCalled")->setChecked(true);
        frame->SaveUserSettings(user);
        // 0 is the fallback for a missing value, so getting it back shows that saving did not
        // write the list merely because it was shown.
        EXPECT_EQ(TZVCustomSettings(&user).ReadInteger("UsWait_Ov\\DefWlistId", 0), 0) << "the list was not changed";
        auto* lists = frame->findChild<QComboBox*>("cmbWaitinglist");
        const int physio = lists->findText("Physiotherapy");
        lists->setCurrentIndex(physio);
        emit lists->activated(physio);
        frame->SaveUserSettings(user);
    }
    const TZVCustomSettings settings(&user);
    EXPECT_EQ(settings.ReadString("UsWait_Ov\\sorting", ""), "PRIORITY=Prio,0;BOOKFROM=Call / book,1");
    // A checked box is stored as the text "-1".
    EXPECT_EQ(settings.ReadString("UsWait_Ov\\chCalled", ""), "-1");
    EXPECT_EQ(settings.ReadInteger("UsWait_Ov\\DefWlistId", 0), WaitingListId("Physiotherapy"));

    auto again = Open();
    ASSERT_NE(again, nullptr);
    // Loading is a step of its own after opening. The saved directions come back as a sort clause
    // without the titles: 0 becomes ASC and 1 becomes DESC.
    again->LoadUserSettings(user);
    EXPECT_EQ(again->SortList()->GetSortText(), "PRIORITY ASC,BOOKFROM DESC");
    EXPECT_TRUE(again->findChild<QCheckBox*>("chCalled")->isChecked());
}

TEST_F(WaitingListFrameTest, AnUnknownListIsRefusedByTheServer)
{
    // Builds the command itself instead of using Open, which would also initialize the frame: the
    // test has to show that the frame is created and that only reading the list fails.
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miPlanner));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().ParamList().AddParam(QStringLiteral("OverViewType"), QStringLiteral("WaitingList"));
    command.ParamCommand().ParamList().AddParam(QStringLiteral("WLstID"), QStringLiteral("987654"));
    QWidget* made = nullptr;
    m_module.CreateFrameForCommand(nullptr, made, command);
    std::unique_ptr<TfrmplannerWaitingList> frame(qobject_cast<TfrmplannerWaitingList*>(made));
    ASSERT_NE(frame, nullptr);
    try {
        frame->InitializeFrame();
        // Reached only when nothing was thrown. An exception of another type is not caught here
        // and fails the test as well.
        ADD_FAILURE() << "the list was read";
    } catch (const EOleException& error) {
        EXPECT_EQ(FacadeErrorCode(error.ErrorCode()), 347);
    }
}

} // namespace
} // namespace qor
