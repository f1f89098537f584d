/*
 * Fills the first detail of an exchange document from a planner cell. The all-day branch derives
 * its times from the day alone; the other takes the cell's times and lets a template slot override
 * them. A column with an id of 0 or more then adds the unit, one participant and the selected
 * resource.
 */
#include "NewAppointmentCell.h"

#include "DateUtils.h"
#include "PlannerIds.h"
#include "SPPlannerResource.h"

#include <cmath>

namespace qor {

using namespace ModuleDataExchange;

namespace {

constexpr TDateTime kOneSecond = 1.0 / 86400;

QString XmlText(TDateTime time)
{
    return DateTimeToXMLDateTime(OleDateToDateTime(time));
}

// The slot step that holds the start: the first whose last second is not before it.
void SnapToSlot(const TSPPlanItem& slot, TDateTime& start, TDateTime& end)
{
    // With 20-minute steps from 9:00, a start of 9:25 passes 9:19:59, stops at 9:39:59 and gives
    // 9:20 to 9:40. A step of 0 or less would never reach the start, so the times stay as they
    // came.
    const TDateTime step = slot.SlotMinutes() * kOneMinute;
    if (step <= 0)
        return;
    TDateTime stepStart = slot.StartTime();
    while (stepStart + step - kOneSecond < start)
        stepStart += step;
    start = stepStart;
    end = stepStart + step;
}

void AddColumnParticipant(TXMLQorAppointmentType& appointment, TXMLQorAppointmentDetailType& detail,
                          const TSPPlannerResource& column)
{
    appointment.Unit().SetID(column.UnitID);
    const bool user = !IsPlannerResourceId(column.ResourceID);
    if (user) {
        TXMLQorUserType participant = detail.User().Add();
        participant.SetID(column.ResourceID);
        participant.SetName(column.Name());
    } else {
        TXMLQorAppointmentResourceType participant = detail.Resource().Add();
        participant.SetID(ServerResourceId(column.ResourceID));
        participant.SetName(column.Name());
    }
    TXMLQorSelectedResource selected = detail.SelectedResource();
    selected.SetType(user ? QStringLiteral("User") : QStringLiteral("Resource"));
    // The selection keeps the column's own id, while a resource participant above carries the
    // server's id.
    selected.SetID(column.ResourceID);
}

} // namespace

void FillNewAppointmentDetail(TXMLQorModuleDataExchange& document, const TNewAppointmentCell& cell)
{
    TXMLQorAppointmentType appointment = document.Appointment();
    TXMLQorAppointmentDetailTypeList details = appointment.AppointmentDetail();
    TXMLQorAppointmentDetailType detail = details.Count() > 0 ? details.Items(0) : details.Add();
    const bool hasColumn = cell.Column && cell.Column->ResourceID >= 0;
    if (cell.AllDayRow) {
        // Dropping the time of day makes any cell time give 00:00:05 to 00:00:15 of that day.
        const TDateTime day = std::floor(cell.Start);
        detail.SetStartTime(XmlText(day + 5 * kOneSecond));
        detail.SetEndTime(XmlText(day + 15 * kOneSecond));
        detail.SetAllDayEvent(true);
    } else {
        TDateTime start = cell.Start;
        TDateTime end = cell.End;
        if (const TSPPlanItem* slot = hasColumn && cell.TemplateAt ? cell.TemplateAt(start) : nullptr) {
            if (slot->CodeID >= 0)
                detail.SetTypeCode(slot->CodeID);
            SnapToSlot(*slot, start, end);
        }
        detail.SetStartTime(XmlText(start));
        detail.SetEndTime(XmlText(end));
    }
    if (hasColumn)
        AddColumnParticipant(appointment, detail, *cell.Column);
}

} // namespace qor
