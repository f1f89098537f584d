/*
 * Drives the heredity edit, overview, mini and view frames the way a user would, by setting their
 * child controls, found by object name, and calling their click handlers. A test first stores
 * terms or rows, then opens a frame, acts on it and checks what it shows. What a frame wrote is
 * read back through the facade, while prints, commands, dialogs and posted messages are checked in
 * lists the fixture holds. Rows and terms a test needs must exist before the frame that loads them
 * is opened, or a refresh must follow.
 */
#include "BusMessages.h"
#include "ChildControls.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "HeredityCasebookTest.h"
#include "Heredity_Edit.h"
#include "Heredity_Mini.h"
#include "Heredity_OverView.h"
#include "Heredity_View.h"
#include "OverviewRows.h"
#include "PreViewSlide.h"
#include "TreeListChecks.h"
#include "ZVCustomcxTreeList.h"
#include "ZVMiniStringGrid.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace HeredityFacade;
using namespace HeredityFacade::Fields;
using Col = TfrmHeredityOverView::Column;

class HeredityFramesTest : public test::HeredityCasebookTest {
protected:
    // Returns a reference, so the name has to be that of a check box that exists on the frame.
    static QCheckBox& Box(QWidget& frame, const char* name) { return *test::Control<QCheckBox>(frame, name); }

    // Row reads one data row by its id. Rows reads the patient's rows of the casebook type
    // m_primary only, so a row stored under m_child is not counted there.
    std::unique_ptr<DataSet> Row(int id) { return FacadeProxy::Call(Anna(), kRows.GetDataRow, id); }
    std::unique_ptr<DataSet> Rows() { return FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary); }
    // A time in May 2020, so a higher day means a newer row. The tests use it to fix the order
    // they expect from the lists.
    QDateTime Day(int day) const { return {QDate(2020, 5, day), QTime(10, 0)}; }

    // The frame for new rows with the terms listed, the term of that index focused.
    std::unique_ptr<TfrmHeredityEdit> NewFrame()
    {
        // Both terms are stored before the frame opens, since it reads its list then. Diabetes
        // gets index 0 and Asthma index 1, which are the numbers passed to Focus.
        m_diabetes = AddListTerm(QStringLiteral("Diabetes"));
        m_asthma = AddListTerm(QStringLiteral("Asthma"));
        return Open<TfrmHeredityEdit>(TViewState::vsNew);
    }
    // Makes the term the current item of the left list, which is the one btnAddClick takes. The
    // index counts top-level items from 0.
    static void Focus(TfrmHeredityEdit& frame, int term)
    {
        auto* terms = test::Control<QTreeWidget>(frame, "TreeList");
        terms->setCurrentItem(terms->topLevelItem(term));
    }

    // The overview's level-1 lines: heredity text and group, in list order.
    static QStringList Lines(const TZVTreeList& list)
    {
        // The list is flat, with group rows and data rows mixed, so the last group caption seen is
        // carried along to the rows after it. Group "Risk" followed by the row "Risk row" gives
        // "Risk:Risk row".
        QStringList lines;
        QString group;
        for (int i = 0; i < list.GetRowCount(); ++i) {
            const TZVTreeListRow* row = list.GetRow(i);
            // A group row has its caption in the first column, which is the date column for data
            // rows.
            if (row->GetIsGroup())
                group = CellText(row, Col::colDate);
            else
                lines << group + QLatin1Char(':') + CellText(row, Col::colHeredity);
        }
        return lines;
    }
    // Finds the first data row with that heredity text, or -1 when there is none. Group rows are
    // skipped in the search but counted in the index, because GetRow and SetSelectedIndex count
    // them too.
    static int LineIndex(const TZVTreeList& list, const QString& heredity)
    {
        for (int i = 0; i < list.GetRowCount(); ++i)
            if (!list.GetRow(i)->GetIsGroup() && CellText(list.GetRow(i), Col::colHeredity) == heredity)
                return i;
        return -1;
    }

    // Ids of the two terms, 0 until NewFrame has stored them.
    int m_diabetes = 0;
    int m_asthma = 0;
};

