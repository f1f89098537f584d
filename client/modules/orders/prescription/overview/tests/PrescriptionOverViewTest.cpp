/*
 * Checks the prescription overview against a facade that records what it is asked to sign, delete
 * and discontinue. Each test first puts medications and forms into the facade, then opens the
 * overview, acts on it by selecting or checking rows, and compares the tree, the buttons, the
 * recorded calls or the executed module commands. Form lines have to be opened before they can be
 * found, and a form with several drug lines has several rows with the same id. The answers to
 * message boxes and modal dialogs are set up before the call that shows them, because that call
 * does not return until the dialog closes.
 */
#include "DataRowPreViewRich.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "RegItem.h"
#include "ZVCustomSettings.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFramesetColor.h"
#include "PreViewSlide.h"
#include "FormCancelDrug.h"
#include "ModalDialogs.h"
#include "OpenModuleCommand.h"
#include "OverviewFixture.h"
#include "PrescriptionOverviewRows.h"
#include "Prescription_OverView.h"
#include "TreeListSpans.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"
#include "PreviewStateTesting.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescSVFacade::Fields;
using Overview = TfrmPrescriptionOverView;

QString Date(const QDate& date)
{
    return DateToShortStr(date);
}

// The overview with its module notification handler reachable.
class NotifiedOverview final : public Overview {
public:
    using Overview::DoModuleNotify;
};

class PrescriptionOverViewTest : public PrescriptionOverviewCasebookTest {
protected:
    // The list is filled while opening, so rows added to the facade later appear only after a
    // refill.
    std::unique_ptr<Overview> Open() { return OpenOverview(m_party, *m_module); }

    // Group rows by caption, other rows as "  " + DataRowID + ":" + kind.
    static QStringList Tree(const Overview& overview)
    {
        QStringList rows;
        const TZVTreeList& list = *overview.List();
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow& row = *list.GetRow(index);
            // A group gets two dots for each level, so one at level 1 reads "..Continuous". Other
            // rows get the same two spaces at every level; their place is told by the group above
            // them.
            rows << (row.GetIsGroup() ? QString(row.GetLevel() * 2, u'.') + row.GetCell(0)->GetText()
                                      : QStringLiteral("  %1:%2").arg(row.GetCell(Overview::colDataRowID)->GetText(),
                                                                      row.GetCell(Overview::colKind)->GetText()));
        }
        return rows;
    }

    // A form has one row for each drug line, all with the same id, and nth picks among them from
    // 0. A missing row throws with its id, so the callers can use the reference without a check.
    static TZVTreeListRow& RowOf(const Overview& overview, int dataRowId, int nth = 0)
    {
        TZVTreeListRow* row = OverviewRow(overview, dataRowId, nth);
        if (!row)
            throw Exception(QStringLiteral("No row %1").arg(dataRowId));
        return *row;
    }

    static QString Text(const TZVTreeListRow& row, int column) { return row.GetCell(column)->GetText(); }

    QString Initials() { return m_session.GetUserByDataID(m_annaData).Initial(); }

    static bool Enabled(const Overview& overview, const char* button)
    {
        // The button must exist under this name, since the result of the search is used directly.
        return overview.findChild<QToolButton*>(QString::fromLatin1(button))->isEnabled();
    }

    // The three lines are counted over both forms: two in form 31 and one in form 32. The package
    // counts 1, 3 and 0 cover the wordings of the name column, where only 3 gives a factor.
    void TwoFormsOfThreeLines()
    {
        AddPrescription(31, m_today.addDays(-3), {{QStringLiteral("Morfin"), 1}, {QStringLiteral("Alvedon"), 3}});
        AddPrescription(32, m_today.addDays(-1), {{QStringLiteral("Ipren"), 0}});
    }
};

