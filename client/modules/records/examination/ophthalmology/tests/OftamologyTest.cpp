/*
 * Runs the ophthalmology module against stored examinations and checks its previews, journal
 * table, overview tree, mini grid, printouts and editor. A typical case adds rows or diagnoses,
 * opens a frame or calls the module, drives its controls, and then reads the rows back through the
 * facade. Printouts, executed commands, posted messages and dialog questions are recorded by the
 * fixture and compared afterwards, so the order of actions within a case matters. The TEST_P cases
 * run once per backend, while the two plain TEST cases check how diagnosis entries are split and
 * placed, and need no stored data.
 */
#include "BusMessages.h"
#include "CasebookModuleTest.h"
#include "ChildControls.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "DiagnoseServer.h"
#include "FacadeProxy.h"
#include "OftamologyFacade.h"
#include "OftamologyServer.h"
#include "Oftamology_Data.h"
#include "Oftamology_Edit.h"
#include "Oftamology_Mini.h"
#include "Oftamology_OverView.h"
#include "Oftamology_View.h"
#include "OverviewRows.h"
#include "PreViewSlide.h"
#include "PreviewRecording.h"
#include "ZVMiniStringGrid.h"
#include "ZVShadowPanel.h"
#include "ZVSortOrderGroup.h"
#include "TreeListChecks.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace OftamologyFacade;
using namespace OftamologyFacade::Fields;
using Col = TfrmOftamologyOverView::Column;

// The helpers read as Anna through FacadeProxy and not through the form under test, so a check
// sees what was stored and not what a control still holds.
class OftamologyTest : public test::CasebookModuleTest<test::OftamologyWorld, TZVOftamologyData> {
protected:
    // The set returned is not yet on a row for the callers here: they call First before they read
    // a field.
    std::unique_ptr<DataSet> Row(int id) { return FacadeProxy::Call(Anna(), kRows.GetDataRow, id); }
    std::unique_ptr<DataSet> Rows() { return FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary); }
    // A higher day is a newer examination, which the sort order and "newest" checks depend on;
    // February 2024 allows 1 to 29.
    QDateTime Day(int day) const { return {QDate(2024, 2, day), QTime(11, 0)}; }
    // Returns the new diagnosis id, the value an examination keeps in kDiagnose. The date is fixed
    // to Day(1), so the entry texts in the editor can be predicted.
    int Diagnose(const QString& code, const QString& name, bool chronic)
    {
        return test::SaveNewDiagnose(Anna(), {.patientId = kPatient,
                                              .journalTypeId = m_primary,
                                              .code = code,
                                              .name = name,
                                              .chronic = chronic,
                                              .dataDate = Day(1)});
    }
};

TEST_P(OftamologyTest, TheDiagnosisTextNamesTheCodeAndNameItHas)
{
    // An empty code must leave no leading blank, and blanks around a code are trimmed: " H40 "
    // with "Raised pressure" gives "H40 Raised pressure".
    const struct {
        const char* code;
        const char* name;
        const char* text;
    } cases[] = {{"H25", "Cataract", "H25 Cataract"},
                 {"", "Glaucoma", "Glaucoma"},
                 {" H40 ", "Raised pressure", "H40 Raised pressure"}};
    for (const auto& c : cases)
        EXPECT_EQ(m_module->DiagnosisText(Diagnose(QString::fromUtf8(c.code), QString::fromUtf8(c.name), false)).toStdString(),
                  c.text);
    // No value, zero, a negative id and an id that none of the three saved diagnoses has must give
    // an empty text and not an error.
    for (const QVariant& none : {QVariant(), QVariant(0), QVariant(-3), QVariant(4242)})
        EXPECT_TRUE(m_module->DiagnosisText(none).isEmpty()) << none.toString().toStdString();
}