// Adds three lines for two terms, gives each line its own values, and checks that switching lines
// and saving keeps them apart.
TEST_P(HeredityFramesTest, EachChosenTermIsItsOwnRowSavedTogether)
{
    // Set before the frame opens, as new rows take their data date from the party. It is checked
    // on each stored row below.
    m_party.SetDataDate(QDateTime(QDate(2021, 6, 1), QTime(10, 0)));
    auto frame = NewFrame();
    ASSERT_EQ(test::Control<QTreeWidget>(*frame, "TreeList")->topLevelItemCount(), 2);
    for (const char* list : {"TreeList", "Grid"})
        EXPECT_EQ(test::Control<QTreeWidget>(*frame, list)->headerItem()->text(0), QStringLiteral("Name")) << list;
    EXPECT_TRUE(test::Control<QPushButton>(*frame, "btnAdd")->isEnabled());
    // The boxes write to the chosen line, so they stay locked until there is one.
    EXPECT_FALSE(Box(*frame, "cbMother").isEnabled()) << "nothing chosen yet";
    EXPECT_TRUE(frame->Strip()->isHidden());

    Focus(*frame, 0);
    frame->btnAddClick();
    Box(*frame, "cbMother").setChecked(true);
    test::Control<QPlainTextEdit>(*frame, "memComment")->setPlainText(QStringLiteral("Type 1"));
    // Term 0 is still the current one, so this click adds Diabetes a second time. The mother box
    // and the comment set just before belong to the first line and must stay with it.
    frame->btnAddClick();
    auto* chosen = test::Control<QTreeWidget>(*frame, "Grid");
    ASSERT_EQ(chosen->topLevelItemCount(), 2) << "the same term twice gives two lines";
    EXPECT_FALSE(Box(*frame, "cbMother").isChecked()) << "the new line shows its own row";
    // Adding a line makes it the current one, so this marks the second Diabetes line and leaves
    // the first alone.
    Box(*frame, "cbRisk").setChecked(true);
    Focus(*frame, 1);
    frame->btnAddClick();
    Box(*frame, "cbOther").setChecked(true);
    test::Control<QLineEdit>(*frame, "editOther")->setText(QStringLiteral("Aunt"));
    // Going back to the first line has to load its values into the controls again, after two other
    // lines have been shown in them.
    chosen->setCurrentItem(chosen->topLevelItem(0));
    EXPECT_TRUE(Box(*frame, "cbMother").isChecked()) << "back on the first line";
    EXPECT_EQ(test::Control<QPlainTextEdit>(*frame, "memComment")->toPlainText(), QStringLiteral("Type 1"));

    ASSERT_TRUE(frame->Save());
    EXPECT_FALSE(frame->IsModified());
    const std::unique_ptr<DataSet> rows = Rows();
    QStringList stored;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // Folds a stored row into one text: term, 1 if its id is that of Diabetes, mother, risk,
        // other relative, comment. The Asthma line with only "Aunt" becomes "Asthma/0/0/0/Aunt/",
        // where the last slash is followed by the empty comment.
        stored << QStringList{rows->FieldByName(kHeredityText).AsString(),
                              QString::number(rows->FieldByName(kHeredity).AsInteger() == m_diabetes),
                              QString::number(rows->FieldByName(kMother).AsBoolean()),
                              QString::number(rows->FieldByName(kOtherRisk).AsBoolean()),
                              rows->FieldByName(kOtherRelativeText).AsString(),
                              rows->FieldByName(kComment).AsString()}
                      .join(QLatin1Char('/'));
        EXPECT_EQ(rows->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_annaDataId);
        EXPECT_EQ(rows->FieldByName(QStringLiteral("DataDate")).AsDateTime().date(), QDate(2021, 6, 1));
        EXPECT_EQ(rows->FieldByName(QStringLiteral("PatientID")).AsInteger(), kPatient);
        EXPECT_TRUE(rows->FieldByName(QStringLiteral("SignedBy")).IsNull());
    }
    // Sorting makes the comparison independent of the order in which the rows are read. The two
    // Diabetes rows then differ first in the mother field, so the risk row with 0 comes before the
    // mother row with 1.
    stored.sort();
    EXPECT_EQ(stored, (QStringList{"Asthma/0/0/0/Aunt/", "Diabetes/1/0/1//", "Diabetes/1/1/0//Type 1"}));
    // Three rows were stored, but the save posts a single message for all of them.
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_ADDED});
}

