/*
 * Checks what becomes of a saved sick-leave certificate: its preview table, its journal lines, its
 * printed forms, and the menus, actions and commands each container offers for it. The backend
 * tests save certificates through the facade and then ask the module for its output by DataRowID.
 * Reports are caught in two ways: a report runner records the rows handed to the report, or a
 * recording printer keeps the finished PDF. Order matters when saving: the first certificate goes
 * in with sequence 12, then the number is set to 0 and the following ones come out as 13 and 14.
 */
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "ModuleCommandList.h"
#include "ModuleMenuPlaces.h"
#include "PreviewRecording.h"
#include "RecordedReport.h"
#include "RecordingPrinting.h"
#include "PdfText.h"
#include "SickLeaveLvCasebookTest.h"
#include "SickLeaveLv_Data.h"
#include "ZVActionManager.h"
#include "ZVTreeNavigator.h"

#include <QTextTable>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SickLeaveLvFacade;
using namespace SickLeaveLvFacade::Fields;

// Adds saving, previewing and recorded printing to the casebook fixture. GoogleTest builds a new
// fixture object for each test, so the sequence number set by one test does not reach the next.
class SickLeaveLvDataTest : public test::SickLeaveLvCasebookTest {
protected:
    // Saves the certificate, edited by `edit` first; its DataRowID.
    int Save(const FacadeDataSet& row, const std::function<void(DataSet&)>& edit = {})
    {
        // An empty std::function converts to false, and calling it would throw, so a save without
        // an edit leaves the row as it was built. Edit and Post enclose the change so that the
        // facade is handed the edited values.
        if (edit) {
            row->Edit();
            edit(*row);
            row->Post();
        }
        // The sequence goes along as an argument of the call, not as a field of the row, so a test
        // steers the numbering through m_nextSequence before it saves.
        return FacadeProxy::Call(Anna(), SaveSickLeave, *row, m_nextSequence);
    }

    // Reads the preview back from the laid-out table instead of from the data, one string per
    // table row. Caption and value are joined by a space even when the value is empty, which is
    // why an expected line can end in a blank, as in "Enddate: ".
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

    // The one row the module hands the report for the certificate.
    test::TRecordedReport RecordedPrint(int dataRowId, bool isExtension)
    {
        // Collects each run, so that a report started twice, or not at all, shows up in the size
        // check below.
        QList<test::TRecordedReport> printed;
        // The runner takes the place of the real printing. Its true is what PrintForm is expected
        // to pass on as its own result.
        m_module->SetReportRunner([&](TZVReportManager& report, bool directPrint) {
            printed << test::RecordReport(report, directPrint);
            return true;
        });
        // The row is fetched again after saving, so the report is fed with what the backend stored
        // and not with the row the test built.
        const FacadeDataSet row = FacadeProxy::Call(Anna(), GetSickLeave, dataRowId);
        // EXPECT is used here because the ASSERT macros return without a value and so do not
        // compile in a function that returns one.
        EXPECT_TRUE(m_module->PrintForm(*row, QStringLiteral("Rīgas osta"), isExtension, false));
        EXPECT_EQ(printed.size(), 1);
        // value(0) gives a default-constructed report when nothing was recorded, where indexing
        // with [0] would be out of range. The caller's checks then fail instead of the test
        // crashing.
        return printed.value(0);
    }

    // Formats an expected date with DateToShortStr, so the expectations follow that function's
    // format instead of spelling one out.
    static QString Day(const QDate& date) { return DateToShortStr(false, date.startOfDay()); }

    // The sequence for the first save. Tests set it to 0 after that, and the later certificates
    // are then expected to count on from 12.
    int m_nextSequence = 12;
    // The start of the first period. The sample certificate covers seven days, so it ends on 10
    // May, and a start moved by 7 days, 11 May, follows on without a gap.
    const QDate kMay4{2026, 5, 4};
};

