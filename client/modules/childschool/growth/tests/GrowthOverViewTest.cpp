/*
 * Runs the growth overview frame over a patient and module from the casebook fixture, once for
 * each backend. A test opens a child, adds visits, opens the frame and reads its tree list back as
 * texts. The list holds a group row, the visits, a second group row and then the parents' rows, so
 * row numbers here count the groups too. Patient, rows and settings are set up before the frame
 * opens; later changes reach it through a refresh or its own buttons. Message boxes, printouts and
 * commands are recorded by the fixture and checked afterwards.
 */
#include "BusMessages.h"
#include "GrowthChartSettings.h"
#include "GrowthFramesCasebook.h"
#include "ChildControls.h"
#include "Growth_OverView.h"
#include "ModalDialogs.h"
#include "PreviewStateChecks.h"
#include "TreeListChecks.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "frmParent_Data.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using Col = TfrmGrowthOverView::Column;

// The helpers read the list's own cells and columns, not the data behind them, so the tests
// compare what is displayed.
class GrowthOverViewTest : public test::GrowthFramesCasebook {
protected:
    // Gives one text per row from top to bottom, group rows included. Tests cut the groups off
    // with mid: with four visits, mid(1, 4) keeps rows 1 to 4.
    static QStringList Column(const TZVTreeList& list, int column)
    {
        QStringList texts;
        for (int index = 0; index < list.GetRowCount(); ++index)
            texts << list.GetCell(column, index)->GetText();
        return texts;
    }
    // The result follows the order of the columns asked for, not their order on screen, so an
    // expected list has to be written in that same order.
    static QList<int> Shown(const TZVTreeList& list, std::initializer_list<int> columns)
    {
        QList<int> shown;
        for (int column : columns) {
            if (list.GetColumn(column)->GetVisible())
                shown << column;
        }
        return shown;
    }
    // Besides the patient, only the gestational days and the father's height and weight are
    // assigned. The weeks and the mother's values stay unset, so a test can see how missing values
    // are shown.
    void SaveParents(const QVariant& gaDays, const QVariant& fatherHeight, const QVariant& fatherWeight)
    {
        DataSet record;
        for (const FieldDef& field : GrowthFacade::ParentDataFields())
            record.AddFieldDef(field);
        record.Append();
        record.FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
        record.FieldByName(QStringLiteral("GADays")).SetValue(gaDays);
        record.FieldByName(QStringLiteral("FatherHeight")).SetValue(fatherHeight);
        record.FieldByName(QStringLiteral("FatherWeight")).SetValue(fatherWeight);
        record.Post();
        m_module->SaveParentData(record);
    }
    // Rows of a girl of ten: at 18 months without height, at 2 years 3 months, 2 years 6 months
    // and 10 years.
    QList<int> AddGirlsRows()
    {
        // A braced list is evaluated from left to right, so the ids come back oldest first: ids[0]
        // is the visit at 18 months and ids[3] the one at 10 years. The frame opens with the
        // newest on top, so row 1 is ids[3] and row 4 is ids[0].
        return {AddRow({AtMonths(18), {}, 11.0}), AddRow({AtMonths(27), 90.0, 13.0}), AddRow({AtMonths(30), 92.0, 12.5}),
                AddRow({AtMonths(120), 140.0, 47.3})};
    }
};