TEST_P(OftamologyTest, TheJournalTableStrikesOutTheValuesOfADeletedRowOnly)
{
    const int id = AddOftamology(
        {.values = {{Right(kSPH), 1.5}, {Left(kIOP), 18}, {Right(kAdditionSPHText), "+2.00"}, {kComment, "Two\nlines"}}});
    test::RecordedLines recorded(id);
    m_module->RenderDataRowPreview(recorded);
    ASSERT_EQ(recorded.lines.size(), 1);
    const auto& [caption, level, text] = recorded.lines[0];
    EXPECT_EQ(caption, QStringLiteral("Ophthalmology"));
    // Cells come one per line in the order label, right, left. SPH has just a right value, so 1.5
    // follows directly; IOP has just a left one, so the empty right cell leaves a blank line
    // before 18.
    EXPECT_TRUE(text.contains(QStringLiteral("SPH: \n1.5"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("IOP: \n\n18"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("+2.00"))) << "no addition in the journal";
    EXPECT_TRUE(text.contains(QStringLiteral("Two\nlines")));

    // The flag is set on the fetched set itself, and that same set goes to BuildJournalTable, so
    // the table is built from a deleted row without going through the overview's delete.
    const std::unique_ptr<DataSet> row = Row(id);
    row->First();
    row->Edit();
    row->FieldByName(QStringLiteral("Deleted")).SetAsBoolean(true);
    row->Post();
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertFragment(m_module->BuildJournalTable(*row));
    // Starting from false means that a value which never turns up as a fragment of its own fails
    // the check below.
    bool labelStruck = false;
    bool valueStruck = false;
    // Strike-out belongs to the character format, so the text is walked by fragment. Label and
    // value must be separate fragments to match, which also lets one be struck out and the other
    // not.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.text() == QStringLiteral("SPH: "))
                labelStruck = fragment.charFormat().fontStrikeOut();
            if (fragment.text() == QStringLiteral("1.5"))
                valueStruck = fragment.charFormat().fontStrikeOut();
        }
    EXPECT_FALSE(labelStruck);
    EXPECT_TRUE(valueStruck);
}

TEST_P(OftamologyTest, TheJournalTableLabelsItsNineValueRowsAsThePreviewDoes)
{
    const int id = AddOftamology({.values = {{Right(kSPH), 1.5}}});
    const std::unique_ptr<DataSet> row = Row(id);
    row->First();
    QTextDocument document;
    // A temporary cursor is enough, since the inserted text belongs to the document and not to the
    // cursor.
    QTextCursor(&document).insertFragment(m_module->BuildJournalTable(*row));
    const QList<QTextFrame*> frames = document.rootFrame()->childFrames();
    ASSERT_FALSE(frames.isEmpty());
    // A QTextTable is a QTextFrame, so the table is found as the first child frame of the root.
    const auto* table = qobject_cast<QTextTable*>(frames.first());
    ASSERT_NE(table, nullptr);
    QStringList labels;
    // Counting starts at 1 because row 0 is not a value row. The addition has no row here, which
    // makes nine value rows against ten in the overview tree.
    for (int r = 1; r <= 9; ++r) {
        const QTextTableCell cell = table->cellAt(r, 0);
        QTextCursor text = cell.firstCursorPosition();
        // A table cell has no text getter; selecting from its first to its last cursor position
        // gives its content.
        text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        labels << text.selectedText();
    }
    EXPECT_EQ(labels,
              (QStringList{QStringLiteral("Visual acuity without glasses: "), QStringLiteral("Visual acuity with glasses: "),
                           QStringLiteral("SPH: "), QStringLiteral("CYL: "), QStringLiteral("AXE: "), QStringLiteral("K1: "),
                           QStringLiteral("K2: "), QStringLiteral("Pachymetry: "), QStringLiteral("IOP: ")}));
}

TEST_P(OftamologyTest, TheSummaryPreviewShowsDiagnosisAndCommentAndTheViewEveryValue)
{
    const int diagnose = Diagnose(QStringLiteral("H25"), QStringLiteral("Cataract"), true);
    const int id = AddOftamology(
        {.values = {
             {Right(kVisualWithGlassesText), "0.8"}, {Left(kPachymetry), 540}, {kDiagnose, diagnose}, {kComment, "Control"}}});
    TfrmDataRowPreViewRich preview;
    // With no kind given the summary is built, so the acuity and pachymetry stored above must not
    // appear in the rows compared below.
    m_module->FillPreview(preview, id, -1);
    QStringList rows;
    // Rows without a caption are skipped, so the comparison covers the captioned rows, in their
    // order.
    for (const auto& [caption, value] : test::PreviewTableRows(preview))
        if (!caption.isEmpty())
            rows << caption + QLatin1Char('|') + value;
    EXPECT_EQ(rows.join(u'#').toStdString(), "Diagnose:|H25 Cataract#Comment:|Control");

    auto view = Open<TfrmOftamologyView>(TViewState::vsView, id);
    EXPECT_EQ(view->Caption(), QStringLiteral("View Ophthalmology"));
    // The view asks for all values, so the same examination now shows the measures that the
    // summary left out.
    const QString shown = view->Preview()->RichView()->toPlainText();
    for (const char* text : {"Right", "Visual acuity with glasses: 0.8", "Pachymetry: 540", "H25 Cataract", "Control"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kOftamologyCardReport);
    ASSERT_EQ(m_printed[0].rows.size(), 1);
    EXPECT_EQ(m_printed[0].rows[0].value(QStringLiteral("Diagnose")), QStringLiteral("H25 Cataract"))
        << "the printout names the diagnosis, not its id";
    EXPECT_FALSE(m_printed[0].rows[0].value(QStringLiteral("Date")).isEmpty());
}

TEST_P(OftamologyTest, TheViewsPreviewHasATitledHeadingAndDiagnosisAndCommentAcrossTheTable)
{
    const int diagnose = Diagnose(QStringLiteral("H25"), QStringLiteral("Cataract"), true);
    const int id = AddOftamology({.values = {{Right(kIOP), 15}, {kDiagnose, diagnose}, {kComment, "Control"}}});
    for (const auto kind : {TZVOftamologyData::TPreviewKind::AllValues, TZVOftamologyData::TPreviewKind::Summary}) {
        const bool allValues = kind == TZVOftamologyData::TPreviewKind::AllValues;
        SCOPED_TRACE(allValues ? "all values" : "summary");
        TfrmDataRowPreViewRich preview;
        m_module->FillPreview(preview, id, -1, kind);
        QTextTable& table = *preview.LayoutTable();
        // With all values the diagnosis is in row 12 and the comment in row 13, 14 rows in total;
        // the summary has just these two, in rows 0 and 1.
        const int diagnoseRow = allValues ? 12 : 0;
        ASSERT_EQ(table.rows(), diagnoseRow + 2);
        for (const int row : {diagnoseRow, diagnoseRow + 1}) {
            const QTextTableCell cell = table.cellAt(row, 0);
            // Diagnosis and comment span the full width under the two eye columns. In the summary
            // they stay ordinary caption and value pairs with a span of 1.
            EXPECT_EQ(cell.columnSpan(), allValues ? int(TfrmPreViewRich::ColumnCount) : 1) << row;
        }
        const auto cellText = [&table](int row, int column) {
            // The lambda holds the table by reference, so it must not outlive the preview of this
            // loop pass.
            const QTextTableCell cell = table.cellAt(row, column);
            QTextCursor text = cell.firstCursorPosition();
            text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            return text.selectedText();
        };
        // A spanned row has its caption and text together in column 0, while a summary row keeps
        // its text in the value column.
        const int valueCell = allValues ? 0 : int(TfrmPreViewRich::ValueColumn);
        EXPECT_TRUE(cellText(diagnoseRow, valueCell).contains(QStringLiteral("H25 Cataract")));
        EXPECT_TRUE(cellText(diagnoseRow + 1, valueCell).contains(QStringLiteral("Control")));
        // The eye headings and measures checked from here on exist just in the full table.
        if (!allValues)
            continue;
        for (const auto& [column, text] :
             {std::pair{int(TfrmPreViewRich::CaptionColumn), "Right"}, std::pair{int(TfrmPreViewRich::ValueColumn), "Left"}}) {
            EXPECT_EQ(cellText(0, column), QString::fromLatin1(text));
            EXPECT_TRUE(table.cellAt(0, column).firstCursorPosition().charFormat().font().bold()) << text;
        }
        // Row 10 lies among the measures; checking it shows that the bold format of the heading
        // does not run on into the rows below.
        EXPECT_FALSE(table.cellAt(10, TfrmPreViewRich::ValueColumn).firstCursorPosition().charFormat().font().bold())
            << "the values are plain";
    }
}

TEST_P(OftamologyTest, TheOverviewTreeActsOnTheExaminationOfAnyRow)
{
    // The two examinations have different measures on different eyes, so a row that ends up under
    // the wrong examination or in the wrong column shows a wrong text.
    const int old = AddOftamology({.values = {{Right(kKeratometryK1), 7.8}}, .dataDate = Day(1)});
    const int recent = AddOftamology({.values = {{Left(kIOP), 20}}, .dataDate = Day(2)});
    auto overview = Open<TfrmOftamologyOverView>(TViewState::vsNone);
    EXPECT_TRUE(overview->PreViewSlide()->IsMiniMized()) << "the preview starts minimised";
    TZVTreeList& list = overview->TreeList();
    // 2 × (1 + 1 + 10) = 24, children of the collapsed examination included. The newest takes rows
    // 0 to 11 and the older one rows 12 to 23.
    ASSERT_EQ(list.GetRowCount(), 24) << "an examination row, the heading and ten value rows each";
    EXPECT_EQ(CellText(list.GetRow(0), Col::colDataRowID), QString::number(recent)) << "newest first";
    EXPECT_TRUE(list.GetGrid().isExpanded(list.GetModel().IndexOf(*list.GetRow(0))));
    EXPECT_FALSE(list.GetGrid().isExpanded(list.GetModel().IndexOf(*list.GetRow(12))));
    EXPECT_EQ(CellText(list.GetRow(1), Col::colDate), QStringLiteral("Description"));
    EXPECT_EQ(CellText(list.GetRow(11), Col::colDate), QStringLiteral("IOP"));
    // Below an examination the columns are used anew: colDate holds the label, colInit the right
    // eye and colSign the left eye.
    EXPECT_EQ(CellText(list.GetRow(11), Col::colSign), QStringLiteral("20"));
    // Row 20 is the older examination's K1: its heading is row 13, its values start at row 14, and
    // K1 is the seventh of them.
    EXPECT_EQ(CellText(list.GetRow(20), Col::colInit), QStringLiteral("7.8"));
    EXPECT_EQ(test::Control<QToolButton>(*overview, "btnCancel")->text(), QStringLiteral("Close"));
    EXPECT_EQ(overview->findChild<QToolButton*>(QStringLiteral("btnSettings")), nullptr) << "the module has no settings page";

    // A value row is selected and not the examination row, so the edit command can find the id
    // just from what the value row itself carries.
    list.SetSelectedIndex(20);
    test::Control<QToolButton>(*overview, "btnEdit")->click();
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_TRUE(m_executed[0].contains(QString::number(old))) << m_executed[0].toStdString();

    EXPECT_EQ(overview->SortOrder()->title(), QStringLiteral("Date order"));
    QRadioButton& ascending = *test::Control<QRadioButton>(*overview, "rbAsc");
    EXPECT_EQ(ascending.text(), QStringLiteral("Ascending"));
    EXPECT_EQ(test::Control<QRadioButton>(*overview, "rbDesc")->text(), QStringLiteral("Descending"));
    ascending.click();
    EXPECT_EQ(CellText(list.GetRow(0), Col::colDataRowID), QString::number(old)) << "oldest first";
    // Back to descending, so that row 12 is again the older examination for the checks that
    // follow.
    test::Control<QRadioButton>(*overview, "rbDesc")->click();

    // These three rows belong to one examination. Signing must reduce them to one id, which the
    // single posted message below confirms.
    for (int i : {12, 13, 20})
        ASSERT_TRUE(test::ClickCheckBox(list, *list.GetRow(i))) << "the examination row and its value rows have check boxes";
    overview->btnSignClick();
    const std::unique_ptr<DataSet> signedRow = Row(old);
    signedRow->First();
    EXPECT_EQ(signedRow->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId) << "signed once";
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_SIGNED});

    // ClickCheckBox toggles, so the count of 3 asked below also shows that signing had left the
    // boxes unchecked.
    for (int i : {12, 13, 20})
        ASSERT_TRUE(test::ClickCheckBox(list, *list.GetRow(i))) << "the examination row and its value rows have check boxes";
    // The answer has to be queued first, because the question is asked while btnDeleteClick runs.
    m_dialogs.AnswerMessage(mrOk);
    overview->btnDeleteClick();
    // The question counts checked rows, not examinations: three rows are named although one
    // examination goes and one of the two remains.
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to delete 3 registrations?"));
    EXPECT_EQ(Rows()->RecordCount(), 1);
}

