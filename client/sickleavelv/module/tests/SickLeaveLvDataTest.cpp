/*
 * Runs the certificate module against a test server and checks its preview table, its journal
 * lines and its printing. Certificates are saved through the facade first, and the module then
 * reads them back by DataRowID. The tests share a running number: the first certificate is saved
 * with 12, and after m_nextSequence is set to 0 the later ones continue with 13 and 14. The whole
 * suite is repeated for each database backend.
 */
#include "AdminTermFacadeOperations.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "ModuleCasebookTest.h"
#include "PatientSchema.h"
#include "PreviewRecording.h"
#include "RecordedReport.h"
#include "SickLeaveLvServer.h"
#include "SickLeaveLv_Data.h"
#include "TermSchema.h"

#include <QTextTable>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SickLeaveLvFacade;
using namespace SickLeaveLvFacade::Fields;

// The certificate server with the frameset and term co-classes the client asks at start.
class SickLeaveLvCasebookWorld : public test::SickLeaveLvWorld {
protected:
    QList<Migration> Migrations() const override
    {
        return SickLeaveLvWorld::Migrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        // The facades of the base world stay registered; the two added here answer the client's
        // questions at start.
        SickLeaveLvWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterAdminTermFacade(dispatcher);
    }
};

class SickLeaveLvDataTest : public test::TModuleCasebookTest<SickLeaveLvCasebookWorld, TZVSickLeaveLvData> {
protected:
    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check a
        // casebook would be opened on a world that was not set up.
        if (IsSkipped())
            return;
        OpenCasebook(kPatient, m_primary);
    }

    // Saves the certificate, edited by `edit` first; its DataRowID.
    int Save(const FacadeDataSet& row, const std::function<void(DataSet&)>& edit = {})
    {
        // Fields are changed between Edit and Post, so that the data set holds the finished row
        // when it is saved.
        if (edit) {
            row->Edit();
            edit(*row);
            row->Post();
        }
        return FacadeProxy::Call(Anna(), SaveSickLeave, *row, m_nextSequence);
    }

    // One line per table row, as caption, blank and value; a row with an empty value therefore
    // ends in a blank, as in "Enddate: ".
    QStringList PreviewLines(int dataRowId)
    {
        TfrmDataRowPreViewRich preview;
        m_module->FillPreview(preview, dataRowId, -1);
        QTextTable& layout = *preview.LayoutTable();
        QStringList lines;
        for (int line = 0; line < layout.rows(); ++line)
            lines << test::CellText(layout, line, TfrmPreViewRich::CaptionColumn) + " " +
                         test::CellText(layout, line, TfrmPreViewRich::ValueColumn);
        return lines;
    }

    // Formats with the function the module uses, so the expected texts do not depend on the short
    // date format.
    static QString Day(const QDate& date) { return DateToShortStr(false, date.startOfDay()); }

    int m_nextSequence = 12;
    const QDate kMay4{2026, 5, 4};
};

TEST_P(SickLeaveLvDataTest, ThePreviewLeavesOutEmptyValuesButKeepsTheDates)
{
    const int first = Save(Certificate(kPatient, kMay4));
    m_nextSequence = 0;
    // Passing `first` makes this certificate a continuation of it, which is where "Extension" in
    // the expected sheet text comes from.
    const int delivery = Save(Certificate(kPatient, kMay4.addDays(7), first), [](DataSet& row) {
        row.FieldByName(kFormType).SetAsString("B");
        row.FieldByName(kCauseOfDisability).SetAsInteger(12);
        row.FieldByName(kEndDate).Clear();
        row.FieldByName(kWorkStatus).SetAsInteger(0);
        row.FieldByName(kEmployerName).SetAsString("Rīgas osta");
        row.FieldByName(kSecondaryCode).SetAsString("O80");
        row.FieldByName(kExtensionType).SetAsString("A");
        row.FieldByName(kExtensionSeqID).SetAsString("7");
    });

    // Employer and both diagnoses are empty here and have no line.
    EXPECT_EQ(PreviewLines(first),
              (QStringList{"Lapa: A, 12", "Startdate: " + Day(kMay4), "Enddate: " + Day(kMay4.addDays(6)),
                           "Workstatus: Cannot decide", "Cause: Other"}));
    // Work status 0 has no name and loses its line, while the cleared end date keeps its own. The
    // secondary diagnosis has a code but no text, hence the blank at the end.
    EXPECT_EQ(PreviewLines(delivery),
              (QStringList{"Lapa: B, 13, Extension, Continuation, A 7", "Startdate: " + Day(kMay4.addDays(7)),
                           "Enddate: ", "Employer: Rīgas osta", "Cause: Delivery", "Diagnose2: O80 "}));
}

