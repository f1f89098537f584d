/*
 * Tests the audiometry frames as a user meets them: the editor, overview, mini, read-only view,
 * settings page and graph. Each test stores audiograms or settings first, then opens a frame,
 * works its controls and checks the screen, the stored rows and what the fixture recorded. Those
 * recordings are m_printed for printouts, m_executed for commands, m_dialogs for questions and the
 * posted row messages. In the overview an examination takes three rows, its own and one for each
 * ear, and the row numbers used in the tests rest on that.
 */
#include "AudiometryCasebookTest.h"
#include "Audiometric_Edit.h"
#include "Audiometric_Graph.h"
#include "Audiometric_Mini.h"
#include "Audiometric_OverView.h"
#include "Audiometric_Settings.h"
#include "Audiometric_View.h"
#include "BusMessages.h"
#include "ChildControls.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "PreViewSlide.h"
#include "OverviewRows.h"
#include "ZVMiniStringGrid.h"
#include "ZVShadowPanel.h"
#include "TreeListChecks.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "frmNotatInfo.h"

#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AudiometryFacade;
using namespace AudiometryFacade::Fields;
using Col = TfrmAudiometricOverView::Column;

// Columns count from 0 in the order of kFrequencies: 125, 250, 500 and 750 Hz make 750 Hz column
// 3.
constexpr int k750 = 3;                // column of 750 Hz
constexpr int k1500 = 5;               // column of 1500 Hz
constexpr int k12k = 11;               // column of 12000 Hz
constexpr int kCompactGridWidth = 750; // the work space of a casebook in a 1024 pixel wide window

class AudiometryFramesTest : public test::AudiometryCasebookTest {
protected:
    // The overview's rows: date or ear caption, then the shown thresholds, joined by "/".
    static QStringList Lines(const TZVTreeList& list, int thresholds = 2)
    {
        // With the default of two thresholds a line holds the 125 and 250 Hz cells, so an
        // examination's own row reads as its date and two slashes.
        QStringList lines;
        for (int i = 0; i < list.GetRowCount(); ++i) {
            const TZVTreeListRow* row = list.GetRow(i);
            QStringList cells{CellText(row, Col::colDate)};
            for (int column = 0; column < thresholds; ++column)
                cells << CellText(row, Col::colFirstFrequency + column);
            lines << cells.join(u'/');
        }
        return lines;
    }
};

TEST_P(AudiometryFramesTest, ANewExaminationOpensTheFrequenciesTheSettingsLeaveOpen)
{
    // The settings have to be stored before the editor opens, as it takes its disabled frequencies
    // and no-remark value from them then.
    Settings().SetFrequencyDisabled(750, true);
    Settings().SetFrequencyDisabled(1500, true);
    auto frame = Open<TfrmAudiometricEdit>(TViewState::vsNew);
    EXPECT_EQ(frame->Caption(), QStringLiteral("New audiometry"));
    EXPECT_TRUE(frame->Strip()->isHidden());
    for (int column : {k750, k1500}) {
        EXPECT_FALSE(frame->RightInput(column).isEnabled()) << column;
        EXPECT_FALSE(frame->LeftInput(column).isEnabled()) << column;
    }
    EXPECT_TRUE(frame->RightInput(0).isEnabled());
    EXPECT_TRUE(frame->RightInput(k12k).isHidden()) << "12 kHz is kept but not shown";
    // No value was stored in this test, so the box shows the getter's default of 20.
    EXPECT_EQ(test::Control<QLineEdit>(*frame, "UaVarde")->text(), QStringLiteral("20"));

    EXPECT_LE(frame->BackPanel()->minimumSizeHint().width(), kCompactGridWidth)
        << "the thresholds, the no-remark boxes and the comment fit the casebook's frame";
    // A click on a frequency's caption opens or closes it for both ears at once, and opening alone
    // already marks the frame as modified.
    frame->FrequencyCaption(k750).click();
    EXPECT_TRUE(frame->RightInput(k750).isEnabled());
    EXPECT_TRUE(frame->LeftInput(k750).isEnabled());
    EXPECT_TRUE(frame->IsModified());
    // A value is typed so that closing the frequency has something to clear.
    frame->RightInput(k750).setText(QStringLiteral("45"));
    frame->FrequencyCaption(k750).click();
    EXPECT_FALSE(frame->RightInput(k750).isEnabled());
    EXPECT_TRUE(frame->RightInput(k750).text().isEmpty()) << "closing a frequency clears it";
}