TEST_P(OftamologyTest, TheExaminationAndItsValueRowsTakeTheGroupRowTextColour)
{
    AddOftamology({.values = {{Left(kIOP), 20}}, .dataDate = Day(1)});
    auto overview = Open<TfrmOftamologyOverView>(TViewState::vsNone);
    TZVTreeList& list = overview->TreeList();
    TZVTreeListColors colors = list.GetColors();
    // A colour set just for this case tells the group row colour apart from the list's ordinary
    // text colour.
    colors.groupRowText = QColor(Qt::darkBlue);
    list.SetColors(colors);
    // The order is switched after SetColors, so the rows read below are those shown once the new
    // colours are in place.
    test::Control<QRadioButton>(*overview, "rbAsc")->click();
    // One examination makes 12 rows: its own row, the heading in row 1 and the values in rows 2 to
    // 11.
    ASSERT_EQ(list.GetRowCount(), 12);
    EXPECT_EQ(list.GetRow(0)->GetFontColor(), QColor(Qt::darkBlue));
    EXPECT_NE(list.GetRow(1)->GetFontColor(), QColor(Qt::darkBlue)) << "the heading keeps the list's text colour";
    for (int i = 2; i < 12; ++i)
        EXPECT_EQ(list.GetRow(i)->GetFontColor(), QColor(Qt::darkBlue)) << CellText(list.GetRow(i), Col::colDate).toStdString();
}

