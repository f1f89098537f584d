#include "FramePrescriptionInteraction.h"

#include "ChildControls.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "PrescSVFacade.h"
#include "PrescriptionSettings.h"
#include "RegItem.h"
#include "SilOperations.h"
#include "SilStandIn.h"
#include "SilWire.h"

#include <QRadioButton>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace sil;

// Drug "1" interacts with "2" (B1), "3" (D2) and "4" (C4); "5" has no ATC code and none.
SilCatalogue GradedCatalogue()
{
    SilCatalogue catalogue;
    for (int n = 1; n <= 5; ++n) {
        Drug drug;
        drug.drugId = QString::number(n);
        drug.tradeName = QStringLiteral("Drug %1").arg(n);
        drug.drugFormTextSv = QStringLiteral("Tablett");
        DistributedDrug distributed;
        distributed.drugId = drug.drugId;
        distributed.nplId = QStringLiteral("npl%1").arg(n);
        distributed.tradeName = drug.tradeName;
        // Drug 5 gets an empty ATC code, which lets a test see the heading without ATC lines.
        catalogue.AddDrug(drug, n == 5 ? QString() : QStringLiteral("N02BE0%1").arg(n), distributed, {});
        // The blanks around the text are there for the heading's trimming to remove.
        catalogue.AddAtc({QStringLiteral("N02BE0%1").arg(n), 5, QStringLiteral(" Substance %1 ").arg(n)});
    }
    // The group the heading finds from the first three characters of N02BE01.
    catalogue.AddAtc({QStringLiteral("N02"), 2, QStringLiteral("Analgetika")});
    const auto add = [&](int id, const char* other, const char* severity, int grade) {
        // Each section gives its text first and its title second, the reverse of the order shown:
        // interaction 3 reads "Effect", then "Effect 3". Highest letter (D) and highest grade (4)
        // belong to different interactions on purpose of the summary test.
        catalogue.AddInteraction({{grade, {QStringLiteral("1"), QLatin1String(other)}, id, QLatin1String(severity)},
                                  {{QStringLiteral("Effect %1").arg(id), QStringLiteral("Effect")},
                                   {QStringLiteral("Advice %1").arg(id), QStringLiteral("Advice")}}});
    };
    add(1, "2", "B", 1);
    add(2, "3", "D", 2);
    add(3, "4", "C", 4);
    return catalogue;
}

std::unique_ptr<DataSet> CurrentDrugs(const QStringList& nplIds)
{
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef({PrescSVFacade::Fields::kNplID});
    rows->AddFieldDef({PrescSVFacade::Fields::kATCCode});
    for (const QString& nplId : nplIds) {
        rows->Append();
        rows->FieldByName(PrescSVFacade::Fields::kNplID).SetAsString(nplId);
        // The prefix differs from the catalogue's codes, so a test can tell that a code came from
        // the row and not from the service.
        rows->FieldByName(PrescSVFacade::Fields::kATCCode).SetAsString(QStringLiteral("ATC-") + nplId);
        rows->Post();
    }
    return rows;
}

class InteractionCheckTest : public ::testing::Test {
protected:
    std::shared_ptr<SilDB2> Proxy() const
    {
        // Each call makes a new client, but all of them reach the same server, which counts the
        // calls.
        return std::make_shared<SilDB2>(std::make_unique<SoapClient>(m_server.EndpointUrl(), kSilNamespace));
    }

    // Declared in the base fixture, so it exists before the derived fixture's constructor asks for
    // a proxy, and outlives the frame.
    SilStandInServer m_server{GradedCatalogue()};
};

TEST_F(InteractionCheckTest, SummaryTakesTheHighestLetterAndTheHighestGradeApart)
{
    TZVInteractionCheck check;
    check.SetProxy(Proxy());
    check.SetCurrentDrugs(CurrentDrugs({"npl2", "npl3", "npl4"}));
    QString summary = QStringLiteral("kept");

    EXPECT_TRUE(check.GetInteractionSummary(QStringLiteral("1"), summary));
    // The answers are B1, D2 and C4: D comes from drug 3 and 4 from drug 4.
    EXPECT_EQ(summary, QStringLiteral("D4"));
    EXPECT_FALSE(check.GetInteractionSummary(QStringLiteral("5"), summary));
}

TEST_F(InteractionCheckTest, EmptyCurrentDrugListAnswersFalseAndLeavesTheSummary)
{
    TZVInteractionCheck check;
    check.SetProxy(Proxy());
    check.SetCurrentDrugs(CurrentDrugs({}));
    QString summary = QStringLiteral("kept");

    EXPECT_FALSE(check.GetInteractionSummary(QStringLiteral("1"), summary));
    EXPECT_EQ(summary, QStringLiteral("kept"));
    // The query has nothing to ask either, since both share the one list.
    EXPECT_FALSE(check.Query(QStringLiteral("1"), TZVInteractionCheck::AgainstCurrent));
}

TEST_F(InteractionCheckTest, CurrentDrugListComesFromTheRowsNplIdsWithTheirAtcCodes)
{
    TZVInteractionCheck check;
    check.SetProxy(Proxy());
    // The rows are out of order and hold an id the catalogue lacks, so the list shows the
    // service's order and has no record for that id.
    check.SetCurrentDrugs(CurrentDrugs({"npl3", "unknown", "npl2"}));

    TZVInteractionList& list = check.CurrentDrugList();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0).DrugID, QStringLiteral("2"));
    EXPECT_EQ(list.Items(0).Name, QStringLiteral("Drug 2"));
    EXPECT_EQ(list.Items(0).AtcCode, QStringLiteral("ATC-npl2"));
    list.Add(QStringLiteral("9"), QStringLiteral("New"), {});
    list.Remove(QStringLiteral("2"));
    list.Remove(QStringLiteral("absent"));
    // Removing "2" leaves "3" and the added "9"; removing an id that is not listed changes
    // nothing.
    EXPECT_EQ(list.DrugIDs(), (QStringList{"3", "9"}));
    // Three rows cost one call, as the ids are sent together.
    EXPECT_EQ(m_server.CallsOf(op::kGetDistributedDrugsByNplIdList), 1);
}

TEST_F(InteractionCheckTest, AgainstAllAsksDAndCOnlyUnlessABIsOnAndSkipsLettersWithoutAny)
{
    TZVInteractionCheck check;
    check.SetProxy(Proxy());

    ASSERT_TRUE(check.Query(QStringLiteral("1"), TZVInteractionCheck::AgainstAll));
    // D gives drug 3 and C gives drug 4; B1 is not asked for.
    EXPECT_EQ(check.Items().Count(), 2);
    EXPECT_EQ(m_server.CallsOf(op::kGetInteractionsByDrugIdAgainstAll), 2);

    check.SetShowABInteraction(true);
    check.Query(QStringLiteral("1"), TZVInteractionCheck::AgainstAll);
    // Three and not five: the second query replaces the two items of the first.
    EXPECT_EQ(check.Items().Count(), 3); // the letter A answers the fault record, which counts as none
    // Two calls from the first query and four from the second.
    EXPECT_EQ(m_server.CallsOf(op::kGetInteractionsByDrugIdAgainstAll), 6);
}

TEST_F(InteractionCheckTest, ItemsCarryTheOtherDrugAndEverySection)
{
    TZVInteractionCheck check;
    check.SetProxy(Proxy());
    check.Query(QStringLiteral("1"), TZVInteractionCheck::AgainstAll);
    check.Sort(TZVInteractionCheck::ByClassification);

    // C4 sorts before D2, so the first item is interaction 3 with drug 4.
    const TZVInteractionItem& item = check.Items().Get(0);
    EXPECT_EQ(item.SevClassification, QStringLiteral("C"));
    EXPECT_EQ(item.DrugName, QStringLiteral("Drug 4"));
    EXPECT_EQ(item.DrugForm, QStringLiteral("Tablett"));
    EXPECT_EQ(item.Text, QStringLiteral("Effect\nEffect 3\nAdvice\nAdvice 3\n"));
}

class InteractionFrameTest : public InteractionCheckTest {
protected:
    InteractionFrameTest()
    {
        m_frame.SetProxy(Proxy());
        m_frame.SetDrugID(QStringLiteral("1"));
    }

