/*
 * Tests the heredity module against a casebook: which frame each command makes, what the preview
 * and the journal lines say, and what reaches the printout. Rows are added through the fixture,
 * run through the module and compared as joined strings, so a failure shows the whole line. The
 * helpers above the tests turn journal lines and preview rows into that form. The suite is
 * instantiated over the backends, so each test runs once per backend.
 */
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "HeredityCasebookTest.h"
#include "PreviewRecording.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace HeredityFacade;
using namespace HeredityFacade::Fields;

// The journal lines as caption|level|text.
QStringList JournalLines(TZVHeredityData& module, int dataRowId)
{
    test::RecordedLines recorded(dataRowId);
    module.RenderDataRowPreview(recorded);
    QStringList lines;
    for (const auto& [caption, level, text] : recorded.lines)
        lines << QStringLiteral("%1|%2|%3").arg(caption).arg(level).arg(text);
    return lines;
}

// The preview's rows of the module, as caption|value.
QStringList ModuleRows(const TfrmDataRowPreViewRich& preview)
{
    QStringList rows;
    // Keeps only the captions this module writes; other rows of the preview table are not
    // compared.
    for (const auto& [caption, value] : test::PreviewTableRows(preview))
        if (caption == QStringLiteral("Heredity:") || caption == QStringLiteral("Risk:") || caption == QStringLiteral("Comment:"))
            rows << caption + QLatin1Char('|') + value;
    return rows;
}

using HeredityDataTest = test::HeredityCasebookTest;

TEST_P(HeredityDataTest, TheModuleMakesItsFrameForEachCommandKind)
{
    const struct {
        TModuleCommand command;
        const char* frameClass; // empty: no frame
        int helpContext;
    } cases[] = {{TModuleCommand::mcNew, "qor::TfrmHeredityEdit", 26002},
                 {TModuleCommand::mcEdit, "qor::TfrmHeredityEdit", 26002},
                 {TModuleCommand::mcView, "qor::TfrmHeredityView", 26004},
                 {TModuleCommand::mcOverView, "qor::TfrmHeredityOverView", 26001},
                 {TModuleCommand::mcSettings, "", 0},
                 {TModuleCommand::mcPopUp, "", 0}};
    // A command without a frame is expected to give an empty class name and help context 0.
    for (const auto& c : cases) {
        const TMadeFrame made = FrameFor(c.command);
        EXPECT_EQ(made.className, QString::fromLatin1(c.frameClass)) << int(c.command);
        EXPECT_EQ(made.helpContext, c.helpContext) << int(c.command);
    }
    // Pins the combined context flags: 34 is 32 + 2, so a context added or dropped shows up here.
    EXPECT_EQ(int(TZVHeredityData::kModuleContexts), 34);
}

TEST_P(HeredityDataTest, PreviewAndJournalLinesNameTheTermWithTheRelativesOrTheRisk)
{
    // The double blanks in the journal texts are intended. Relatives are joined by ", " and each
    // but "Mother" brings its own leading blank, so "Diabetes", "Mother" and " Father" become
    // "Diabetes, Mother,  Father". The preview uses the form without the extra blank. With both
    // risk and a relative set, the preview shows neither row, while the journal gives a line for
    // each.
    const struct {
        const char* name;
        test::HeredityWorld::Heredity row;
        QStringList preview;
        QStringList journal;
    } cases[] = {
        {"mother and father",
         {.term = "Diabetes", .mother = true, .father = true, .comment = "Type 1"},
         {"Heredity:|Diabetes, Mother, Father", "Comment:|Type 1"},
         {"Heredity|0|Diabetes, Mother,  Father", "|0|Type 1"}},
        {"risk only", {.term = "Asthma", .risk = true}, {"Risk:|Asthma"}, {"Heredity|0|Asthma, Risk"}},
        {"another relative only",
         {.term = "Asthma", .otherRelative = "Aunt"},
         {"Heredity:|Asthma, Aunt"},
         {"Heredity|0|Asthma,  Aunt"}},
        {"risk and a relative, which the editor never writes",
         {.term = "Asthma", .sibling = true, .risk = true},
         {},
         {"Heredity|0|Asthma,  Sibling", "Heredity|0|Asthma, Risk"}},
        {"no relatives, no risk", {.term = "Celiac disease"}, {"Heredity:|Celiac disease"}, {"Heredity|0|Celiac disease"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = AddHeredity(c.row);
        TfrmDataRowPreViewRich preview;
        const std::unique_ptr<DataSet> row = m_module->FillPreview(preview, id, -1);
        ASSERT_EQ(row->RecordCount(), 1);
        EXPECT_EQ(ModuleRows(preview), c.preview);
        EXPECT_EQ(JournalLines(*m_module, id), c.journal);
    }
    // An id without a row must give no lines at all, not an empty "Heredity" line.
    EXPECT_TRUE(JournalLines(*m_module, 4242).isEmpty()) << "nothing for a row that is not found";
}

TEST_P(HeredityDataTest, PrintingMapsTheRowIntoThePrintLayout)
{
    AddHeredity({.term = "Diabetes", .mother = true, .otherRelative = "Aunt", .comment = "Type 1"});
    AddHeredity({.term = "Asthma", .risk = true});
    // Fetched once and used for every case, so PrintHeredity() must leave the rows fit for another
    // printout.
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary);
    // The card report hands on the print's answer, while the list report answers true even when
    // the dialog was cancelled.
    const struct {
        const QString& report;
        bool answer;
        bool direct;
        bool expected;
    } cases[] = {{kHeredityCardReport, true, true, true},
                 {kHeredityCardReport, false, false, false},
                 {kHeredityListReport, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report.toStdString() + (c.answer ? " printed" : " cancelled"));
        m_printed.clear();
        m_printAnswer = c.answer;
        EXPECT_EQ(m_module->PrintHeredity(c.report, *rows, c.direct), c.expected);
        ASSERT_EQ(m_printed.size(), 1);
        EXPECT_EQ(m_printed[0].name, c.report);
        EXPECT_EQ(m_printed[0].mainName, QStringLiteral("Heredity"));
        // Direct printing is expected to reach the printout for the card report only.
        EXPECT_EQ(m_printed[0].directPrint, c.direct && c.report == kHeredityCardReport);
        ASSERT_EQ(m_printed[0].rows.size(), 2);
        QStringList printed;
        for (const auto& row : m_printed[0].rows)
            printed << QStringList{row.value(QStringLiteral("Heredity")), row.value(QStringLiteral("Mother")),
                                   row.value(QStringLiteral("OtherRelative")), row.value(QStringLiteral("Risk")),
                                   row.value(QStringLiteral("Comment"))}
                           .join(QLatin1Char('/'));
        // Sorting takes the facade's row order out of the comparison.
        printed.sort();
        // The fields are term, Mother, OtherRelative, Risk and Comment. "Asthma/False//True/" is
        // thus a risk without a relative's text or a comment.
        EXPECT_EQ(printed, (QStringList{"Asthma/False//True/", "Diabetes/True/Aunt/False/Type 1"}));
        EXPECT_TRUE(m_printed[0].rows[0].contains(QStringLiteral("OwnedByName"))) << "with the journal-row fields";
    }
    // The last case left m_printAnswer false, so true here shows that a name other than the card's
    // does not pass on the dialog's answer.
    EXPECT_TRUE(m_module->PrintHeredity(QStringLiteral("Other_List1"), *rows, false));
}

INSTANTIATE_TEST_SUITE_P(Backends, HeredityDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
