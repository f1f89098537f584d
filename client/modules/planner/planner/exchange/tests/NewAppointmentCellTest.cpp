#include "NewAppointmentCell.h"

#include "DateUtils.h"
#include "PlannerIds.h"
#include "SPPlannerResource.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ModuleDataExchange;

const QDate kMarch5(2026, 3, 5);

TDateTime At(int hour, int minute, int second = 0)
{
    return DateTimeToOleDate(QDateTime(kMarch5, QTime(hour, minute, second)));
}

QDateTime TimeOf(const QString& text)
{
    return XMLDateTimeToDateTime(text);
}

class NewAppointmentCellTest : public ::testing::Test {
protected:
    NewAppointmentCellTest()
    {
        m_user.UnitID = 7;
        m_user.ResourceID = 12;
        m_user.SetName(QStringLiteral("Anna Berg"));
        m_room.UnitID = 7;
        m_room.ResourceID = PlannerIdOfResource(3);
        m_room.ResourceType = 1;
        m_room.SetName(QStringLiteral("Treatment room 1"));
        m_slot.CodeID = 4;
        m_slot.SetStartTime(At(8, 0));
        m_slot.SetEndTime(At(12, 0));
        m_slot.SetSlotMinutes(30);
    }

    TXMLQorAppointmentDetailType Fill(const TNewAppointmentCell& cell)
    {
        FillNewAppointmentDetail(m_document, cell);
        return m_document.Appointment().AppointmentDetail().Items(0);
    }

    TSPPlannerResource m_user;
    TSPPlannerResource m_room;
    TSPPlanItem m_slot;
    TXMLQorModuleDataExchange m_document = NewQorModuleDataExchange();
};

TEST_F(NewAppointmentCellTest, TheAllDayRowBooksFiveToFifteenSecondsIntoTheDay)
{
    TXMLQorAppointmentDetailType detail = Fill({&m_user, At(0, 0), At(0, 0), true, {}});
    EXPECT_EQ(TimeOf(detail.StartTime()), QDateTime(kMarch5, QTime(0, 0, 5)));
    EXPECT_EQ(TimeOf(detail.EndTime()), QDateTime(kMarch5, QTime(0, 0, 15)));
    EXPECT_TRUE(detail.AllDayEvent());
}

TEST_F(NewAppointmentCellTest, ACellInsideATemplateSlotTakesTheSlotStepHoldingItsStart)
{
    struct Case {
        TDateTime cellStart;
        QTime start;
        QTime end;
    };
    const Case cases[] = {
        {At(9, 20), QTime(9, 0), QTime(9, 30)},
        {At(9, 29, 59), QTime(9, 0), QTime(9, 30)},
        {At(9, 30), QTime(9, 30), QTime(10, 0)},
        {At(8, 0), QTime(8, 0), QTime(8, 30)},
    };
    for (const Case& test : cases) {
        m_document = NewQorModuleDataExchange();
        TXMLQorAppointmentDetailType detail = Fill(
            {&m_user, test.cellStart, test.cellStart + 10 * kOneMinute, false, [this](TDateTime) { return &m_slot; }});
        EXPECT_EQ(TimeOf(detail.StartTime()).time(), test.start) << qPrintable(test.start.toString());
        EXPECT_EQ(TimeOf(detail.EndTime()).time(), test.end) << qPrintable(test.start.toString());
        EXPECT_EQ(detail.TypeCode(), 4);
    }
}

TEST_F(NewAppointmentCellTest, OutsideTheTemplatesTheCellsOwnTimesCount)
{
    TXMLQorAppointmentDetailType detail = Fill(
        {&m_user, At(13, 10), At(13, 30), false, [](TDateTime) { return static_cast<const TSPPlanItem*>(nullptr); }});
    EXPECT_EQ(TimeOf(detail.StartTime()).time(), QTime(13, 10));
    EXPECT_EQ(TimeOf(detail.EndTime()).time(), QTime(13, 30));
    EXPECT_FALSE(detail.HasChild(QStringLiteral("TypeCode")));
}

TEST_F(NewAppointmentCellTest, TheColumnBecomesTheSelectedParticipantAtItsUnit)
{
    TXMLQorAppointmentDetailType user = Fill({&m_user, At(9, 0), At(9, 20), false, {}});
    EXPECT_EQ(m_document.Appointment().Unit().ID(), 7);
    ASSERT_EQ(user.User().Count(), 1);
    EXPECT_EQ(user.User().Items(0).ID(), 12);
    EXPECT_EQ(user.User().Items(0).Name(), "Anna Berg");
    EXPECT_EQ(user.SelectedResource().Type(), "User");
    EXPECT_EQ(user.SelectedResource().ID(), 12);

    m_document = NewQorModuleDataExchange();
    TXMLQorAppointmentDetailType room = Fill({&m_room, At(9, 0), At(9, 20), false, {}});
    ASSERT_EQ(room.Resource().Count(), 1);
    EXPECT_EQ(room.Resource().Items(0).ID(), 3) << "the server's id, as the edit frame reads it";
    EXPECT_EQ(room.SelectedResource().Type(), "Resource");
    EXPECT_EQ(room.SelectedResource().ID(), PlannerIdOfResource(3)) << "the column id";
    EXPECT_EQ(room.User().Count(), 0);
}

TEST_F(NewAppointmentCellTest, AColumnWithoutAnIdAddsNoParticipant)
{
    m_user.ResourceID = -1;
    TXMLQorAppointmentDetailType detail = Fill({&m_user, At(9, 0), At(9, 20), false, [this](TDateTime) { return &m_slot; }});
    EXPECT_EQ(detail.User().Count() + detail.Resource().Count(), 0);
    EXPECT_FALSE(m_document.Appointment().HasChild(QStringLiteral("Unit")));
    EXPECT_EQ(TimeOf(detail.StartTime()).time(), QTime(9, 0)) << "no template slot either";
}

} // namespace
} // namespace qor