TEST_P(PrescriptionOverViewTest, MedicationsStandUnderTheirPeriodAndStateWithFormsClosedBelow)
{
    AddMedication(1, QStringLiteral("Alvedon"), m_today.addDays(-30));
    AddMedication(2, QStringLiteral("Ipren"), m_today.addDays(-20), QDate(), true);
    // A period that ends today still counts as current, while the next one, which ended yesterday,
    // is expired.
    AddMedication(3, QStringLiteral("Kåvepenin"), m_today.addDays(-5), m_today);
    AddMedication(4, QStringLiteral("Doxyferm"), m_today.addDays(-15), m_today.addDays(-1));
    // The period runs for another thirty days, but the dose change two days ago ends this row, so
    // it is expected under "Expired".
    AddMedication(5, QStringLiteral("Enalapril"), m_today.addDays(-60), m_today.addDays(30));
    EditLastMedication([&](DataSet& row) {
        row.FieldByName(kDoseChangedDate).SetAsDateTime(QDateTime(m_today.addDays(-2), QTime()));
        row.FieldByName(kDoseChangedBy).SetAsInteger(m_annaData);
    });
    auto overview = Open();
    // All groups are listed even when they hold no rows, as the first two under "Expired" show.
    // The forms group stands last without lines because it has not been opened.
    EXPECT_EQ(Tree(*overview), (QStringList{"Continuous", "  1:A", "When necessary", "  2:A", "Temporary - time limited", "  3:A",
                                            "Expired", "..Continuous", "..When necessary", "..Temporary - time limited", "  4:E",
                                            "  5:E", "Prescription forms"}));
    const TZVTreeListRow& changed = RowOf(*overview, 5);
    // A changed dose strikes out what no longer holds, the dosage and the end date, and leaves the
    // name readable.
    EXPECT_TRUE(changed.GetCell(Overview::colDosage)->GetFont().strikeOut());
    EXPECT_TRUE(changed.GetCell(Overview::colTo)->GetFont().strikeOut());
    EXPECT_FALSE(changed.GetCell(Overview::colName)->GetFont().strikeOut());
    // The note is built from the date and initials of the change and ends in "/ ", after which the
    // stored comment follows; here that comment is empty.
    EXPECT_EQ(Text(changed, Overview::colComment), "Dosage changed " + Date(m_today.addDays(-2)) + " by " + Initials() + "/ ");
    EXPECT_EQ(Text(RowOf(*overview, 1), Overview::colName), QStringLiteral("Alvedon 500 mg"));
    // A medication has no line within a form and carries -1, whereas form lines carry their index
    // from 0.
    EXPECT_EQ(Text(RowOf(*overview, 1), Overview::colSortOrder), QStringLiteral("-1"));
}

TEST_P(PrescriptionOverViewTest, GroupRowsTakeTheirBandOfTheColourSchemaAndSpanAllColumns)
{
    // Set before opening, so that the rows are coloured with the table colours when they are first
    // built.
    m_session.FramesetColor().SetUseTableColor(true);
    const TZVDivWorkSpaceColor& schema = m_session.FramesetColor().GetDivWorkSpaceColor();
    // If the first two bands were equal, a row taking the wrong one of them could pass the
    // comparison below.
    ASSERT_NE(schema.GetGroupRowBandColor(0), schema.GetGroupRowBandColor(1)) << "bands told apart";
    auto overview = Open();
    const TZVTreeList& list = *overview->List();
    QList<QColor> bands;
    for (int index = 0; index < list.GetRowCount(); ++index) {
        const TZVTreeListRow& row = *list.GetRow(index);
        // Without medications or forms the list holds nothing but its eight groups, so each row
        // must be one.
        ASSERT_TRUE(row.GetIsGroup());
        EXPECT_EQ(row.GetFontColor(), schema.GetGroupRowTextColor());
        EXPECT_TRUE(row.GetFont().bold());
        EXPECT_TRUE(test::RunsAcross(list, row)) << row.GetCell(0)->GetText().toStdString();
        bands << row.GetColor();
    }
    QList<QColor> expected;
    // Bands are numbered by position in the list and not by level: "Continuous" takes 0, "Expired"
    // 3, its three subgroups 4 to 6 and "Prescription forms" 7.
    for (int band = 0; band < 8; ++band)
        expected << schema.GetGroupRowBandColor(band);
    EXPECT_EQ(bands, expected);
}

