/*
 * Tests TZVGrowthData against a casebook with stored rows: AddGrowth saves a row, and the module
 * then presents it as a preview, a journal line, a printed card or a printed list. Small helpers
 * turn these outputs into plain lists and texts that can be compared. Sex and birth date belong to
 * the party and not to the row, so a test can call SetPatient between two previews of the same row
 * to see what depends on them. Expected numbers have decimal commas because the fixture sets a
 * Swedish locale.
 */
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "GrowthCasebookTest.h"
#include "GrowthFacade.h"
#include "ModuleCommandList.h"
#include "PreviewRecording.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace GrowthFacade;
using namespace GrowthFacade::Fields;
using test::PreviewTableRows;
using test::RecordedLines;

using test::At;

class GrowthDataTest : public test::GrowthCasebookTest {
protected:
    QList<QPair<QString, QString>> Preview(int dataRowId)
    {
        TfrmDataRowPreViewRich preview(nullptr);
        m_module->FillPreview(preview, dataRowId, -1);
        return PreviewTableRows(preview);
    }

    // Gives the text of the row's single journal line. Any other count comes back as a text such
    // as "<0 lines>", so a missing or doubled line shows in the comparison and first() is not
    // called on an empty list.
    QString Journal(int dataRowId)
    {
        RecordedLines lines(dataRowId);
        m_module->RenderDataRowPreview(lines);
        if (lines.lines.size() != 1)
            return QStringLiteral("<%1 lines>").arg(lines.lines.size());
        return std::get<2>(lines.lines.first());
    }

    FacadeDataSet Rows() { return FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary); }

    // The rows newest first, as the overview passes them.
    FacadeDataSet NewestFirst()
    {
        FacadeDataSet rows = Rows();
        // The sort settles the positions the tests index by: the first printed row is the latest
        // date, the last one the oldest.
        rows->SetSort(QStringLiteral("DataDate DESC"));
        return rows;
    }

    // Holds values for both sexes, so what a test sees is decided by the patient and not by gaps
    // in the row. The BMI expected from it is 45.25 / 1.505² = 19.98. A back of false is an
    // assessed back and shows as O, unlike a missing one, which is left out.
    const QList<std::pair<QString, QVariant>> kSchoolValues = {{kHeight, 150.5},
                                                               {kWeight, 45.25},
                                                               {kPH, 3},
                                                               {kPHStatus, "+"},
                                                               {kBG, 2},
                                                               {kBack, false},
                                                               {kTestisLeft, 4},
                                                               {kTestisRight, 5},
                                                               {kMenarcheDate, At(2027, 1, 2)},
                                                               {kComment, "Back\r\nstraight"}};
};

TEST_P(GrowthDataTest, TheModuleIsGrowthWithItsChartCommandAndGraphAction)
{
    EXPECT_EQ(m_module->Caption(), QStringLiteral("Growth"));
    EXPECT_EQ(int(TZVGrowthData::kModuleContexts), 38);
    EXPECT_EQ(m_module->GetMiniDefaultSize(QStringLiteral("0")), QSize(300, 100)) << "the panel is placed at the base size";
    TZVOpenModuleCommandList commands(ModuleIDToInt(TModuleID::miGrowth));
    m_module->GetModuleCommands(ContainerType::ctCasebook, commands);
    ASSERT_GT(commands.Count(), 0);
    // The chart command is looked up as the last one, so a command added after it would break this
    // test.
    const TZVOpenModuleCommandItem& chart = commands.GetItem(commands.Count() - 1);
    EXPECT_EQ(chart.caption, QStringLiteral("Chart"));
    EXPECT_EQ(chart.command->GetCommand(), TModuleCommand::mcCustom1);
    EXPECT_EQ(chart.command->ParamCommand().ViewState(), TViewState::vsCustom1);

    QStringList viewItems;
    // findChild gives the first submenu it meets; the name check below makes sure that it is the
    // growth menu.
    auto* view = m_module->MenuVisa().findChild<QMenu*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->menuAction()->objectName(), QStringLiteral("muViewGrowth"));
    for (const QAction* item : view->actions())
        viewItems << item->objectName() + QLatin1Char('/') + item->text();
    EXPECT_EQ(viewItems, (QStringList{"Growth1/Overview", "Graph1/Graph"}));
    ASSERT_EQ(m_module->MenuCreate().actions().size(), 1);
    EXPECT_EQ(m_module->MenuCreate().actions().first()->objectName(), QStringLiteral("muNewGrowth"));

    bool useDefault = true;
    QMenu* popup = m_module->GetNavigatorPopup(nullptr, useDefault);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->actions().size(), 1);
    EXPECT_EQ(popup->actions().first()->objectName(), QStringLiteral("Graph2"));
    // The popup's action must issue the same custom command and view state as the Chart command
    // above, but without a row, hence the -1 below. The command is recorded as text, so it is
    // parsed before its parts are compared.
    popup->actions().first()->trigger();
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand run;
    run.Parse(m_executed.first());
    EXPECT_EQ(run.GetCommand(), TModuleCommand::mcCustom1);
    EXPECT_EQ(run.ParamCommand().ViewState(), TViewState::vsCustom1);
    EXPECT_EQ(run.ParamCommand().DataRowID(), -1);
}