TEST_P(SickLeaveLvDataTest, TheJournalShowsTheChainsEarlierPeriodsLatestFirst)
{
    const int first = Save(Certificate(kPatient, kMay4), [](DataSet& row) { row.FieldByName(kComment).SetAsString("Flu"); });
    m_nextSequence = 0;
    const int second = Save(Certificate(kPatient, kMay4.addDays(7), first));
    // Second and third both name `first` as their origin, so all three belong to one chain.
    const int third = Save(Certificate(kPatient, kMay4.addDays(14), first),
                           [](DataSet& row) { row.FieldByName(kWorkStatus).SetAsInteger(1); });
    ASSERT_NE(second, 0);

    using Line = test::RecordedLines::Line;
    const auto linesOf = [&](int dataRowId) {
        test::RecordedLines lines(dataRowId);
        m_module->RenderDataRowPreview(lines);
        return lines.lines;
    };
    // A certificate covers seven days: period(14) runs from 18 to 24 May.
    const auto period = [&](int from) { return Day(kMay4.addDays(from)) + " - " + Day(kMay4.addDays(from + 6)); };
    // The third ends on 24 May, so the periods ending on 17 and 10 May follow it, latest first.
    EXPECT_EQ(linesOf(third), (QList<Line>{{"SickLeave (LV)", 0, "Lapa: A 14, Go to work Continuation"},
                                           {"Period", 1, period(14)},
                                           {"Previous", 1, period(7)},
                                           {"Previous", 1, period(0)}}));
    // The first certificate belongs to the same chain, but the other two end later, so it has no
    // "Previous" line.
    EXPECT_EQ(linesOf(first), (QList<Line>{{"SickLeave (LV)", 0, "Lapa: A 12, Cannot decide"},
                                           {"Period", 1, period(0)},
                                           {"Comment", 1, "Flu"}}));
    EXPECT_TRUE(linesOf(third + 100).isEmpty());
}

TEST_P(SickLeaveLvDataTest, ACertificateIsPrintedOnItsOwnForm)
{
    const int formA = Save(Certificate(kPatient, kMay4));
    m_nextSequence = 0;
    const int formB = Save(Certificate(kPatient, kMay4.addDays(7)), [](DataSet& row) { row.FieldByName(kFormType).SetAsString("B"); });
    QList<test::TRecordedReport> printed;
    bool answer = false;
    // Takes the place of the real report run: it records the report and returns `answer`, which is
    // captured by reference so that the loop can change it.
    m_module->SetReportRunner([&](TZVReportManager& report, bool directPrint) {
        printed << test::RecordReport(report, directPrint);
        return answer;
    });
    struct Case {
        int dataRowId;
        bool directPrint;
        QString report;
        QString sequence;
    };
    for (const Case& c : {Case{formA, true, kSickLeaveFormAReport, "12"}, Case{formB, false, kSickLeaveFormBReport, "13"}}) {
        printed.clear();
        // Flips to true for form A and to false for form B, which shows that PrintCard passes on
        // the runner's result in both cases.
        answer = !answer;
        const FacadeDataSet row = FacadeProxy::Call(Anna(), GetSickLeave, c.dataRowId);
        EXPECT_EQ(m_module->PrintCard(*row, c.directPrint), answer);
        ASSERT_EQ(printed.size(), 1);
        EXPECT_EQ(printed[0].name, c.report);
        EXPECT_EQ(printed[0].directPrint, c.directPrint);
        ASSERT_EQ(printed[0].rows.size(), 1);
        EXPECT_EQ(printed[0].rows[0].value("Sequence"), c.sequence);
    }
}

// Creates each test above once for every backend, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, SickLeaveLvDataTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor
