/*
 * Checks the optometry module from the outside: its frames, preview, journal lines, printing, mini
 * and settings page. A test stores examinations with AddOptometry or through the editor, opens a
 * frame or calls the module, and then reads child controls by name, rows through the facade, or
 * what the fixture recorded of prints, dialogs, commands and messages. The default locale is
 * Swedish while a test runs, so acuities are typed and expected with a decimal comma. The whole
 * suite runs once for each backend.
 */
#include "BusMessages.h"
#include "CasebookModuleTest.h"
#include "ChildControls.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "MnemonicLabels.h"
#include "OptometryFacade.h"
#include "OptometryServer.h"
#include "OptometrySettings.h"
#include "Optometry_Data.h"
#include "Optometry_Edit.h"
#include "Optometry_Mini.h"
#include "Optometry_OverView.h"
#include "Optometry_Settings.h"
#include "Optometry_View.h"
#include "OverviewRows.h"
#include "PreViewSlide.h"
#include "PreviewRecording.h"
#include "SqlQuery.h"
#include "ZVMiniStringGrid.h"
#include "TreeListChecks.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"
#include "frmNotatInfo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace OptometryFacade;
using namespace OptometryFacade::Fields;
using Col = TfrmOptometryOverView::Column;

// Takes the session, patient, module and recorded calls from the base fixture and adds short ways
// to store methods and to read rows, settings and journal lines.
class OptometryTest : public test::CasebookModuleTest<test::OptometryWorld, TZVOptometryData> {
protected:
    // The default locale belongs to the whole process, so TearDown puts the C locale back;
    // otherwise tests run later in the same process would format numbers with a comma.
    void SetUp() override
    {
        CasebookModuleTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        CasebookModuleTest::TearDown();
    }

    // Each call makes a new object on the session's settings root, so a value set through one call
    // can be read through the next, and by a frame using the same session.
    TZVOptometrySettings Settings() { return TZVOptometrySettings(OptometrySettingsRoot(*m_session.Settings())); }
    std::unique_ptr<DataSet> Row(int id) { return FacadeProxy::Call(Anna(), kRows.GetDataRow, id); }
    std::unique_ptr<DataSet> Rows() { return FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary); }
    QDateTime Day(int day) const { return {QDate(2023, 4, day), QTime(9, 0)}; }
    // A method needs both a term and an entry in the method term list. The term id doubles as the
    // sort order, so with rising ids the methods are listed in the order they were added: "Letter
    // chart" and then "E chart" gives "E chart" index 1, where sorting by name would give it index
    // 0.
    int AddMethod(const QString& name)
    {
        const int termId = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"))
                               .Bind(QStringLiteral("name"), name)
                               .ExecScalar()
                               .toInt();
        SqlQuery(Db(),
                 QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (:list, :term, :term)"))
            .Bind(QStringLiteral("list"), kMethodTermList)
            .Bind(QStringLiteral("term"), termId)
            .Exec();
        return termId;
    }
    // Each line the journal renders becomes "caption|level|text", as in "|1|Comment: Ok" for a
    // line without a caption at level 1. Caption, indentation and text are thus compared together.
    QStringList JournalLines(int dataRowId)
    {
        test::RecordedLines recorded(dataRowId);
        m_module->RenderDataRowPreview(recorded);
        QStringList lines;
        for (const auto& [caption, level, text] : recorded.lines)
            lines << QStringLiteral("%1|%2|%3").arg(caption).arg(level).arg(text);
        return lines;
    }
};

// At least one decimal is shown and further ones are kept: 2.0 gives "2,0" and 1.25 gives "1,25".
// A null acuity gives an empty text and not a zero.
TEST_P(OptometryTest, AnAcuityShowsInTheLocaleWithAtLeastOneDecimal)
{
    const struct {
        QVariant value;
        const char* text;
    } cases[] = {{1.0, "1,0"}, {2.0, "2,0"}, {0.8, "0,8"}, {1.25, "1,25"}, {QVariant(), ""}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatAcuity(c.value).toStdString(), c.text) << c.value.toString().toStdString();
    // Changing the default locale between two calls proves that the format follows the locale in
    // force at the call; TearDown resets it in any case.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(FormatAcuity(1.0), QStringLiteral("1.0"));
}

