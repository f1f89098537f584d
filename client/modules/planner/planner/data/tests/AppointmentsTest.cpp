/*
 * Checks the in-memory appointment, the appointment list and the writing of appointments into an
 * exchange document, all without a server. The first fixture makes one unit with three resources
 * and an empty appointment, and the tests change that appointment and look at its resources, its
 * patient copies and their SMS reminders. The second fixture adds a fresh document with one detail
 * node, which the fill functions write from a plan item, a data set row, a patient or a data row
 * link. What was written is then read back through the same node.
 */
#include "DataSet.h"
#include "DateUtils.h"
#include "ModuleDataExchange.h"
#include "PlannerIds.h"
#include "Planner_Appointment_XMLHelperFunc.h"
#include "SPPlanItem.h"
#include "ZVAppointments.h"
#include "ZVUnitsCache.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TZVPatient Patient(int id, const QString& name, const QString& mobile = {})
{
    TZVPatient patient;
    patient.SetID(id);
    patient.SetName(name);
    patient.mobilePhone = mobile;
    return patient;
}

// Resources of one unit made without the server: a user 42 and the resources 7 and 42.
class AppointmentsTest : public ::testing::Test {
protected:
    // Because m_user and m_lab both carry 42, a comparison by bare id would take them for one
    // resource. The kind has to count as well.
    AppointmentsTest()
    {
        m_user = m_unit.AddResource(TzvPlannerResource::kUser);
        m_user->SetName("Anna Berg");
        m_user->SetID(42);
        m_room = m_unit.AddResource(TzvPlannerResource::kResource);
        m_room->SetName("Room");
        m_room->SetID(7);
        m_lab = m_unit.AddResource(TzvPlannerResource::kResource);
        m_lab->SetName("Lab");
        m_lab->SetID(42);
    }

    // Members are built in this order and destroyed in reverse: m_unit is constructed from
    // m_units, and m_appointment goes first, before the unit whose resources it was given. The raw
    // pointers are never deleted here.
    TzvUnitsCache m_units{FacadeSession{}};
    TzvUnitCache m_unit{m_units, 1, "Norrby"};
    TzvPlannerResource* m_user;
    TzvPlannerResource* m_room;
    TzvPlannerResource* m_lab;
    TzvAppointment m_appointment;
};

TEST_F(AppointmentsTest, ResourcesAreListedOnceAndTheSelectionFollowsTheSelectedResource)
{
    m_appointment.AddResource(m_user);
    m_appointment.AddResource(m_room);
    m_appointment.AddResource(m_lab);
    EXPECT_EQ(m_appointment.SelectedResource(), m_lab) << "an added resource is selected";
    // Index 1 is m_room. Adding m_user again, already listed at 0, must neither append a fourth
    // entry nor move the selection to it, as a real addition would.
    m_appointment.SetSelectedIndex(1);
    m_appointment.AddResource(m_user);
    EXPECT_EQ(m_appointment.ResourceCount(), 3);
    EXPECT_EQ(m_appointment.SelectedIndex(), 1) << "adding a listed resource changes nothing";

    // Removing index 0 moves m_room from 1 to 0, so the index has to drop with it to keep the same
    // resource selected.
    m_appointment.RemoveResource(m_user);
    EXPECT_EQ(m_appointment.SelectedResource(), m_room);
    EXPECT_EQ(m_appointment.SelectedIndex(), 0);
    // Now the selected resource itself goes. The selection becomes empty instead of passing to
    // m_lab, which is still listed.
    m_appointment.RemoveResource(m_room);
    EXPECT_EQ(m_appointment.SelectedResource(), nullptr);
    EXPECT_EQ(m_appointment.SelectedIndex(), -1);
    EXPECT_EQ(m_appointment.ResourceNames(), QStringList({"Lab"}));
    m_appointment.SetSelectedIndex(5);
    EXPECT_EQ(m_appointment.SelectedIndex(), -1);
    EXPECT_EQ(m_appointment.GetResource(1), nullptr);
}

TEST_F(AppointmentsTest, PatientsAreOwnedCopiesAndTakeTheirRemindersAlongWhenRemoved)
{
    const TZVPatient karin = Patient(5, "Lund, Karin", "+46 70 111");
    m_appointment.AddPatient(karin);
    m_appointment.AddPatient(Patient(6, "Ek, Olle"));
    TZVPatient* copy = m_appointment.GetPatient(0);
    // The appointment keeps its own object, so later calls must use the pointer from GetPatient,
    // not the address of the patient passed in.
    ASSERT_NE(copy, &karin);
    m_appointment.AddPatient(*copy);
    EXPECT_EQ(m_appointment.PatientCount(), 2) << "a copy is not added again";
    EXPECT_EQ(m_appointment.IndexOfPatientID(6), 1);
    EXPECT_EQ(m_appointment.IndexOfPatientID(9), -1);

    TzvAppointmentSMSReminder* reminder = m_appointment.GetSMSReminderForPatient(*copy);
    EXPECT_EQ(reminder->PhoneNumber, "+46 70 111");
    // A GUID text in braces has this length: 32 digits, 4 hyphens and 2 braces, as in the ItemID
    // of the plan item further down.
    EXPECT_EQ(reminder->ReminderID.size(), 38);
    EXPECT_FALSE(reminder->Active);
    EXPECT_EQ(reminder->DaysBefore, 1.0);
    // Kept by value, so the next line compares two separate calls. The first call makes the
    // reminder and the second must find it instead of making one with a new id.
    const QString firstId = reminder->ReminderID;
    EXPECT_EQ(m_appointment.GetSMSReminderForPatient(*copy)->ReminderID, firstId);

    // karin has the same id 5 as the stored copy but another address, and RemovePatient goes by
    // the object. Removal by id is what takes the copy and its reminder out, so copy and reminder
    // are not used after that.
    m_appointment.RemovePatient(&karin);
    EXPECT_EQ(m_appointment.PatientCount(), 2) << "the caller's own object is no copy";
    m_appointment.RemovePatientByID(5);
    EXPECT_EQ(m_appointment.PatientCount(), 1);
    EXPECT_EQ(m_appointment.FindSMSReminder(5), nullptr);
    EXPECT_EQ(m_appointment.GetPatient(0)->ID(), 6);
}

TEST_F(AppointmentsTest, AReminderMadeBeforeThePatientWasKnownServesTheFirstPatientAsked)
{
    // A reminder under -1 belongs to no patient yet. Patient 7 has none of its own, so it gets
    // this one, and the second argument sets Active on it. The key does not change, which is why a
    // lookup under 7 still finds nothing.
    TzvAppointmentSMSReminder* early = m_appointment.AddSMSReminder(-1);
    TzvAppointmentSMSReminder* taken = m_appointment.GetSMSReminder(7, true);
    EXPECT_EQ(taken, early);
    EXPECT_TRUE(taken->Active);
    EXPECT_EQ(m_appointment.FindSMSReminder(-1), early) << "it stays stored under -1";
    EXPECT_EQ(m_appointment.FindSMSReminder(7), nullptr);

    // Patient 8 has a stored reminder, which goes before the one under -1. The true passed here is
    // then ignored, so a caller who wants it active must set that on the object.
    TzvAppointmentSMSReminder* own = m_appointment.AddSMSReminder(8);
    EXPECT_EQ(m_appointment.GetSMSReminder(8, true), own);
    EXPECT_FALSE(own->Active) << "a stored reminder comes back unchanged";
}