TEST_P(AudiometryFramesTest, NoRemarkWritesItsValueIntoTheOpenInputsOfThatEarOnly)
{
    Settings().SetFrequencyDisabled(750, true);
    Settings().SetNoRemarkValue(15);
    auto frame = Open<TfrmAudiometricEdit>(TViewState::vsNew);
    // The stored 15 only fills the box at the start. Typing 25 over it shows that the check box
    // writes what the box holds at that moment.
    test::Control<QLineEdit>(*frame, "UaVarde")->setText(QStringLiteral("25"));
    test::Control<QCheckBox>(*frame, "chkNoRemarkRight")->setChecked(true);
    // Runs over all the frequencies, the hidden 12 and 16 kHz included. Only the disabled 750 Hz
    // input stays empty, and the left ear is untouched throughout.
    for (int column = 0; column < int(kFrequencies.size()); ++column) {
        EXPECT_EQ(frame->RightInput(column).text(), column == k750 ? QString() : QStringLiteral("25")) << column;
        EXPECT_TRUE(frame->LeftInput(column).text().isEmpty()) << column;
    }
    test::Control<QCheckBox>(*frame, "chkNoRemarkRight")->setChecked(false);
    EXPECT_EQ(frame->RightInput(0).text(), QStringLiteral("25")) << "unchecking changes no value";

    // A 0 is entered on purpose, because saving turns it into null, the same as an input that was
    // never filled.
    frame->LeftInput(0).setText(QStringLiteral("0"));
    test::Control<QPlainTextEdit>(*frame, "Comment")->setPlainText(QStringLiteral("  Normal hearing  "));
    ASSERT_TRUE(frame->Save());
    const std::unique_ptr<DataSet> rows = Rows();
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->First();
    EXPECT_EQ(rows->FieldByName(Right(16000)).AsInteger(), 25) << "the hidden inputs too";
    EXPECT_TRUE(rows->FieldByName(Right(750)).IsNull());
    EXPECT_TRUE(rows->FieldByName(Left(125)).IsNull()) << "0 is stored as null";
    // The flag follows the check box as it stood on saving, so it is false although the values it
    // wrote are kept.
    EXPECT_FALSE(rows->FieldByName(kNoRemarkRight).AsBoolean());
    // The blanks around the typed comment are trimmed on saving.
    EXPECT_EQ(rows->FieldByName(kComment).AsString(), QStringLiteral("Normal hearing"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_ADDED});
}

TEST_P(AudiometryFramesTest, EditingKeepsAStoredValueOfADisabledFrequencyEditableAndSignsUnchangedRowsAsLoaded)
{
    // Only the right ear has a value at 750 Hz, and neither ear has one at 1500 Hz. The settings
    // disable both frequencies, so the stored value alone makes the difference in the checks
    // below.
    const int id = AddAudiogram({.right = {{750, 40}}, .noRemarkLeft = true, .comment = QStringLiteral("First")});
    Settings().SetFrequencyDisabled(750, true);
    Settings().SetFrequencyDisabled(1500, true);
    auto frame = Open<TfrmAudiometricEdit>(TViewState::vsEdit, id);
    EXPECT_EQ(frame->Caption(), QStringLiteral("Edit audiometry"));
    EXPECT_FALSE(frame->Strip()->isHidden());
    EXPECT_EQ(frame->RightInput(k750).text(), QStringLiteral("40"));
    EXPECT_TRUE(frame->RightInput(k750).isEnabled());
    // A value in one ear opens the frequency for both, so the empty left input can be filled too.
    EXPECT_TRUE(frame->LeftInput(k750).isEnabled());
    EXPECT_FALSE(frame->RightInput(k1500).isEnabled());
    EXPECT_TRUE(test::Control<QCheckBox>(*frame, "chkNoRemarkLeft")->isChecked());
    EXPECT_FALSE(frame->IsModified()) << "showing the row marks nothing";

    // Signing an unmodified row signs the version that was loaded: the version number stays 1, and
    // the frame closes once.
    test::Control<QToolButton>(*frame, "btnSign")->click();
    const std::unique_ptr<DataSet> row = Row(id);
    row->First();
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 1) << "nothing saved";
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(m_closed, 1);
}