    QStringList Lines() const
    {
        // The view is found by its object name; skipping empty parts drops the blank paragraphs
        // between interactions.
        return test::Control<QTextBrowser>(m_frame, "rvInter")->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    TZVPrescriptionInteraction m_frame;
};

TEST_F(InteractionFrameTest, ShowsEachInteractionWithItsBadgeDrugAndTextSortedByDrug)
{
    m_frame.ShowInteractions();

    // Drug 2 is missing because B is not asked for by default. The three blanks after D2 are one
    // that ends the badge and two that start the drug's text.
    EXPECT_EQ(Lines(), (QStringList{" D2   Drug 3, Tablett", "Effect", "Effect 2", "Advice", "Advice 2", " C4   Drug 4, Tablett",
                                    "Effect", "Effect 3", "Advice", "Advice 3"}));
    const QString header = test::Control<QTextBrowser>(m_frame, "rvDrug")->toPlainText();
    // Compares the start only, because an empty paragraph follows the ATC lines.
    EXPECT_TRUE(header.startsWith(QStringLiteral("Drug 1\nN02BE01  Substance 1\nN02  Analgetika"))) << header.toStdString();
    // isHidden is used because the frame itself is never shown, so isVisible would be false for
    // the button in either case.
    EXPECT_FALSE(test::Control<QRadioButton>(m_frame, "rb1")->isHidden());
}

TEST_F(InteractionFrameTest, SortByClassificationPutsCBeforeD)
{
    m_frame.ShowInteractions();
    // click emits clicked as a user's click does, which setChecked would not.
    test::Control<QRadioButton>(m_frame, "rb2")->click();

    EXPECT_EQ(Lines().value(0), QStringLiteral(" C4   Drug 4, Tablett"));
    // Each interaction fills five lines, the badge line and two sections of two, so the second one
    // starts at index 5.
    EXPECT_EQ(Lines().value(5), QStringLiteral(" D2   Drug 3, Tablett"));
}

TEST_F(InteractionFrameTest, SameDrugAgainstAllIsAskedOnceUntilTheScopeChanges)
{
    m_frame.ShowInteractions();
    m_frame.ShowInteractions();
    // The heading asks for the drug once per run, so this count tells how many runs were not
    // skipped.
    EXPECT_EQ(m_server.CallsOf(op::kGetDrugByDrugId), 1);

    m_frame.SetCurrentDrugs(CurrentDrugs({"npl2", "npl4"}));
    m_frame.SetScope(TZVInteractionCheck::AgainstCurrent);
    m_frame.ShowInteractions();
    EXPECT_EQ(m_server.CallsOf(op::kGetDrugByDrugId), 2);
    // The list query takes no severity: the B interaction shows although A and B are off.
    EXPECT_EQ(Lines().value(0), QStringLiteral(" B1   Drug 2, Tablett"));

    // Going back to AgainstAll clears the remembered drug, so the same drug is asked for a third
    // time.
    m_frame.SetScope(TZVInteractionCheck::AgainstAll);
    m_frame.ShowInteractions();
    EXPECT_EQ(m_server.CallsOf(op::kGetDrugByDrugId), 3);
}

TEST_F(InteractionFrameTest, SettingsChooseTheSortAndTheSeverityLetters)
{
    TRegItem tree;
    TZVPrescriptionSettings settings(PrescriptionSettingsRoot(tree));
    settings.SetInteractionSort(TZVInteractionCheck::ByClassification);
    settings.SetShowABInteraction(true);
    m_frame.SetSettings(PrescriptionSettingsRoot(tree));

    m_frame.ShowInteractions();

    // One call for each of D, C, B and A.
    EXPECT_EQ(m_server.CallsOf(op::kGetInteractionsByDrugIdAgainstAll), 4);
    EXPECT_TRUE(test::Control<QRadioButton>(m_frame, "rb2")->isChecked());
    // By classification the order is B1, C4, D2.
    EXPECT_EQ(Lines().value(0), QStringLiteral(" B1   Drug 2, Tablett"));
}

TEST_F(InteractionFrameTest, DrugWithoutAtcCodeShowsItsNameButNoSortButtons)
{
    m_frame.SetDrugID(QStringLiteral("5"));
    m_frame.ShowInteractions();

    // Compared whole: without an ATC code there is neither an ATC line nor the empty paragraph
    // after it.
    EXPECT_EQ(test::Control<QTextBrowser>(m_frame, "rvDrug")->toPlainText(), QStringLiteral("Drug 5"));
    EXPECT_TRUE(test::Control<QRadioButton>(m_frame, "rb1")->isHidden());
    EXPECT_TRUE(test::Control<QRadioButton>(m_frame, "rb2")->isHidden());
    EXPECT_TRUE(Lines().isEmpty());
}

} // namespace
} // namespace qor
