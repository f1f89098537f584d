/*
 * Stores casebook notes through the fixture, opens one of the read-only frames on them and checks
 * what its widgets show and which commands, dialogs or reports it sets off. Notes are added first
 * and the frame is opened afterwards; where notes are added later, a new frame is opened to see
 * them. The overview and the view are filled by InitializeFrame, the mini panel by LoadData after
 * it has its size. Commands and reports go to lambdas that collect them in local lists, which the
 * tests then compare. The whole suite runs once for each backend.
 */
#include "BookMemoCasebookFixture.h"
#include "DataRowPreViewRich.h"
#include "MacroCommand.h"
#include "ModuleDataExchange.h"
#include "PreViewSlide.h"
#include "QtPrinters.h"
#include "ScriptedDialogs.h"
#include "ZVMiniStringGrid.h"
#include "ZVShadowPanel.h"
#include "ZVReportManager.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"
#include "frmBookMemoMini.h"
#include "frmBookMemoOverView.h"
#include "frmBookMemoView.h"
#include "frmNotatInfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QRadioButton>
#include <QTextBrowser>
#include <QToolButton>

namespace qor {
namespace {

// The read-only note frames: overview, view and mini panel.
class BookMemoFramesTest : public test::BookMemoCasebookTest {
protected:
    // The caller owns the frame. Held in a local of the test body, it is destroyed before the
    // fixture it was opened from.
    std::unique_ptr<TfrmBookMemoOverView> OpenOverview()
    {
        std::unique_ptr<TfrmBookMemoOverView> frame(OpenFrame<TfrmBookMemoOverView>(TModuleCommand::mcOverView));
        frame->InitializeFrame();
        return frame;
    }

    // Each line of the overview: a group's caption in brackets, a note's headline.
    static QStringList Lines(TfrmBookMemoOverView& frame)
    {
        QStringList lines;
        TZVTreeList& tree = frame.TreeList();
        for (int index = 0; index < tree.GetRowCount(); ++index) {
            const TZVTreeListRow& row = *tree.GetRow(index);
            // A group row keeps its caption in cell 0, so the headline column is read for note
            // rows alone.
            lines << (row.GetIsGroup() ? "[" + row.GetCell(0)->GetText() + "]"
                                       : row.GetCell(TfrmBookMemoOverView::colHeadline)->GetText());
        }
        return lines;
    }

