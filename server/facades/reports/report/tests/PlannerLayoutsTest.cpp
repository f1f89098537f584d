/*
 * Gives each planner printout its datasets and allowed fields and passes the cases one by one to
 * the fixture's ExpectBindsWhatIsHandedOver. The waiting list printouts share their row fields,
 * while the booking, reception and appointment printouts spell out their own.
 */
#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;
using test::PrintedFields;

// The planner's printouts bind only the datasets and fields the planner hands to the report.
TEST_P(DemoLayoutTest, PlannerLayoutsBindWhatThePlannerPrints)
{
    // Base for the waiting cards and for Waiting_List1, so a name added here is allowed in all
    // three.
    const QSet<QString> waitingRow{"TmWaitListName", "CategoryName", "CreatedBy", "Priority",   "TmWItemVersion",
                                   "Description",    "WaitedSince",  "BookFrom",  "BookBefore", "Called"};
    // Waiting_List1 covers many patients, so these names are joined into its planner row; the
    // waiting cards read a separate Patient dataset instead.
    const QSet<QString> patientAndAddress{"PatientID",   "Name",     "Title",    "CodeNumber", "BirthDate", "Sex",    "HomePhone",
                                          "MobilePhone", "Address1", "Address2", "ZipCode",    "City",      "Country"};
    const PrintedFields waitingCard{{"planner", waitingRow + QSet<QString>{"Created", "Booked", "Duration", "Todo", "Why"}},
                                    {"Patient", {"Name"}},
                                    {"Unit", {"Name"}}};
    const DemoLayoutCase cases[] = {
        {"Planner_BookCard1",
         true,
         "planner",
         {{"planner", {"UnitID", "UserID", "CreatedBy", "Created", "Description", "CancelType", "AppStart", "AppStop"}},
          {"AppointmentPersons", {"ResourceName", "Title", "Initial"}},
          {"AppointmentResources", {"ResourceName"}},
          {"Patient", {"Name"}},
          {"Unit", {"Name"}}}},
        {"Planner_BookList1",
         false,
         "Appointments",
         {{"Appointments", {"AppStart", "AppStop", "CodeName", "PatientName", "CodeNumber", "Why", "Description"}},
          {"PlannerOwner", {"Name", "Title", "Initial", "PhoneNumber", "MobilePhone", "Email", "Pager"}},
          {"PlannerResource", {"ResourceName"}}}},
        {"Waiting_Call1", true, "planner", waitingCard},
        {"Waiting_Card1", true, "planner", waitingCard},
        {"Waiting_List1", false, "planner", {{"planner", waitingRow + patientAndAddress}}},
        {"Planner_Reception",
         false,
         "Reception",
         {{"Reception",
           {"AppStart", "AppStop", "PatientName", "CodeNumber", "UserName", "ResourceName", "CodeName", "UnitName", "Why", "ToDo",
            "Description"}},
          {"Unit", {"Name"}}}},
        {"Planner_Patient_Appointments_Waitings",
         true,
         "Appointments",
         {{"Appointments",
           {"AppStart", "AppStop", "Todo", "Why", "UnitName", "UnitPhone", "UnitAdress", "AppType", "Resource", "ResourceTitle"}},
          {"Waitings", {"Todo", "Why", "BookFrom", "BookBefore", "TmWaitListName", "WaitedSince", "Description"}},
          {"Patient", {"Name"}}}},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

} // namespace
} // namespace qor