// Two certificates cover both sides of the rule. The first has no employer and no second
// diagnosis, so those lines are missing. The delivery has work status 0, which removes its line,
// while its cleared end date still keeps the caption.
TEST_P(SickLeaveLvDataTest, ThePreviewLeavesOutEmptyValuesButKeepsTheDates)
{
    const int first = Save(Certificate(kPatient, kMay4));
    m_nextSequence = 0;
    // Passing the first certificate's id makes this one its continuation, which the preview
    // reports as "Extension, Continuation". The extension type and sequence id set below supply
    // the "A 7" after it.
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

    EXPECT_EQ(PreviewLines(first), (QStringList{"Lapa: A, 12", "Startdate: " + Day(kMay4), "Enddate: " + Day(kMay4.addDays(6)),
                                                "Workstatus: Cannot decide", "Cause: Other"}));
    // Cause 12 reads as "Delivery", and the form line shows 13 because this certificate was saved
    // with sequence 0 after number 12.
    EXPECT_EQ(PreviewLines(delivery),
              (QStringList{"Lapa: B, 13, Extension, Continuation, A 7", "Startdate: " + Day(kMay4.addDays(7)),
                           "Enddate: ", "Employer: Rīgas osta", "Cause: Delivery", "Diagnose2: O80 "}));
}

// Builds a chain of three periods: 4 to 10 May, 11 to 17 May and 18 to 24 May, numbered 12, 13 and
// 14. Both later certificates name the first as their origin, so the module has to find the middle
// one through the chain and not through a direct link from the third.
TEST_P(SickLeaveLvDataTest, TheJournalShowsTheChainsEarlierPeriodsLatestFirst)
{
    const int first = Save(Certificate(kPatient, kMay4), [](DataSet& row) { row.FieldByName(kComment).SetAsString("Flu"); });
    m_nextSequence = 0;
    const int second = Save(Certificate(kPatient, kMay4.addDays(7), first));
    const int third = Save(Certificate(kPatient, kMay4.addDays(14), first),
                           [](DataSet& row) { row.FieldByName(kWorkStatus).SetAsInteger(1); });
    // The second certificate is never rendered itself and appears only as a "Previous" line of the
    // third. Checking its id here separates a failed save from a wrong journal.
    ASSERT_NE(second, 0);

    using Line = test::RecordedLines::Line;
    // A new recorder for each call keeps the lines of one certificate from mixing with those of
    // another.
    const auto linesOf = [&](int dataRowId) {
        test::RecordedLines lines(dataRowId);
        m_module->RenderDataRowPreview(lines);
        return lines.lines;
    };
    // Turns a day offset into the text of a seven-day period: 14 gives 18 May to 24 May, since the
    // last day is the start plus 6.
    const auto period = [&](int from) { return Day(kMay4.addDays(from)) + " - " + Day(kMay4.addDays(from + 6)); };
    EXPECT_EQ(linesOf(third), (QList<Line>{{"SickLeave (LV)", 0, "Lapa: A 14, Go to work Continuation"},
                                           {"Period", 1, period(14)},
                                           {"Previous", 1, period(7)},
                                           {"Previous", 1, period(0)}}));
    // The first certificate has two successors, yet no "Previous" line: only earlier periods
    // count. Its comment gets a line of its own, which the third certificate lacks.
    EXPECT_EQ(linesOf(first),
              (QList<Line>{{"SickLeave (LV)", 0, "Lapa: A 12, Cannot decide"}, {"Period", 1, period(0)}, {"Comment", 1, "Flu"}}));
    // An id that belongs to no saved certificate must render nothing at all, not even the heading.
    EXPECT_TRUE(linesOf(third + 100).isEmpty());
}