TEST_P(GrowthDataTest, ThePreviewNamesTheStageBySexAndShowsTheMenarcheOnlyForGirls)
{
    const int id = AddGrowth({At(2026, 9, 7), kSchoolValues});
    const QList<QPair<QString, QString>> boy = Preview(id);
    // The whole list is compared, so order counts too, and a menarche line for the boy would fail
    // although the row has the date stored.
    const QList<QPair<QString, QString>> expectedBoy = {
        {"Height:", "150,5 cm"},    {"Weight:", "45,25 kg"},     {"BMI:", "19,98"},
        {"Pubic hair:", "3  (+)"},  {"Genital growth:", "2"},    {"Back:", "O"},
        {"Left testicle:", "4 ml"}, {"Right testicle:", "5 ml"}, {"Comment:", "Back\nstraight"}};
    EXPECT_EQ(boy, expectedBoy);

    // The stored row stays the same; only the patient changes.
    SetPatient(QStringLiteral("F"), QDateTime(kBirthDate, QTime(0, 0)));
    const QList<QPair<QString, QString>> girl = Preview(id);
    // Guards the access to index 6 below. Height, weight, BMI and pubic hair come first, which
    // puts the stage at 4, the back at 5 and the menarche date at 6, where the boy's left testicle
    // stood.
    ASSERT_GE(girl.size(), 7);
    EXPECT_EQ(girl.at(4).first, QStringLiteral("Breast growth:"));
    EXPECT_EQ(girl.at(6), (QPair<QString, QString>{"Menarche date:", DateToShortStr(false, At(2027, 1, 2))}));
}

TEST_P(GrowthDataTest, ThePreviewLeavesOutWhatIsNotAssessedAndTheBmiOfAChildUnderTwo)
{
    // Height and weight would allow a BMI of 9.8 / 0.755² = 17.19, so its absence below is due to
    // the age rule and not to a missing value. The stage is stored as 0 rather than null and is
    // still left out.
    const int id = AddGrowth({At(2016, 9, 5), {{kHeight, 75.5}, {kWeight, 9.8}, {kHeadCirc, 46.3}, {kPH, 0}}});
    // Counted back from now, so the child is under two on whatever day the test runs.
    SetPatient(QStringLiteral("M"), QDateTime::currentDateTime().addMonths(-18));
    const QList<QPair<QString, QString>> infant = {{"Height:", "75,5 cm"}, {"Weight:", "9,8 kg"}, {"Head circ:", "46,3 cm"}};
    EXPECT_EQ(Preview(id), infant) << "no back, no stage 0, no BMI under two years";
    SetPatient(QStringLiteral("M"), EmptyDate());
    EXPECT_EQ(Preview(id), infant) << "no BMI without a birth date";
}