TEST_P(OftamologyTest, TheListPrintoutRunsAlsoWithoutExaminationsAndTheMiniShowsTheNewestAsFarAsItFits)
{
    auto overview = Open<TfrmOftamologyOverView>(TViewState::vsNone);
    // Nothing is stored and nothing is checked, yet a list report with no rows must still come
    // out.
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kOftamologyListReport);
    EXPECT_TRUE(m_printed[0].rows.isEmpty());

    AddOftamology({.values = {{Right(kSPH), -1.0}}, .dataDate = Day(1)});
    AddOftamology({.values = {{Right(kSPH), 2.5}, {Left(kVisualWithoutGlassesText), "0.5"}}, .dataDate = Day(2)});
    TfrmOftamologyMini mini;
    mini.SetParty(&m_party);
    mini.SetDataModule(m_module.get());
    // The height decides how many rows are filled, so it is set before LoadData: 64 pixels at 16 a
    // row give 4 rows, numbered 0 to 3.
    mini.Grid().resize(300, 16 * 4);
    mini.LoadData();
    const TZVMiniStringGrid& grid = mini.Grid();
    ASSERT_EQ(grid.CalcVisibleRows(), 4);
    EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("Right"));
    // Cells takes the column first and then the row; column 0 holds the label, 1 the right eye and
    // 2 the left.
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("0.5"));
    EXPECT_EQ(grid.Cells(0, 3), QStringLiteral("SPH"));
    EXPECT_EQ(grid.Cells(1, 3), QStringLiteral("2.5")) << "the newest examination";
    EXPECT_EQ(grid.Cells(0, 4), QString()) << "no more than fit";
}