TEST_P(GrowthOverViewTest, TheRowsStandUnderGrowthDataWithDifferencesBmiAndIsoBmiThenTheParentData)
{
    OpenChild(10, 1, "F");
    AddGirlsRows();
    const auto overview = Open<TfrmGrowthOverView>(TViewState::vsNone);
    const TZVTreeList& list = overview->TreeList();
    // Two groups and four visits make 6. The check is fatal because the rows are addressed by
    // number below.
    ASSERT_EQ(list.GetRowCount(), 6);
    EXPECT_TRUE(list.GetRow(0)->GetIsGroup());
    EXPECT_EQ(list.GetCell(Col::colDate, 0)->GetText(), "Growth data");
    EXPECT_TRUE(list.GetRow(5)->GetIsGroup());
    EXPECT_EQ(list.GetCell(Col::colDate, 5)->GetText(), "Parent data") << "there even without parents' data";
    // 47.3 - 12.5 = 34.8 gets a plus and a blank, 12.5 - 13 = -0.5 keeps its bare minus, and the
    // oldest visit has nothing to be compared with.
    EXPECT_EQ(Column(list, Col::colDifference), (QStringList{"", "+ 34,8", "-0,5", "+ 2", "", ""}))
        << "newest first, each to the visit before";
    // With the height in metres: 47.3 / 1.96 = 24.13, 12.5 / 0.8464 = 14.77 and 13 / 0.81 = 16.05.
    EXPECT_EQ(Column(list, Col::colBmi), (QStringList{"", "24,13", "14,77", "16,05", "", ""})) << "no BMI without a height";
    // 24.13 lies just above 24.11, the limit for obesity in a girl of ten.
    EXPECT_EQ(Column(list, Col::colIsoBmi), (QStringList{"", "Obesitas", "", "", "", ""}))
        << "2 years 3 months is no half-year age above 2";
    // Green marks a gain in weight; row 2 is the loss of 0.5 and must not have it.
    EXPECT_EQ(list.GetCell(Col::colDifference, 1)->GetFontColor(), QColor(Qt::darkGreen));
    EXPECT_NE(list.GetCell(Col::colDifference, 2)->GetFontColor(), QColor(Qt::darkGreen));
    EXPECT_EQ(list.GetSelectedIndex(), 1) << "the first row that is no group";
}

TEST_P(GrowthOverViewTest, ACommentOfSeveralLinesIsShownOnOneLine)
{
    OpenChild(10, 1, "F");
    // The two comments use different line breaks, a single line feed and a carriage return with
    // line feed. The pair has to become one blank, not two.
    AddRow({AtMonths(120), 140.0, 47.3, QStringLiteral("first\nsecond")});
    AddRow({AtMonths(110), 135.0, 40.1, QStringLiteral("one\r\ntwo")});
    const auto overview = Open<TfrmGrowthOverView>(TViewState::vsNone);
    // mid drops the group rows, and the visit at 120 months stands before the one at 110.
    EXPECT_EQ(Column(overview->TreeList(), Col::colComment).mid(1, 2),
              (QStringList{QStringLiteral("first second"), QStringLiteral("one two")}));
}

TEST_P(GrowthOverViewTest, AVisitsDateIsShownWholeUnderItsGroup)
{
    OpenChild(10, 1, "F");
    AddRow({AtMonths(120), 140.0, 47.3});
    const auto overview = Open<TfrmGrowthOverView>(TViewState::vsNone);
    const TZVTreeList& list = overview->TreeList();
    ASSERT_FALSE(list.GetRow(1)->GetIsGroup());
    // IndexOf gives the row's index in its date cell. The check on the column makes sure that the
    // width measured below is that of the date.
    const QModelIndex date = list.GetModel().IndexOf(*list.GetRow(1));
    ASSERT_EQ(date.column(), int(Col::colDate));

    const QRect cell = list.GetGrid().visualRect(date);
    // An index that is not laid out has an empty rectangle, and its width would say nothing about
    // the column.
    ASSERT_FALSE(cell.isEmpty());
    // In a tree view the rectangle of the branch column starts after the indentation, so a column
    // sized for the text alone would come out narrower than the hint.
    EXPECT_GE(cell.width(), list.GetGrid().sizeHintForIndex(date).width())
        << "the date, its check box and the group's indentation";
}

