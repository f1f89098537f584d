/*
 * Runs the examination table frame against each backend: opening, selection, keys, buttons,
 * signing, deletion, scrolling, preview and printing. Examinations are usually stored before the
 * frame opens, because opening loads them and selects the first item; rows stored later show up
 * after a reload or a row message. Selection, command buttons and preview all follow the current
 * cell of the grid widget. Commands, reports, dialogs and posted messages are recorded by the base
 * fixture and checked there. SelectedCell and the grid model give column before row, while the Qt
 * widget takes row before column.
 */
#include "BusMessages.h"
#include "ChildDevelopCasebookTest.h"
#include "ChildDevelopmentFacade.h"
#include "ChildDevelopmentXSD.h"
#include "ChildDevelop_Table.h"
#include "ChildDevelop_View.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FrozenEdges.h"
#include "PreViewSlide.h"
#include "PreviewRecording.h"
#include "ZVFrameData.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ChildDevelopmentFacade;
using namespace ChildDevelopmentFacade::Fields;

// Adds helpers for reading the table's buttons, cells and stored rows to the shared fixture.
class ChildDevelopTableTest : public test::ChildDevelopCasebookTest {
protected:
    // A fatal ASSERT is not possible in a function that returns a value, so a missing button is
    // reported by name and null is returned.
    QToolButton* Button(QWidget& frame, const char* name)
    {
        auto* button = frame.findChild<QToolButton*>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    // The names come in the fixed order of this list, so the result can be compared with an
    // ordered list. The settings button is not among them.
    QStringList EnabledButtons(QWidget& frame)
    {
        QStringList enabled;
        for (const char* name : {"btnNew", "btnEdit", "btnView", "btnSign", "btnDelete"})
            if (Button(frame, name)->isEnabled())
                enabled << QString::fromLatin1(name);
        return enabled;
    }

    // Takes column before row and swaps them for the widget. A cell without an item gives an empty
    // text, just like a blank one.
    static QString CellText(const QTableWidget& grid, int column, int row)
    {
        const QTableWidgetItem* cell = grid.item(row, column);
        return cell ? cell->text() : QString();
    }

    // Fetched anew on each call, so changes made by the frame are seen in storage.
    std::unique_ptr<DataSet> Row(int id) { return FacadeProxy::Call(Anna(), GetExamination, id); }

    // The six-months examination with its first grasp item remarked and commented.
    static QByteArray Remarked()
    {
        TXMLChildDevelopmentXSD document = NewExaminationDocument(3);
        TXMLCheckupItem item = document.FineMovement().Items(0);
        // Value, comment and remark are each seen in a different place: the value in the cell
        // text, the comment in the tooltip, the corner mark and the preview, and the remark as "*"
        // and in the highlight colour.
        item.SetValue(QStringLiteral("-"));
        item.SetComment(QStringLiteral("ny kontroll"));
        item.SetRemark(true);
        return document.ToBytes();
    }
};

TEST_P(ChildDevelopTableTest, TheModuleOpensTheTableForItsOverview)
{
    // The class is compared by its qualified name as text, so renaming a frame or moving it to
    // another namespace shows up here.
    EXPECT_EQ(FrameFor(TModuleCommand::mcOverView).className, QStringLiteral("qor::TfrmChildDevelopTable"));
    EXPECT_EQ(FrameFor(TModuleCommand::mcOverView).helpContext, TfrmChildDevelopTable::kHelpContext);
    EXPECT_EQ(FrameFor(TModuleCommand::mcView).className, QStringLiteral("qor::TfrmChildDevelopView"));
}

TEST_P(ChildDevelopTableTest, WithoutExaminationsTheGridIsOneEmptyCellAndOnlyNewIsOffered)
{
    auto table = Open<TfrmChildDevelopTable>(TViewState::vsNone);
    EXPECT_EQ(table->StrGrid().rowCount(), 1);
    EXPECT_EQ(table->StrGrid().columnCount(), 1);
    EXPECT_EQ(CellText(table->StrGrid(), 0, 0), QString());
    EXPECT_EQ(EnabledButtons(*table), QStringList{QStringLiteral("btnNew")});
    // -1 means that no examination is selected. New still works because it needs no examination.
    EXPECT_EQ(table->GetSelectedDataRowID(), -1);
}

// An examination saved elsewhere (1038) joins the table with its buttons; the data-row link is
// offered only while an examination is selected.
TEST_P(ChildDevelopTableTest, AChangedRowReloadsTheTableAndTheLinkFollowsTheSelection)
{
    auto table = Open<TfrmChildDevelopTable>(TViewState::vsNone);
    EXPECT_FALSE(table->CanCopyLink());

    // The row is stored behind the table's back; the frame does not know of it until the call
    // below.
    const int id = AddExamination({.examType = 2});
    // Calls the handler directly through the base class in place of a message on the bus, so no
    // events have to be processed before the checks.
    static_cast<TZVBusClient&>(*table).DoDataRowChanged(TModuleID::miChildDevelop, id);

    EXPECT_EQ(table->GetSelectedDataRowID(), id);
    EXPECT_TRUE(table->CanCopyLink());
    EXPECT_TRUE(EnabledButtons(*table).contains(QStringLiteral("btnEdit"))) << EnabledButtons(*table).join(u',').toStdString();
}

TEST_P(ChildDevelopTableTest, TheExaminationsStandSideBySideWithTheFirstItemSelected)
{
    // Type 3 is stored before type 1, but the table sorts by type: type 1 takes rows 1 to 3 and
    // type 3 rows 4 to 6.
    const int six = AddExamination({.examType = 3, .development = Remarked()});
    const int four = AddExamination({.examType = 1});
    auto table = Open<TfrmChildDevelopTable>(TViewState::vsNone);
    const QTableWidget& grid = table->StrGrid();
    ASSERT_EQ(grid.rowCount(), 1 + 3 + 3);
    EXPECT_EQ(grid.columnCount(), 11);
    EXPECT_EQ(CellText(grid, 3, 0), QStringLiteral("Kommunikation och lek"));
    EXPECT_EQ(CellText(grid, 0, 1), QStringLiteral("4 veckor"));
    // A heading covers all 11 columns, and a date covers both content rows of its examination.
    EXPECT_EQ(grid.columnSpan(1, 0), 11);
    EXPECT_EQ(grid.rowSpan(2, 0), 2);
    EXPECT_EQ(CellText(grid, 0, 4), QStringLiteral("6 månader"));
    EXPECT_EQ(grid.rowSpan(5, 0), 2);
    EXPECT_EQ(CellText(grid, 3, 3), QStringLiteral(" Följer bollen med blicken"));

    // Row 5 is the first content row of type 3, after the title row, the three rows of type 1 and
    // its own heading.
    const QTableWidgetItem* remarked = grid.item(5, 2);
    ASSERT_NE(remarked, nullptr);
    EXPECT_EQ(remarked->text(), QStringLiteral("*- Flyttar föremål mellan händerna"));
    EXPECT_EQ(remarked->foreground().color(), SessionFrameData().FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor());
    // The tooltip leaves out the "*" of the cell and adds the comment after an empty line.
    EXPECT_EQ(remarked->toolTip(), QStringLiteral("- Flyttar föremål mellan händerna\r\n\r\nny kontroll"));
    EXPECT_TRUE(grid.item(5, 10)->icon().isNull()) << "not signed";

    // The selection starts on the first item, which belongs to type 1 although it was stored last.
    EXPECT_EQ(table->SelectedCell(), QPoint(1, 2));
    EXPECT_EQ(table->GetSelectedDataRowID(), four);
    EXPECT_EQ(EnabledButtons(*table), (QStringList{"btnNew", "btnEdit", "btnView", "btnSign", "btnDelete"}));
    // The model still ties the type 3 cells to their own row id, so a command on them reaches that
    // examination.
    EXPECT_EQ(table->Grid().Item(2, 5)->dataRowId, six);
}

TEST_P(ChildDevelopTableTest, AnExaminationsDateIsShownWhole)
{
    AddExamination({.examType = 1});
    auto table = Open<TfrmChildDevelopTable>(TViewState::vsNone);
    const QTableWidget& grid = table->StrGrid();
    ASSERT_GE(grid.rowCount(), 3);
    ASSERT_NE(grid.item(2, 0), nullptr);
    const QString date = grid.item(2, 0)->text();
    ASSERT_FALSE(date.isEmpty());
    // Measured with the grid's own size hint, so the check follows the font in use; 75 below is
    // the lower limit for short dates.
    EXPECT_GE(grid.columnWidth(0), grid.sizeHintForIndex(grid.model()->index(2, 0)).width()) << date.toStdString();
    EXPECT_GE(grid.columnWidth(0), 75) << "never narrower than its width";
}

TEST_P(ChildDevelopTableTest, TheTitlesAndTheDatesStayInSightWhileTheGridScrolls)
{
    // Nine examinations in a 700 by 400 frame do not fit in either direction, which the scrolling
    // below needs.
    for (int examType = 1; examType <= 9; ++examType)
        AddExamination({.examType = examType});
    auto table = Open<TfrmChildDevelopTable>(TViewState::vsNone);
    table->resize(700, 400);
    table->show();
    // Lets Qt carry out the layout, so that the positions read below are real.
    QCoreApplication::processEvents();
    QTableWidget& grid = table->StrGrid();
    // The titles and the dates are drawn by two separate views on top of the grid. They have to
    // follow its scrolling in one direction and stand still in the other.
    const QTableView& titles = table->FixedEdges().FixedRow();
    const QTableView& dates = table->FixedEdges().FixedColumn();
    ASSERT_TRUE(titles.isVisible());
    ASSERT_TRUE(dates.isVisible());
    const int last = grid.rowCount() - 1;
    const int lastDateRow = last - 2; // "5-6 år" has three content rows
    // Making a cell current scrolls it into view. This one is in the last column and on the first
    // content row of the last examination, so the grid moves both ways.
    grid.setCurrentCell(last - 2, 10);
    QCoreApplication::processEvents();
    // Without a scrolled grid the comparisons below would hold trivially, so this is made sure
    // first. A negative position lies outside the visible area.
    ASSERT_LT(grid.rowViewportPosition(0), 0) << "the grid scrolled down";
    ASSERT_LT(grid.columnViewportPosition(0), 0) << "and to the right";
    // The title view keeps row 0 at the top and shares the grid's horizontal position. The date
    // view keeps column 0 at the left and shares the vertical one.
    EXPECT_EQ(titles.rowViewportPosition(0), 0);
    EXPECT_EQ(titles.columnViewportPosition(10), grid.columnViewportPosition(10));
    EXPECT_EQ(dates.columnViewportPosition(0), 0);
    EXPECT_EQ(dates.rowViewportPosition(lastDateRow), grid.rowViewportPosition(lastDateRow));
    // Spans belong to each view and not to the model, so the date view needs its own copy of them.
    EXPECT_EQ(dates.rowSpan(lastDateRow, 0), 3) << "one date over the content rows";
    EXPECT_EQ(dates.columnSpan(lastDateRow - 1, 0), grid.columnCount()) << "the heading row";
    // Row 0 is left out because it belongs to the titles. Headings are checked too: their text is
    // wider than the date column and needs the span over all columns.
    for (int row = 1; row <= last; ++row) {
        const QModelIndex cell = grid.model()->index(row, 0);
        EXPECT_GE(dates.visualRect(cell).width(), grid.sizeHintForIndex(cell).width())
            << grid.item(row, 0)->text().toStdString() << " shows whole where the grid scrolled under it";
    }

    // The wheel over the dates scrolls the whole grid.
    const int scrolled = grid.verticalScrollBar()->value();
    // An angle delta of +120 is one notch upwards, so the scroll bar value must get smaller. The
    // event goes to the viewport of the date view, where the mouse would be.
    QWheelEvent wheel(QPointF(10, 40), dates.viewport()->mapToGlobal(QPointF(10, 40)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(dates.viewport(), &wheel);
    QCoreApplication::processEvents();
    EXPECT_LT(grid.verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(dates.rowViewportPosition(lastDateRow), grid.rowViewportPosition(lastDateRow));

    // Going back to column 1 scrolls left. The dates cover the left edge of the grid, so it is not
    // enough for the cell to be inside the viewport: it must start to the right of column 0.
    grid.setCurrentCell(last - 2, 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(table->SelectedCell(), QPoint(1, last - 2));
    EXPECT_GE(grid.visualRect(grid.model()->index(last - 2, 1)).left(), grid.columnWidth(0))
        << "the selected cell is not hidden under the dates";
}

TEST_P(ChildDevelopTableTest, ACommentedItemIsMarkedInItsTopRightCorner)
{
    AddExamination({.examType = 3, .development = Remarked()});
    auto table = Open<TfrmChildDevelopTable>(TViewState::vsNone);
    // Wide enough to bring the tested cells into the picture; the mark is checked by its pixels.
    table->resize(1200, 400);
    table->show();
    QCoreApplication::processEvents();
    QTableWidget& grid = table->StrGrid();
    const QImage shot = grid.viewport()->grab().toImage();
    const QColor mark = SessionFrameData().FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor();
    // Samples a point 2 pixels in from the right edge and 1 down from the top. The item's
    // rectangle and the picture both use viewport coordinates.
    const auto corner = [&](int row, int column) {
        const QRect cell = grid.visualItemRect(grid.item(row, column));
        return QColor(shot.pixel(cell.right() - 2, cell.top() + 1));
    };
    EXPECT_EQ(corner(2, 2), mark) << "Flyttar föremål mellan händerna has a comment";
    // A cell without a comment is sampled at the same place, which shows that the colour comes
    // from the mark and not from the cell itself.
    EXPECT_NE(corner(3, 1), mark) << "Drar sig upp mot sittande has none";
}

TEST_P(ChildDevelopTableTest, ButtonsOpenTheSelectedExaminationByCommand)
{
    const int id = AddExamination({.examType = 2});
    auto table = Open<TfrmChildDevelopTable>(TViewState::vsNone);
    Button(*table, "btnView")->click();
    Button(*table, "btnEdit")->click();
    Button(*table, "btnNew")->click();
    ASSERT_EQ(m_executed.size(), 3);
    // The number after the state is the row id of the selected examination, while New passes -1.
    // What follows the colon is not checked.
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("miChildDevelop;mcView;vsView:%1:").arg(id)))
        << m_executed[0].toStdString();
    EXPECT_TRUE(m_executed[1].startsWith(QStringLiteral("miChildDevelop;mcEdit;vsEdit:%1:").arg(id)));
    EXPECT_TRUE(m_executed[2].startsWith(QStringLiteral("miChildDevelop;mcNew;vsNew:-1:")));

    QTest::keyClick(&table->StrGrid(), Qt::Key_Return);
    EXPECT_EQ(m_executed.size(), 4) << "Enter opens the view";
}

// Both ways of opening follow the state of the View button, so switching the button off blocks
// them as well.
TEST_P(ChildDevelopTableTest, EnterAndADoubleClickOpenTheViewOnlyWhenViewIsOffered)
{
    AddExamination({.examType = 2});
    auto table = Open<TfrmChildDevelopTable>(TViewState::vsNone);
    QToolButton* view = Button(*table, "btnView");
    for (const bool offered : {true, false}) {
        view->setEnabled(offered);
        m_executed.clear();
        // The signal takes row before column: row 2, column 1 is the first item. It is emitted
        // directly, without a mouse.
        emit table->StrGrid().cellDoubleClicked(2, 1);
        QTest::keyClick(&table->StrGrid(), Qt::Key_Return);
        // One command for the double click and one for Enter, or none at all when the button is
        // off.
        EXPECT_EQ(m_executed.size(), offered ? 2 : 0) << "view offered: " << offered;
    }
}

TEST_P(ChildDevelopTableTest, ArrowKeysSkipTheCellsWithoutAnItem)
{
    AddExamination({.examType = 1});
    auto table = Open<TfrmChildDevelopTable>(TViewState::vsNone);
    table->show();
    table->StrGrid().setFocus();
    // The move starts from (1, 2), the item selected on opening.
    QTest::keyClick(&table->StrGrid(), Qt::Key_Right);
    EXPECT_EQ(table->SelectedCell(), QPoint(3, 2)) << "over the empty Finmotorik cell";
    QTest::keyClick(&table->StrGrid(), Qt::Key_Down);
    EXPECT_EQ(table->SelectedCell(), QPoint(3, 3));
    QTest::keyClick(&table->StrGrid(), Qt::Key_Right);
    EXPECT_EQ(table->SelectedCell(), QPoint(6, 3)) << "over the empty cells of Kognitiv utveckling and Språk";

    // From the signing cell of the first content row, down finds only the empty cell below.
    table->StrGrid().setCurrentCell(2, 10);
    ASSERT_EQ(table->SelectedCell(), QPoint(10, 2));
    QTest::keyClick(&table->StrGrid(), Qt::Key_Down);
    EXPECT_EQ(table->SelectedCell(), QPoint(10, 2)) << "the move stays on the last item";
    // The frame's selection and the widget's current cell are checked separately, since a refused
    // move has to put the widget back as well.
    EXPECT_EQ(QPoint(table->StrGrid().currentColumn(), table->StrGrid().currentRow()), QPoint(10, 2));
    EXPECT_TRUE(Button(*table, "btnView")->isEnabled());
}

// The signature is checked in storage, in the posted messages and in the cell, which shows its
// icon without a refresh by the test.
TEST_P(ChildDevelopTableTest, SigningSignsTheSelectedVersionAndAnnouncesIt)
{
    const int id = AddExamination({.examType = 2});
    auto table = Open<TfrmChildDevelopTable>(TViewState::vsNone);
    Button(*table, "btnSign")->click();
    const std::unique_ptr<DataSet> row = Row(id);
    row->First();
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_SIGNED});
    EXPECT_FALSE(table->StrGrid().item(2, 10)->icon().isNull()) << "the sign cell shows the state";
    EXPECT_EQ(table->SelectedCell(), QPoint(1, 2)) << "the selection is kept";
}

TEST_P(ChildDevelopTableTest, DeletingAsksFirstAndLeavesTheEmptyGrid)
{
    const int id = AddExamination({.examType = 1});
    auto table = Open<TfrmChildDevelopTable>(TViewState::vsNone);
    // The answer is set before the click, because the dialog is answered while the click is still
    // being handled.
    m_dialogs.AnswerMessage(mrCancel);
    Button(*table, "btnDelete")->click();
    // After Cancel the row is still there, and the single message expected further down shows that
    // cancelling posted nothing.
    EXPECT_FALSE(Row(id)->FieldByName(QStringLiteral("Deleted")).AsBoolean());

    m_dialogs.AnswerMessage(mrOk);
    Button(*table, "btnDelete")->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("Do you want to delete selected registration?"));
    // Cancel is the default button, so a hasty Enter does not delete.
    EXPECT_EQ(m_dialogs.Calls()[1].defaultButton, unsigned(mbCancel));
    const std::unique_ptr<DataSet> row = Row(id);
    row->First();
    EXPECT_TRUE(row->FieldByName(QStringLiteral("Deleted")).AsBoolean());
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_CHANGED});
    // The row stays in storage, marked as deleted, but the table no longer lists it. With nothing
    // left the grid goes back to one cell and the selection to (0, 0).
    EXPECT_EQ(table->StrGrid().rowCount(), 1);
    EXPECT_EQ(table->SelectedCell(), QPoint());
}

