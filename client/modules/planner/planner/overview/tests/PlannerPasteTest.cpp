/*
 * Runs clipboard exchange documents through the paste functions and reads back what was written
 * into them. PrepareExchangeForCell rewrites a document in place for the target cell's user, unit
 * and time, or returns false. RenewCopiedIDs follows it and drops or replaces the identifiers of a
 * copy, while a cut keeps its own until TurnCutIntoCopy changes its type. Because documents are
 * altered in place, the tests that compare successful pastes build a new one for each case.
 */
#include "DateUtils.h"
#include "PlannerOverviewTestDay.h"
#include "ModuleIds.h"
#include "PlannerPaste.h"
#include "SPPlannerResource.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ModuleDataExchange;

using test::At;
using test::kOverviewDay;

QString Xml(int hour, int minute = 0)
{
    return DateTimeToXMLDateTime(QDateTime(kOverviewDay, QTime(hour, minute)));
}

// Keeps the day in the text so that an end at midnight reads as "05 00:00" and can't be mistaken
// for the start of the 4th.
QString DayAndTime(const QString& xml)
{
    return XMLDateTimeToDateTime(xml).toString(QStringLiteral("dd HH:mm"));
}

TSPPlannerResource UserColumn(int userId, const QString& name)
{
    TSPPlannerResource column;
    // The unit's ID reaches the pasted appointment from the column, while its name comes from the
    // cell's UnitName.
    column.UnitID = 7;
    column.ResourceID = userId;
    column.SetName(name);
    return column;
}

// An appointment the planner copied: one detail with the users, 09:00-09:45, arrived.
TXMLQorModuleDataExchange CopiedAppointment(const QList<int>& users, const QString& type = QStringLiteral("ClipBoardCopy"))
{
    TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
    document.SetSourceModuleID(int(TModuleID::miPlanner));
    document.SetType(type);
    // The appointment and detail objects act as handles into the document, so values set through
    // them are present in the document returned at the end.
    TXMLQorAppointmentType appointment = document.Appointment();
    appointment.SetPrimaryAppointmentID(QStringLiteral("{11111111-1111-1111-1111-111111111111}"));
    TXMLQorAppointmentDetailType detail = appointment.AppointmentDetail().Add();
    for (int user : users) {
        TXMLQorUserType entry = detail.User().Add();
        entry.SetID(user);
        entry.SetName(QStringLiteral("User %1").arg(user));
    }
    // Only an appointment shared by several users carries a link, and the tests rely on this to
    // tell a cleared link from a renewed one.
    detail.SetLinkID(users.size() > 1 ? QStringLiteral("{22222222-2222-2222-2222-222222222222}") : QString());
    detail.SetID(QStringLiteral("{11111111-1111-1111-1111-111111111111}"));
    detail.SetStartTime(Xml(9));
    detail.SetEndTime(Xml(9, 45));
    detail.SetArrived(true);
    return document;
}

TPlannerPasteCell CellAt(const TSPPlannerResource& column, int hour, int minute = 0)
{
    TPlannerPasteCell cell;
    // The cell stores only a pointer, so the column must outlive it. Pass a named variable, since
    // a temporary would be gone once the statement that builds the cell ends.
    cell.Column = &column;
    cell.Start = At(hour, minute);
    cell.UnitName = QStringLiteral("Norrby");
    return cell;
}

TEST(PlannerPasteTest, ASinglePersonCopyMovesToTheColumnsUserAndBecomesANewAppointment)
{
    const TSPPlannerResource berit = UserColumn(12, QStringLiteral("Berit"));
    TXMLQorModuleDataExchange document = CopiedAppointment({11});
    QString message;
    ASSERT_TRUE(PrepareExchangeForCell(document, CellAt(berit, 14), message)) << message.toStdString();
    RenewCopiedIDs(document);
    TXMLQorAppointmentDetailType detail = document.Appointment().AppointmentDetail().Items(0);
    ASSERT_EQ(detail.User().Count(), 1);
    EXPECT_EQ(detail.User().Items(0).ID(), 12);
    EXPECT_EQ(detail.User().Items(0).Name(), "Berit");
    EXPECT_EQ(DayAndTime(detail.StartTime()), "04 14:00");
    // The copy ran from 09:00 to 09:45, so its 45 minutes are added to the new 14:00 start.
    EXPECT_EQ(DayAndTime(detail.EndTime()), "04 14:45") << "the original length";
    // Reads the element's raw text, because an empty element and one holding "false" could look
    // alike through a boolean accessor.
    EXPECT_TRUE(detail.Node().FirstChildElement(QStringLiteral("Arrived")).Text().isEmpty());
    EXPECT_TRUE(detail.ID().isEmpty());
    EXPECT_TRUE(detail.LinkID().isEmpty());
    EXPECT_EQ(document.Appointment().Unit().ID(), 7);
    EXPECT_EQ(document.Appointment().Unit().Name(), "Norrby");
}