TEST_P(OftamologyTest, TheEditorListsTheTermsAndDiagnosesAndNeedsAValue)
{
    const int good = AddListTerm(kVisualAcuityTermList, QStringLiteral("1.0"));
    AddListTerm(kAdditionSphTermList, QStringLiteral("+1.50"));
    const int chronic = Diagnose(QStringLiteral("H40"), QStringLiteral("Glaucoma"), true);
    // 14 characters repeated 12 times give a name of 168, long enough to make this entry the
    // widest in the drop-down.
    const QString longName = QStringLiteral("Conjunctivitis").repeated(12);
    Diagnose(QStringLiteral("H10"), longName, false);
    auto frame = Open<TfrmOftamologyEdit>(TViewState::vsNew);
    EXPECT_EQ(frame->Caption(), QStringLiteral("New Ophthalmology"));
    EXPECT_EQ(frame->focusWidget(), test::Control<QComboBox>(*frame, "cboVAWGR")) << "the first input has the focus";
    QComboBox& diagnoses = frame->Diagnoses();
    QStringList entries;
    for (int i = 0; i < diagnoses.count(); ++i)
        entries << diagnoses.itemText(i);
    // The five entries are the prompt, the chronic heading, H40, the contact heading and H10; the
    // chronic flag decides under which heading a diagnosis goes.
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[0], QStringLiteral("[Choose from patient diagnoses]"));
    EXPECT_EQ(entries[1], QStringLiteral("Chronic diagnoses"));
    EXPECT_TRUE(entries[2].contains(QStringLiteral("Glaucoma")));
    EXPECT_EQ(entries[3], QStringLiteral("Contact diagnoses"));
    EXPECT_GE(diagnoses.view()->minimumWidth(), QFontMetrics(diagnoses.font()).horizontalAdvance(entries[4]) + 14)
        << "the drop-down shows the longest entry whole";
    // setCurrentIndex does not emit activated as a user's choice does, so the handler is called
    // directly. Index 3 is the contact heading.
    diagnoses.setCurrentIndex(3);
    frame->DiagnoseChosen();
    EXPECT_EQ(diagnoses.currentIndex(), 0) << "a heading is no choice";

    test::Control<QPlainTextEdit>(*frame, "mmoTherapy")->setPlainText(QStringLiteral("Only a comment"));
    // Index 0 is the "+1.50" term added above. It stays chosen after the refused save and is
    // therefore stored by the later one.
    test::Control<QComboBox>(*frame, "cboAddiSphR")->setCurrentIndex(0);
    EXPECT_FALSE(frame->Save()) << "a comment and an addition make no record";
    EXPECT_EQ(Rows()->RecordCount(), 0);

    // An acuity counts as a value, unlike the addition, so from here on the record may be saved.
    test::Control<QComboBox>(*frame, "cboVAGL")->setCurrentIndex(0);
    auto* sph = test::Control<QLineEdit>(*frame, "edtSPHR");
    sph->setText(QStringLiteral("1.5"));
    // setText does not emit editingFinished, so the signal is raised by hand to run the
    // formatting: 1.5 becomes +1.50, with the separator of the locale.
    sph->editingFinished();
    EXPECT_EQ(sph->text(), QLocale().toString(1.5, 'f', 2).prepend(u'+'));
    // The event goes straight to the input, so the change of text does not depend on the window
    // being active.
    QFocusEvent entering(QEvent::FocusIn);
    QCoreApplication::sendEvent(sph, &entering);
    EXPECT_EQ(sph->text(), QLocale().toString(1.5)) << "entered, the plain value is edited";
    sph->editingFinished();
    EXPECT_EQ(sph->text(), QLocale().toString(1.5, 'f', 2).prepend(u'+'));
    // Index 2 is the H40 entry, the chronic diagnosis whose id is expected in the stored row.
    diagnoses.setCurrentIndex(2);
    ASSERT_TRUE(frame->Save());
    const std::unique_ptr<DataSet> rows = Rows();
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->First();
    // A term choice is stored twice, as the term's id and as its text; both must match the chosen
    // entry.
    EXPECT_EQ(rows->FieldByName(Left(kVisualWithGlasses)).AsInteger(), good);
    EXPECT_EQ(rows->FieldByName(Left(kVisualWithGlassesText)).AsString(), QStringLiteral("1.0"));
    EXPECT_DOUBLE_EQ(rows->FieldByName(Right(kSPH)).AsFloat(), 1.5);
    EXPECT_EQ(rows->FieldByName(Right(kAdditionSPHText)).AsString(), QStringLiteral("+1.50"));
    EXPECT_EQ(rows->FieldByName(kDiagnose).AsInteger(), chronic);
    // An input left alone is stored as null and not as 0, which would read as a measured pressure.
    EXPECT_TRUE(rows->FieldByName(Left(kIOP)).IsNull());
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_ADDED});
}