TEST_P(ChildDevelopTableTest, AReloadKeepsTheSelectedItem)
{
    AddExamination({.examType = 1});
    auto table = Open<TfrmChildDevelopTable>(TViewState::vsNone);
    // Row 3, column 6 is the second hearing item of type 1.
    table->StrGrid().setCurrentCell(3, 6);
    ASSERT_EQ(table->SelectedCell(), QPoint(6, 3));
    // Type 2 sorts after type 1, so the selected item keeps its place when the table loads again.
    AddExamination({.examType = 2});
    table->RefreshData();
    EXPECT_EQ(table->SelectedCell(), QPoint(6, 3));

    // A second frame posts the message, and it reaches the table while events are processed. That
    // reload goes back to the first item, unlike RefreshData above.
    auto other = Open<TfrmChildDevelopView>(TViewState::vsNone);
    other->PostDataRowAdded();
    QCoreApplication::processEvents();
    EXPECT_EQ(table->SelectedCell(), QPoint(1, 2)) << "an added row does not reselect";
    table->RefreshData();
    EXPECT_EQ(table->SelectedCell(), QPoint(1, 2)) << "the cell the grid had current stays selected";
    EXPECT_GT(table->GetSelectedDataRowID(), 0);
}

TEST_P(ChildDevelopTableTest, ThePreviewShowsTheSelectedCellWhileTheSlideIsOpen)
{
    AddExamination({.examType = 3, .development = Remarked()});
    auto table = Open<TfrmChildDevelopTable>(TViewState::vsNone);
    table->StrGrid().setCurrentCell(2, 2);
    // The slide starts closed, so the first toggle opens it and the one at the end closes it
    // again.
    ASSERT_TRUE(table->PreViewSlide()->IsMiniMized()) << "the preview starts minimised";
    table->TogglePreview();
    // Called directly, so the test does not have to wait for the preview timer.
    table->ShowCellPreview();
    EXPECT_EQ(test::PreviewTableRows(*table->Preview()),
              (QList<QPair<QString, QString>>{{"Undersökning:", "6 månader"},
                                              {"Kategori:", "Finmotorik"},
                                              {"Värde:", "- Flyttar föremål mellan händerna"},
                                              {"Kommentar:", "ny kontroll"}}));

    // Column 6 on the same row is a hearing item without a value, so the category is all that is
    // left to show.
    table->StrGrid().setCurrentCell(2, 6);
    table->ShowCellPreview();
    EXPECT_EQ(test::PreviewTableRows(*table->Preview()), (QList<QPair<QString, QString>>{{"Kategori:", "Hörsel"}}))
        << "a sense item without a value has no name and no examination line";

    table->TogglePreview();
    table->ShowCellPreview();
    EXPECT_TRUE(table->Preview()->RichView()->isHidden()) << "minimised: cleared";
}