// Checks the term list of a new frame: what it offers, which term is current at the start, and the
// search by typed letters.
TEST_P(HeredityFramesTest, OnlyActiveTermsAreOfferedAndTypingFindsOne)
{
    // The term is switched off directly in the table before the frame opens, so the frame meets it
    // as an inactive term when it loads.
    const int retired = AddListTerm(QStringLiteral("Anemia"));
    SqlQuery(Db(), QStringLiteral("UPDATE terms SET active = FALSE WHERE term_id = :id"))
        .Bind(QStringLiteral("id"), retired)
        .Exec();
    auto frame = NewFrame();
    auto* terms = test::Control<QTreeWidget>(*frame, "TreeList");
    QStringList offered;
    for (int i = 0; i < terms->topLevelItemCount(); ++i)
        offered << terms->topLevelItem(i)->text(0);
    // Diabetes stands before Asthma, so the list follows the order in which NewFrame stored the
    // terms and not the alphabet.
    EXPECT_EQ(offered, (QStringList{"Diabetes", "Asthma"}));
    EXPECT_EQ(terms->currentItem()->text(0), QStringLiteral("Diabetes"));

    // The letters arrive as two separate key presses, which the tree view joins into the search
    // text "as". The current term is Diabetes beforehand, so the move to Asthma can only come from
    // the typing.
    QTest::keyClicks(terms, QStringLiteral("as"));
    ASSERT_NE(terms->currentItem(), nullptr);
    EXPECT_EQ(terms->currentItem()->text(0), QStringLiteral("Asthma"));
}

// A row is either a risk or names relatives. Checks that ticking one side clears the other in the
// controls, and that the stored row holds the final state.
TEST_P(HeredityFramesTest, RiskAndRelativesExcludeEachOther)
{
    auto frame = NewFrame();
    Focus(*frame, 0);
    frame->btnAddClick();
    auto* other = test::Control<QLineEdit>(*frame, "editOther");
    EXPECT_FALSE(other->isEnabled());
    // The four relatives can be ticked together. Ticking cbOther also unlocks the text field
    // beside it.
    for (const char* name : {"cbMother", "cbFather", "cbSiblings", "cbOther"})
        Box(*frame, name).setChecked(true);
    EXPECT_TRUE(other->isEnabled());
    other->setText(QStringLiteral("Uncle"));

    // One click on the risk box has to undo all that was entered before: four boxes, the text
    // "Uncle" and the unlocked state of its field.
    Box(*frame, "cbRisk").setChecked(true);
    for (const char* name : {"cbMother", "cbFather", "cbSiblings", "cbOther"})
        EXPECT_FALSE(Box(*frame, name).isChecked()) << name;
    EXPECT_TRUE(Box(*frame, "cbRisk").isChecked());
    EXPECT_TRUE(other->text().isEmpty());
    EXPECT_FALSE(other->isEnabled());

    Box(*frame, "cbFather").setChecked(true);
    EXPECT_FALSE(Box(*frame, "cbRisk").isChecked()) << "a relative clears the risk";
    ASSERT_TRUE(frame->Save());
    const std::unique_ptr<DataSet> rows = Rows();
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->First();
    EXPECT_TRUE(rows->FieldByName(kFather).AsBoolean());
    // Only the father box was ticked last, so every other flag has to be stored as false,
    // including those that were on for a while.
    for (const QString& field : {kMother, kSibling, kOtherRelative, kOtherRisk})
        EXPECT_FALSE(rows->FieldByName(field).AsBoolean()) << field.toStdString();
    // The text was typed and then cleared by the risk box, and ticking a relative afterwards must
    // not bring it back.
    EXPECT_TRUE(rows->FieldByName(kOtherRelativeText).AsString().isEmpty());
}