TEST_P(AudiometryFramesTest, TheOverviewListsEachExaminationWithItsEarsInTheChosenOrder)
{
    const int old = AddAudiogram(
        {.right = {{125, 10}}, .left = {{250, 20}}, .comment = QStringLiteral("two\nlines"), .dataDate = Day(1)});
    AddAudiogram({.right = {{125, 15}}, .dataDate = Day(3)});
    auto overview = Open<TfrmAudiometricOverView>(TViewState::vsNone);
    TZVTreeList& list = overview->TreeList();
    // The expected date is formatted from the stored row, so the check does not depend on the
    // machine's date format.
    const QString oldDate = ShortDateOf(*Row(old), QStringLiteral("DataDate"));
    // Two examinations of three rows each make six. With the newest first, the older one fills
    // rows 3 to 5, which is why mid(3) is compared.
    ASSERT_EQ(list.GetRowCount(), 6);
    EXPECT_EQ(Lines(list).mid(3), (QStringList{oldDate + "//", "Right ear/10/", "Left ear//20"})) << "newest first by default";
    // The line break in the comment becomes a blank, as a cell shows a single line.
    EXPECT_EQ(CellText(list.GetRow(3), Col::colComment), QStringLiteral("two lines"));
    EXPECT_EQ(CellText(list.GetRow(5), Col::colDataRowID), QString::number(old)) << "the ear rows carry the id";
    EXPECT_EQ(CellText(list.GetRow(5), Col::colVersion), QString()) << "but no version";

    test::Control<QRadioButton>(*overview, "rdoAscending")->click();
    EXPECT_EQ(Lines(list).first(), oldDate + "//");
    // In ascending order row 1 is an ear row of the older examination. After the refresh the
    // selection is found again by the examination's id and lands on its own row at level 0, not on
    // the ear row.
    list.SetSelectedIndex(1);
    AddAudiogram({.dataDate = Day(5)});
    overview->RefreshData();
    EXPECT_EQ(CellText(list.GetRow(list.GetSelectedIndex()), Col::colDataRowID), QString::number(old))
        << "the selection stays on its examination";
    EXPECT_EQ(list.GetRow(list.GetSelectedIndex())->GetLevel(), 0) << "on the examination's own row";
    EXPECT_TRUE(test::Control<QToolButton>(*overview, "btnSign")->isEnabled());
    EXPECT_TRUE(test::Control<QToolButton>(*overview, "btnGraph")->isEnabled());
    test::Control<QToolButton>(*overview, "btnGraph")->click();
    // The command text is read next, so the test stops unless exactly one command was sent.
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("miAudiometry;mcCustom2;"))) << m_executed[0].toStdString();
    EXPECT_TRUE(m_executed[0].contains(QString::number(old))) << m_executed[0].toStdString();
}

TEST_P(AudiometryFramesTest, TheOverviewOpensWithThePreviewMinimisedAndTheSelectedExaminationExpanded)
{
    AddAudiogram({.right = {{125, 10}}, .dataDate = Day(1)});
    AddAudiogram({.right = {{125, 15}}, .dataDate = Day(3)});
    auto overview = Open<TfrmAudiometricOverView>(TViewState::vsNone);
    EXPECT_TRUE(overview->PreViewSlide()->IsMiniMized());
    TZVTreeList& list = overview->TreeList();
    // Asks the tree view itself whether a row is expanded, so the check is on what the user sees.
    const auto shownExpanded = [&list](int row) { return list.GetGrid().isExpanded(list.GetModel().IndexOf(*list.GetRow(row))); };
    ASSERT_EQ(list.GetSelectedIndex(), 0);
    EXPECT_TRUE(shownExpanded(0));
    // Row 3 starts the older examination, which is not selected and therefore stays closed.
    EXPECT_FALSE(shownExpanded(3));
    // Selecting the other examination before the refresh shows that the refill expands the
    // selected one and not simply the first.
    list.SetSelectedIndex(3);
    overview->RefreshData();
    EXPECT_EQ(list.GetSelectedIndex(), 3);
    EXPECT_TRUE(shownExpanded(3)) << "a refill expands the examination it selects";
}

TEST_P(AudiometryFramesTest, TheOverviewsFrequencyColumnsShowTheirWholeCaptions)
{
    AddAudiogram({.right = {{1000, 110}}, .dataDate = Day(1)});
    auto overview = Open<TfrmAudiometricOverView>(TViewState::vsNone);
    TZVTreeList& list = overview->TreeList();
    const QHeaderView& header = *list.GetGrid().header();
    const QFontMetrics metrics(header.font());
    // The style's header margin lies on both sides of the caption, hence twice.
    const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin);
    for (int column = Col::colFirstFrequency; column < Col::colFirstFrequency + kVisibleFrequencies; ++column) {
        const QString caption = list.GetColumn(column)->GetCaption();
        // Measured with the header's own font, so the check holds whatever font the platform
        // supplies.
        EXPECT_GE(list.GetColumn(column)->GetWidth(), metrics.horizontalAdvance(caption) + margins) << caption.toStdString();
        EXPECT_GE(list.GetColumn(column)->GetWidth(), 30) << caption.toStdString();
    }
}

TEST_P(AudiometryFramesTest, AnEmptyCasebookOffersNoRowButtonsAndOnlyTheCasebooksOwnRowsAreListed)
{
    // Opened before a row is stored, so that its buttons are seen with nothing to act on.
    auto empty = Open<TfrmAudiometricOverView>(TViewState::vsNone);
    EXPECT_EQ(empty->TreeList().GetRowCount(), 0);
    for (const char* name : {"btnGraph", "btnSign", "btnEdit", "btnView", "btnDelete"})
        EXPECT_FALSE(test::Control<QToolButton>(*empty, name)->isEnabled()) << name;

    AddAudiogram({.right = {{125, 10}}});
    // This examination is stored under the child journal type, so the overview must leave it out:
    // the three rows expected below belong to the first examination alone.
    AddAudiogram({.right = {{125, 10}}, .journalTypeId = m_child});
    auto overview = Open<TfrmAudiometricOverView>(TViewState::vsNone);
    TZVTreeList& list = overview->TreeList();
    ASSERT_EQ(list.GetRowCount(), 3) << "the casebook's own examination";
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(list.GetRow(i)->GetEnabled()) << i;
}

TEST_P(AudiometryFramesTest, CheckedEarAndExaminationRowsActOnTheirExaminationOnce)
{
    const int first = AddAudiogram({.right = {{125, 10}}, .dataDate = Day(1)});
    const int second = AddAudiogram({.right = {{125, 20}}, .dataDate = Day(2)});
    auto overview = Open<TfrmAudiometricOverView>(TViewState::vsNone);
    TZVTreeList& list = overview->TreeList();
    // Rows: second (0, 1, 2), first (3, 4, 5).
    for (int i : {0, 2, 4})
        ASSERT_TRUE(test::ClickCheckBox(list, *list.GetRow(i))) << "examination and ear rows have check boxes";
    // Rows 0 and 2 both stand for the second examination and row 4 is an ear row of the first.
    // Three checks therefore make two signatures, and one message is posted for each.
    overview->btnSignClick();
    for (int id : {first, second}) {
        const std::unique_ptr<DataSet> row = Row(id);
        row->First();
        EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId) << id;
    }
    EXPECT_EQ(PostedDataRowMessages(), (QList<uint>{WM_DATAROW_SIGNED, WM_DATAROW_SIGNED})) << "each once";

    for (int i : {3, 4})
        ASSERT_TRUE(test::ClickCheckBox(list, *list.GetRow(i)));
    // The answer has to be laid ready before the click, because the question is asked while the
    // click is handled.
    m_dialogs.AnswerMessage(mrOk);
    overview->btnDeleteClick();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to delete 2 registrations?"));
    EXPECT_EQ(Rows()->RecordCount(), 1);
    // The second examination was checked for signing, so its being left shows that those checks no
    // longer counted when deleting.
    EXPECT_EQ(CellText(list.GetRow(0), Col::colDataRowID), QString::number(second));
}

