/*
 * Checks what the nutrition module gives out without a frame being opened: the frame class and
 * help context for a command, the preview table, the journal lines and the print requests. The
 * tests for the last three store periods through the fixture, ask m_module for the result and
 * compare it with literal expectations. Printing runs through two fixture members: m_printAnswer
 * is set before the call, and m_printed holds the recorded requests after it.
 */
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "NutritionCasebookTest.h"
#include "NutritionFacade.h"
#include "PreviewRecording.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace NutritionFacade;
using namespace NutritionFacade::Fields;
using test::RecordedLines;

class NutritionDataTest : public test::NutritionCasebookTest {
protected:
    // A period from 1 to 20 March 2016 with the occasion, other text and comment given.
    int AddDetailedPeriod(const QStringList& kinds, const QString& occasion, const QString& otherText, const QString& comment)
    {
        return AddPeriod({.from = QDate(2016, 3, 1),
                          .to = QDate(2016, 3, 20),
                          .kinds = kinds,
                          .occasion = occasion,
                          .otherText = otherText,
                          .comment = comment});
    }
    // Expected dates go through DateToShortStr instead of being written as literals, so the tests
    // do not depend on one short date format.
    static QString Short(const QDate& date) { return DateToShortStr(date); }
};

TEST_P(NutritionDataTest, EachCommandKindGivesItsFrameAndOthersNone)
{
    // The frames are compared by class name, so none of their headers is needed here. The two cast
    // command values expect an empty name and help context 0.
    const struct {
        TModuleCommand command;
        const char* frameClass; // empty: no frame
        int helpContext;
    } cases[] = {{TModuleCommand::mcNew, "qor::TfrmNutritionEdit", 30002},
                 {TModuleCommand::mcEdit, "qor::TfrmNutritionEdit", 30002},
                 {TModuleCommand::mcView, "qor::TfrmNutritionView", 30004},
                 {TModuleCommand::mcOverView, "qor::TfrmNutritionOverView", 30001},
                 {TModuleCommand::mcSettings, "qor::TZVNutritionSettingsFrame", 30006},
                 {TModuleCommand(7), "", 0},
                 {TModuleCommand(9), "", 0}};
    for (const auto& c : cases) {
        const TMadeFrame made = FrameFor(c.command);
        EXPECT_EQ(made.className, QString::fromLatin1(c.frameClass)) << int(c.command);
        EXPECT_EQ(made.helpContext, c.helpContext) << int(c.command);
    }
    EXPECT_EQ(ModuleIDToInt(m_module->ModuleID()), 30);
    EXPECT_EQ(m_module->ModuleContexts(), 38u);
}

TEST_P(NutritionDataTest, ThePreviewListsDatesKindsAndOnlyTheDetailsThatAreSet)
{
    using Rows = QList<QPair<QString, QString>>;
    const QString from = Short(QDate(2016, 3, 1));
    const QString to = Short(QDate(2016, 3, 20));
    const struct {
        const char* name;
        QStringList kinds;
        const char* occasion;
        const char* otherText;
        const char* comment;
        // The occasion row depends on the stored code: "6M" shows as "6 month", the unknown "3Y"
        // keeps the row with an empty text, and an empty code gives no row. The Nutrition row is
        // expected even without a kind.
        Rows rows;
    } cases[] = {
        {"no kind", {}, "", "", "", {{"From:", from}, {"To:", to}, {"Nutrition:", ""}}},
        {"six month",
         {kBreastMilk, kNormalDiet},
         "6M",
         "",
         "",
         {{"From:", from}, {"To:", to}, {"Occasion:", "6 month"}, {"Nutrition:", "Breast milk, Normal diet"}}},
        {"unknown occasion", {}, "3Y", "", "", {{"From:", from}, {"To:", to}, {"Occasion:", ""}, {"Nutrition:", ""}}},
        {"details",
         {kMothersMilkSubstitute, kOther},
         "",
         "Goat milk",
         "Well tolerated",
         {{"From:", from},
          {"To:", to},
          {"Nutrition:", "Mother´s milk substitute, Other"},
          {"Other:", "Goat milk"},
          {"Comment:", "Well tolerated"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = AddDetailedPeriod(c.kinds, QString::fromLatin1(c.occasion), QString::fromLatin1(c.otherText),
                                         QString::fromLatin1(c.comment));
        TfrmDataRowPreViewRich preview;
        m_module->FillPreview(preview, id, -1);
        const Rows shown = test::PreviewTableRows(preview);
        // Compares the end of the table, so rows the preview puts before the dates do not matter.
        // With 5 expected rows and 7 shown, mid(2) is compared. Too few shown rows fail as well,
        // since the lists then differ in length.
        EXPECT_EQ(shown.mid(shown.size() - c.rows.size()), c.rows);
    }
}

TEST_P(NutritionDataTest, TheJournalLinesGiveKindsDatesAndTheStoredOccasionCode)
{
    using Line = RecordedLines::Line;
    // The two blanks before "to" belong to the expected journal text.
    const QString dates = QStringLiteral("from %1  to %2").arg(Short(QDate(2016, 3, 1)), Short(QDate(2016, 3, 20)));
    const int full = AddDetailedPeriod({kBreastMilk, kADVitamines}, QStringLiteral("6M"), QStringLiteral("Goat milk"),
                                       QStringLiteral("Fine"));
    RecordedLines lines(full);
    m_module->RenderDataRowPreview(lines);
    // The journal keeps the stored code 6M, where the preview table shows "6 month". Only the
    // first line carries the caption, the detail lines have an empty one.
    EXPECT_EQ(lines.lines, (QList<Line>{{"Nutrition", 0, "Breast milk, D-vitamines " + dates},
                                        {"", 0, "Occasion: 6M"},
                                        {"", 0, "Other: Goat milk"},
                                        {"", 0, "Comment: Fine"}}));

    const int bare = AddDetailedPeriod({}, QString(), QString(), QString());
    RecordedLines bareLines(bare);
    m_module->RenderDataRowPreview(bareLines);
    EXPECT_EQ(bareLines.lines, (QList<Line>{{"Nutrition", 0, " " + dates}})) << "no kind: the blank before from";

    // An id well beyond the two rows just stored, so no row is found and no line is added.
    RecordedLines missing(full + 100);
    m_module->RenderDataRowPreview(missing);
    EXPECT_TRUE(missing.lines.isEmpty());
}

TEST_P(NutritionDataTest, TheCardAnswersThePrintAndPassesDirectPrintTheListIsAlwaysTrue)
{
    AddDetailedPeriod({kBreastMilk}, QStringLiteral("2M"), QString(), QStringLiteral("c"));
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary);
    // The card returns m_printAnswer and passes directPrint on. The list ignores both: in the
    // third case the answer is false and directPrint true, yet true is returned and false is
    // recorded.
    const struct {
        QString report;
        bool directPrint;
        bool answer;
        bool expected;
    } cases[] = {{kNutritionCardReport, true, false, false},
                 {kNutritionCardReport, false, true, true},
                 {kNutritionListReport, true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report.toStdString());
        // Requests add up in m_printed, and each case expects exactly one.
        m_printed.clear();
        m_printAnswer = c.answer;
        EXPECT_EQ(m_module->PrintNutrition(c.report, *rows, c.directPrint), c.expected);
        ASSERT_EQ(m_printed.size(), 1);
        EXPECT_EQ(m_printed[0].name, c.report);
        EXPECT_EQ(m_printed[0].directPrint, c.directPrint && c.report == kNutritionCardReport);
        EXPECT_EQ(m_printed[0].mainName, QStringLiteral("Nutrition"));
        ASSERT_EQ(m_printed[0].rows.size(), 1);
        EXPECT_EQ(m_printed[0].rows[0].value(kOccasion), QStringLiteral("2M"));
        // The recorded report rows hold text, so a flag is compared as "True" or "False".
        EXPECT_EQ(m_printed[0].rows[0].value(kBreastMilk), QStringLiteral("True"));
        EXPECT_EQ(m_printed[0].rows[0].value(kNormalDiet), QStringLiteral("False"));
        EXPECT_EQ(m_printed[0].rows[0].value(kComment), QStringLiteral("c"));
        EXPECT_TRUE(m_printed[0].rows[0].contains(QStringLiteral("OwnedByName"))) << "with the journal-row fields";
    }
}

// A TEST_P suite has no runs of its own; this line creates one run of each test per backend.
INSTANTIATE_TEST_SUITE_P(Backends, NutritionDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