TEST_P(GrowthOverViewTest, AscendingOrderReversesTheRowsWithTheSameDifferences)
{
    OpenChild(10, 1, "F");
    const QList<int> ids = AddGirlsRows();
    const auto overview = Open<TfrmGrowthOverView>(TViewState::vsNone);
    // The frame opens newest first, so one click is enough to turn the rows round.
    overview->Ascending().click();
    const TZVTreeList& list = overview->TreeList();
    EXPECT_EQ(Column(list, Col::colDataRowID).mid(1, 4),
              (QStringList{QString::number(ids[0]), QString::number(ids[1]), QString::number(ids[2]), QString::number(ids[3])}));
    // A difference belongs to its visit and not to the row above it on screen: the visit with 12.5
    // kg shows -0,5 against the earlier 13 kg in either order.
    EXPECT_EQ(Column(list, Col::colDifference).mid(1, 4), (QStringList{"", "+ 2", "-0,5", "+ 34,8"}));
}

TEST_P(GrowthOverViewTest, TheColumnsFollowTheChildsAgeSexAndIsoBmiSetting)
{
    OpenChild(10, 1, "F");
    // The field shown holds the columns expected to be visible among those checked. The field
    // stageCaption is the caption of colBreastGrowth, which depends on the sex and is right even
    // while the column is hidden, as for the boy of one.
    struct Case {
        int years;
        QString sex;
        QList<int> shown;
        QString stageCaption;
    };
    const std::initializer_list<int> columns{Col::colBmi,          Col::colIsoBmi,     Col::colPubicHair,   Col::colBreastGrowth,
                                             Col::colMenarcheDate, Col::colTestisLeft, Col::colTestisRight, Col::colBack};
    // In these cases a child of one gets none of the columns, a child of four the two BMI columns,
    // and at twelve and nineteen the stages and the back are added. There the sex decides the
    // rest: the testis columns for a boy, the menarche date for a girl.
    for (const Case& c :
         {Case{1, "M", {}, "Genital growth"}, Case{4, "F", {Col::colBmi, Col::colIsoBmi}, "Breast growth"},
          Case{12,
               "M",
               {Col::colBmi, Col::colIsoBmi, Col::colPubicHair, Col::colBreastGrowth, Col::colTestisLeft, Col::colTestisRight,
                Col::colBack},
               "Genital growth"},
          Case{12,
               "F",
               {Col::colBmi, Col::colIsoBmi, Col::colPubicHair, Col::colBreastGrowth, Col::colMenarcheDate, Col::colBack},
               "Breast growth"},
          Case{19,
               "F",
               {Col::colBmi, Col::colIsoBmi, Col::colPubicHair, Col::colBreastGrowth, Col::colMenarcheDate, Col::colBack},
               "Breast growth"}}) {
        // The extra 20 days put the birthday safely in the past, so the child has turned c.years
        // whatever day the test runs. The frame is opened anew for each case, after the patient
        // has been changed.
        SetPatient(c.sex, QDateTime(Today().addYears(-c.years).addDays(-20), QTime(0, 0)));
        const auto overview = Open<TfrmGrowthOverView>(TViewState::vsNone);
        EXPECT_EQ(Shown(overview->TreeList(), columns), c.shown) << c.years << c.sex.toStdString();
        EXPECT_EQ(overview->TreeList().GetColumn(Col::colBreastGrowth)->GetCaption(), c.stageCaption);
        EXPECT_FALSE(overview->TreeList().GetColumn(Col::colDataRowID)->GetVisible());
    }
}

TEST_P(GrowthOverViewTest, EveryShownCaptionFitsItsColumnAndTheCommentKeepsItsWidth)
{
    OpenChild(10, 1, "F");
    // Each sex shows a column or caption that the other does not, so one pass would leave some
    // widths unchecked.
    for (const char* sex : {"M", "F"}) {
        SetPatient(QString::fromLatin1(sex), QDateTime(Today().addYears(-12), QTime(0, 0)));
        const auto overview = Open<TfrmGrowthOverView>(TViewState::vsNone);
        const QHeaderView& header = *overview->TreeList().GetGrid().header();
        for (int column = Col::colAge; column < Col::kColumnCount; ++column) {
            // A hidden section has size 0 in a QHeaderView and would fail the comparison. The
            // comment column is held to a fixed minimum after the loop instead.
            if (column == Col::colComment || !overview->TreeList().GetColumn(column)->GetVisible())
                continue;
            EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column))
                << sex << " " << overview->TreeList().GetColumn(column)->GetCaption().toStdString();
        }
        EXPECT_GE(header.sectionSize(Col::colComment), 300) << "the comment stays readable beside them";
    }
}