TEST_P(OftamologyTest, TheEyesStandSideBySideWithEachUnitAfterItsInput)
{
    auto frame = Open<TfrmOftamologyEdit>(TViewState::vsNew);
    // Size and show come before any position is read, since the layout places the controls just
    // then.
    frame->resize(740, 640);
    frame->show();
    QStringList captions;
    for (const QLabel* label : frame->BackPanel()->findChildren<QLabel*>())
        captions << label->text();
    for (const char* text : {"Keratometry:", "K1", "K2", "Pachymetry:", "IOP:"})
        EXPECT_EQ(captions.count(QString::fromUtf8(text)), 2) << text;
    // K1 and K2 for two eyes make four "mm" labels.
    EXPECT_EQ(captions.count(QStringLiteral("mm")), 4);
    for (const char* bracketed : {"(mm", "(µm"})
        EXPECT_TRUE(captions.filter(QString::fromUtf8(bracketed)).isEmpty()) << captions.join(u'#').toStdString();

    const auto centre = [](const QWidget& widget) { return widget.mapTo(widget.window(), widget.rect().center()); };
    // A unit belongs to an input when its centre lies to the right and less than 4 pixels higher
    // or lower, which allows for labels and inputs of different heights.
    const auto unitAfter = [&](const char* input, const QString& unit) {
        const QPoint at = centre(*test::Control<QLineEdit>(*frame, input));
        for (const QLabel* label : frame->BackPanel()->findChildren<QLabel*>())
            if (label->text() == unit && std::abs(centre(*label).y() - at.y()) < 4 && centre(*label).x() > at.x())
                return true;
        return false;
    };
    for (const auto& [input, unit] : {std::pair{"edtK1R", "mm"}, {"edtK2L", "mm"}, {"edtPacR", "µm"}, {"edtIopL", "mmHg"}})
        EXPECT_TRUE(unitAfter(input, QString::fromUtf8(unit))) << input;

    // Both edges are mapped to window coordinates, because the widgets compared may have different
    // parents.
    const auto edge = [](const QWidget& widget, int x) { return widget.mapTo(widget.window(), QPoint(x, 0)).x(); };
    const QLineEdit& right = *test::Control<QLineEdit>(*frame, "edtSPHR");
    const QLabel* leftHeading = nullptr;
    for (const QLabel* label : frame->BackPanel()->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Left eye:"))
            leftHeading = label;
    ASSERT_NE(leftHeading, nullptr);
    bool separated = false;
    // QLabel derives from QFrame, so this search returns labels too; the test on VLine leaves just
    // the vertical lines.
    for (const QFrame* bevel : frame->BackPanel()->findChildren<QFrame*>())
        if (bevel->frameShape() == QFrame::VLine && bevel->isVisible())
            separated = separated ||
                        (centre(*bevel).x() > edge(right, right.width()) && centre(*bevel).x() < edge(*leftHeading, 0));
    EXPECT_TRUE(separated) << "a vertical bevel parts the eyes";
    EXPECT_LE(frame->BackPanel()->minimumSizeHint().width(), 740) << "both eyes fit the casebook's width";
}

TEST(OftamologyDiagnosisEntryTest, EachKindOfEntryIsDrawnInItsParts)
{
    using Edit = TfrmOftamologyEdit;
    // A part is a left offset and a text. An entry reads "|date|code|name|"; with the usual
    // columns the date stands at 6, the code at 76 and the name at 120. An empty date, as in
    // "||H40.1|...", gives no part, yet the code stays at 76.
    const struct {
        int kind;
        QString text;
        QList<TDiagnosisEntryPart> parts;
    } cases[] = {
        {Edit::deChoose, QStringLiteral("[Choose from patient diagnoses]"), {{2, "[Choose from patient diagnoses]"}}},
        {Edit::deHeading, QStringLiteral("Chronic diagnoses"), {{2, "Chronic diagnoses"}}},
        {Edit::deDiagnosis, QStringLiteral("|2026-03-02|H40|Glaucoma|"), {{6, "2026-03-02"}, {76, "H40"}, {120, "Glaucoma"}}},
        {Edit::deFurther, QStringLiteral("||H40.1|Open-angle glaucoma|"), {{76, "H40.1"}, {120, "Open-angle glaucoma"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiagnosisEntryParts(c.kind, c.text), c.parts) << c.text.toStdString();
}

TEST(OftamologyDiagnosisEntryTest, CodesAndNamesMoveRightOfTheWidestDateAndCode)
{
    using Edit = TfrmOftamologyEdit;
    QFont font;
    // A fixed pixel size keeps the widths independent of the screen resolution; the expected
    // columns are computed from the same metrics.
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const QString dated = QStringLiteral("|15 Jul 2024 09:30:00|E11.3|Type 2 diabetes|");
    const QString further = QStringLiteral("||E11.3.9X|Diabetic eye disease|");
    const TDiagnosisColumns columns = DiagnosisColumnsFor(
        {{QStringLiteral("Chronic diagnoses"), Edit::deHeading}, {dated, Edit::deDiagnosis}, {further, Edit::deFurther}},
        metrics);
    // The code starts after the date's offset of 6, the widest date and a gap of 6: a date 120
    // pixels wide would put it at 132 instead of 76.
    const int code = 6 + metrics.horizontalAdvance(QStringLiteral("15 Jul 2024 09:30:00")) + 6;
    ASSERT_GT(code, 76) << "the date with its time is wider than its slot";
    // The widest code comes from the further entry, not the dated one, so the name column must
    // take account of both kinds. The heading has no part in either width.
    EXPECT_EQ(columns, (TDiagnosisColumns{code, code + metrics.horizontalAdvance(QStringLiteral("E11.3.9X")) + 6}));
    for (const QString& entry : {dated, further}) {
        const QList<TDiagnosisEntryPart> parts = DiagnosisEntryParts(entry == dated ? Edit::deDiagnosis : Edit::deFurther, entry,
                                                                     columns);
        // Starts at 1 to compare each part with the one before it: the text on the left must end
        // before the next begins.
        for (int i = 1; i < parts.size(); ++i)
            EXPECT_LT(parts[i - 1].left + metrics.horizontalAdvance(parts[i - 1].text), parts[i].left) << entry.toStdString();
    }
    EXPECT_EQ(DiagnosisColumnsFor({{QStringLiteral("|1/2/26|H40|Glaucoma|"), Edit::deDiagnosis}}, metrics), TDiagnosisColumns{})
        << "short dates and codes keep the usual columns";
}

TEST_P(OftamologyTest, TheDiagnosisEntriesCarryTheirPartsAndTheListDrawsThem)
{
    Diagnose(QStringLiteral("H40"), QStringLiteral("Glaucoma"), true);
    auto frame = Open<TfrmOftamologyEdit>(TViewState::vsNew);
    QComboBox& diagnoses = frame->Diagnoses();
    // Prompt, chronic heading and one diagnosis; with no other diagnoses there is no contact
    // heading.
    ASSERT_EQ(diagnoses.count(), 3);
    const QStringList parts = diagnoses.itemText(2).split(QLatin1Char('|'));
    // Four bars give five pieces, the first and last of them empty, so date, code and name are at
    // 1, 2 and 3.
    ASSERT_EQ(parts.size(), 5) << diagnoses.itemText(2).toStdString();
    EXPECT_EQ(parts.mid(2, 2), QStringList({"H40", "Glaucoma"}));
    EXPECT_EQ(parts[1], DateTimeToStr(Day(1))) << "the date and time as the user reads them";
    EXPECT_TRUE(parts[1].startsWith(QLocale().toString(Day(1).date(), QLocale::ShortFormat)));
    EXPECT_NE(dynamic_cast<QStyledItemDelegate*>(diagnoses.itemDelegate()), nullptr);
    // typeid compares the exact class, so the delegate must be a subclass of QStyledItemDelegate
    // and not the plain one.
    EXPECT_NE(typeid(*diagnoses.itemDelegate()), typeid(QStyledItemDelegate)) << "drawn by its parts";
}

TEST_P(OftamologyTest, TheDeleteKeyEmptiesAMeasureOrATermChoice)
{
    const int good = AddListTerm(kVisualAcuityTermList, QStringLiteral("1.0"));
    const int id = AddOftamology(
        {.values = {
             {Right(kSPH), 1.5}, {Right(kIOP), 15}, {Left(kVisualWithGlasses), good}, {Left(kVisualWithGlassesText), "1.0"}}});
    auto frame = Open<TfrmOftamologyEdit>(TViewState::vsEdit, id);
    // Loading the stored values must not count as a change; otherwise IsModified further down
    // would prove nothing about the key.
    ASSERT_FALSE(frame->IsModified());
    QWidget* emptied[] = {test::Control<QLineEdit>(*frame, "edtSPHR"), test::Control<QComboBox>(*frame, "cboVAGL")};
    for (QWidget* control : emptied) {
        // A new event is made for each control, because an event keeps its accepted state after it
        // has been sent.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &press);
    }
    EXPECT_TRUE(test::Control<QLineEdit>(*frame, "edtSPHR")->text().isEmpty());
    // -1 means no choice at all, whereas index 0 would be the first term in the list.
    EXPECT_EQ(test::Control<QComboBox>(*frame, "cboVAGL")->currentIndex(), -1);
    EXPECT_FALSE(test::Control<QLineEdit>(*frame, "edtIopR")->text().isEmpty()) << "only the control with the key";
    EXPECT_TRUE(frame->IsModified());
    ASSERT_TRUE(frame->Save());
    const std::unique_ptr<DataSet> rows = Rows();
    rows->First();
    // Emptied inputs must overwrite the stored 1.5 and the stored term with null, while the
    // untouched IOP keeps its 15.
    EXPECT_TRUE(rows->FieldByName(Right(kSPH)).IsNull());
    EXPECT_TRUE(rows->FieldByName(Left(kVisualWithGlasses)).IsNull());
    EXPECT_EQ(rows->FieldByName(Right(kIOP)).AsInteger(), 15);
}

TEST_P(OftamologyTest, EditingADiagnosisNoLongerListedClearsIt)
{
    // No diagnosis 999 is added here, so the editor cannot find it in its list and falls back to
    // the prompt at index 0.
    const int id = AddOftamology({.values = {{Right(kIOP), 15}, {kDiagnose, 999}}});
    auto frame = Open<TfrmOftamologyEdit>(TViewState::vsEdit, id);
    EXPECT_EQ(frame->Caption(), QStringLiteral("Edit Ophthalmology"));
    EXPECT_EQ(frame->Diagnoses().currentIndex(), 0);
    EXPECT_EQ(test::Control<QLineEdit>(*frame, "edtIopR")->text(), QStringLiteral("15"));
    auto* k1 = test::Control<QLineEdit>(*frame, "edtK1L");
    k1->setText(QStringLiteral("-2"));
    k1->editingFinished();
    // K1 shows two decimals without the plus sign that the SPH input puts in front.
    EXPECT_EQ(k1->text(), QLocale().toString(0.0, 'f', 2)) << "below 0 becomes 0";
    ASSERT_TRUE(frame->Save());
    const std::unique_ptr<DataSet> row = Row(id);
    row->First();
    // The save writes the prompt's "no diagnosis" over 999, although nobody touched the diagnosis
    // list.
    EXPECT_TRUE(row->FieldByName(kDiagnose).IsNull());
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    // The corrected 0 is stored as a value, unlike an empty input, which is stored as null.
    EXPECT_DOUBLE_EQ(row->FieldByName(Left(kKeratometryK1)).AsFloat(), 0.0);
}

// Without this line no TEST_P case would run; the two plain TEST cases do not depend on it.
INSTANTIATE_TEST_SUITE_P(Backends, OftamologyTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