TEST_P(PrescriptionOverViewTest, EveryDateFitsItsColumnAtEveryLevel)
{
    AddMedication(1, QStringLiteral("Alvedon"), m_today.addDays(-30));
    AddMedication(4, QStringLiteral("Doxyferm"), m_today.addDays(-15), m_today.addDays(-1));
    TwoFormsOfThreeLines();
    auto overview = Open();
    overview->OpenForms();
    TZVTreeList& list = *overview->List();
    // Rows inside a collapsed group have no rectangle on screen, so everything is expanded before
    // measuring.
    list.ExpandAll();
    const QStyle& style = *list.GetGrid().style();
    // The check box shares the date column with the text, so the column must have room for its
    // indicator and spacing as well.
    const int checkBox = style.pixelMetric(QStyle::PM_IndicatorWidth) + style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    int dates = 0;
    for (int index = 0; index < list.GetRowCount(); ++index) {
        const TZVTreeListRow& row = *list.GetRow(index);
        const QString date = Text(row, Overview::colDate);
        // The second line of a form has no date and is left out along with the groups.
        if (row.GetIsGroup() || date.isEmpty())
            continue;
        ++dates;
        const QRect cell = list.GetGrid().visualRect(list.GetModel().IndexOf(row).siblingAtColumn(Overview::colDate));
        EXPECT_GE(cell.width(), QFontMetrics(row.GetFont()).horizontalAdvance(date) + checkBox)
            << "level " << row.GetLevel() << ": " << date.toStdString();
    }
    // Medications 1 and 4 plus the first lines of forms 31 and 32 give four. The count also keeps
    // the test from passing when the loop measured nothing.
    EXPECT_EQ(dates, 4) << "two medications and the first line of each form";
}

TEST_P(PrescriptionOverViewTest, TheDosageAndThePeriodsDatesAreShownWhole)
{
    AddMedication(4, QStringLiteral("Doxyferm"), m_today.addDays(-15), m_today.addDays(-1));
    auto overview = Open();
    TZVTreeList& list = *overview->List();
    list.ExpandAll();
    // The row is found by the text of its end date, which is unique here because only one
    // medication exists.
    const int row = list.FindRow(Overview::colTo, DateToShortStr(false, m_today.addDays(-1).startOfDay()));
    ASSERT_GE(row, 0);
    for (int column : {Overview::colFrom, Overview::colTo}) {
        const QModelIndex cell = list.GetModel().IndexOf(*list.GetRow(row)).siblingAtColumn(column);
        // The size hint is the width the cell asks for to show its text uncut, so a narrower
        // column would shorten the date.
        EXPECT_GE(list.GetGrid().visualRect(cell).width(), list.GetGrid().sizeHintForIndex(cell).width())
            << cell.data().toString().toStdString();
    }
    const QHeaderView& header = *list.GetGrid().header();
    EXPECT_GE(header.sectionSize(Overview::colDosage), header.sectionSizeHint(Overview::colDosage))
        << "the caption \"Dosage/Amount\"";
}

TEST_P(PrescriptionOverViewTest, ADiscontinueNoteStandsBeforeTheDoseChangeNote)
{
    AddMedication(1, QStringLiteral("Alvedon"), m_today.addDays(-30));
    EditLastMedication([&](DataSet& row) {
        // All three sources of the comment column are filled at once to fix their order:
        // discontinue note, dose change note, then the stored comment. Each note closes with "/ ",
        // which separates it from what follows.
        row.FieldByName(kComment).SetAsString(QStringLiteral("Ont i magen"));
        row.FieldByName(kDoseChangedDate).SetAsDateTime(QDateTime(m_today.addDays(-2), QTime()));
        row.FieldByName(kDoseChangedBy).SetAsInteger(m_annaData);
        row.FieldByName(kCanceledDate).SetAsDateTime(QDateTime(m_today.addDays(-1), QTime()));
        row.FieldByName(kCanceledBy).SetAsInteger(m_annaData);
    });
    auto overview = Open();
    EXPECT_EQ(Text(RowOf(*overview, 1), Overview::colComment), "Discontinued " + Date(m_today.addDays(-1)) + " by " + Initials() +
                                                                   "/ Dosage changed " + Date(m_today.addDays(-2)) + " by " +
                                                                   Initials() + "/ Ont i magen");
}

