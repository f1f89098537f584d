/*
 * Drives the to-do overview frame against each database back end and checks what its list shows,
 * prints, deletes and hands on. A test first adds items through the fixture, sets the container
 * kind if it needs another one, and only then opens the frame, because the tests do no reload of
 * their own after adding. It then works the frame's controls and reads the result back from the
 * tree list, or from what the fixture has recorded: dialogs, executed commands, print jobs and bus
 * messages. List positions count group rows and item rows alike.
 */
#include "DataRowLinks.h"
#include "ModuleDataExchange.h"
#include "ToDoCasebookTest.h"
#include "ToDoSelection.h"
#include "ToDo_OverView.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ToDoFacade::Fields;
using Column = TfrmToDoOverView::Column;

// Adds to the casebook fixture the three steps the tests share: opening the frame, reading the
// list as text and selecting by subject.
class ToDoOverviewTest : public test::ToDoCasebookTest {
protected:
    // The party and the data module are set before InitializeFrame. The frame has no parent, so
    // the returned pointer is its only owner, and it is handed pointers to fixture members, so it
    // must be gone before the fixture is.
    std::unique_ptr<TfrmToDoOverView> OpenOverview()
    {
        auto frame = std::make_unique<TfrmToDoOverView>(nullptr, m_bus);
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        frame->InitializeFrame();
        return frame;
    }

    // The list as "group: subject, subject" lines.
    static QStringList Groups(TZVTreeList& list)
    {
        // An item row is added to the text of the group row before it, so the list has to start
        // with a group row: last() needs a non-empty list. Subjects are joined by a space alone,
        // so "Current: high late normal low soon" stands for three items, and a group without
        // items gives just "Future:".
        QStringList groups;
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow* row = list.GetRow(index);
            if (row->GetIsGroup())
                groups << row->GetCell(0)->GetText() + u':';
            else
                groups.last() += u' ' + row->GetCell(Column::colSubject)->GetText();
        }
        return groups;
    }

    // Selects the first row of the item with that subject.
    static void Select(TZVTreeList& list, const QString& subject)
    {
        // FindRow's result is used directly as the selected index, so both count rows in the same
        // way, group rows included.
        list.SetSelectedIndex(list.FindRow(Column::colSubject, subject));
    }
};