TEST_P(GrowthOverViewTest, ThePreviewStartsCollapsedUntilTheKeptStateOpensIt)
{
    OpenChild(10, 1, "F");
    const auto overview = Open<TfrmGrowthOverView>(TViewState::vsNone);
    test::ExpectPreviewStartsMinimisedUntilKeptOpen(*overview);
}

TEST_P(GrowthOverViewTest, HidingIsoBmiInTheSettingsHidesItsColumnAtTheNextRefresh)
{
    OpenChild(10, 1, "F");
    // The setting means hide, so 1 takes the column away and 0 brings it back. It is written
    // before Open because the frame has to find it while opening.
    WriteGrowthSetting(kIsoBmiSetting, 1);
    const auto overview = Open<TfrmGrowthOverView>(TViewState::vsNone);
    EXPECT_FALSE(overview->TreeList().GetColumn(Col::colIsoBmi)->GetVisible());
    WriteGrowthSetting(kIsoBmiSetting, 0);
    // The frame is already open when the setting changes, so it has to be told to read it again.
    overview->RefreshData();
    EXPECT_TRUE(overview->TreeList().GetColumn(Col::colIsoBmi)->GetVisible());
}

TEST_P(GrowthOverViewTest, TheParentsRowsShowTheirValuesAndTheGestationalAge)
{
    OpenChild(3, 0, "M");
    SaveParents(3, 180.0, 80.0);
    const auto overview = Open<TfrmGrowthOverView>(TViewState::vsNone);
    const TZVTreeList& list = overview->TreeList();
    // Without visits the rows are the two groups, then mother and father, so mid(2) starts at the
    // mother. She has a row although no value of her own was saved, and it carries the gestational
    // age in the comment column.
    ASSERT_EQ(list.GetRowCount(), 4);
    EXPECT_EQ(Column(list, Col::colDate).mid(2), (QStringList{"Mother", "Father"}));
    EXPECT_EQ(list.GetCell(Col::colComment, 2)->GetText(), " 3 Days") << "only the days recorded";
    EXPECT_EQ(list.GetCell(Col::colHeight, 3)->GetText(), "180");
    // 80 / (1.8 * 1.8) = 24.69, the same calculation as for a child's visit.
    EXPECT_EQ(list.GetCell(Col::colBmi, 3)->GetText(), "24,69");
    EXPECT_TRUE(list.GetCell(Col::colDataRowID, 3)->GetText().isEmpty()) << "no row to act on";
}

TEST_P(GrowthOverViewTest, ParentDataSavedInTheDialogAreListedAtOnce)
{
    OpenChild(3, 0, "M");
    AddRow({AtMonths(12), 75.0, 10.0});
    const auto overview = Open<TfrmGrowthOverView>(TViewState::vsNone);
    // One visit between the two group rows; the parents have no rows yet.
    ASSERT_EQ(overview->TreeList().GetRowCount(), 3);
    EXPECT_TRUE(overview->findChild<QToolButton*>("btnParent")->isEnabled()) << "a row is selected";
    // The callback has to be registered before the click, because the click does not return until
    // the modal dialog has closed.
    test::OnNextModal<TZVParentData>([](TZVParentData& dialog) {
        test::Control<QLineEdit>(dialog, "edtMheight")->setText("168");
        test::Control<QPushButton>(dialog, "btnOK")->click();
    });
    overview->findChild<QToolButton*>("btnParent")->click();
    const TZVTreeList& list = overview->TreeList();
    // Only the mother's height was entered, so one row is added and no father appears.
    ASSERT_EQ(list.GetRowCount(), 4);
    EXPECT_EQ(list.GetCell(Col::colDate, 3)->GetText(), "Mother");
    EXPECT_EQ(list.GetCell(Col::colHeight, 3)->GetText(), "168");
    EXPECT_TRUE(list.GetGrid().isExpanded(list.GetModel().IndexOf(*list.GetRow(2))))
        << "the parents' rows are shown, not only the group of the selected row";
}