TEST_P(PrescriptionOverViewTest, OpeningTheFormsLoadsTheirLinesWithTheFormOnTheFirstLineOnly)
{
    TwoFormsOfThreeLines();
    auto overview = Open();
    overview->OpenForms();
    // The seven medication groups take places 0 to 6 even when empty, so the part from 7 starts at
    // the forms group. Form 32, one day old, stands before form 31, three days old.
    EXPECT_EQ(Tree(*overview).mid(7), (QStringList{"Prescription forms", "  32:F", "  31:F", "  31:F"}));
    const TZVTreeListRow& first = RowOf(*overview, 31, 0);
    const TZVTreeListRow& second = RowOf(*overview, 31, 1);
    // A package count of 1 is shown as "30 st" without a factor, and so is the 0 of form 32, while
    // 3 gives "3x30 st".
    EXPECT_EQ(Text(first, Overview::colName), QStringLiteral("Morfin 10 mg, 30 st"));
    EXPECT_EQ(Text(second, Overview::colName), QStringLiteral("Alvedon 10 mg, 3x30 st"));
    EXPECT_EQ(Text(RowOf(*overview, 32), Overview::colName), QStringLiteral("Ipren 10 mg, 30 st"));
    EXPECT_EQ(Text(first, Overview::colVersion), QStringLiteral("1"));
    // Version and date stand on the first line only. Signing relies on this, because a line
    // without a version is passed over.
    EXPECT_EQ(Text(second, Overview::colVersion), QString());
    EXPECT_EQ(Text(first, Overview::colDate), Date(m_today.addDays(-3)));
    EXPECT_EQ(Text(second, Overview::colDate), QString());
    EXPECT_EQ(Text(second, Overview::colFrom), QStringLiteral("Iteration: 2"));
    // The index of the line within its form, counted from 0. It is also what a copy for a new form
    // hands on.
    EXPECT_EQ(Text(second, Overview::colSortOrder), QStringLiteral("1"));

    // A refill builds the rows anew, and the group must come back with its three lines instead of
    // closed.
    overview->RefreshData();
    EXPECT_EQ(Tree(*overview).mid(7).size(), 4) << "an open form group opens again on refill";
}

TEST_P(PrescriptionOverViewTest, SigningTakesTheVersionOfTheFormsFirstLineOnce)
{
    TwoFormsOfThreeLines();
    auto overview = Open();
    overview->OpenForms();
    // Only the second line is checked, and as it has no version there is nothing to sign.
    RowOf(*overview, 31, 1).SetChecked(true);
    overview->SignRows();
    EXPECT_TRUE(m_facade.Signed().isEmpty()) << "the second line carries no version";

    // The forms are opened again so that their lines can be looked up and checked after the first
    // attempt.
    overview->OpenForms();
    RowOf(*overview, 31, 0).SetChecked(true);
    RowOf(*overview, 31, 1).SetChecked(true);
    overview->SignRows();
    // Both lines of form 31 are checked, yet the form is signed once, with the version taken from
    // its first line.
    ASSERT_EQ(m_facade.Signed().size(), 1);
    EXPECT_EQ(m_facade.Signed()[0].dataRowId, 31);
    EXPECT_EQ(m_facade.Signed()[0].version, 1);
}

TEST_P(PrescriptionOverViewTest, DeletingCheckedLinesOfOneFormDeletesItOnceAfterTheQuestion)
{
    TwoFormsOfThreeLines();
    AddMedication(1, QStringLiteral("Alvedon"), m_today.addDays(-30));
    auto overview = Open();
    overview->OpenForms();
    RowOf(*overview, 31, 0).SetChecked(true);
    RowOf(*overview, 31, 1).SetChecked(true);
    RowOf(*overview, 1).SetChecked(true);
    // The answers are used in order: the first question is cancelled, the second confirmed.
    m_dialogs.AnswerMessage(mrCancel).AnswerMessage(mrOk);
    overview->DeleteRows();
    EXPECT_TRUE(m_facade.Deleted().isEmpty());
    // The checks survive the cancelled question, so the same rows are asked about again.
    overview->DeleteRows();
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    // The question counts checked rows, two form lines and one medication, although only two
    // registrations are deleted in the end.
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("Do you want to delete 3 registrations?"));
    // Medication 1 comes first although it was checked last, since the rows are taken in list
    // order. The repeated id 31 is dropped.
    EXPECT_EQ(m_facade.Deleted(), (QList<int>{1, 31}));
}