// New and edit share one frame class and one help context. mcCustom2 stands for a command without
// a frame: the class name is then empty and the help context 0.
TEST_P(OptometryTest, TheModuleMakesItsFrameForEachCommandKind)
{
    const struct {
        TModuleCommand command;
        const char* frameClass;
        int helpContext;
    } cases[] = {{TModuleCommand::mcNew, "qor::TfrmOptometryEdit", 23002},
                 {TModuleCommand::mcEdit, "qor::TfrmOptometryEdit", 23002},
                 {TModuleCommand::mcView, "qor::TfrmOptometryView", 23004},
                 {TModuleCommand::mcOverView, "qor::TfrmOptometryOverView", 23001},
                 {TModuleCommand::mcSettings, "qor::TZVOptometrySettingsFrame", 23006},
                 {TModuleCommand::mcCustom2, "", 0}};
    for (const auto& c : cases) {
        const TMadeFrame made = FrameFor(c.command);
        EXPECT_EQ(made.className, QString::fromLatin1(c.frameClass)) << int(c.command);
        EXPECT_EQ(made.helpContext, c.helpContext) << int(c.command);
    }
}

// Sections without a finding are left out, but an examined pair keeps both eyes: with only the
// left eye at 0.8 the right eye still has its row, with an empty value. In the journal the caption
// "Optometry" stands on the first line only, and a comment is at level 0 when alone but at level 1
// after other lines.
TEST_P(OptometryTest, PreviewAndJournalShowOnlyWhatWasExamined)
{
    const struct {
        const char* name;
        test::OptometryWorld::Optometry row;
        QStringList preview;
        QStringList journal;
    } cases[] = {
        {"method and both eyes without glasses",
         {.methodText = "Letter chart", .withoutRight = 1.0, .withoutLeft = 1.0},
         {"Method:|Letter chart", "Without Glasses|", "Right Eye:|1,0", "Left Eye:|1,0"},
         {"Optometry|0|Method: Letter chart", "|0|Without Glasses  Right: 1,0 Left :1,0"}},
        {"only a comment", {.comment = "Squints"}, {"Comment:|Squints"}, {"Optometry|0|Comment: Squints"}},
        {"the left eye only, colour vision normal, a comment after it",
         {.method = 0, .methodText = "Own chart", .withoutLeft = 0.8, .colorDefect = false, .comment = "Ok"},
         {"Method:|Own chart", "Without Glasses|", "Right Eye:|", "Left Eye:|0,8", "Colour Vision: |Normal", "Comment:|Ok"},
         {"Optometry|0|Method: Own chart", "|0|Without Glasses  Right:  Left :0,8", "|0|ColorVision:      Normal",
          "|1|Comment: Ok"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = AddOptometry(c.row);
        TfrmDataRowPreViewRich preview;
        m_module->FillPreview(preview, id, -1);
        QStringList rows;
        // Rows without a caption are skipped here. Joining the rest into one string makes the
        // comparison cover the number and order of rows as well as their text.
        for (const auto& [caption, value] : test::PreviewTableRows(preview))
            if (!caption.isEmpty())
                rows << caption + QLatin1Char('|') + value;
        EXPECT_EQ(rows.join(u'#').toStdString(), c.preview.join(u'#').toStdString());
        EXPECT_EQ(JournalLines(id).join(u'#').toStdString(), c.journal.join(u'#').toStdString());
    }
}

// The first print, of the card, returns the refusing answer, while the second, of the list,
// returns true. Both are recorded, so m_printed[1] is the list report.
TEST_P(OptometryTest, PrintingMapsTheRowIntoThePrintLayout)
{
    AddOptometry({.methodText = "E chart", .withRight = 0.5, .binocular = 1.0, .colorDefect = true});
    AddOptometry({.comment = "No colour vision"});
    const FacadeDataSet rows = Rows();
    m_printAnswer = false;
    EXPECT_FALSE(m_module->PrintRows(kOptometryCardReport, false, *rows));
    EXPECT_TRUE(m_module->PrintRows(kOptometryListReport, false, *rows));
    ASSERT_EQ(m_printed.size(), 2);
    // The printed values are not in the form shown on screen: 0.5 keeps its point and 1.0 becomes
    // "1", although the locale is Swedish. The lines are sorted because the order of the rows is
    // not under test; the row with only a comment gives "///", which sorts before "E chart"
    // because a slash comes before the letters.
    QStringList printed;
    for (const auto& row : m_printed[1].rows)
        printed << QStringList{row.value(QStringLiteral("Method")), row.value(QStringLiteral("WithGlassRight")),
                               row.value(QStringLiteral("Binocular")), row.value(QStringLiteral("ColourVision"))}
                       .join(u'/');
    printed.sort();
    EXPECT_EQ(printed.join(u'#').toStdString(), "///#E chart/0.5/1/Defect");
    EXPECT_EQ(m_printed[1].mainName, QStringLiteral("Optometry"));
}

// An acuity by itself is not enough to save, and neither is a comment of spaces. The test first
// has signing refused for such input and then saves the same frame with a method and a colour
// finding.
TEST_P(OptometryTest, TheEditorNeedsAMethodAColourFindingOrAComment)
{
    const int chart = AddMethod(QStringLiteral("Letter chart"));
    auto frame = Open<TfrmOptometryEdit>(TViewState::vsNew);
    // The count of 1 shows that the box holds just the listed method, with no blank item before
    // it; index 0 below is therefore "Letter chart".
    EXPECT_EQ(test::Control<QComboBox>(*frame, "cmbMethod")->count(), 1);
    test::Control<QLineEdit>(*frame, "txtRightEyeWOGlass")->setText(QStringLiteral("0,8"));
    test::Control<QPlainTextEdit>(*frame, "memComment")->setPlainText(QStringLiteral("   "));
    // The answer has to be ready before the click, since the click itself brings up the message
    // and waits for its result.
    m_dialogs.AnswerMessage(mrOk);
    test::Control<QToolButton>(*frame, "btnSign")->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Method must not be empty"));
    EXPECT_EQ(Rows()->RecordCount(), 0);
    EXPECT_EQ(m_closed, 0) << "a refused signing save keeps the frame and what was entered";
    EXPECT_FALSE(frame->IsModified());

    // The right eye's "0,8" is not typed again, so finding it in the stored row shows that the
    // input outlived the refusal.
    test::Control<QComboBox>(*frame, "cmbMethod")->setCurrentIndex(0);
    test::Control<QLineEdit>(*frame, "txtLeftEyeWOGlass")->setText(QStringLiteral("0,00"));
    test::Control<QRadioButton>(*frame, "rbNormal")->setChecked(true);
    ASSERT_TRUE(frame->Save());
    const std::unique_ptr<DataSet> rows = Rows();
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->First();
    EXPECT_EQ(rows->FieldByName(kMethod).AsInteger(), chart);
    EXPECT_EQ(rows->FieldByName(kMethodText).AsString(), QStringLiteral("Letter chart"));
    EXPECT_DOUBLE_EQ(rows->FieldByName(kWithoutGlassRight).AsFloat(), 0.8);
    EXPECT_TRUE(rows->FieldByName(kWithoutGlassLeft).IsNull()) << "0 is stored as null";
    // Normal colour vision is stored as false, which differs from null: null means that no colour
    // finding was made.
    EXPECT_FALSE(rows->FieldByName(kColorDefect).IsNull());
    EXPECT_FALSE(rows->FieldByName(kColorDefect).AsBoolean());
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_ADDED});
}