    // Ticks each note row with this headline, so tests that count ticked notes need distinct
    // titles. A headline that isn't found ticks nothing and reports nothing. Group rows are passed
    // over before their cells are read.
    void Check(TfrmBookMemoOverView& frame, const QString& headline)
    {
        TZVTreeList& tree = frame.TreeList();
        for (int index = 0; index < tree.GetRowCount(); ++index) {
            TZVTreeListRow& row = *tree.GetRow(index);
            if (!row.GetIsGroup() && row.GetCell(TfrmBookMemoOverView::colHeadline)->GetText() == headline)
                row.SetChecked(true);
        }
    }
};

TEST_P(BookMemoFramesTest, TheOverviewGroupsDraftsBeforeCompletedNotesNewestFirst)
{
    {
        const std::unique_ptr<TfrmBookMemoOverView> empty = OpenOverview();
        EXPECT_TRUE(Lines(*empty).isEmpty()) << "no group rows without notes";
    }
    AddNote("Older draft", "a", true, 0, QDateTime(QDate(2026, 11, 1), QTime(8, 0)));
    AddNote("Newer draft", "b", true, 0, QDateTime(QDate(2026, 12, 1), QTime(8, 0)));
    {
        // With drafts alone the "[Completed]" group still appears, without rows; the groups are
        // missing only when there are no notes at all.
        const std::unique_ptr<TfrmBookMemoOverView> drafts = OpenOverview();
        EXPECT_EQ(Lines(*drafts), (QStringList{"[Draft]", "Newer draft", "Older draft", "[Completed]"}));
    }
    AddNote("Signed visit", "c", false, 0, QDateTime(QDate(2026, 10, 1), QTime(8, 0)));
    const std::unique_ptr<TfrmBookMemoOverView> frame = OpenOverview();
    EXPECT_EQ(Lines(*frame), (QStringList{"[Draft]", "Newer draft", "Older draft", "[Completed]", "Signed visit"}));
    // The radio button turns the order round inside each group and leaves the groups in place. The
    // signed note of 1 October is older than both drafts, so a sort by date across the groups
    // would put it first; it stays last.
    frame->findChild<QRadioButton*>("rdTimeInc")->setChecked(true);
    EXPECT_EQ(Lines(*frame), (QStringList{"[Draft]", "Older draft", "Newer draft", "[Completed]", "Signed visit"}));
}

TEST_P(BookMemoFramesTest, TheHeadlineTakesTheWidthTheOtherColumnsLeave)
{
    AddNote("Visit", "Well.", false);
    const std::unique_ptr<TfrmBookMemoOverView> frame = OpenOverview();
    // Widths are read from widgets that have been shown and sized, so owner and frame are shown
    // before FitColumns runs.
    m_owner.show();
    frame->resize(900, 400);
    frame->show();
    TZVTreeList& list = frame->TreeList();
    list.FitColumns();
    int others = 0;
    for (int column = 0; column < list.GetColCount(); ++column) {
        // Hidden columns take no room in the viewport and stay out of the sum.
        if (column != TfrmBookMemoOverView::colHeadline && list.GetColumn(column)->GetVisible())
            others += list.GetColumn(column)->GetWidth();
    }
    EXPECT_GT(list.GetColumn(TfrmBookMemoOverView::colHeadline)->GetWidth(), 200);
    // Equality rules out both a gap at the right and a horizontal overflow: if the other visible
    // columns took 500 of an 880 pixel viewport, the headline would have to be 380 wide.
    EXPECT_EQ(others + list.GetColumn(TfrmBookMemoOverView::colHeadline)->GetWidth(), list.GetGrid().viewport()->width());
}

TEST_P(BookMemoFramesTest, DeletingCheckedNotesAsksOnceWithTheirNumberAndCancelKeepsThem)
{
    for (const char* title : {"One", "Two", "Three", "Four"})
        AddNote(title, "text");
    const std::unique_ptr<TfrmBookMemoOverView> frame = OpenOverview();
    for (const char* title : {"One", "Two", "Three"})
        Check(*frame, title);
    test::ScriptedDialogs dialogs;
    // The answers are used up in this order: the first DeleteNotes is cancelled, the second
    // confirmed.
    dialogs.AnswerMessage(mrCancel).AnswerMessage(mrOk);
    frame->DeleteNotes();
    // Six lines are the two group captions and four notes.
    EXPECT_EQ(Lines(*frame).size(), 6) << "cancelled";
    frame->DeleteNotes();
    // Two calls for two DeleteNotes show one question per deletion, not one per note. The second
    // question still counts 3, so cancelling also keeps the ticks.
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialogs.Calls()[1].text, "Do you want to delete 3 registrations?");
    EXPECT_EQ(dialogs.Calls()[1].type, MsgDlgType::mtConfirmation);
    EXPECT_EQ(Lines(*frame), (QStringList{"[Draft]", "[Completed]", "Four"}));
}

TEST_P(BookMemoFramesTest, TheExchangeDocumentNamesTheCheckedNotesElseTheSelectedOne)
{
    const int first = AddNote("First", "a");
    const int second = AddNote("Second", "b");
    const std::unique_ptr<TfrmBookMemoOverView> frame = OpenOverview();
    // Fills a new exchange document after running the given preparation and returns its rows as
    // module:row:version:caption. A new document for each call keeps the rows of an earlier one
    // out of the result. The caption is put in last, so a percent sign in it can't be taken for a
    // place marker.
    const auto rowsOf = [&frame](const std::function<void()>& prepare) {
        ModuleDataExchange::TXMLQorModuleDataExchange document = ModuleDataExchange::NewQorModuleDataExchange();
        prepare();
        frame->FillModuleMessage(document);
        QStringList rows;
        ModuleDataExchange::TXMLQorDataRowTypeList list = document.Datarow();
        for (int index = 0; index < list.Count(); ++index) {
            ModuleDataExchange::TXMLQorDataRowType row = list.Items(index);
            rows << QStringLiteral("%1:%2:%3:%4").arg(row.ModuleID()).arg(row.RowID()).arg(row.Version()).arg(row.Caption());
        }
        return rows;
    };
    // FindRow compares cell text, hence the id as a string. This selection stays for both checks
    // below.
    frame->TreeList().SetSelectedIndex(frame->TreeList().FindRow(TfrmBookMemoOverView::colDataRowID, QString::number(first)));
    EXPECT_EQ(rowsOf([] {}), QStringList{QStringLiteral("5:%1:1:First").arg(first)});
    // "First" is still selected here, yet the document names just "Second": a ticked note replaces
    // the selection and isn't added to it.
    EXPECT_EQ(rowsOf([&] { Check(*frame, "Second"); }), QStringList{QStringLiteral("5:%1:1:Second").arg(second)});
}

TEST_P(BookMemoFramesTest, AMinimisedPreviewLoadsNothingAndRestoringShowsTheSelectedNote)
{
    AddNote("Visit", "Wound healing.");
    const std::unique_ptr<TfrmBookMemoOverView> frame = OpenOverview();
    ASSERT_TRUE(frame->PreViewSlide()->IsMiniMized());
    EXPECT_TRUE(frame->Preview()->RichView()->toPlainText().trimmed().isEmpty());
    EXPECT_FALSE(frame->TreeList().GetGrid().GetSelectRowTimer()) << "no delayed selection while minimised";
    // No row is selected by the test, so the text that appears belongs to the note the overview
    // had selected on opening. Restoring has to load it, since nothing was loaded while minimised.
    frame->PreViewSlide()->Button()->SetMiniMized(false);
    EXPECT_TRUE(frame->Preview()->RichView()->toPlainText().contains("Wound healing."));
    EXPECT_TRUE(frame->TreeList().GetGrid().GetSelectRowTimer());
    frame->PreViewSlide()->Button()->SetMiniMized(true);
    EXPECT_FALSE(frame->TreeList().GetGrid().GetSelectRowTimer());
}

TEST_P(BookMemoFramesTest, TheViewShowsTheNewestVersionSignsItAndOpensTheEditorInItsPlace)
{
    // The note is a draft, so that it can still be signed further down.
    const int row = AddNote("Visit", "Well.", true);
    std::unique_ptr<TfrmBookMemoView> view(OpenFrame<TfrmBookMemoView>(TModuleCommand::mcView, TViewState::vsView, row));
    view->InitializeFrame();
    EXPECT_EQ(view->Version(), 1);
    // isHidden reads the panel's own state; isVisible would also need its ancestors to be on
    // screen, and this test doesn't show them.
    EXPECT_FALSE(view->NoteInfo().isHidden());
    EXPECT_TRUE(view->Preview().RichView()->toPlainText().contains("Well."));

    QStringList commands;
    // The handler records the command text without running it, so the view stays open and can be
    // signed after Edit.
    m_module->SetOnExecuteCommand([&commands](QObject*, const QString& text) { commands.append(text); });
    view->Edit();
    ASSERT_EQ(commands.size(), 1);
    TZVMacroCommand macro;
    macro.Parse(commands[0]);
    // One macro both closes the view and opens the editor on the same row, which is how the editor
    // takes the view's place.
    EXPECT_TRUE(macro.Close());
    EXPECT_EQ(macro.Module().GetCommand(), TModuleCommand::mcEdit);
    EXPECT_EQ(macro.Module().ParamCommand().ViewState(), TViewState::vsEdit);
    EXPECT_EQ(macro.Module().ParamCommand().DataRowID(), row);

    view->Sign();
    // The note is loaded anew from the database, so the check is on what Sign stored and not on
    // the view's own copy.
    TCaseBookNote note;
    note.Load(m_session, row);
    EXPECT_EQ(note.Rows().FieldByName("SignedBy").AsInteger(), m_annaDataId);
}

TEST_P(BookMemoFramesTest, TheViewShowsTheNoteAtTheTopOfItsPanel)
{
    const int row = AddNote("Visit", "Well.", true);
    std::unique_ptr<TfrmBookMemoView> view(OpenFrame<TfrmBookMemoView>(TModuleCommand::mcView, TViewState::vsView, row));
    view->InitializeFrame();
    m_owner.show();
    view->resize(900, 700);
    view->show();
    // Layout requests are posted events; delivering them settles the geometry before it is
    // measured.
    QCoreApplication::sendPostedEvents();
    const QWidget& preview = view->Preview();
    // The position proves something only if the panel has room to spare: a preview filling it
    // would lie at 0 however it was aligned.
    ASSERT_LT(preview.height(), preview.parentWidget()->height() / 2) << "a short note";
    EXPECT_EQ(preview.y(), 0);
}

TEST_P(BookMemoFramesTest, AClickOnTheViewsStripPanelOrWorkAreaFocusesTheView)
{
    const int row = AddNote("Visit", "Well.", true);
    std::unique_ptr<TfrmBookMemoView> view(OpenFrame<TfrmBookMemoView>(TModuleCommand::mcView, TViewState::vsView, row));
    view->InitializeFrame();
    m_owner.show();
    view->show();
    // Qt reports a focus widget only for an active window, so the owner is made active first.
    QApplication::setActiveWindow(&m_owner);
    QWidget* areas[] = {&view->NoteInfo(), view->BackPanel(), view->WorkSpace()->viewport()};
    for (QWidget* area : areas) {
        SCOPED_TRACE(area->objectName().toStdString());
        // Focus goes back to the text before each click. Otherwise the view would keep it from the
        // round before, and the next area would pass without doing anything.
        view->Preview().RichView()->setFocus();
        ASSERT_NE(QApplication::focusWidget(), view.get());
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), area->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(area, &press);
        EXPECT_EQ(QApplication::focusWidget(), view.get());
    }
}