TEST_P(PrescriptionOverViewTest, ARowTheServerNoLongerHasIsSkippedOnDelete)
{
    AddMedication(1, QStringLiteral("Alvedon"), m_today.addDays(-30));
    AddMedication(2, QStringLiteral("Ipren"), m_today.addDays(-3));
    auto overview = Open();
    RowOf(*overview, 1).SetChecked(true);
    RowOf(*overview, 2).SetChecked(true);
    DataSet& rows = m_facade.Medications();
    // Removes medication 1 from the facade behind the overview's back, while its checked row still
    // stands in the list.
    rows.First();
    rows.Delete();
    m_dialogs.AnswerMessage(mrOk);
    overview->DeleteRows();
    // The missing row neither stops the run nor is recorded as deleted, and medication 2 is still
    // handled. The refill afterwards drops row 1 from the list.
    EXPECT_EQ(m_facade.Deleted(), QList<int>{2});
    EXPECT_EQ(OverviewRow(*overview, 1), nullptr);
}

TEST_P(PrescriptionOverViewTest, DeletingWithoutCheckedRowsTakesTheSelectedRowOrNothing)
{
    AddMedication(1, QStringLiteral("Alvedon"), m_today.addDays(-30));
    auto overview = Open();
    // Row 0 is the "Continuous" group. With nothing checked the selection counts, and a group
    // yields no id, so not even the question is asked.
    overview->List()->SetSelectedIndex(0);
    overview->DeleteRows();
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "a group row has no registration";
    SelectOverviewRow(*overview, 1);
    m_dialogs.AnswerMessage(mrOk);
    overview->DeleteRows();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    // A single row gets its own wording without a number.
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to delete selected registration?"));
    EXPECT_EQ(m_facade.Deleted(), QList<int>{1});
}

TEST_P(PrescriptionOverViewTest, DiscontinuingSendsTheEditedCommentAndAnUntouchedOneAsItWas)
{
    AddMedication(1, QStringLiteral("Alvedon"), m_today.addDays(-30));
    EditLastMedication([](DataSet& row) { row.FieldByName(kComment).SetAsString(QStringLiteral("Vid smärta")); });
    auto overview = Open();
    SelectOverviewRow(*overview, 1);
    OnNextModal<TZVFormCancelDrug>([](TZVFormCancelDrug& dialog) {
        // The dialog opens with the stored comment followed by a heading for the reason, and the
        // text cursor stands at the end, so typed text lands below the heading.
        EXPECT_EQ(dialog.CommentMemo()->toPlainText(), QStringLiteral("Vid smärta\n\nDiscontinue comment:\n"));
        dialog.CommentMemo()->insertPlainText(QStringLiteral("Biverkan"));
        dialog.findChild<QPushButton*>("btnOK")->click();
    });
    overview->DiscontinueSelected();
    SelectOverviewRow(*overview, 1);
    // Confirmed without typing: the stored comment must be sent as it was, without the added
    // heading.
    OnNextModal<TZVFormCancelDrug>([](TZVFormCancelDrug& dialog) { dialog.findChild<QPushButton*>("btnOK")->click(); });
    overview->DiscontinueSelected();
    // A rejected dialog sends nothing, which is why two calls are expected after three attempts.
    OnNextModal<TZVFormCancelDrug>([](TZVFormCancelDrug& dialog) { dialog.reject(); });
    overview->DiscontinueSelected();
    ASSERT_EQ(m_facade.Discontinued().size(), 2);
    EXPECT_EQ(m_facade.Discontinued()[0].dataRowId, 1);
    EXPECT_EQ(m_facade.Discontinued()[0].version, 1);
    EXPECT_EQ(m_facade.Discontinued()[0].comment, QStringLiteral("Vid smärta\n\nDiscontinue comment:\nBiverkan"));
    // The facade only records the call, so this dialog again started from "Vid smärta" and not
    // from the comment sent the first time.
    EXPECT_EQ(m_facade.Discontinued()[1].comment, QStringLiteral("Vid smärta"));
}