TEST_P(GrowthDataTest, TheJournalTableHasOneLinePerValueAndAtLeastOne)
{
    const int school = AddGrowth({At(2026, 9, 7), kSchoolValues});
    const QString table = Journal(school);
    // The patient is a boy, yet the menarche date is among the cells: unlike the preview, the
    // journal shows the stored value for either sex. The line break in the comment has become a
    // blank, giving "Back straight".
    for (const char* cell : {"Genital growth", "3 (+)", "Back", "O", "Menarche date", "Right testicle", "5 ml", "Back straight"})
        EXPECT_TRUE(table.contains(QString::fromUtf8(cell))) << cell << " in " << table.toStdString();
    EXPECT_FALSE(table.contains(QStringLiteral("3  (+)"))) << "one blank before the mark in the journal";

    const int comment = AddGrowth({At(2026, 9, 8), {{kComment, "Only a comment"}}});
    // A row with one value gives one label and its text and nothing for the fields left null.
    EXPECT_EQ(Journal(comment).split(QLatin1Char('\n'), Qt::SkipEmptyParts), (QStringList{"Comment", "Only a comment"}));
    const int empty = AddGrowth({At(2026, 9, 9)});
    EXPECT_EQ(Journal(empty).trimmed(), QString()) << "one empty line";
    // An id well above the last one stored stands for a row that does not exist.
    EXPECT_EQ(Journal(empty + 100), QStringLiteral("<0 lines>")) << "nothing for a row that is not found";
}

TEST_P(GrowthDataTest, CardsCarryAgeBmiIsoBmiAndWeightDifferencesByTheChildsAge)
{
    // Björn, born 2015-09-01: exactly 2 years, 2 years and 6 months, 18 years.
    AddGrowth({At(2017, 9, 1), {{kHeight, 86.0}, {kWeight, 12.0}}});
    AddGrowth({At(2018, 3, 5), {{kHeight, 92.0}, {kWeight, 17.0}, {kComment, "heavy"}}});
    AddGrowth({At(2018, 6, 1)});
    AddGrowth({At(2033, 9, 5), {{kHeight, 180.0}, {kWeight, 75.0}}});
    // Newest first reverses the order of adding, so index 0 below is the row of 2033 and index 3
    // the one of 2017.
    const FacadeDataSet rows = NewestFirst();
    EXPECT_TRUE(m_module->PrintRows(kGrowthCardReport, *rows, true));
    ASSERT_EQ(m_printed.size(), 1);
    const auto& printed = m_printed[0];
    EXPECT_EQ(printed.mainName, QStringLiteral("Growth"));
    EXPECT_TRUE(printed.directPrint);
    ASSERT_EQ(printed.rows.size(), 4);
    const auto& eighteen = printed.rows[0];
    const auto& none = printed.rows[1];
    const auto& twoAndAHalf = printed.rows[2];
    const auto& two = printed.rows[3];
    // Height and weight are both stored, and 12 / 0.86² would be 16.22; the age alone keeps the
    // BMI out. With the row at eighteen years this marks both ends of the span in which cards
    // carry one.
    EXPECT_EQ(two.value("BMI"), QString()) << "exactly two years";
    EXPECT_EQ(two.value("WeightDifference"), QString());
    // 17 / 0.92² = 20.085, rounded to two decimals.
    EXPECT_EQ(twoAndAHalf.value("BMI"), QStringLiteral("20,09"));
    EXPECT_EQ(twoAndAHalf.value("ISOBMI"), QStringLiteral("Obesitas"));
    // 17 - 12 = 5. The oldest row has no earlier weight to compare with, so its difference above
    // is empty.
    EXPECT_EQ(twoAndAHalf.value("WeightDifference"), QStringLiteral("+ 5"));
    EXPECT_EQ(twoAndAHalf.value("Height"), QStringLiteral("92"));
    EXPECT_EQ(twoAndAHalf.value("Comment"), QStringLiteral("heavy"));
    EXPECT_EQ(twoAndAHalf.value("Age"), FormatAge(QDateTime(kBirthDate, QTime(0, 0)), At(2018, 3, 5)));
    EXPECT_EQ(none.value("WeightDifference"), QString()) << "no weight, no difference";
    EXPECT_EQ(eighteen.value("BMI"), QString()) << "eighteen years";
    EXPECT_EQ(eighteen.value("ISOBMI"), QString());
    // 75 - 17 = 58: the row of June 2018 has no weight and is passed over, so the difference is
    // taken from the last weight before it rather than from the neighbouring row.
    EXPECT_EQ(eighteen.value("WeightDifference"), QStringLiteral("+ 58"));
    EXPECT_TRUE(eighteen.contains(QStringLiteral("Left testicle")));
    EXPECT_FALSE(eighteen.contains(QStringLiteral("MenarcheDate"))) << "a boy's printout";
    EXPECT_TRUE(eighteen.contains(QStringLiteral("OwnedByName"))) << "with the journal-row fields";
}