TEST_P(BookMemoFramesTest, PrintingTheViewSendsTheVersionShownToTheNoteCardAsRtf)
{
    const int row = AddNote("Visit", "Wound healing.");
    {
        TCaseBookNote note;
        note.Load(m_session, row);
        // The title can be set only while the row is in edit mode, and Post comes before Save.
        // Saving an existing note gives it version 2, next to version 1 from AddNote.
        note.Rows().Edit();
        note.SetTitle("Visit, revised");
        note.Rows().Post();
        note.Save(m_session);
    }
    std::unique_ptr<TfrmBookMemoView> view(OpenFrame<TfrmBookMemoView>(TModuleCommand::mcView, TViewState::vsView, row));
    view->InitializeFrame();
    ASSERT_TRUE(view->CanPrint());
    QStringList printed;
    // Stands in for the printing itself and notes down what each report was given. The checks
    // inside run while Print is calling; if it is never called, the list stays empty and the last
    // comparison fails.
    m_module->SetReportRunner([&printed](TZVReportManager& report, bool directPrint) {
        DataSet& data = *report.MainDataSet().data;
        EXPECT_EQ(data.RecordCount(), 1);
        const QByteArray rtf = data.FieldByName("MemoText").AsBytes();
        EXPECT_TRUE(rtf.startsWith("{\\rtf")) << rtf.left(20).toStdString();
        EXPECT_TRUE(rtf.contains("Wound healing.")) << "the note's text";
        // The first arg call fills markers 1 to 4 in one pass and the two after it fill 5 and 6,
        // giving for example "BookMemo_Card1:Casebook:dialog:Visit:v1:" and the row id.
        printed << QStringLiteral("%1:%2:%3:%4:v%5:%6")
                       .arg(report.ReportName, report.MainDataSet().name, directPrint ? "direct" : "dialog",
                            data.FieldByName("Title").AsString())
                       .arg(data.FieldByName("Version").AsInteger())
                       .arg(data.FieldByName("DataRowId").AsInteger());
        return true;
    });
    view->Print();
    // Going back to version 1 must change both title and number in the second report, so the data
    // follows the version shown and not the newest one.
    view->ShowVersion(1);
    view->Print();
    EXPECT_EQ(printed, (QStringList{QStringLiteral("BookMemo_Card1:Casebook:dialog:Visit, revised:v2:%1").arg(row),
                                    QStringLiteral("BookMemo_Card1:Casebook:dialog:Visit:v1:%1").arg(row)}));
}