// Prints one certificate of each form and checks three things per print: which report was chosen,
// that the direct-print flag arrives unchanged, and that PrintCard returns the runner's own
// answer.
TEST_P(SickLeaveLvDataTest, ACertificateIsPrintedOnItsOwnForm)
{
    const int formA = Save(Certificate(kPatient, kMay4));
    m_nextSequence = 0;
    const int formB = Save(Certificate(kPatient, kMay4.addDays(7)),
                           [](DataSet& row) { row.FieldByName(kFormType).SetAsString("B"); });
    QList<test::TRecordedReport> printed;
    bool answer = false;
    // The lambda captures answer by reference, so it can be installed once and still return the
    // value that the loop sets before each print.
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
        // Flips from the initial false to true for form A and back to false for form B, so both
        // results of the runner are seen to pass through PrintCard.
        answer = !answer;
        const FacadeDataSet row = FacadeProxy::Call(Anna(), GetSickLeave, c.dataRowId);
        EXPECT_EQ(m_module->PrintCard(*row, c.directPrint), answer);
        // ASSERT stops the test here, because the lines below index the first recorded report and
        // its first row.
        ASSERT_EQ(printed.size(), 1);
        EXPECT_EQ(printed[0].name, c.report);
        EXPECT_EQ(printed[0].directPrint, c.directPrint);
        ASSERT_EQ(printed[0].rows.size(), 1);
        EXPECT_EQ(printed[0].rows[0].value("Sequence"), c.sequence);
    }
}

// No report runner is set in this test, so the forms are rendered in full and the text is looked
// up in the resulting PDF. That covers the layouts as well as the row, which the recorded reports
// cannot do.
TEST_P(SickLeaveLvDataTest, BothFormsPrintOnTheirDemoLayoutsWithTheChainsPeriodsInWords)
{
    const int first = Save(Certificate(kPatient, kMay4));
    m_nextSequence = 0;
    const int second = Save(Certificate(kPatient, kMay4.addDays(7), first), [](DataSet& row) {
        row.FieldByName(kFormType).SetAsString("B");
        row.FieldByName(kChildName).SetAsString("Jānis Bērziņš");
        row.FieldByName(kForwardTo).SetAsString("Neirologs");
        row.FieldByName(kForwardDate).SetAsDateTime(QDate(2026, 5, 15).startOfDay());
    });
    ASSERT_NE(second, 0);
    test::RecordingPrinting printing;
    struct Case {
        int dataRowId;
        bool isExtension;
        QStringList texts;
    };
    // The texts are written without blanks, as they are looked up in the extracted PDF text:
    // "Rīgas osta" becomes "Rīgasosta". Dates in words come in two endings. The first period ends
    // on 10 May, "desmitajam maijam", and work starts the day after, "vienpadsmita maija". For the
    // second certificate those days are 17 and 18 May.
    const Case cases[] = {
        {first,
         false,
         {"Darbnespējaslapa", "Rīgasosta", "Other", "Cannotdecide", "2026g.desmitajammaijam", "2026g.vienpadsmitamaija"}},
        // The chain's first period comes first, the extension's own second; the go-to-work date is its own.
        {second,
         true,
         {"Darbnespējaslapa", "B", "JānisBērziņš", "Neirologs", "2026g.desmitajammaijam", "2026g.septinpadsmitajammaijam",
          "2026g.astonpadsmitamaija"}},
    };
    for (const Case& c : cases) {
        // Without this the second case would find two printed documents, and front() would still
        // be the first one.
        printing.printer.printed.clear();
        const FacadeDataSet row = FacadeProxy::Call(Anna(), GetSickLeave, c.dataRowId);
        EXPECT_TRUE(m_module->PrintForm(*row, QStringLiteral("Rīgas osta"), c.isExtension, false));
        ASSERT_EQ(printing.printer.printed.size(), 1u);
        const QString pdf = test::PdfText(printing.printer.printed.front());
        for (const QString& text : c.texts)
            EXPECT_TRUE(pdf.contains(text)) << text.toStdString() << " in " << pdf.toStdString();
    }
}