TEST_P(PrescriptionOverViewTest, ExpiredRowsAndFormLinesCannotBeDiscontinuedOrChanged)
{
    AddMedication(1, QStringLiteral("Alvedon"), m_today.addDays(-30));
    AddMedication(2, QStringLiteral("Doxyferm"), m_today.addDays(-15), m_today.addDays(-1));
    TwoFormsOfThreeLines();
    auto overview = Open();
    overview->OpenForms();
    const struct {
        int id;
        bool changeable;
    } cases[] = {{1, true}, {2, false}, {31, false}};
    // The refill after each selection is needed because selecting a row does not by itself update
    // the buttons. Viewing stays possible for all three rows; discontinuing and changing the dose
    // only for the current medication.
    for (const auto& c : cases) {
        SelectOverviewRow(*overview, c.id);
        overview->RefreshData();
        EXPECT_EQ(Enabled(*overview, "btnDiscont"), c.changeable) << c.id;
        EXPECT_EQ(Enabled(*overview, "btnDoseCh"), c.changeable) << c.id;
        EXPECT_TRUE(Enabled(*overview, "btnView")) << c.id;
    }
}

TEST_P(PrescriptionOverViewTest, TheContextMenuUpdatesTheToolBarAndARefillReportsTheSameSelectionAgain)
{
    AddMedication(1, QStringLiteral("Alvedon"), m_today.addDays(-30));
    AddMedication(2, QStringLiteral("Doxyferm"), m_today.addDays(-15), m_today.addDays(-1));
    auto overview = Open();
    TZVTreeList& list = *overview->List();
    SelectOverviewRow(*overview, 1);
    overview->RefreshData();
    ASSERT_TRUE(Enabled(*overview, "btnDiscont"));
    SelectOverviewRow(*overview, 2);
    // Row 2 is expired, but the button still shows the state of row 1 until something updates the
    // tool bar.
    ASSERT_TRUE(Enabled(*overview, "btnDiscont")) << "the selection alone leaves the tool bar";
    QWidget* viewport = list.GetGrid().viewport();
    // The event is sent straight to the grid's viewport with both local and global position, as a
    // right click would deliver it.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(viewport, &menu);
    EXPECT_FALSE(Enabled(*overview, "btnDiscont")) << "an expired row cannot be discontinued";

    // With the timer on, the report would come later from the event loop and the counter would
    // still be 0 when it is read.
    list.GetGrid().SetSelectRowTimer(false); // reports at once
    int reports = 0;
    list.SetOnSelectRow([&reports](int) { ++reports; });
    // Ending an update makes the list report its selection, which the test uses to trigger reports
    // without changing the row.
    list.BeginUpdate();
    list.EndUpdate(); // the selection of row 2 is reported
    // The counter starts again from 0 after the first report, so the next pair shows that an
    // unchanged selection is not reported twice.
    reports = 0;
    list.BeginUpdate();
    list.EndUpdate();
    ASSERT_EQ(reports, 0) << "the same selection is reported once";
    // A refill makes the list forget what it last reported, so views that follow the selection
    // hear of row 2 again even though it stayed selected.
    overview->RefreshData();
    list.BeginUpdate();
    list.EndUpdate();
    EXPECT_EQ(reports, 1) << "after a refill the same selection counts as new";
}