// An empty list means that no label with a mnemonic lacks a control to focus. A row for glasses
// has two fields, and its label leads to the right eye's.
TEST_P(OptometryTest, EveryMnemonicOfTheEditorMovesTheFocusToItsRow)
{
    auto frame = Open<TfrmOptometryEdit>(TViewState::vsNew);
    EXPECT_EQ(test::MnemonicLabelsWithoutFocus(*frame), QStringList());
    EXPECT_EQ(test::BuddyOfLabel(*frame, QStringLiteral("&Without glasses:")),
              test::Control<QLineEdit>(*frame, "txtRightEyeWOGlass"));
    EXPECT_EQ(test::BuddyOfLabel(*frame, QStringLiteral("W&ith glasses:")),
              test::Control<QLineEdit>(*frame, "txtRightEyeWGlass"));
}

// Follows a method that is stored as text and missing from the list: the editor shows it, the
// default check box replaces and then clears it, and saving with the box empty still leaves it in
// the row.
TEST_P(OptometryTest, AStoredMethodOffTheListIsStillShownAndKeptWhenTheBoxIsEmptied)
{
    AddMethod(QStringLiteral("Letter chart"));
    const int textOnly = AddOptometry({.method = 0, .methodText = "Old chart", .withoutRight = 1.0});
    auto frame = Open<TfrmOptometryEdit>(TViewState::vsEdit, textOnly);
    EXPECT_EQ(frame->Caption(), QStringLiteral("Edit optometry"));
    auto* method = test::Control<QComboBox>(*frame, "cmbMethod");
    EXPECT_EQ(method->currentText(), QStringLiteral("Old chart"));
    EXPECT_EQ(test::Control<QLineEdit>(*frame, "txtRightEyeWOGlass")->text(), QStringLiteral("1,0"));

    // The defaults are stored after the frame was opened, so the values appearing after the click
    // show that they are read at the click and not when the frame loads.
    Settings().SetDefaultMethod(QStringLiteral("Letter chart"));
    Settings().SetDefaultValue(QStringLiteral("0,9"));
    auto* defaultMethod = test::Control<QCheckBox>(*frame, "chkDefaultMethod");
    defaultMethod->click();
    EXPECT_EQ(method->currentText(), QStringLiteral("Letter chart"));
    EXPECT_EQ(test::Control<QLineEdit>(*frame, "txtLeftEyeWOGlass")->text(), QStringLiteral("0,9"));
    // The second click empties the method and the acuities; it does not bring back "Old chart" and
    // 1,0. The comment entered next is what lets the frame be saved without a method.
    defaultMethod->click();
    EXPECT_TRUE(method->currentText().isEmpty());
    EXPECT_TRUE(test::Control<QLineEdit>(*frame, "txtRightEyeWOGlass")->text().isEmpty());
    test::Control<QPlainTextEdit>(*frame, "memComment")->setPlainText(QStringLiteral("Recheck"));
    ASSERT_TRUE(frame->Save());
    const std::unique_ptr<DataSet> row = Row(textOnly);
    row->First();
    EXPECT_EQ(row->FieldByName(kMethodText).AsString(), QStringLiteral("Old chart")) << "an emptied box keeps the method";
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_CHANGED});
}