TEST_P(GrowthDataTest, AGirlsListPrintsTheMenarcheAndAnswersTrueEvenWhenCancelled)
{
    SetPatient(QStringLiteral("F"), QDateTime(kBirthDate, QTime(0, 0)));
    AddGrowth({At(2026, 9, 7), kSchoolValues});
    AddGrowth({At(2026, 10, 7), {{kWeight, 44.0}, {kBack, true}}});
    const FacadeDataSet rows = NewestFirst();
    // Each case gives the report, the answer of the print step, the result PrintRows must return
    // and whether the print goes out directly. The list returns true even when cancelled and is
    // not printed directly although true is passed for it; the card passes the answer on and keeps
    // the direct print.
    const struct {
        QString report;
        bool answer;
        bool expected;
        bool direct;
    } cases[] = {{kGrowthListReport, false, true, false},
                 {kGrowthCardReport, false, false, true},
                 {kGrowthCardReport, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report.toStdString() + (c.answer ? " printed" : " cancelled"));
        // The recordings gather across the cases, so they are emptied for the count of one below
        // to hold.
        m_printed.clear();
        m_printAnswer = c.answer;
        EXPECT_EQ(m_module->PrintRows(c.report, *rows, true), c.expected);
        ASSERT_EQ(m_printed.size(), 1);
        EXPECT_EQ(m_printed[0].name, c.report);
        EXPECT_EQ(m_printed[0].directPrint, c.direct);
        ASSERT_EQ(m_printed[0].rows.size(), 2);
        // 44 - 45.25 = -1.25. A loss has its sign directly before the number, while a gain is
        // written with a blank, as in "+ 5".
        EXPECT_EQ(m_printed[0].rows[0].value("WeightDifference"), QStringLiteral("-1,25"));
        EXPECT_EQ(m_printed[0].rows[0].value("Back"), QStringLiteral("X"));
        EXPECT_EQ(m_printed[0].rows[1].value("Back"), QStringLiteral("O"));
        EXPECT_EQ(m_printed[0].rows[1].value("MenarcheDate"), DateToShortStr(false, At(2027, 1, 2)));
        // The row has testicle volumes stored, so it is the patient's sex that keeps them off the
        // printout.
        EXPECT_FALSE(m_printed[0].rows[1].contains(QStringLiteral("Left testicle")));
    }
}

TEST_P(GrowthDataTest, TheParentsDataOfThePartysPatientAreReadAndSaved)
{
    // Without saved data the module still gives a data set, with no records but ready for the
    // Append below.
    EXPECT_EQ(m_module->ParentData()->RecordCount(), 0);
    std::unique_ptr<DataSet> record = m_module->ParentData();
    record->Append();
    record->FieldByName(kPatientID).SetAsInteger(kPatient);
    record->FieldByName(kMotherWeight).SetAsCurrency(62.5);
    record->Post();
    m_module->SaveParentData(*record);
    const std::unique_ptr<DataSet> read = m_module->ParentData();
    ASSERT_EQ(read->RecordCount(), 1);
    read->First();
    // The raw currency value counts in ten-thousandths, so 62.5 is 625000; comparing integers
    // avoids rounding.
    EXPECT_EQ(read->FieldByName(kMotherWeight).AsCurrencyRaw(), 625000);
}

TEST_P(GrowthDataTest, ThePreviewFrameIsMadeAndPopUpsAreNot)
{
    EXPECT_EQ(FrameFor(TModuleCommand::mcPopUp).className, QString());
    const int id = AddGrowth({At(2026, 9, 7), {{kHeight, 146.0}}});
    QWidget* preview = nullptr;
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miGrowth));
    command.SetCommand(TModuleCommand::mcPreView);
    command.ParamCommand().SetDataRowID(id);
    // The frame comes back through the preview reference, which stays null if none is made; the
    // cast and ASSERT below catch that.
    m_module->CreateFrame(&m_owner, preview, command);
    auto* rich = qobject_cast<TfrmDataRowPreViewRich*>(preview);
    ASSERT_NE(rich, nullptr);
    // The stored 146.0 is shown without decimals. value(0) gives an empty pair for an empty table,
    // so that case fails the comparison instead of reading out of range.
    EXPECT_EQ(PreviewTableRows(*rich).value(0), (QPair<QString, QString>{"Height:", "146 cm"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, GrowthDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