// Covers the three groups, the patient filter and the check box that adds the completed items.
TEST_P(ToDoOverviewTest, ItemsAreGroupedByTypedDatesAndCompletedOnesOnRequest)
{
    AddItem(Anna(), {.subject = QStringLiteral("today"), .patientId = m_marta});
    // The clock stands at 20 February only while "done" is added; it is at 2 March for the items
    // after it and when the frame opens.
    m_clock.Set(QDateTime(QDate(2026, 2, 20), QTime(9, 0)));
    AddItem(Anna(), {.subject = QStringLiteral("done"), .patientId = m_marta, .done = Day(0)});
    m_clock.Set(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    AddItem(Anna(), {.subject = QStringLiteral("tomorrow"), .patientId = m_marta});
    // The start dates are written straight into the table, since the items were added without one.
    // Day(1) puts "tomorrow" under Future, and Day(0) below puts "today" under Current.
    SqlQuery(Db(), QStringLiteral("UPDATE todo_items SET start_date = :start WHERE subject = 'tomorrow'"))
        .Bind(QStringLiteral("start"), Day(1))
        .Exec();
    SqlQuery(Db(), QStringLiteral("UPDATE todo_items SET start_date = :start WHERE subject = 'today'"))
        .Bind(QStringLiteral("start"), Day(0))
        .Exec();
    AddItem(Anna(), {.subject = QStringLiteral("Karl's"), .patientId = m_karl});
    auto overview = OpenOverview();

    EXPECT_EQ(Groups(overview->TreeList()), QStringList({"Current: today", "Future: tomorrow"}))
        << "the casebook shows its patient's items only";
    // Checking the box must rebuild the list by itself, as nothing here asks for a refresh. The
    // Completed group is missing before and comes last afterwards.
    overview->ShowDone().setChecked(true);
    EXPECT_EQ(Groups(overview->TreeList()), QStringList({"Current: today", "Future: tomorrow", "Completed: done"}));
    EXPECT_FALSE(overview->PatientChoice().isEnabled());
    // Row 0 is the header of the Current group, the row whose text colour is compared with the
    // session's colour for group rows.
    const TZVTreeListRow* current = overview->TreeList().GetRow(0);
    ASSERT_TRUE(current->GetIsGroup());
    EXPECT_EQ(current->GetFontColor(), m_session.FramesetColor().GetDivWorkSpaceColor().GetGroupRowTextColor());
}

TEST_P(ToDoOverviewTest, ThePriorityChoiceAndTheSortApplyInEveryGroup)
{
    // The data makes the two sort orders exact opposites, so neither can pass for the other: by
    // priority the due days run 9, 5, 2 (high, normal, low), by due date 2, 5, 9. The item without
    // a stated priority ranks between H and L.
    AddItem(Anna(),
            {.subject = QStringLiteral("low soon"), .priority = QStringLiteral("L"), .patientId = m_marta, .due = Day(2)});
    AddItem(Anna(),
            {.subject = QStringLiteral("high late"), .priority = QStringLiteral("H"), .patientId = m_marta, .due = Day(9)});
    AddItem(Anna(), {.subject = QStringLiteral("normal"), .patientId = m_marta, .due = Day(5)});
    auto overview = OpenOverview();
    EXPECT_EQ(Groups(overview->TreeList()), QStringList({"Current: high late normal low soon", "Future:"}));

    overview->SortByDue().click();
    EXPECT_EQ(Groups(overview->TreeList()), QStringList({"Current: low soon normal high late", "Future:"}));
    // QComboBox emits activated only when a user picks an entry, not on setCurrentIndex, so the
    // test emits it by hand. Entry 1 leaves just the H item, and the emptied Future group still
    // keeps its header.
    overview->PriorityChoice().setCurrentIndex(1);
    emit overview->PriorityChoice().activated(1);
    EXPECT_EQ(Groups(overview->TreeList()), QStringList({"Current: high late", "Future:"}));
}

// Takes the two sides of the limit: due yesterday gives -1 in the highlight colour, due today
// gives 0 and must not share that colour.
TEST_P(ToDoOverviewTest, DaysLeftAreNegativeAndMarkedOncePassed)
{
    AddItem(Anna(), {.subject = QStringLiteral("yesterday"), .patientId = m_marta, .due = Day(-1)});
    AddItem(Anna(), {.subject = QStringLiteral("today"), .patientId = m_marta, .due = Day(0)});
    auto overview = OpenOverview();
    TZVTreeList& list = overview->TreeList();

    // The rows are looked up by subject, so the test does not depend on how the list is sorted.
    const TZVTreeListCell* late =
        list.GetRow(list.FindRow(Column::colSubject, QStringLiteral("yesterday")))->GetCell(Column::colDaysLeft);
    const TZVTreeListCell* due =
        list.GetRow(list.FindRow(Column::colSubject, QStringLiteral("today")))->GetCell(Column::colDaysLeft);
    EXPECT_EQ(late->GetText(), QStringLiteral("-1"));
    EXPECT_EQ(due->GetText(), QStringLiteral("0"));
    EXPECT_EQ(late->GetFontColor(), m_session.FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor());
    EXPECT_NE(due->GetFontColor(), late->GetFontColor());
}

TEST_P(ToDoOverviewTest, TheSubjectTakesTheWidthTheOtherColumnsLeave)
{
    AddItem(Anna(), {.subject = QStringLiteral("Call"), .patientId = m_marta});
    auto overview = OpenOverview();
    // The frame gets a fixed size and is shown so that the grid's viewport has a real width for
    // the columns to share.
    overview->resize(900, 400);
    overview->show();
    TZVTreeList& list = overview->TreeList();
    list.FitColumns();

    // Hidden columns are left out, as they take no room. The visible ones together with the
    // subject must fill the viewport exactly, with neither a gap nor a need to scroll.
    int others = 0;
    for (int column = 0; column < list.GetColCount(); ++column) {
        if (column != Column::colSubject && list.GetColumn(column)->GetVisible())
            others += list.GetColumn(column)->GetWidth();
    }
    // The sum alone would also hold with a squeezed subject column, so its own width is checked
    // too.
    EXPECT_GT(list.GetColumn(Column::colSubject)->GetWidth(), 100);
    EXPECT_EQ(others + list.GetColumn(Column::colSubject)->GetWidth(), list.GetGrid().viewport()->width());
}

TEST_P(ToDoOverviewTest, ThePriorityPictureHasRoomBesideTheIndentationAndCheckBox)
{
    AddItem(Anna(), {.subject = QStringLiteral("urgent"), .priority = QStringLiteral("H"), .patientId = m_marta});
    auto overview = OpenOverview();
    overview->resize(900, 400);
    overview->show();
    TZVCustomcxTreeList& grid = overview->TreeList().GetGrid();
    // The grid's model is a tree: the first group is a top-level row, and the item is row 0 below
    // it, so the group's index is passed as the parent.
    const QModelIndex current = grid.model()->index(0, 0);
    const QModelIndex urgent = grid.model()->index(0, Column::colPriority, current);
    ASSERT_TRUE(urgent.isValid());
    // Without a picture the size hint would ask for less room and the comparison below would prove
    // little, so the test stops here if it is missing.
    ASSERT_FALSE(urgent.data(Qt::DecorationRole).isNull()) << "the high priority picture";
    EXPECT_GE(grid.visualRect(urgent).width(), grid.sizeHintForIndex(urgent).width())
        << "the cell beside the indentation holds its check box and picture";
}

TEST_P(ToDoOverviewTest, InMyWorkEveryItemShowsWithItsPatient)
{
    // The kind has to be set before the frame opens. With ctUser the list is no longer limited to
    // one patient, so "Supplies", which has no patient, shows as well.
    m_container.kind = ContainerType::ctUser;
    AddItem(Anna(), {.subject = QStringLiteral("Call"), .patientId = m_marta});
    AddItem(Anna(), {.subject = QStringLiteral("Supplies")});
    auto overview = OpenOverview();

    const QStringList groups = Groups(overview->TreeList());
    // An assertion rather than an expectation, because groups[0] is read next.
    ASSERT_EQ(groups.size(), 2);
    EXPECT_TRUE(groups[0].contains(QStringLiteral("Öberg, Märta - Call"))) << groups[0].toStdString();
    EXPECT_TRUE(groups[0].contains(QStringLiteral("Supplies")));
}

TEST_P(ToDoOverviewTest, DeletingTheSelectedItemKeepsThePlaceAndAnnouncesIt)
{
    for (const char* subject : {"a", "b", "c"})
        AddItem(Anna(), {.subject = QString::fromLatin1(subject), .patientId = m_marta});
    auto overview = OpenOverview();
    Select(overview->TreeList(), QStringLiteral("b"));
    const int row = overview->TreeList().GetSelectedIndex();
    // The answer is queued before DeleteItems, which asks its question during the call.
    m_dialogs.AnswerMessage(mrOk);

    overview->DeleteItems();
    // The bus has to be drained before the recorder is read, or the announcement might still be
    // waiting.
    DrainBus();

    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete selected registration?"));
    EXPECT_EQ(ItemCount(), 2);
    EXPECT_EQ(overview->TreeList().GetSelectedIndex(), row) << "the same position";
    // With "b" gone, "c" has moved up to its index, so the selection stays at the same position
    // but on the next item.
    EXPECT_EQ(overview->TreeList().GetRow(row)->GetCell(Column::colSubject)->GetText(), QStringLiteral("c"));
    EXPECT_EQ(m_recorder.messages.size(), 1);
}

TEST_P(ToDoOverviewTest, OpeningAndPrinting)
{
    const int first = AddItem(Anna(), {.subject = QStringLiteral("first"), .patientId = m_marta});
    AddItem(Anna(), {.subject = QStringLiteral("second"), .patientId = m_marta});
    AddItem(Anna(), {.subject = QStringLiteral("other patient"), .patientId = m_karl});
    auto overview = OpenOverview();
    Select(overview->TreeList(), QStringLiteral("first"));
    overview->OpenSelected(TViewState::vsView);
    // The executed command carries the item's ID, put in for %1, and the view state passed to
    // OpenSelected.
    EXPECT_EQ(m_executed, QStringList{QStringLiteral("miToDo;mcEdit;vsView:%1:").arg(first)});

    overview->Print();
    // With nothing checked, printing gives one list job. Its three rows include the other
    // patient's item, although the frame was opened for one patient.
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, QStringLiteral("ToDo_List1"));
    EXPECT_EQ(m_printed[0].rows.size(), 3) << "the list holds every item of the user";

    // Checks the item rows and leaves the group rows unchecked, so Print now works from checked
    // items instead of the whole list.
    for (int index = 0; index < overview->TreeList().GetRowCount(); ++index)
        overview->TreeList().GetRow(index)->SetChecked(!overview->TreeList().GetRow(index)->GetIsGroup());
    // Cleared so that the count below holds only the second printing.
    m_printed.clear();
    overview->Print();
    // Two items are checked and two jobs are expected; the first does not print directly, the
    // second does.
    ASSERT_EQ(m_printed.size(), 2);
    EXPECT_FALSE(m_printed[0].directPrint);
    EXPECT_TRUE(m_printed[1].directPrint);
}

