/*
 * Lists, for each lab printout, the datasets and fields its layouts may bind, and hands each case
 * to the fixture's ExpectBindsWhatIsHandedOver. Shared sets for the journal row, the row key and
 * the patient are joined with each dataset's own names, so a change to a shared set reaches
 * several printouts.
 */
#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;
using test::PrintedFields;

// The lab module's printouts: the order card over the order with its analyses, medications, copy
// receivers and additional information; the result card over the rendered result; the order and
// result lists with their analyses by key.
TEST_P(DemoLayoutTest, LabLayoutsBindWhatTheLabFramesPrint)
{
    // Comes from the fixture's helper and is the base of the main dataset in all four printouts;
    // only fields special to one printout are added below.
    const QSet<QString> journalRow = test::JournalRowPrintFields();
    // Joined into the order card's four detail datasets, from Lab_item to Lab_additional_info, but
    // not into Lab_order, which builds on journalRow instead.
    const QSet<QString> rowKey{"DataRowID", "Version"};
    const QSet<QString> patient{"Name", "DisplayCodeNumber"};
    // "Name" is listed separately for copy receivers, additional information, patient and unit,
    // since a field is allowed only under the dataset that names it.
    const PrintedFields orderCard{
        {"Lab_order",
         journalRow + QSet<QString>{"ReferredById", "ReplyToId", "ReferredBy", "ReplyTo", "ReferralComment", "Anamnesis",
                                    "Comment", "Priority", "RequestedSampleTime", "AddressId", "AddressName", "Address1",
                                    "Address2", "ZipCode", "City", "ContBlood", "ContBloodText", "ContBloodComment", "OrderId"}},
        {"Lab_item", rowKey + QSet<QString>{"Analysis", "Specimen", "SpecimenCode", "Location", "LocationCode", "Cost",
                                            "ExternalCode", "SampleTime", "SortOrder"}},
        {"Lab_medication", rowKey + QSet<QString>{"Medication", "Dosage", "StartDate", "EndDate", "SortOrder"}},
        {"Lab_copy_to",
         rowKey + QSet<QString>{"Name", "Receiver", "Address1", "Address2", "ZipCode", "City", "AddressId", "SortOrder"}},
        {"Lab_additional_info",
         rowKey + QSet<QString>{"Name", "Code", "InfoType", "LimitLow", "LimitHigh", "LimitUnit", "Value"}},
        {"Patient", patient},
        {"Unit", {"Name"}}};
    // In LabResult_List1, AnaKey stands in both LabResult and AnaItems, as the field the two have
    // in common. Dropping it from either would leave a layout unable to bind the key on that side.
    const DemoLayoutCase cases[] = {
        {"Lab_OrderCard1", true, "Lab_order", orderCard},
        {"Lab_ResultCard1", true, "Lab_Result", {{"Lab_Result", journalRow + QSet<QString>{"Result"}}, {"Patient", patient}}},
        {"LabOrder_List1",
         true,
         "LabOrder",
         {{"LabOrder",
           journalRow + QSet<QString>{"AddressName", "Priority", "Comment", "ResultCount", "ReferredById", "ReplyToId",
                                      "ReferredBy", "ReplyTo", "ReferralComment", "RequestedSampleTime"}},
          {"Patient", patient}}},
        {"LabResult_List1",
         true,
         "LabResult",
         {{"LabResult", journalRow + QSet<QString>{"AnaKey", "GroupId", "AddressName", "Priority", "Comment", "ReferredById",
                                                   "ReferredBy", "Status", "StatusText", "ObserversComment", "LID",
                                                   "ReportedTime", "SampleTime", "Specimen", "Location", "GroupComment"}},
          {"AnaItems",
           {"AnaKey", "Analysis", "Result", "Unit", "Range", "Status", "StatusText", "ExternalCode", "Pathological",
            "AnalysisComment"}},
          {"Patient", patient}}},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

} // namespace
} // namespace qor