TEST(AppointmentListTest, TheOnlyAppointmentIsCurrentWhateverTheIndex)
{
    TzvAppointments list;
    EXPECT_EQ(list.Current(), nullptr);
    TzvAppointment* first = list.Add();
    first->ItemID = "{A}";
    // With a single entry the index does not matter, so even -1 gives first. After the second Add
    // the new entry becomes current, and from then on -1 really means none.
    list.SetCurrentIndex(-1);
    EXPECT_EQ(list.Current(), first);
    TzvAppointment* second = list.Add();
    EXPECT_EQ(list.Current(), second);
    list.SetCurrentIndex(-1);
    EXPECT_EQ(list.Current(), nullptr);
    EXPECT_EQ(list.FindByItemID("{A}"), first);
    EXPECT_EQ(list.FindByItemID("{B}"), nullptr);
    EXPECT_EQ(list.GetAppointment(2), nullptr);
}

class AppointmentNodeTest : public AppointmentsTest {
protected:
    // m_node refers into m_document, so the document has to be declared first.
    ModuleDataExchange::TXMLQorModuleDataExchange m_document = ModuleDataExchange::NewQorModuleDataExchange();
    AppointmentDetailNode m_node = m_document.Appointment().AppointmentDetail().Add();
};

TEST_F(AppointmentNodeTest, UsersAndResourcesGoToTheirListsWithTheIdsTheServerKnows)
{
    AddResourceNode(m_node, *m_user);
    AddResourceNode(m_node, *m_lab);
    // Built directly with an id and a unit, without a kind, this resource ends up in neither list:
    // both counts stay at 1.
    TzvPlannerResource other(9, &m_unit);
    AddResourceNode(m_node, other);
    ASSERT_EQ(m_node.User().Count(), 1);
    EXPECT_EQ(m_node.User().Items(0).ID(), 42);
    ASSERT_EQ(m_node.Resource().Count(), 1);
    // GetID gives the planner's own id for a resource, which differs from the 42 that was set. The
    // node must carry the plain 42.
    EXPECT_EQ(m_lab->GetID(), PlannerIdOfResource(42));
    EXPECT_EQ(m_node.Resource().Items(0).ID(), 42);
}

TEST_F(AppointmentNodeTest, APlanItemWritesItsTimesAndFlagsAndNoneWritesNothing)
{
    FillAppointmentNodeFromItem(m_node, nullptr);
    EXPECT_FALSE(m_node.HasChild("ID"));
    TSPPlanItem item;
    item.ItemID = "{11111111-2222-3333-4444-555555555555}";
    item.LinkID = "{AAAAAAAA-2222-3333-4444-555555555555}";
    item.CodeID = 4;
    // The item holds OLE dates, which count days as a floating point number. 09:20 is 560/1440 of
    // a day and has no exact binary form, so the expected ".000" also depends on rounding when the
    // time is converted back.
    item.SetStartTime(DateTimeToOleDate(QDateTime(QDate(2026, 3, 2), QTime(9, 0))));
    item.SetEndTime(DateTimeToOleDate(QDateTime(QDate(2026, 3, 2), QTime(9, 20))));
    item.SetArrived(true);
    FillAppointmentNodeFromItem(m_node, &item);
    EXPECT_EQ(m_node.ID(), item.ItemID);
    EXPECT_EQ(m_node.LinkID(), item.LinkID);
    EXPECT_EQ(m_node.TypeCode(), 4);
    EXPECT_EQ(m_node.StartTime(), "2026-03-02T09:00:00.000");
    EXPECT_EQ(m_node.EndTime(), "2026-03-02T09:20:00.000");
    EXPECT_TRUE(m_node.Arrived());
    EXPECT_FALSE(m_node.Private());
}