TEST_P(ToDoOverviewTest, TheSelectedItemGivesItsPatientAndLinksToCopy)
{
    const int row = AddDataRow(m_primary, m_norrby);
    AddItem(Anna(), {.subject = QStringLiteral("linked"), .patientId = m_marta, .links = {{m_primary, row}}});
    auto overview = OpenOverview();
    Select(overview->TreeList(), QStringLiteral("linked"));
    TZVDataRowLinkList links;

    overview->GetDataRowLinks(links, 0);

    EXPECT_EQ(links.Subject, QStringLiteral("linked"));
    EXPECT_EQ(links.Text, QStringLiteral("text of linked"));
    // The item was stored with one link, but two come out, because its patient is put in front as
    // a link of its own.
    ASSERT_EQ(links.Count(), 2);
    EXPECT_EQ(links.GetLink(0).JournalTypeID, 0) << "the patient first";
    EXPECT_EQ(links.GetLink(0).PatientID, m_marta);
    EXPECT_EQ(links.GetLink(1).DataRowID, row);
    EXPECT_EQ(links.GetLink(1).ModuleID, static_cast<TModuleID>(kLinkedModuleId));
}

TEST_P(ToDoOverviewTest, TheExchangeDocumentCarriesTheItemsPatientAndEachLinkedRowUnderItsSubject)
{
    const int row = AddDataRow(m_primary, m_norrby);
    // One link names a row, the other only the casebook (row 0), so both forms go through the
    // export. The second item has a link but no patient.
    AddItem(Anna(), {.subject = QStringLiteral("linked"), .patientId = m_marta, .links = {{m_primary, row}, {m_primary, 0}}});
    AddItem(Anna(), {.subject = QStringLiteral("nobody's"), .links = {{m_primary, row}}});
    m_container.kind = ContainerType::ctUser;
    auto overview = OpenOverview();
    // Selects the item first, since FillModuleMessage works on the selection, and fills a new
    // document on each call so that nothing carries over from one item to the next.
    const auto documentOf = [&overview](const QString& subject) {
        Select(overview->TreeList(), subject);
        ModuleDataExchange::TXMLQorModuleDataExchange document = ModuleDataExchange::NewQorModuleDataExchange();
        EXPECT_TRUE(overview->FillModuleMessage(document).isEmpty()) << "no request";
        return document;
    };

    ModuleDataExchange::TXMLQorModuleDataExchange linked = documentOf(QStringLiteral("linked"));
    EXPECT_EQ(linked.Party().Patient().ID(), m_marta);
    QStringList rows;
    for (int index = 0; index < linked.Datarow().Count(); ++index) {
        ModuleDataExchange::TXMLQorDataRowType item = linked.Datarow().Items(index);
        // Each row becomes "row:patient:journal:caption". The link with row 0 is expected to come
        // out with row ID -1.
        rows << QStringLiteral("%1:%2:%3:%4").arg(item.RowID()).arg(item.PatientID()).arg(item.JournalID()).arg(item.Caption());
    }
    // Sorting makes the comparison independent of the order of the links; "-" sorts before the
    // digits, so the -1 entry comes first.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("-1:%1:%2:linked").arg(m_marta).arg(m_primary),
                                 QStringLiteral("%1:%2:%3:linked").arg(row).arg(m_marta).arg(m_primary)}))
        << "the caption is the subject alone, even where the list shows the patient before it; a link naming "
           "only the casebook has no row";

    // The check searches the serialized document, as a missing patient shows in the absence of the
    // element itself.
    ModuleDataExchange::TXMLQorModuleDataExchange unbound = documentOf(QStringLiteral("nobody's"));
    EXPECT_FALSE(unbound.OwnerDocument().ToString().contains(QStringLiteral("<Patient>")))
        << "an item without a patient names none";
}

// Runs every test above once per back end, with the back end's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, ToDoOverviewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