TEST_P(ChildDevelopTableTest, ASelectionStartsThePreviewPauseAndSettingsAskForThePage)
{
    AddExamination({.examType = 1});
    auto table = Open<TfrmChildDevelopTable>(TViewState::vsNone);
    auto* timer = table->findChild<QTimer*>(QStringLiteral("TimerNodeChange"));
    ASSERT_NE(timer, nullptr);
    // Opening the table may already have started the timer; stopping it makes sure that the next
    // selection is what starts it.
    timer->stop();
    table->StrGrid().setCurrentCell(3, 3);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), TfrmChildDevelopTable::kPreviewDelayMs);

    timer->stop();
    // Row 2, column 2 has no item in type 1, so the selection ends on (1, 2) and not on the
    // clicked cell.
    table->StrGrid().setCurrentCell(2, 2);
    EXPECT_EQ(table->SelectedCell(), QPoint(1, 2)) << "a click on an empty cell moves up to the first item";

    QList<TModuleID> asked;
    // The frame asks its host for the settings page through this callback and passes its module id
    // along.
    table->SetOnShowSettings([&asked](TZVFrame&, TModuleID moduleId, const QString&) { asked << moduleId; });
    Button(*table, "btnSettings")->click();
    EXPECT_EQ(asked, QList<TModuleID>{TModuleID::miChildDevelop});
}

TEST_P(ChildDevelopTableTest, PrintingListsEveryItemOfEveryExaminationByType)
{
    // Stored with type 4 first, while the report is ordered by type: nine items of type 1 take
    // rows 0 to 8, and the six of type 4 start at row 9.
    AddExamination({.examType = 4});
    AddExamination({.examType = 1});
    auto table = Open<TfrmChildDevelopTable>(TViewState::vsNone);
    table->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, QStringLiteral("ChildDevelop_List1"));
    ASSERT_EQ(m_printed[0].rows.size(), 9 + 6);
    EXPECT_EQ(m_printed[0].rows[0].value(QStringLiteral("ExamType")), QStringLiteral("4 veckor"));
    EXPECT_EQ(m_printed[0].rows[9].value(QStringLiteral("ExamType")), QStringLiteral("8 månader"));

    TZVDataRowLinkList links;
    table->GetDataRowLinks(links, 0);
    // Two examinations are listed but one link comes back.
    ASSERT_EQ(links.Count(), 1);
    EXPECT_EQ(links.GetLink(0).JournalTypeID, m_primary);
}

// Each test above runs once for each backend, so an expectation must hold for all of them.
INSTANTIATE_TEST_SUITE_P(Backends, ChildDevelopTableTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