TEST_P(AudiometryFramesTest, WithNoRowCheckedSignAndDeleteActOnTheFocusedExamination)
{
    const int first = AddAudiogram({.right = {{125, 10}}, .dataDate = Day(1)});
    const int second = AddAudiogram({.right = {{125, 20}}, .dataDate = Day(2)});
    auto overview = Open<TfrmAudiometricOverView>(TViewState::vsNone);
    TZVTreeList& list = overview->TreeList();
    // Rows: second (0, 1, 2), first (3, 4, 5).
    list.SetSelectedIndex(4);
    overview->btnSignClick();
    // Reads the row afresh on each call, as a data set fetched before signing would still hold the
    // old value.
    const auto signedBy = [this](int id) {
        const std::unique_ptr<DataSet> row = Row(id);
        row->First();
        return row->FieldByName(QStringLiteral("SignedBy")).AsInteger();
    };
    EXPECT_EQ(signedBy(first), m_annaDataId) << "the focused ear row signs its examination";
    // With no row checked, only the focused examination is signed and the other one stays as it
    // was.
    EXPECT_NE(signedBy(second), m_annaDataId);
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_SIGNED});

    // Row 0 belongs to the second examination, so the first one has to be the row that is left.
    list.SetSelectedIndex(0);
    m_dialogs.AnswerMessage(mrOk);
    overview->btnDeleteClick();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    // With nothing checked the question speaks of the selected registration and gives no number.
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to delete selected registration?"));
    const std::unique_ptr<DataSet> left = Rows();
    ASSERT_EQ(left->RecordCount(), 1);
    left->First();
    EXPECT_EQ(left->FieldByName(QStringLiteral("DataRowID")).AsInteger(), first);
}

TEST_P(AudiometryFramesTest, CheckedExaminationsPrintAsCardsTheFirstThroughTheDialog)
{
    for (int day = 1; day <= 3; ++day)
        AddAudiogram({.right = {{125, 10 * day}}, .dataDate = Day(day)});
    auto overview = Open<TfrmAudiometricOverView>(TViewState::vsNone);
    TZVTreeList& list = overview->TreeList();
    // With no row checked, one list report is printed that holds all three examinations.
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kAudiometryListReport);
    EXPECT_EQ(m_printed[0].rows.size(), 3);

    for (int i : {0, 3, 6})
        ASSERT_TRUE(test::ClickCheckBox(list, *list.GetRow(i))) << "examination rows have check boxes";
    m_printed.clear();
    // The checks set above outlast the cancelled print, so the next Print() works on the same
    // three examinations.
    m_printAnswer = false;
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1) << "a cancelled first card prints none after it";
    m_printed.clear();
    m_printAnswer = true;
    overview->Print();
    ASSERT_EQ(m_printed.size(), 3);
    // Only the first card goes through the dialog. The later ones print directly, so the user
    // answers once for the whole batch.
    EXPECT_FALSE(m_printed[0].directPrint);
    EXPECT_TRUE(m_printed[1].directPrint);
    EXPECT_TRUE(m_printed[2].directPrint);

    TZVDataRowLinkList links;
    overview->GetDataRowLinks(links, 0);
    // One link for each examination, although the list has nine rows.
    EXPECT_EQ(links.Count(), 3);
}

TEST_P(AudiometryFramesTest, TheMiniShowsFourRowsPerExaminationNewestFirst)
{
    // Day 4 is the newest, with 4 in the right ear at 125 Hz and 50 + 4 = 54 in the left at 8000
    // Hz. The values in the grid thus tell which examination a cell came from.
    for (int day = 1; day <= 4; ++day)
        AddAudiogram({.right = {{125, day}}, .left = {{8000, 50 + day}}, .dataDate = Day(day)});
    TfrmAudiometricMini mini;
    mini.SetParty(&m_party);
    mini.SetDataModule(m_module.get());
    // A grid row is 16 pixels high, so this height is meant for about six rows: more than one
    // examination of four rows, but less than two.
    mini.Grid().resize(300, 16 * 6);
    mini.LoadData();
    const TZVMiniStringGrid& grid = mini.Grid();
    const int fit = grid.CalcVisibleRows();
    ASSERT_GT(fit, 4);
    ASSERT_LE(fit, 8);
    EXPECT_EQ(grid.Cells(0, 1), QStringLiteral("Frequency in HZ"));
    // Column 0 holds the captions, so a frequency stands one column after its index: 8000 Hz has
    // index 10 and column 11.
    EXPECT_EQ(grid.Cells(11, 1), QStringLiteral("8000"));
    EXPECT_EQ(grid.Cells(0, 2), QStringLiteral("Right ear"));
    EXPECT_EQ(grid.Cells(1, 2), QStringLiteral("4")) << "newest first";
    EXPECT_EQ(grid.Cells(11, 3), QStringLiteral("54"));
    // The second examination starts at row 4, which puts its right ear at row 4 + 2 = 6.
    EXPECT_EQ(grid.Cells(1, 6), QStringLiteral("3")) << "the second examination passes the rows that fit";
    EXPECT_EQ(grid.Cells(0, 8), QString()) << "and is the last";

    mini.SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    mini.OpenOverview();
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("miAudiometry;mcOverView"))) << m_executed[0].toStdString();
}