TEST(PlannerPasteTest, ATwoPersonCopyGoesOnlyOntoOneOfItsParticipants)
{
    const TSPPlannerResource third = UserColumn(13, QStringLiteral("Carl"));
    TXMLQorModuleDataExchange refused = CopiedAppointment({11, 12});
    QString message;
    // User 13 is not among the copied users 11 and 12, so the paste is refused. Column 12 below
    // belongs to a participant and is accepted.
    EXPECT_FALSE(PrepareExchangeForCell(refused, CellAt(third, 10), message));
    EXPECT_TRUE(message.startsWith("You can't Paste or Move an appointment with multiple resources"));

    const TSPPlannerResource berit = UserColumn(12, QStringLiteral("Berit"));
    TXMLQorModuleDataExchange moved = CopiedAppointment({11, 12});
    ASSERT_TRUE(PrepareExchangeForCell(moved, CellAt(berit, 10), message));
    RenewCopiedIDs(moved);
    TXMLQorAppointmentDetailType detail = moved.Appointment().AppointmentDetail().Items(0);
    EXPECT_EQ(detail.User().Count(), 2) << "both participants stay";
    // A GUID in braces has 38 characters: 32 hex digits, 4 hyphens and 2 braces. The next check is
    // needed as well, since the old link has the same length.
    EXPECT_EQ(detail.LinkID().size(), 38) << "a new link for the copy";
    EXPECT_NE(detail.LinkID(), "{22222222-2222-2222-2222-222222222222}");
}

TEST(PlannerPasteTest, ACellWithoutAColumnOrAnUnknownUnitIsRefused)
{
    TXMLQorModuleDataExchange document = CopiedAppointment({11});
    // A default cell has no column, which must be refused with a message before anything is read
    // from it.
    TPlannerPasteCell cell;
    QString message;
    EXPECT_FALSE(PrepareExchangeForCell(document, cell, message));
    EXPECT_EQ(message, "Unable to find a selected selected resource from Planner");

    const TSPPlannerResource berit = UserColumn(12, QStringLiteral("Berit"));
    TPlannerPasteCell unknownUnit = CellAt(berit, 9);
    // UnitName is optional, and having no value means the unit is unknown. The paste is refused
    // even though the column itself carries a unit ID.
    unknownUnit.UnitName.reset();
    EXPECT_FALSE(PrepareExchangeForCell(document, unknownUnit, message));
}

TEST(PlannerPasteTest, AnotherModulesEntrySnapsToTheTemplateStepWithItsCode)
{
    const TSPPlannerResource anna = UserColumn(11, QStringLiteral("Anna"));
    TSPPlanItem slot;
    slot.SetStartTime(At(10));
    slot.SetSlotMinutes(15);
    slot.SetSlotCount(4);
    slot.CodeID = 5;
    // This document starts without an appointment, so the start, end, user and type code checked
    // below all have to be filled in from the cell and the template.
    TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
    document.SetSourceModuleID(int(TModuleID::miWaitingList));
    TPlannerPasteCell cell = CellAt(anna, 10, 20);
    cell.StepMinutes = 10;
    // The end is exclusive, so a time at the slot's end belongs to no template. The returned
    // pointer refers to the local slot, which has to live until the paste is prepared.
    cell.TemplateAt = [&](TDateTime time) { return time >= slot.StartTime() && time < slot.EndTime() ? &slot : nullptr; };
    QString message;
    ASSERT_TRUE(PrepareExchangeForCell(document, cell, message));
    TXMLQorAppointmentDetailType detail = document.Appointment().AppointmentDetail().Items(0);
    // 10:20 falls in the second 15-minute step counted from 10:00, so the entry becomes 10:15 to
    // 10:30. The template's step wins over the cell's StepMinutes of 10.
    EXPECT_EQ(DayAndTime(detail.StartTime()), "04 10:15");
    EXPECT_EQ(DayAndTime(detail.EndTime()), "04 10:30");
    EXPECT_EQ(detail.TypeCode(), 5);
    EXPECT_EQ(detail.User().Items(0).ID(), 11);
    EXPECT_TRUE(document.Appointment().PrimaryAppointmentID().isEmpty());
}

TEST(PlannerPasteTest, APositivePreferredDurationEndsAtMidnightAtTheLatest)
{
    const TSPPlannerResource anna = UserColumn(11, QStringLiteral("Anna"));
    struct Case {
        int hour;
        const char* minutes;
        const char* end;
    };
    // 23:00 plus 90 minutes would be 00:30, so the end is held at midnight, while 09:00 plus 90
    // gives 10:30. Zero and negative durations are ignored and the copied 45 minutes apply.
    for (const Case& c :
         {Case{23, "90", "05 00:00"}, Case{9, "90", "04 10:30"}, Case{9, "0", "04 09:45"}, Case{9, "-30", "04 09:45"}}) {
        TXMLQorModuleDataExchange document = CopiedAppointment({11});
        document.Appointment().AppointmentDetail().Items(0).SetPreferredDuration(QString::fromLatin1(c.minutes));
        QString message;
        ASSERT_TRUE(PrepareExchangeForCell(document, CellAt(anna, c.hour), message));
        EXPECT_EQ(DayAndTime(document.Appointment().AppointmentDetail().Items(0).EndTime()), c.end)
            << c.hour << " with " << c.minutes;
    }
}

TEST(PlannerPasteTest, APastedCutTurnsIntoACopyAndKeepsItsIdentifiersUntilThen)
{
    TXMLQorModuleDataExchange cut = CopiedAppointment({11}, QStringLiteral("ClipBoardCut"));
    // Renewing has to leave a cut alone, because its ID still names the stored appointment that is
    // to be moved.
    RenewCopiedIDs(cut);
    EXPECT_FALSE(cut.Appointment().AppointmentDetail().Items(0).ID().isEmpty()) << "a cut moves the stored appointment";
    EXPECT_TRUE(TurnCutIntoCopy(cut));
    EXPECT_EQ(cut.Type(), "ClipBoardCopy");
    EXPECT_TRUE(cut.Appointment().PrimaryAppointmentID().isEmpty());
    // The result tells whether a conversion took place, so a second call on the same document
    // returns false.
    EXPECT_FALSE(TurnCutIntoCopy(cut)) << "a copy stays a copy";
}

} // namespace
} // namespace qor