// Takes chosen lines away one by one. The frame counts as modified as long as an unsaved line is
// left, and no longer when the last one is gone.
TEST_P(HeredityFramesTest, RemovingTheLastChosenLineClearsTheModifiedMark)
{
    auto frame = NewFrame();
    Focus(*frame, 0);
    frame->btnAddClick();
    // The tick belongs to the first line. The second line, added next, starts blank, which makes
    // it visible below which of the two is shown.
    Box(*frame, "cbMother").setChecked(true);
    frame->btnAddClick();
    EXPECT_TRUE(frame->IsModified());
    // Removes the current line, which is the second one as it was added last. The first line then
    // becomes current and its mother tick shows again.
    frame->btnRemoveClick();
    auto* chosen = test::Control<QTreeWidget>(*frame, "Grid");
    ASSERT_EQ(chosen->topLevelItemCount(), 1);
    EXPECT_TRUE(Box(*frame, "cbMother").isChecked()) << "the remaining line is shown";
    EXPECT_TRUE(frame->IsModified());
    frame->btnRemoveClick();
    EXPECT_EQ(chosen->topLevelItemCount(), 0);
    EXPECT_FALSE(frame->IsModified());
    EXPECT_FALSE(test::Control<QPushButton>(*frame, "btnRemove")->isEnabled());
    EXPECT_FALSE(Box(*frame, "cbMother").isEnabled());

    // The term on the left is still the current one, so no new Focus is needed. The stored row
    // must have no mother tick, as the new line may not inherit values of the removed ones.
    frame->btnAddClick();
    ASSERT_TRUE(frame->Save()) << "a term chosen again after removing all is saved";
    const std::unique_ptr<DataSet> rows = Rows();
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->First();
    EXPECT_FALSE(rows->FieldByName(kMother).AsBoolean());
}

// In edit mode the term is fixed: the term list and both buttons are locked, and only the details
// of the one row can change.
TEST_P(HeredityFramesTest, EditingShowsTheFixedTermAndSavesTheBoxes)
{
    const int id = AddHeredity({.term = QStringLiteral("Diabetes"), .mother = true, .comment = QStringLiteral("Type 1")});
    // Gives the term list a second entry, so that locking the list really rules out another
    // choice.
    AddListTerm(QStringLiteral("Asthma"));
    auto frame = Open<TfrmHeredityEdit>(TViewState::vsEdit, id);
    EXPECT_EQ(frame->Caption(), QStringLiteral("Edit heredity"));
    // The strip is shown for an existing row, while a new frame keeps it hidden.
    EXPECT_FALSE(frame->Strip()->isHidden());
    EXPECT_FALSE(test::Control<QTreeWidget>(*frame, "TreeList")->isEnabled());
    EXPECT_FALSE(test::Control<QPushButton>(*frame, "btnAdd")->isEnabled());
    EXPECT_FALSE(test::Control<QPushButton>(*frame, "btnRemove")->isEnabled());
    auto* chosen = test::Control<QTreeWidget>(*frame, "Grid");
    ASSERT_EQ(chosen->topLevelItemCount(), 1);
    EXPECT_EQ(chosen->topLevelItem(0)->text(0), QStringLiteral("Diabetes"));
    EXPECT_TRUE(Box(*frame, "cbMother").isChecked());
    // Filling the controls from the loaded row fires their change signals too, and those must not
    // count as an edit by the user.
    EXPECT_FALSE(frame->IsModified()) << "showing the row marks nothing";

    // This click changes two stored fields, because ticking the risk also clears the mother box.
    Box(*frame, "cbRisk").setChecked(true);
    test::Control<QPlainTextEdit>(*frame, "memComment")->clear();
    ASSERT_TRUE(frame->Save());
    const std::unique_ptr<DataSet> row = Row(id);
    row->First();
    // The row was added as version 1, so one save makes it version 2.
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_FALSE(row->FieldByName(kMother).AsBoolean());
    EXPECT_TRUE(row->FieldByName(kOtherRisk).AsBoolean());
    // The field has to be null again and not hold an empty text.
    EXPECT_TRUE(row->FieldByName(kComment).IsNull()) << "a comment cleared by the user is stored empty";
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_CHANGED});
}

// Without changes, signing skips the save: the version stays 1 and the signature goes on the
// version that was loaded. The frame then asks once to be closed.
TEST_P(HeredityFramesTest, SigningAnUnchangedRowSignsTheVersionLoaded)
{
    const int id = AddHeredity({.term = QStringLiteral("Asthma"), .father = true});
    auto frame = Open<TfrmHeredityEdit>(TViewState::vsEdit, id);
    test::Control<QToolButton>(*frame, "btnSign")->click();
    const std::unique_ptr<DataSet> row = Row(id);
    row->First();
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 1) << "nothing saved";
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(m_closed, 1);
}

// Checks that both groups are expanded when the overview opens, and again after RefreshData has
// loaded the rows anew.
TEST_P(HeredityFramesTest, BothGroupsShowTheirRowsOpenAlsoAfterAReload)
{
    AddHeredity({.term = QStringLiteral("Relatives"), .mother = true, .dataDate = Day(2)});
    AddHeredity({.term = QStringLiteral("Risk row"), .risk = true, .dataDate = Day(1)});
    auto overview = Open<TfrmHeredityOverView>(TViewState::vsNone);
    EXPECT_TRUE(overview->PreViewSlide()->IsMiniMized()) << "the preview starts minimised";
    TZVTreeList& list = overview->TreeList();
    // Collects the captions of the expanded groups. The expanded state is kept by the grid, so
    // each row is first turned into its model index. It reads the list afresh on each call, as row
    // pointers from before a refresh may no longer hold.
    const auto openGroups = [&list] {
        QStringList open;
        for (int i = 0; i < list.GetRowCount(); ++i)
            if (list.GetRow(i)->GetIsGroup() && list.GetGrid().isExpanded(list.GetModel().IndexOf(*list.GetRow(i))))
                open << list.GetRow(i)->GetCell(0)->GetText();
        return open;
    };
    EXPECT_EQ(openGroups(), (QStringList{"Heredity", "Risk"}));
    // With a row selected, the reload has a selection to bring back, and both groups have to be
    // open afterwards all the same.
    list.SetSelectedIndex(LineIndex(list, QStringLiteral("Risk row")));
    overview->RefreshData();
    EXPECT_EQ(openGroups(), (QStringList{"Heredity", "Risk"}));
}

// Follows one overview through its default order, the cell texts, the hidden columns, the
// ascending order, a reload with a selection and the printed list.
TEST_P(HeredityFramesTest, TheOverviewGroupsHeredityAndRiskInTheChosenOrder)
{
    // Fills every relative except the father, so that both marked and empty cells can be checked,
    // and puts a line break in the comment.
    AddHeredity({.term = QStringLiteral("Old"),
                 .mother = true,
                 .sibling = true,
                 .otherRelative = QStringLiteral("Aunt"),
                 .comment = QStringLiteral("two\nlines"),
                 .dataDate = Day(1)});
    AddHeredity({.term = QStringLiteral("New"), .father = true, .dataDate = Day(3)});
    // Carries relatives as well as the risk, a mix the edit frame does not let a user enter. It
    // shows which of them the overview still displays on a risk row.
    const int risk = AddHeredity({.term = QStringLiteral("Risk row"),
                                  .mother = true,
                                  .sibling = true,
                                  .otherRelative = QStringLiteral("Aunt"),
                                  .risk = true,
                                  .dataDate = Day(2)});
    // Has a later date than the other rows, so it would stand first under Heredity if the overview
    // did not filter by casebook type.
    AddHeredity({.term = QStringLiteral("Child"), .dataDate = Day(4), .journalTypeId = m_child});
    auto overview = Open<TfrmHeredityOverView>(TViewState::vsNone);
    TZVTreeList& list = overview->TreeList();
    EXPECT_EQ(Lines(list), (QStringList{"Heredity:New", "Heredity:Old", "Risk:Risk row"}))
        << "date descending by default; another casebook type is not listed";

    const TZVTreeListRow* old = list.GetRow(LineIndex(list, QStringLiteral("Old")));
    EXPECT_EQ(CellText(old, Col::colMother), QStringLiteral("X"));
    EXPECT_EQ(CellText(old, Col::colFather), QString());
    EXPECT_EQ(CellText(old, Col::colSibling), QStringLiteral("X"));
    EXPECT_EQ(CellText(old, Col::colOther), QStringLiteral("Aunt"));
    // The line break is shown as a blank, which keeps the comment on one line of the list.
    EXPECT_EQ(CellText(old, Col::colComment), QStringLiteral("two lines"));
    const TZVTreeListRow* riskRow = list.GetRow(LineIndex(list, QStringLiteral("Risk row")));
    EXPECT_EQ(CellText(riskRow, Col::colMother), QStringLiteral("X"));
    EXPECT_EQ(CellText(riskRow, Col::colSibling), QString()) << "a risk row shows no sibling";
    EXPECT_EQ(CellText(riskRow, Col::colOther), QString());
    EXPECT_EQ(CellText(riskRow, Col::colDataRowID), QString::number(risk));
    // Hidden columns still hold their values, as the row id read just above shows.
    for (int hidden : {Col::colVersion, Col::colDataRowID, Col::colJournalTypeID, Col::colOwnedBy})
        EXPECT_FALSE(list.GetColumn(hidden)->GetVisible()) << hidden;

    // Only the rows within a group change places. The group Heredity stays above Risk in both
    // orders.
    test::Control<QRadioButton>(*overview, "rdoAscending")->click();
    EXPECT_EQ(Lines(list), (QStringList{"Heredity:Old", "Heredity:New", "Risk:Risk row"}));

    list.SetSelectedIndex(LineIndex(list, QStringLiteral("New")));
    // With 5 May it sorts behind New of 3 May in ascending order, so the reload adds a row without
    // changing the row that should stay selected.
    AddHeredity({.term = QStringLiteral("Newest"), .dataDate = Day(5)});
    overview->RefreshData();
    EXPECT_EQ(CellText(list.GetRow(list.GetSelectedIndex()), Col::colHeredity), QStringLiteral("New"))
        << "the selection stays on its row";

    // No row is ticked, so the whole list is printed as one report. Its four rows are Old, New,
    // Newest and Risk row, without the one of the other casebook type.
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kHeredityListReport);
    EXPECT_EQ(m_printed[0].rows.size(), 4);
}

// Opens the overview in the child casebook, where the rows of that type are listed and those of
// another type are left out.
TEST_P(HeredityFramesTest, EachCasebookTypeListsItsOwnRowsEditable)
{
    const int child = AddHeredity({.term = QStringLiteral("Child"), .journalTypeId = m_child});
    // The casebook opened by the fixture has to end before one of the other type is opened for the
    // same patient.
    m_casebook.End();
    OpenCasebook(kPatient, m_child);
    // Stored without a type of its own, so it does not fall under m_child and must stay out of the
    // list.
    AddHeredity({.term = QStringLiteral("Primary")});
    auto overview = Open<TfrmHeredityOverView>(TViewState::vsNone);
    TZVTreeList& list = overview->TreeList();
    ASSERT_EQ(Lines(list), QStringList{"Heredity:Child"}) << "the casebook's own rows";
    list.SetSelectedIndex(LineIndex(list, QStringLiteral("Child")));
    EXPECT_TRUE(list.GetRow(list.GetSelectedIndex())->GetEnabled());
    EXPECT_EQ(CellText(list.GetRow(list.GetSelectedIndex()), Col::colDataRowID), QString::number(child));
}

// Ticked rows are what printing, linking and deleting work on. The test runs all three on the same
// ticks.
TEST_P(HeredityFramesTest, CheckedRowsAreDeletedInOneSaveAndPrintedAsCards)
{
    // Makes h1 to h4. Only h3 stays unticked, so it is the one row that has to survive the
    // deletion.
    for (int day = 1; day <= 4; ++day)
        AddHeredity({.term = QStringLiteral("h%1").arg(day), .dataDate = Day(day)});
    auto overview = Open<TfrmHeredityOverView>(TViewState::vsNone);
    TZVTreeList& list = overview->TreeList();
    for (const char* term : {"h1", "h2", "h4"})
        ASSERT_TRUE(test::ClickCheckBox(list, *list.GetRow(LineIndex(list, QString::fromLatin1(term)))));

    // False stands for a print the user cancels. Three rows are ticked, yet only the first card is
    // tried, since a cancelled one stops the rest.
    m_printAnswer = false;
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1) << "a cancelled card ends the print";
    EXPECT_EQ(m_printed[0].name, kHeredityCardReport);
    EXPECT_FALSE(m_printed[0].directPrint);
    // Emptied so that the second print is counted from 0.
    m_printed.clear();
    m_printAnswer = true;
    overview->Print();
    ASSERT_EQ(m_printed.size(), 3);
    EXPECT_TRUE(m_printed[1].directPrint) << "the later cards print directly";

    TZVDataRowLinkList links;
    overview->GetDataRowLinks(links, 0);
    EXPECT_EQ(links.Count(), 3) << "a link per checked row";

    // The answer is given before the click, because the question is asked and answered within
    // btnDeleteClick.
    m_dialogs.AnswerMessage(mrCancel);
    overview->btnDeleteClick();
    EXPECT_EQ(Rows()->RecordCount(), 4) << "cancelled";
    m_dialogs.AnswerMessage(mrOk);
    overview->btnDeleteClick();
    // One question for the cancelled attempt and one for the confirmed one, so index 1 is the
    // second. The number in its text is that of the ticked rows.
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("Do you want to delete 3 registrations?"));
    EXPECT_EQ(m_dialogs.Calls()[1].defaultButton, unsigned(mbCancel));
    EXPECT_EQ(Lines(list), QStringList{"Heredity:h3"});
    // Deleting posts one message per row, unlike adding, which posts one per save. Three in total
    // also shows that the cancelled attempt posted none.
    EXPECT_EQ(PostedDataRowMessages(), (QList<uint>{WM_DATAROW_DELETED, WM_DATAROW_DELETED, WM_DATAROW_DELETED}));
}