// An examination with a colour finding belongs to the group "Colour vision", one without to
// "Optometry". The test then checks both rows, deletes them and looks at what an overview without
// examinations still offers.
TEST_P(OptometryTest, TheOverviewGroupsByColourVisionFinding)
{
    AddOptometry({.methodText = "Plain", .withoutRight = 0.5, .dataDate = Day(1)});
    const int colour = AddOptometry({.methodText = "Colour", .colorDefect = true, .dataDate = Day(2)});
    auto overview = Open<TfrmOptometryOverView>(TViewState::vsNone);
    EXPECT_TRUE(overview->PreViewSlide()->IsMiniMized()) << "the preview starts minimised";
    TZVTreeList& list = overview->TreeList();
    QStringList lines;
    QString group;
    // A group row comes before its examinations and has its name in the date column, so the last
    // group seen is the one the following rows belong to. A missing value leaves its place empty,
    // as in "Colour//Defect".
    for (int i = 0; i < list.GetRowCount(); ++i) {
        const TZVTreeListRow* row = list.GetRow(i);
        if (row->GetIsGroup()) {
            group = CellText(row, Col::colDate);
            EXPECT_TRUE(list.GetGrid().isExpanded(list.GetModel().IndexOf(*row))) << group.toStdString();
        } else
            lines << group + QLatin1Char(':') + CellText(row, Col::colMethod) + QLatin1Char('/') + CellText(row, Col::colRWOG) +
                         QLatin1Char('/') + CellText(row, Col::colColourVision);
    }
    EXPECT_EQ(lines.join(u'#').toStdString(), "Optometry:Plain/0,5/#Colour vision:Colour//Defect");

    // These clicks also prepare the deletion: afterwards both examinations are checked, which is
    // why the question speaks of 2 registrations.
    for (int i = 0; i < list.GetRowCount(); ++i)
        EXPECT_EQ(test::ClickCheckBox(list, *list.GetRow(i)), !list.GetRow(i)->GetIsGroup())
            << "every examination row has a check box, no group row has";
    m_dialogs.AnswerMessage(mrOk);
    overview->btnDeleteClick();
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to delete 2 registrations?"));
    EXPECT_EQ(Rows()->RecordCount(), 0);
    EXPECT_EQ(list.GetRowCount(), 2) << "both groups stay";
    EXPECT_FALSE(test::Control<QToolButton>(*overview, "btnEdit")->isEnabled());
    // Emptying the record first makes sure that the check below sees this Print call alone.
    m_printed.clear();
    overview->Print();
    EXPECT_TRUE(m_printed.isEmpty()) << "no examinations, nothing printed";
    (void)colour;
}