TEST_P(AudiometryFramesTest, TheMiniListsExaminationsUntilOnePassesTheRowsThatFit)
{
    for (int day = 1; day <= 4; ++day)
        AddAudiogram({.right = {{125, day}}, .dataDate = Day(day)});
    // Another examination is added as long as the rows already listed do not exceed those that
    // fit. With 4 rows fitting, the first uses 4 and the second is still added; its 8 rows pass
    // the limit and end the list. With 9 fitting, 8 used rows still let in a third, and 12 end it.
    // Even with no room at all the newest is listed.
    const struct {
        int visibleRows;
        QStringList newestRightValues;
    } cases[] = {{0, {"4"}}, {4, {"4", "3"}}, {8, {"4", "3", "2"}}, {9, {"4", "3", "2"}}};
    for (const auto& c : cases) {
        TfrmAudiometricMini mini;
        mini.SetParty(&m_party);
        mini.SetDataModule(m_module.get());
        mini.Grid().resize(300, 16 * c.visibleRows);
        // The expected lists hold only for exactly this number of rows, so a grid that measures
        // otherwise stops the test.
        ASSERT_EQ(mini.Grid().CalcVisibleRows(), c.visibleRows);
        mini.LoadData();
        QStringList listed;
        // The right ear is the third row of each block of four, so rows 2, 6, 10 and so on give
        // the 125 Hz value of each examination.
        for (int row = 2; row < mini.Grid().RowCount(); row += 4)
            listed << mini.Grid().Cells(1, row);
        EXPECT_EQ(listed, c.newestRightValues) << c.visibleRows << " rows fit";
    }
}

TEST_P(AudiometryFramesTest, TheViewShowsPrintsAndHandsTheRowToTheEditor)
{
    const int id = AddAudiogram({.right = {{2000, 35}}, .comment = QStringLiteral("Control")});
    auto view = Open<TfrmAudiometricView>(TViewState::vsView, id);
    EXPECT_EQ(view->Caption(), QStringLiteral("View audiometry"));
    EXPECT_TRUE(view->Preview()->RichView()->toPlainText().contains(QStringLiteral("2000")));
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kAudiometryCardReport);
    // Printing from the view goes through the dialog.
    EXPECT_FALSE(m_printed[0].directPrint);
    test::Control<QToolButton>(*view, "btnEdit")->click();
    ASSERT_EQ(m_executed.size(), 1);
    // The command text first closes the view and then calls the audiometry module, so the editor
    // takes the view's place.
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("Close#miAudiometry;"))) << m_executed[0].toStdString();
}

TEST_P(AudiometryFramesTest, TheSettingsPageStoresTheNoRemarkValueAndTheDisabledFrequencies)
{
    Settings().SetNoRemarkValue(30);
    Settings().SetFrequencyDisabled(6000, true);
    TZVAudiometricSettingsFrame page;
    page.ActivatePage();
    auto* value = test::Control<QLineEdit>(page, "txtNoRemarkValue");
    EXPECT_EQ(value->text(), QStringLiteral("30"));
    EXPECT_TRUE(test::Control<QCheckBox>(page, "chkFrequenci6000")->isChecked());
    // The 12 kHz box exists but is hidden, as the page makes a box for each frequency.
    EXPECT_TRUE(test::Control<QCheckBox>(page, "chkFrequenci12000")->isHidden());
    // Loading the stored values into the controls must not count as a change by the user.
    EXPECT_FALSE(page.IsModified());

    value->clear();
    // clear() does not emit textEdited, which stands for typing by the user. The signal is sent by
    // hand so that the page notices the change.
    value->textEdited(QString());
    test::Control<QCheckBox>(page, "chkFrequenci125")->setChecked(true);
    EXPECT_TRUE(page.IsModified());
    page.SavePage();
    EXPECT_EQ(Settings().GetNoRemarkValue(), 0) << "an empty value is stored as 0";
    EXPECT_TRUE(Settings().GetFrequencyDisabled(125));
    // The 6000 Hz box was not touched, and its stored value outlasts the save.
    EXPECT_TRUE(Settings().GetFrequencyDisabled(6000));
}