// Follows two fields of the print row. EndDate2 is filled only when the chain has been read, and
// Referral only when there is someone to refer to.
TEST_P(SickLeaveLvDataTest, ThePrintRowTakesTheChainOnlyWhenItIsReadAndTheReferralOnlyWithItsAddressee)
{
    // Only a referral date is set here, with no addressee, so the expected referral text is empty
    // despite the date.
    const int first = Save(Certificate(kPatient, kMay4),
                           [](DataSet& row) { row.FieldByName(kForwardDate).SetAsDateTime(QDate(2026, 5, 6).startOfDay()); });
    m_nextSequence = 0;
    const int second = Save(Certificate(kPatient, kMay4.addDays(7), first), [](DataSet& row) {
        row.FieldByName(kFormType).SetAsString("C");
        row.FieldByName(kExtensionSeqID).SetAsString("");
        row.FieldByName(kForwardTo).SetAsString("Neirologs");
        row.FieldByName(kForwardDate).SetAsDateTime(QDate(2026, 5, 15).startOfDay());
    });
    struct Case {
        int dataRowId;
        bool isExtension;
        QString report;
        QString endDate2;
        QString referral;
    };
    // The expected end of the second period comes from the stored row in the same string form as
    // the recorded report values, so the two can be compared directly.
    const FacadeDataSet secondRow = FacadeProxy::Call(Anna(), GetSickLeave, second);
    const QString secondEnd = secondRow->FieldByName(kEndDate).AsString();
    // The last two cases print the same certificate and differ only in isExtension, which alone
    // decides whether its chain is read. They also show that form C uses the form B report.
    const Case cases[] = {
        {first, false, kSickLeaveFormAReport, secondEnd, ""},
        // An empty sequence id outside an extension leaves the chain unread.
        {second, false, kSickLeaveFormBReport, "", DateToShortStr(false, QDate(2026, 5, 15).startOfDay()) + " Neirologs"},
        {second, true, kSickLeaveFormBReport, secondEnd, DateToShortStr(false, QDate(2026, 5, 15).startOfDay()) + " Neirologs"},
    };
    for (const Case& c : cases) {
        const test::TRecordedReport printed = RecordedPrint(c.dataRowId, c.isExtension);
        EXPECT_EQ(printed.name, c.report);
        ASSERT_EQ(printed.rows.size(), 1);
        EXPECT_EQ(printed.rows[0].value("EndDate2"), c.endDate2) << c.dataRowId << c.isExtension;
        EXPECT_EQ(printed.rows[0].value("Referral"), c.referral);
        EXPECT_EQ(printed.rows[0].value("Employer"), "Rīgas osta");
    }
}

// A certificate row with the period given; `end` may be invalid (a delivery).
std::unique_ptr<DataSet> PeriodRow(const QDate& start, const QDate& end)
{
    // Builds a one-row dataset in memory, so the print row can be tested without a backend. The
    // field definitions come before Append, and fields not set below stay null.
    auto row = std::make_unique<DataSet>();
    for (const QString& field : {kStartDate, kEndDate, kFirstDisabilityDate, kForwardDate})
        row->AddFieldDef({field, FieldType::DateTime});
    for (const QString& field : {kFormType, kExtensionSeqID, kExtensionType, kChildName, kChildCodeNumber, kPreliminaryCode,
                                 kPreliminaryDiagnose, kSecondaryCode, kSecondaryDiagnose, kComment, kForwardTo})
        row->AddFieldDef({field, FieldType::String});
    for (const QString& field : {kSequence, kWorkStatus, kCauseOfDisability})
        row->AddFieldDef({field, FieldType::Integer});
    row->AddFieldDef({kExtension, FieldType::Boolean});
    row->Append();
    row->FieldByName(kStartDate).SetAsDateTime(start.startOfDay());
    // With an invalid end the field is left null, which is how a certificate without an end date
    // reaches CertificatePrintRow.
    if (end.isValid())
        row->FieldByName(kEndDate).SetAsDateTime(end.startOfDay());
    row->FieldByName(kWorkStatus).SetAsInteger(4);
    row->FieldByName(kCauseOfDisability).SetAsInteger(12);
    row->Post();
    return row;
}