// The newest examination comes first. Its lines are the method, one line for each examined pair of
// eyes and a row for colour vision, which is there but empty without a finding; "Old" therefore
// takes rows 3 to 5.
TEST_P(OptometryTest, TheMiniWritesTheLinesOfEachExaminationAndARowForColourVision)
{
    AddOptometry({.methodText = "Old", .withoutRight = 1.0, .dataDate = Day(1)});
    AddOptometry({.methodText = "New", .withRight = 0.5, .colorDefect = false, .dataDate = Day(2)});
    TfrmOptometryMini mini;
    mini.SetParty(&m_party);
    mini.SetDataModule(m_module.get());
    // Rows are 16 pixels high, so this height shows eight, enough for the three rows of each
    // examination.
    mini.Grid().resize(300, 16 * 8);
    mini.LoadData();
    const TZVMiniStringGrid& grid = mini.Grid();
    EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("Method: New"));
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("With Glasses Right: 0,5 Left: "));
    EXPECT_EQ(grid.Cells(1, 2), QStringLiteral("Colour Vision Normal"));
    EXPECT_EQ(grid.Cells(1, 3), QStringLiteral("Method: Old"));
    EXPECT_EQ(grid.Cells(1, 4), QStringLiteral("Without Glasses Right: 1,0 Left: "));
    EXPECT_EQ(grid.Cells(1, 5), QString()) << "the empty row of no colour finding";
    EXPECT_TRUE(mini.OffersNew());
}

// The mini writes an examination whole and starts another while the next row's index is not above
// the number of visible rows. "New" fills rows 0 to 2, so the next index is 3: with 0 visible rows
// it stops there, with 3 it adds "Old". That fills rows 3 to 5, and index 6 still passes when 6
// rows are visible, so "Oldest" follows.
TEST_P(OptometryTest, TheMiniGoesOnWhileTheRowAfterAnExaminationsLinesStillFits)
{
    AddOptometry({.methodText = "Oldest", .dataDate = Day(1)});
    AddOptometry({.methodText = "Old", .withoutRight = 1.0, .dataDate = Day(2)});
    AddOptometry({.methodText = "New", .withRight = 0.5, .colorDefect = true, .dataDate = Day(3)});
    const struct {
        int visibleRows;
        QStringList column;
    } cases[] = {
        {0, {"Method: New", "With Glasses Right: 0,5 Left: ", "Colour Vision Defect"}},
        {3,
         {"Method: New", "With Glasses Right: 0,5 Left: ", "Colour Vision Defect", "Method: Old",
          "Without Glasses Right: 1,0 Left: "}},
        {6,
         {"Method: New", "With Glasses Right: 0,5 Left: ", "Colour Vision Defect", "Method: Old",
          "Without Glasses Right: 1,0 Left: ", "", "Method: Oldest"}},
    };
    for (const auto& c : cases) {
        TfrmOptometryMini mini;
        mini.SetParty(&m_party);
        mini.SetDataModule(m_module.get());
        mini.Grid().resize(300, 16 * c.visibleRows);
        // Guards the row height of 16 that the case numbers rest on; with another height the
        // expected columns would mean nothing.
        ASSERT_EQ(mini.Grid().CalcVisibleRows(), c.visibleRows);
        mini.LoadData();
        QStringList column;
        for (int row = 0; row < mini.Grid().RowCount(); ++row)
            column << mini.Grid().Cells(1, row);
        // Empty rows at the end are dropped, among them the blank colour row of the last
        // examination. The blank between "Old" and "Oldest" stays, because text follows it.
        while (!column.isEmpty() && column.last().isEmpty())
            column.removeLast();
        EXPECT_EQ(column, c.column) << c.visibleRows << " rows fit";
    }
}

TEST_P(OptometryTest, TheSettingsPageOffersTheMethodsAndStoresTheDefaults)
{
    AddMethod(QStringLiteral("Letter chart"));
    AddMethod(QStringLiteral("E chart"));
    TZVOptometrySettingsFrame page;
    page.SetDataModule(m_module.get());
    page.ActivatePage();
    auto* method = test::Control<QComboBox>(page, "cbDefaultMethod");
    ASSERT_EQ(method->count(), 2);
    method->setCurrentIndex(1);
    auto* value = test::Control<QLineEdit>(page, "txtDefaultValue");
    value->setText(QStringLiteral("1,0"));
    // QLineEdit emits textEdited for typing but not for setText, so the signal is emitted by hand
    // to make the value count as changed by the user.
    value->textEdited(value->text());
    page.SavePage();
    EXPECT_EQ(Settings().GetDefaultMethod(), QStringLiteral("E chart"));
    EXPECT_EQ(Settings().GetDefaultValue(), QStringLiteral("1,0"));
}

// The view's caption, its card report and its edit button are checked. The button issues a command
// that the fixture records, and only the start of its text is compared.
TEST_P(OptometryTest, TheViewPrintsTheCardAndHandsTheRowToTheEditor)
{
    const int id = AddOptometry({.methodText = "Letter chart", .binocular = 1.0});
    auto view = Open<TfrmOptometryView>(TViewState::vsView, id);
    EXPECT_EQ(view->Caption(), QStringLiteral("View Optometry"));
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kOptometryCardReport);
    test::Control<QToolButton>(*view, "btnEdit")->click();
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("Close#miOptometry;"))) << m_executed[0].toStdString();
}

// Each test above becomes one instance for each backend, named after it, so a failure tells which
// backend it belongs to.
INSTANTIATE_TEST_SUITE_P(Backends, OptometryTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