TEST_P(PrescriptionOverViewTest, NewFormCopyHandsTheCheckedRowsToTheEditor)
{
    AddMedication(1, QStringLiteral("Alvedon"), m_today.addDays(-30));
    TwoFormsOfThreeLines();
    auto overview = Open();
    // A selected group with nothing checked gives no row to copy, so the editor must not open
    // either.
    overview->List()->SetSelectedIndex(0);
    overview->NewFormCopy();
    EXPECT_TRUE(m_executed.isEmpty()) << "a group row selected, nothing checked";
    overview->OpenForms();
    RowOf(*overview, 1).SetChecked(true);
    RowOf(*overview, 31, 1).SetChecked(true);
    overview->NewFormCopy();
    // The rows travel in the module's copy list. The command itself carries only the word
    // "NewFormCopy" and no row ids.
    TCopyPrescList& copies = m_module->CopyList();
    ASSERT_EQ(copies.Count(), 2);
    // Each entry holds the id, the line within the form and the kind. A medication has no line and
    // gives -1; the second line of form 31 gives 1.
    EXPECT_EQ(copies.Items(0), (TPrescCopyRec{1, -1, QStringLiteral("A")}));
    EXPECT_EQ(copies.Items(1), (TPrescCopyRec{31, 1, QStringLiteral("F")}));
    // The checks are cleared once the rows are handed over, so a second call would not copy them
    // again.
    EXPECT_FALSE(RowOf(*overview, 1).GetChecked());
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(m_executed[0]);
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(command.ParamCommand().ViewState(), TViewState::vsNew);
    EXPECT_EQ(command.ParamCommand().GetParamsText(), QStringLiteral("NewFormCopy"));
}

TEST_P(PrescriptionOverViewTest, ThePreviewShowsTheSelectedRowAndClearsOnAGroup)
{
    AddMedication(1, QStringLiteral("Alvedon"), m_today.addDays(-30));
    auto overview = Open();
    // The preview pane is opened first, so that the text of the selected row is there to be read.
    overview->PreViewSlide()->Button()->SetMiniMized(false);
    SelectOverviewRow(*overview, 1);
    overview->RefreshData();
    EXPECT_TRUE(overview->Preview()->RichView()->toPlainText().contains(QStringLiteral("Alvedon, 1 tablett")));
    // Moving to a group must empty the preview, otherwise the text of the row left behind would
    // seem to belong to the group.
    overview->List()->SetSelectedIndex(0);
    overview->RefreshData();
    EXPECT_FALSE(overview->Preview()->RichView()->toPlainText().contains(QStringLiteral("Alvedon")));
}

TEST_P(PrescriptionOverViewTest, ThePreviewStateIsKeptInTheLocalSettings)
{
    auto overview = Open();
    ExpectThePreviewStateKeptInTheLocalSettings(*overview);
}

TEST_P(PrescriptionOverViewTest, TheButtonsRunTheirModuleCommandsForTheSelectedRow)
{
    AddMedication(7, QStringLiteral("Alvedon"), m_today.addDays(-30));
    auto overview = Open();
    SelectOverviewRow(*overview, 7);
    // Updates the buttons for row 7, since the selection alone does not do it.
    overview->RefreshData();
    // New and graph pass -1 because they concern no particular row. A dose change is an edit
    // command with the view state of a new row, and the "DoseCh" parameter tells it from a plain
    // edit.
    const struct {
        const char* button;
        TModuleCommand command;
        TViewState viewState;
        int dataRowId;
        const char* params;
    } cases[] = {{"btnNew", TModuleCommand::mcNew, TViewState::vsNew, -1, ""},
                 {"btnEdit", TModuleCommand::mcEdit, TViewState::vsEdit, 7, "Edit"},
                 {"btnView", TModuleCommand::mcView, TViewState::vsView, 7, ""},
                 {"btnDoseCh", TModuleCommand::mcEdit, TViewState::vsNew, 7, "DoseCh"},
                 {"btnGraph", TModuleCommand::mcOverView, TViewState::vsNone, -1, "graph"}};
    for (const auto& c : cases) {
        // Cleared for each button, so that the first entry below is the command of this click.
        m_executed.clear();
        QToolButton* button = overview->findChild<QToolButton*>(QString::fromLatin1(c.button));
        // A click on a disabled button does nothing in Qt, so the state is checked first to give a
        // clearer failure than a missing command.
        ASSERT_TRUE(button && button->isEnabled()) << c.button;
        button->click();
        ASSERT_EQ(m_executed.size(), 1) << c.button;
        TZVOpenModuleCommand command;
        command.Parse(m_executed[0]);
        EXPECT_EQ(command.GetModuleID(), ModuleIDToInt(TModuleID::miPrescription)) << c.button;
        EXPECT_EQ(command.GetCommand(), c.command) << c.button;
        EXPECT_EQ(command.ParamCommand().ViewState(), c.viewState) << c.button;
        EXPECT_EQ(command.ParamCommand().DataRowID(), c.dataRowId) << c.button;
        EXPECT_EQ(command.ParamCommand().GetParamsText(), QString::fromLatin1(c.params)) << c.button;
    }
}