TEST_F(AppointmentNodeTest, AnItemsRowWritesItsTextsButNoLinkId)
{
    DataSet items;
    // The first pair fixes the element type, and the braced entries after it convert to that type.
    // TmCodeID, Arrived and Notified are defined but get no value below, so the fill also meets
    // null fields.
    for (const auto& [name, type] : {std::pair{"TmItemID", FieldType::String},
                                     {"TmItemLinkID", FieldType::String},
                                     {"TmCodeID", FieldType::Integer},
                                     {"AppStart", FieldType::DateTime},
                                     {"AppStop", FieldType::DateTime},
                                     {"ToDo", FieldType::Memo},
                                     {"Why", FieldType::Memo},
                                     {"Arrived", FieldType::Boolean},
                                     {"Notified", FieldType::Boolean},
                                     {"Private", FieldType::Boolean}})
        items.AddFieldDef({name, type});
    items.Append();
    items.FieldByName("TmItemID").SetAsString("{ID}");
    items.FieldByName("TmItemLinkID").SetAsString("{LINK}");
    // Five and fifteen seconds past midnight form an all-day mark, not a ten second visit, hence
    // AllDayEvent below.
    items.FieldByName("AppStart").SetAsDateTime(QDateTime(QDate(2026, 3, 2), QTime(0, 0, 5)));
    items.FieldByName("AppStop").SetAsDateTime(QDateTime(QDate(2026, 3, 2), QTime(0, 0, 15)));
    items.FieldByName("ToDo").SetAsString("Stitches out");
    items.FieldByName("Why").SetAsString("Wound check");
    items.FieldByName("Private").SetAsBoolean(true);
    items.Post();
    FillAppointmentNodeFromRow(m_node, &items);
    EXPECT_EQ(m_node.ID(), "{ID}");
    EXPECT_FALSE(m_node.HasChild("LinkID"));
    EXPECT_TRUE(m_node.AllDayEvent());
    EXPECT_EQ(m_node.PlannedProcedures(), "Stitches out");
    EXPECT_EQ(m_node.Cause(), "Wound check");
    EXPECT_TRUE(m_node.Private());
}

TEST(AllDayRowTest, AllDayIsAStartInTheFirstSixSecondsAndAnEndInTheFirstSixteen)
{
    const QDate day(2026, 3, 2);
    // For the end, 16 seconds past midnight still counts and 17 does not. For the start, 5 counts
    // and 7 does not. The end may lie on the same day or on the next.
    const struct {
        QTime start;
        QDate endDay;
        QTime end;
        bool allDay;
    } cases[] = {
        {QTime(0, 0, 5), day.addDays(1), QTime(0, 0, 10), true},
        {QTime(0, 0, 5), day, QTime(0, 0, 16), true},
        {QTime(0, 0, 5), day, QTime(0, 0, 17), false},
        {QTime(0, 0, 7), day, QTime(0, 0, 15), false},
        {QTime(9, 0), day, QTime(9, 20), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAllDayTime(QDateTime(day, c.start), QDateTime(c.endDay, c.end)), c.allDay)
            << c.start.toString().toStdString() << " " << c.end.toString().toStdString();
}

TEST_F(AppointmentNodeTest, PatientsAndDataRowsAreAddedForTheCallerToFill)
{
    // The returned node is the one inside the document, not a detached copy: the flag set through
    // patient is read back through m_node.
    ModuleDataExchange::TXMLPatient patient = AddPatientNodeOf(m_node, Patient(5, "Lund, Karin"));
    patient.SetUseSMSNotify(true);
    EXPECT_EQ(m_node.Patient().Items(0).ID(), 5);
    EXPECT_TRUE(m_node.Patient().Items(0).UseSMSNotify());
    TZVDataRowLink link;
    link.DataRowID = 31;
    link.PatientID = 5;
    link.JournalTypeID = 2;
    link.ModuleID = TModuleID::miBookMemo;
    AddDataRowNode(m_node, link);
    ModuleDataExchange::TXMLQorDataRowType row = m_node.DataRow().Items(0);
    EXPECT_EQ(row.RowID(), 31);
    EXPECT_EQ(row.PatientID(), 5);
    EXPECT_EQ(row.JournalID(), 2);
    // The module is written as the number of its enum value, here 5 for miBookMemo.
    EXPECT_EQ(row.ModuleID(), 5);
}

} // namespace
} // namespace qor
