/*
 * Tests the medical advice module's frames, preview, journal lines and printouts. The TEST_P cases
 * run against the fixture's casebook once per backend, while the entry formatting test builds its
 * own data set and needs none. Expected texts are exact, so a changed caption, separator or blank
 * in the module fails here.
 */
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "MedicalAdviceCasebookTest.h"
#include "PreviewRecording.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MedicalAdviceFacade;
using namespace MedicalAdviceFacade::Fields;

using MedicalAdviceDataTest = test::MedicalAdviceCasebookTest;

// Ties each command to the class name and help context of the frame it makes. Settings and pop-up
// commands must make no frame, which shows as an empty class name and context 0.
TEST_P(MedicalAdviceDataTest, TheModuleMakesItsFrameForEachCommandKind)
{
    const struct {
        TModuleCommand command;
        const char* frameClass; // empty: no frame
        int helpContext;
    } cases[] = {{TModuleCommand::mcNew, "qor::TfrmMedicalAdviceEdit", 24002},
                 {TModuleCommand::mcEdit, "qor::TfrmMedicalAdviceEdit", 24002},
                 {TModuleCommand::mcView, "qor::TfrmMedicalAdviceView", 24004},
                 {TModuleCommand::mcOverView, "qor::TfrmMedicalAdviceOverView", 24001},
                 {TModuleCommand::mcSettings, "", 0},
                 {TModuleCommand::mcPopUp, "", 0}};
    for (const auto& c : cases) {
        const TMadeFrame made = FrameFor(c.command);
        EXPECT_EQ(made.className, QString::fromLatin1(c.frameClass)) << int(c.command);
        EXPECT_EQ(made.helpContext, c.helpContext) << int(c.command);
    }
    EXPECT_EQ(int(TZVMedicalAdviceData::kModuleContexts), 34);
}

// Builds entry sets in memory, so it is a plain TEST without a backend. The last case shows that a
// leading blank is dropped while the blanks after a text stay, giving \"Mother , Father \".
TEST(MedicalAdviceEntriesTest, PrintedEntriesAreSeparatedByCommaAndBlank)
{
    using namespace FieldDefBuilders;
    const struct {
        QStringList texts;
        const char* printed;
    } cases[] = {{{}, ""},
                 {{"Mother"}, "Mother"},
                 {{"Mother", "Father", "Child"}, "Mother, Father, Child"},
                 {{" Mother ", "Father "}, "Mother , Father "}};
    for (const auto& c : cases) {
        DataSet entries;
        entries.AddFieldDef(Text(kGivenToText, 100));
        for (const QString& text : c.texts) {
            entries.Append();
            entries.FieldByName(kGivenToText).SetAsString(text);
            entries.Post();
        }
        EXPECT_EQ(PrintedEntries(&entries, kGivenToText), QString::fromLatin1(c.printed))
            << c.texts.join(QLatin1Char('|')).toStdString();
    }
    // A null set is valid input and prints as nothing, just like an empty one.
    EXPECT_EQ(PrintedEntries(nullptr, kGivenToText), QString()) << "no entries passed";
}

// Compares one filled and one almost empty advice in two renderings. The preview starts with the
// recipients and the journal with the health issue, so the two expected orders differ on purpose.
// Here names are joined by a bare comma, unlike the comma and blank of the printouts.
TEST_P(MedicalAdviceDataTest, PreviewAndJournalLinesShowAllFourPartsEvenEmpty)
{
    const int full = AddAdvice({.healthIssue = m_asthma,
                                .givenTo = {m_mother, m_father, m_childTerm},
                                .givenBy = {m_visit},
                                .comment = QStringLiteral("Inhaler")});
    // No health issue with this id is set up, so its name must come out empty while the caption
    // still appears.
    const int bare = AddAdvice({.healthIssue = 9999});
    const struct {
        int id;
        QList<QPair<QString, QString>> preview;
        QStringList journal;
    } cases[] = {
        {full,
         {{"Given to:", "Mother,Father,Child"},
          {"By means of:", "Visit"},
          {"Regarding healthissue:", "Asthma"},
          {"Comment:", "Inhaler"}},
         {"Medical advice|0|Regarding healthissue: Asthma", " |1|Given to:  Mother,Father,Child", " |1|By means of:  Visit",
          " |1|Comment:  Inhaler"}},
        {bare,
         {{"Given to:", ""}, {"By means of:", ""}, {"Regarding healthissue:", ""}, {"Comment:", ""}},
         {"Medical advice|0|Regarding healthissue: ", " |1|Given to:  ", " |1|By means of:  ", " |1|Comment:  "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        TfrmDataRowPreViewRich preview;
        m_module->FillPreview(preview, c.id, -1);
        const QList<QPair<QString, QString>> rows = test::PreviewTableRows(preview);
        ASSERT_GE(rows.size(), 4);
        // Compares the last four rows, leaving whatever the preview puts above them unchecked; the
        // size check before keeps mid from starting below zero.
        EXPECT_EQ(rows.mid(rows.size() - 4), c.preview);
        test::RecordedLines journal(c.id);
        m_module->RenderDataRowPreview(journal);
        QStringList lines;
        for (const auto& [caption, level, text] : journal.lines)
            lines << QStringLiteral("%1|%2|%3").arg(caption).arg(level).arg(text);
        // Here the whole list is compared, so an extra journal line fails too.
        EXPECT_EQ(lines, c.journal);
    }
}

// Prints the same advice both ways. The list report gets no entry sets and must still show each
// row's own recipients and means, while the card shows just the sets handed to it.
TEST_P(MedicalAdviceDataTest, ACardPrintsTheListsPassedAndTheListPrintsEachRowsOwn)
{
    const int first = AddAdvice({.healthIssue = m_asthma,
                                 .givenTo = {m_mother, m_father},
                                 .givenBy = {m_visit, m_leaflet},
                                 .comment = QStringLiteral("Inhaler")});
    AddAdvice({.healthIssue = m_eczema, .givenTo = {m_childTerm}});
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary);

    // Makes the recorded print dialog answer no, to show that the result of PrintAdvice doesn't
    // follow it.
    m_printAnswer = false;
    EXPECT_TRUE(m_module->PrintAdvice(kMedicalAdviceListReport, *rows, false)) << "true whatever the dialog did";
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kMedicalAdviceListReport);
    EXPECT_EQ(m_printed[0].mainName, QStringLiteral("MedicalAdvice"));
    QStringList printed;
    for (const auto& row : m_printed[0].rows)
        printed << QStringList{row.value(QStringLiteral("HealthIssueName")), row.value(kGivenTo), row.value(kGivenBy),
                               row.value(kComment)}
                       .join(QLatin1Char('/'));
    // Sorted so that the check doesn't depend on the order in which rows were fetched or printed.
    printed.sort();
    // Four parts joined by slashes: the second advice has neither means nor comment, so it ends in
    // two slashes with nothing after them.
    EXPECT_EQ(printed, (QStringList{"Asthma/Mother, Father/Visit, Leaflet/Inhaler", "Atopic eczema/Child//"}));

    // Emptied so that the size check and index 0 below refer to the card alone.
    m_printed.clear();
    const TMedicalAdviceRecord record = m_module->Record(first);
    // The means are left out on purpose although the record has two, so their field must be
    // missing from the row, not merely empty.
    EXPECT_TRUE(m_module->PrintAdvice(kMedicalAdviceCardReport, *record.row, true, record.givenTo.get()));
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_TRUE(m_printed[0].directPrint);
    ASSERT_EQ(m_printed[0].rows.size(), 1);
    EXPECT_EQ(m_printed[0].rows[0].value(kGivenTo), QStringLiteral("Mother, Father"));
    EXPECT_FALSE(m_printed[0].rows[0].contains(kGivenBy)) << "a list not passed has no field";
    EXPECT_TRUE(m_printed[0].rows[0].contains(QStringLiteral("OwnedByName")));
}

// Runs the TEST_P cases above for each backend that AllBackends returns; a new backend added there
// is covered without a change here.
INSTANTIATE_TEST_SUITE_P(Backends, MedicalAdviceDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