TEST_P(PrescriptionOverViewTest, SettingsAsksForThePrescriptionModulesSettingsPage)
{
    auto overview = Open();
    QList<TModuleID> asked;
    // The overview only asks for the settings page through this callback, so the test records
    // which module was named instead of opening a page.
    overview->SetOnShowSettings([&](TZVFrame&, TModuleID moduleId, const QString&) { asked.append(moduleId); });
    QToolButton* button = overview->findChild<QToolButton*>(QStringLiteral("btnSettings"));
    ASSERT_TRUE(button && button->isEnabled());
    button->click();
    EXPECT_EQ(asked, QList<TModuleID>{TModuleID::miPrescription});
}

TEST_P(PrescriptionOverViewTest, LinksAreTheCheckedRowsElseTheSelectedOne)
{
    AddMedication(1, QStringLiteral("Alvedon"), m_today.addDays(-30));
    AddMedication(2, QStringLiteral("Ipren"), m_today.addDays(-3));
    auto overview = Open();
    // Collects the links afresh on each call, so it reflects the checks and the selection at that
    // moment.
    const auto linkedIds = [&overview] {
        TZVDataRowLinkList links;
        overview->GetDataRowLinks(links, 0);
        QList<int> ids;
        for (int index = 0; index < links.Count(); ++index)
            ids << links.GetLink(index).DataRowID;
        return ids;
    };
    SelectOverviewRow(*overview, 2);
    EXPECT_EQ(linkedIds(), QList<int>{2});
    // One checked row is enough to set the selection aside: row 2 is still selected, but only 1 is
    // linked.
    RowOf(*overview, 1).SetChecked(true);
    EXPECT_EQ(linkedIds(), QList<int>{1});
    // The selection moves to a group before the last check is removed, which leaves neither a
    // checked nor a usable selected row.
    overview->List()->SetSelectedIndex(0);
    RowOf(*overview, 1).SetChecked(false);
    EXPECT_TRUE(linkedIds().isEmpty()) << "a group row links nothing";
}

TEST_P(PrescriptionOverViewTest, SavedPatientSettingsShowTheApoDosMarkAfterTheNotification)
{
    // Built by hand instead of through Open, because the notification handler is protected and
    // reachable only in this subclass. Party, module and module id are set before InitializeFrame.
    NotifiedOverview overview;
    overview.SetParty(&m_party);
    overview.SetDataModule(m_module.get());
    overview.SetModuleId(TModuleID::miPrescription);
    overview.InitializeFrame();
    QWidget* apoDos = overview.findChild<QWidget*>(QStringLiteral("pnlApoDos"));
    ASSERT_NE(apoDos, nullptr);
    EXPECT_TRUE(apoDos->isHidden());
    DataSet& settings = m_facade.PatientSettings();
    // The settings row is added after the frame was initialized, so the mark can only appear if
    // the notification makes the overview read the settings again.
    settings.Append();
    settings.FieldByName(kPatientID).SetAsInteger(kPatientId);
    settings.FieldByName(kApoDos).SetAsBoolean(true);
    settings.Post();
    // Any code other than the one for saved patient settings must leave the mark as it is, even
    // though the new row is already there.
    overview.DoModuleNotify(70);
    EXPECT_TRUE(apoDos->isHidden()) << "another notification";
    overview.DoModuleNotify(TZVPrescriptionData::kPatientSettingsSaved);
    EXPECT_FALSE(apoDos->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