// A plain TEST, since nothing here depends on a backend. The certificate's own period runs from 2
// to 5 March 2008: 1 February plus 30 days, counting the 29 February of that leap year.
TEST(SickLeaveLvPrintRowTest, AChainOfFourOrADeliveryPrintsOnlyTheCertificatesOwnPeriod)
{
    const QDate start(2008, 2, 1);
    const auto own = PeriodRow(start.addDays(30), {2008, 3, 5});
    auto chain = PeriodRow(start, start.addDays(6));
    // Adds three periods to the one the chain starts with: 8 to 14, 15 to 21 and 22 to 28
    // February. Only the two dates are copied from each helper row, so the other fields of the
    // added rows stay unset.
    for (int period = 1; period < 4; ++period) {
        const auto next = PeriodRow(start.addDays(7 * period), start.addDays(7 * period + 6));
        chain->Append();
        chain->FieldByName(kStartDate).SetValue(next->FieldByName(kStartDate).Value());
        chain->FieldByName(kEndDate).SetValue(next->FieldByName(kEndDate).Value());
        chain->Post();
    }
    const auto printed = CertificatePrintRow(*own, QStringLiteral("Rīgas osta"), chain.get());
    EXPECT_EQ(printed->FieldByName(kStartDate).AsDateTime().date(), start.addDays(30));
    // The end date and the go-to-work date differ by one day, 5 and 6 March, and also by the case
    // ending of their words.
    EXPECT_EQ(printed->FieldByName(QStringLiteral("EndDateText")).AsString(), QStringLiteral("2008 g. piektajam martam"));
    EXPECT_EQ(printed->FieldByName(QStringLiteral("GotoWorkDateText")).AsString(), QStringLiteral("2008 g. sesta marta"));
    EXPECT_EQ(printed->FieldByName(QStringLiteral("GotoWorkDate")).AsDateTime().date(), QDate(2008, 3, 6));
    // With four periods in the chain the second-period fields stay empty, and the start date
    // checked above is the certificate's own and not the chain's 1 February.
    EXPECT_TRUE(printed->FieldByName(QStringLiteral("StartDate2")).IsNull());
    EXPECT_TRUE(printed->FieldByName(QStringLiteral("EndDateText2")).AsString().isEmpty());
    EXPECT_TRUE(printed->FieldByName(QStringLiteral("WorkStatusText")).AsString().isEmpty()) << "status 4 has no text";
    EXPECT_EQ(printed->FieldByName(QStringLiteral("CauseOfDisabilityText")).AsString(), QStringLiteral("Delivery"));

    // A null chain and an invalid end stand for a delivery. The go-to-work date follows from the
    // end date, so without an end both dates are null and both texts empty.
    const auto delivery = CertificatePrintRow(*PeriodRow(start, {}), QString(), nullptr);
    EXPECT_TRUE(delivery->FieldByName(kEndDate).IsNull());
    EXPECT_TRUE(delivery->FieldByName(QStringLiteral("GotoWorkDate")).IsNull());
    EXPECT_TRUE(delivery->FieldByName(QStringLiteral("EndDateText")).AsString().isEmpty());
    EXPECT_TRUE(delivery->FieldByName(QStringLiteral("GotoWorkDateText")).AsString().isEmpty());
}

// My work's overview is an action of its own: the tool bars disable the casebook's (act07)
// actions outside a casebook.
TEST_P(SickLeaveLvDataTest, MyWorkOffersTheOverviewOnlyAndACasebookBothActions)
{
    // Both groups exist before an item is added, so the group id of each item shows which one the
    // module picked for the context.
    TZVCustomTreeNavigator navigator;
    navigator.AddGroup(ngCasebook);
    navigator.AddGroup(ngAdministration);
    struct Case {
        ContainerType context;
        int group;
        const char* overview;
        bool offersNew;
    };
    for (const Case& c : {Case{ContainerType::ctCasebook, ngCasebook, "act07ViewSickLeaveLv", true},
                          Case{ContainerType::ctUser, ngAdministration, "act0BViewSickLeaveLv", false}}) {
        SCOPED_TRACE(int(c.context));
        // The same navigator serves both contexts, so the item for My work is added while the
        // casebook's is already there.
        const TZVNavigatorItem* item = m_module->AddNavigatorItems(&navigator, c.context);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetGroupID(), c.group);
        EXPECT_EQ(item->GetModuleID(), kSickLeaveLvModuleID);
        ASSERT_NE(item->GetOverviewAction(), nullptr);
        EXPECT_EQ(item->GetOverviewAction()->objectName(), QLatin1String(c.overview));
        EXPECT_EQ(item->text(0), QStringLiteral("Sickleave (LV)"));
        EXPECT_EQ(item->GetNewAction() != nullptr, c.offersNew);
    }
}