TEST_P(AudiometryFramesTest, TheAudiogramDrawsMeasuredThresholdsAtTheirFrequencyPlaces)
{
    // The 120 dB value lies past the bottom edge and the 16 kHz value is at a frequency that is
    // not drawn. The left ear has no values, so its line must be empty.
    const int id = AddAudiogram({.right = {{250, 20}, {1000, 100}, {4000, 120}, {16000, 60}}, .left = {}});
    auto graph = Open<TfrmAudiometricGraph>(TViewState::vsView, id);
    // Each doubling of the frequency moves a point 1000 units to the right: 250 Hz lies at 1250,
    // 1000 Hz two doublings on at 3250, and 4000 Hz at 5250.
    EXPECT_EQ(graph->RightEar().points(), (QList<QPointF>{{1250, 20}, {3250, 100}, {5250, 120}}))
        << "100 dB on the bottom edge, above it kept, 16 kHz never";
    EXPECT_TRUE(graph->LeftEar().points().isEmpty());
    EXPECT_EQ(graph->Chart().title(), QStringLiteral("Audiometry graph"));

    graph->Marks().setCurrentIndex(1);
    // setCurrentIndex() does not emit activated, which stands for a choice by the user, so the
    // test sends it itself.
    graph->Marks().activated(1);
    EXPECT_TRUE(graph->RightEar().pointLabelsVisible());
    graph->Marks().setCurrentIndex(0);
    graph->Marks().activated(0);
    EXPECT_FALSE(graph->LeftEar().pointLabelsVisible());

    graph->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kAudiogramReport);
    EXPECT_EQ(m_printed[0].mainName, QStringLiteral("Graph"));

    // Only one row was stored, so this id belongs to none, and the graph has to open empty.
    auto missing = Open<TfrmAudiometricGraph>(TViewState::vsView, id + 100);
    EXPECT_TRUE(missing->RightEar().points().isEmpty());
    EXPECT_TRUE(missing->Chart().title().isEmpty()) << "no record, no title";
}

TEST_P(AudiometryFramesTest, TheAudiogramScreenshot)
{
    // The right ear has all eleven shown frequencies, while the left lacks 750 and 1500 Hz, which
    // leaves the nine points checked below.
    const int id = AddAudiogram(
        {.right = {{125, 10},
                   {250, 10},
                   {500, 15},
                   {750, 15},
                   {1000, 20},
                   {1500, 25},
                   {2000, 30},
                   {3000, 40},
                   {4000, 50},
                   {6000, 55},
                   {8000, 65}},
         .left = {{125, 15}, {250, 20}, {500, 20}, {1000, 25}, {2000, 35}, {3000, 45}, {4000, 55}, {6000, 60}, {8000, 70}}});
    auto graph = Open<TfrmAudiometricGraph>(TViewState::vsView, id);
    graph->resize(800, 500);
    graph->show();
    // Lets the pending layout and paint events run before the widget is grabbed.
    QCoreApplication::processEvents();
    EXPECT_EQ(graph->LeftEar().points().size(), 9) << "a missing frequency joins its neighbours";
    const QImage image = graph->grab().toImage();
    // The picture is kept in the test output folder for viewing by eye; the test itself checks
    // only that it was written and how wide it is.
    ASSERT_TRUE(image.save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("audiogram.png"))));
    // The image is measured in device pixels, so the width equals the widget's 800 only at a pixel
    // ratio of 1.
    EXPECT_EQ(image.width(), 800);
}

// Runs every frame test once for each backend, with the backend's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, AudiometryFramesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