TEST_P(BookMemoFramesTest, TheMiniPanelListsTheNewestNotesAndOneRowMoreThanFit)
{
    // Notes are added from oldest to newest, one a day, so "Note 8" is the newest and has to come
    // first.
    for (int day = 1; day <= 8; ++day)
        AddNote(QStringLiteral("Note %1").arg(day), "x", false, 0, QDateTime(QDate(2026, 12, day), QTime(8, 0)));
    std::unique_ptr<TfrmBookMemoMini> mini(OpenFrame<TfrmBookMemoMini>(TModuleCommand::mcMini));
    // The number of rows that fit depends on the height, so the size is set before loading.
    mini->resize(TfrmBookMemoMini::kDefaultSize);
    mini->LoadData();
    TZVMiniStringGrid& grid = mini->Grid();
    const int fit = grid.CalcVisibleRows();
    // Eight notes must be more than fit, or there would be no extra row to find. If 4 fit, the
    // grid holds 5.
    ASSERT_LT(fit, 8);
    EXPECT_EQ(grid.RowCount(), fit + 1);
    // Cells takes the column first, then the row: both texts stand in the top row.
    EXPECT_EQ(grid.Cells(1, 0), "Note 8");
    EXPECT_EQ(grid.Cells(2, 0), "Primary care");
    EXPECT_GE(grid.MoreRow(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, BookMemoFramesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
