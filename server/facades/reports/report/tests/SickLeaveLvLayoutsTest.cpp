/*
 * Checks five demo printouts of the Latvian sick leave certificates against the fields each is
 * handed. The test first builds field sets as plain string sets, then combines them per printout
 * into a table of cases, and last passes each case to the fixture's check. Since two forms share
 * one set and two others extend theirs with the journal row's fields, an edit to a set can change
 * what several printouts may bind.
 */
#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;

// The Latvian certificates' printouts bind only the datasets and fields their overviews and the
// certificate editor hand to the report.
TEST_P(DemoLayoutTest, SickLeaveLayoutsBindWhatTheOverviewsAndTheEditorPrint)
{
    // Kept apart from the sets below because only the list and the report add it. The union drops
    // names present on both sides, so an overlap does no harm.
    const QSet<QString> journalRow = test::JournalRowPrintFields();
    // All eight names also occur in the form's set, but not the reverse: "PreliminaryCode" is
    // accepted for the two forms and not for the card.
    const QSet<QString> listed{"FormType",  "Extension", "ExtensionSeqID", "Sequence",
                               "StartDate", "EndDate",   "SecondaryCode",  "Comment"};
    const QSet<QString> form{"FormType",
                             "Extension",
                             "ExtensionSeqID",
                             "ExtensionType",
                             "Sequence",
                             "WorkStatus",
                             "WorkStatusText",
                             "CauseOfDisability",
                             "CauseOfDisabilityText",
                             "StartDate",
                             "StartDate2",
                             "StartDate3",
                             "EndDate",
                             "EndDate2",
                             "EndDate3",
                             "EndDateText",
                             "EndDateText2",
                             "EndDateText3",
                             "GotoWorkDate",
                             "GotoWorkDateText",
                             "FirstDisabilityDate",
                             "Referral",
                             "ChildName",
                             "ChildCodeNumber",
                             "PreliminaryCode",
                             "PreliminaryDiagnose",
                             "SecondaryCode",
                             "SecondaryDiagnose",
                             "Employer",
                             "Comment"};
    // The patient's name, age and address are columns of the row here, so the report's case has no
    // "Patient" dataset and lists "User" instead.
    const QSet<QString> reported{"FormType",       "Sequence",    "ExtensionType", "ExtensionSeqID",  "Extension",
                                 "PatientName",    "PatientAge",  "PatientCareOf", "PatientAddress1", "PatientAddress2",
                                 "PatientZipCode", "PatientCity", "EmployerName",  "PreliminaryCode", "SecondaryCode",
                                 "StartDate",      "EndDate",     "NumberOfDays",  "Comment",         "Deleted"};
    // Within a case the main dataset's name appears twice and must be spelled alike. The report's
    // "Sickleave" is a different string from the "SickLeaveLv" of the other four, as QString
    // compares case-sensitively.
    const DemoLayoutCase cases[] = {
        {"SickLeaveLv_FormA", true, "SickLeaveLv", {{"SickLeaveLv", form}, {"Patient", {"Name"}}, {"Unit", {"Name"}}}},
        {"SickLeaveLv_FormB", true, "SickLeaveLv", {{"SickLeaveLv", form}, {"Patient", {"Name"}}, {"Unit", {"Name"}}}},
        // The card takes the overview's cells, without the journal row's fields.
        {"SickLeaveLv_Card1", true, "SickLeaveLv", {{"SickLeaveLv", listed}, {"Patient", {"Name"}}, {"Unit", {"Name"}}}},
        {"SickLeaveLv_List1",
         true,
         "SickLeaveLv",
         {{"SickLeaveLv", listed + journalRow}, {"Patient", {"Name"}}, {"Unit", {"Name"}}}},
        {"SickLeaveLv_Report1",
         false,
         "Sickleave",
         {{"Sickleave", reported + journalRow}, {"User", {"Name"}}, {"Unit", {"Name"}}}},
    };
    // A fatal assertion inside the helper leaves only the helper, so the remaining printouts are
    // still checked.
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

} // namespace
} // namespace qor