// Each container's action list by name; "none" without one.
QStringList ActionNames(TZVSickLeaveLvData& module, ContainerType kind)
{
    // Null is an accepted answer for a container without actions. It becomes "none", so it can be
    // told apart from an action manager with an empty list.
    const TZVActionManager* actions = module.GetActionManager(kind);
    if (!actions)
        return {QStringLiteral("none")};
    QStringList names;
    for (const QAction* action : actions->Actions())
        names << action->objectName();
    return names;
}

// In My work a certificate cannot be written without a patient: neither its menu nor its actions
// nor its commands nor its mini panels offer the casebook's.
TEST_P(SickLeaveLvDataTest, MyWorkHasOnlyTheOverviewInItsMenuActionsAndCommandsAndNoMiniPanel)
{
    // Each entry names the container, the action and its menu place. My work places only the user
    // overview and the casebook only its own two actions.
    EXPECT_EQ(test::ModuleMenuPlaces<TZVSickLeaveLvData>({"muNewSickLeaveLv", "muViewSickLeaveLv", "muViewSickLeaveLvUser"}),
              (QStringList{
                  "My work: muNewSickLeaveLv -", "My work: muViewSickLeaveLv -", "My work: muViewSickLeaveLvUser mnuVisaUser",
                  "casebook: muNewSickLeaveLv mnuCreate", "casebook: muViewSickLeaveLv mnuVisa",
                  "casebook: muViewSickLeaveLvUser -", "patient administration: muNewSickLeaveLv no menu",
                  "patient administration: muViewSickLeaveLv no menu", "patient administration: muViewSickLeaveLvUser no menu"}));

    EXPECT_EQ(ActionNames(*m_module, ContainerType::ctCasebook), (QStringList{"act07NewSickLeaveLv", "act07ViewSickLeaveLv"}));
    EXPECT_EQ(ActionNames(*m_module, ContainerType::ctUser), QStringList{"act0BViewSickLeaveLv"});
    EXPECT_EQ(ActionNames(*m_module, ContainerType::ctPatientAdm), QStringList{"none"});
    // Triggers the action to prove that it is connected: it must issue the overview command, with
    // -1 and no certificate id.
    m_module->GetActionManager(ContainerType::ctUser)->Actions().first()->trigger();
    EXPECT_EQ(m_executed, QStringList{"miSickLeaveLv;mcOverView;-1:"});

    for (const auto& [kind, commands] : {std::pair{ContainerType::ctCasebook, QStringList{"Overview", "New"}},
                                         std::pair{ContainerType::ctUser, QStringList{"Overview"}}}) {
        TZVOpenModuleCommandList list(kSickLeaveLvModuleID);
        // The list is created anew for each container, so the captions compared below are those of
        // one call, in the order the module added them.
        m_module->GetModuleCommands(kind, list);
        QStringList captions;
        for (int i = 0; i < list.Count(); ++i)
            captions << list.GetItem(i).caption;
        EXPECT_EQ(captions, commands) << int(kind);
    }

    for (const auto& [kind, offered] : {std::pair{ContainerType::ctCasebook, true}, std::pair{ContainerType::ctUser, false},
                                        std::pair{ContainerType::ctPatientAdm, false}}) {
        QString caption;
        // Starts as true, so that the false expected for My work and patient administration can
        // only come from the module.
        bool visible = true;
        QStringList variants;
        m_module->GetMiniVariants(kind, caption, visible, variants);
        EXPECT_EQ(visible, offered) << int(kind);
        EXPECT_EQ(variants, offered ? QStringList{"1;SickLeave (LV)"} : QStringList()) << int(kind);
    }
}

// Runs each TEST_P above once per backend, with the backend's name in the test name. The print-row
// TEST stays outside and runs once.
INSTANTIATE_TEST_SUITE_P(Backends, SickLeaveLvDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