// The mini panel loads just enough rows to fill its grid and one more, newest first.
TEST_P(HeredityFramesTest, TheMiniAsksForOneRowMoreThanFitAndShowsRelativesOrRisk)
{
    // Only h7 has relatives and only h6 is a risk, so the three newest rows cover the three
    // possible texts: relatives, risk and empty.
    for (int day = 1; day <= 7; ++day)
        AddHeredity({.term = QStringLiteral("h%1").arg(day),
                     .mother = day == 7,
                     .father = day == 7,
                     .risk = day == 6,
                     .dataDate = Day(day)});
    // Built directly and not through Open, so the party and the data module have to be set here
    // before LoadData uses them.
    TfrmHeredityMini mini;
    mini.SetParty(&m_party);
    mini.SetDataModule(m_module.get());
    mini.LoadData();
    const TZVMiniStringGrid& grid = mini.Grid();
    const int fit = grid.CalcVisibleRows();
    ASSERT_GT(fit, 0);
    // At most 5 rows may fit, so at most 6 are expected out of 7. That leaves at least one row out
    // and proves that the number loaded was limited.
    ASSERT_LT(fit, 6) << "the test needs fewer rows to fit than there are";
    int filled = 0;
    while (filled < 10 && !grid.Cells(0, filled).isEmpty())
        ++filled;
    EXPECT_EQ(filled, fit + 1);
    EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("h7")) << "newest first";
    EXPECT_EQ(grid.Cells(2, 0), QStringLiteral("Mother, Father"));
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("Risk"));
    EXPECT_EQ(grid.Cells(2, 2), QString());

    // The panel does not open the overview itself but passes a command text to this handler, so
    // the handler has to be set first. Only the start of the text is compared.
    mini.SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    mini.OpenOverview();
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("miHeredity;"))) << m_executed[0].toStdString();
}

// The view shows one row without changing it. Editing is left to the edit frame, which it asks for
// by a command.
TEST_P(HeredityFramesTest, TheViewShowsSignsPrintsAndHandsTheRowToTheEditor)
{
    const int id = AddHeredity({.term = QStringLiteral("Diabetes"), .mother = true});
    auto view = Open<TfrmHeredityView>(TViewState::vsView, id);
    EXPECT_EQ(view->Caption(), QStringLiteral("View heredity"));
    // The preview puts the term and the relatives on one line, joined by ", ".
    EXPECT_TRUE(view->Preview()->RichView()->toPlainText().contains(QStringLiteral("Diabetes, Mother")));
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kHeredityCardReport);
    // A card printed from the view goes through the print dialog.
    EXPECT_FALSE(m_printed[0].directPrint);

    // One command text holds two steps parted by "#": closing comes first, then the heredity
    // module is called, so the view does not stay open beside the editor.
    test::Control<QToolButton>(*view, "btnEdit")->click();
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("Close#miHeredity;"))) << m_executed[0].toStdString();
}

// Runs each test above once per backend, with the backend's name in the test name. Without this
// line the parameterized tests would have nothing to run on.
INSTANTIATE_TEST_SUITE_P(Backends, HeredityFramesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