TEST_P(GrowthOverViewTest, DeletingCheckedRowsAsksOnceAndPostsEachDeletion)
{
    OpenChild(10, 1, "F");
    const QList<int> ids = AddGirlsRows();
    const auto overview = Open<TfrmGrowthOverView>(TViewState::vsNone);
    // With the newest on top, rows 1, 2 and 4 are ids[3], ids[2] and ids[0], which leaves ids[1]
    // from row 3 as the only visit.
    for (int index : {1, 2, 4})
        ASSERT_TRUE(test::ClickCheckBox(overview->TreeList(), *overview->TreeList().GetRow(index)));
    // The answer has to be ready beforehand, since btnDeleteClick asks its question before it
    // deletes.
    m_dialogs.AnswerMessage(mrOk);
    Posted(WM_DATAROW_DELETED);
    overview->btnDeleteClick();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Do you want to delete 3 registrations?");
    EXPECT_EQ(Posted(WM_DATAROW_DELETED).size(), 3);
    EXPECT_EQ(Column(overview->TreeList(), Col::colDataRowID), (QStringList{"", QString::number(ids[1]), ""}));
}

TEST_P(GrowthOverViewTest, PrintingGivesTheListAsShownOrACardPerCheckedRow)
{
    OpenChild(10, 1, "F");
    AddGirlsRows();
    const auto overview = Open<TfrmGrowthOverView>(TViewState::vsNone);
    // With no row checked, the whole list goes out as a single print.
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, "Growth_List1");
    QStringList printedDifferences;
    for (const auto& row : m_printed[0].rows)
        printedDifferences << row.value("WeightDifference");
    EXPECT_EQ(printedDifferences, Column(overview->TreeList(), Col::colDifference).mid(1, 4))
        << "newest first with the list's differences";
    // Two checked rows add two cards, which makes 1 + 2 = 3 prints in all.
    for (int index : {1, 3})
        ASSERT_TRUE(test::ClickCheckBox(overview->TreeList(), *overview->TreeList().GetRow(index)));
    overview->Print();
    ASSERT_EQ(m_printed.size(), 3);
    EXPECT_EQ(m_printed[1].name, "Growth_Card1");
    EXPECT_FALSE(m_printed[1].directPrint) << "the first card through the dialog";
    EXPECT_TRUE(m_printed[2].directPrint);
    // Both rows are still checked. With the answer now no, the first card is recorded and the
    // second is not tried, so the count goes from 3 to 4.
    m_printAnswer = false;
    overview->Print();
    EXPECT_EQ(m_printed.size(), 4) << "a cancelled first card prints no other";
}

TEST_P(GrowthOverViewTest, TheGraphButtonOpensTheChartOfTheSelectedRow)
{
    OpenChild(10, 1, "F");
    const QList<int> ids = AddGirlsRows();
    const auto overview = Open<TfrmGrowthOverView>(TViewState::vsNone);
    // Opening the frame may already have sent commands; after this only the one from the click is
    // left to count.
    m_executed.clear();
    overview->findChild<QToolButton*>("btnGraph")->click();
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_TRUE(m_executed[0].contains("mcCustom1")) << m_executed[0].toStdString();
    // A freshly opened frame selects row 1, the newest visit, and that is ids[3].
    EXPECT_TRUE(m_executed[0].contains(QString::number(ids[3])));
}

// Each test runs once per backend, so an expected value must not depend on how one of them stores
// or orders its rows.
INSTANTIATE_TEST_SUITE_P(Backends, GrowthOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
