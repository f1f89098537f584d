/*
 * Rewrites an appointment exchange document so that it fits the planner cell it is pasted or
 * dropped on. PrepareExchangeForCell sets the unit and participant, then moves each detail to the
 * cell's start and, for documents of other modules, snaps it to the template slot found there.
 * RenewCopiedIDs and TurnCutIntoCopy decide by the document's type whether it stands for the
 * existing appointment or for a new one. The document is changed in place, so a caller that needs
 * the original has to keep its own copy.
 */
#include "PlannerPaste.h"

#include "DateUtils.h"
#include "ModuleIds.h"
#include "PlannerIds.h"
#include "SPPlannerResource.h"

#include <cmath>

namespace qor {
namespace {

using namespace ModuleDataExchange;

const QString kCopy = QStringLiteral("ClipBoardCopy");
const QString kCut = QStringLiteral("ClipBoardCut");
// TDateTime counts in days, so a second is 1/86400.
constexpr TDateTime kOneSecond = 1.0 / 86400;

TDateTime XmlTime(const QString& text)
{
    return DateTimeToOleDate(XMLDateTimeToDateTime(text));
}

QString XmlText(TDateTime time)
{
    return DateTimeToXMLDateTime(OleDateToDateTime(time));
}

template <class List>
void RemoveItems(TXMLQorAppointmentDetailType& detail, const List& items)
{
    // Runs backwards so that the indexes still to be visited stay right even if the list shrinks
    // with each removal.
    for (int i = items.Count() - 1; i >= 0; --i)
        detail.Node().RemoveChild(items.Items(i).Node());
}

bool ColumnIsParticipant(TXMLQorAppointmentDetailType& detail, const TSPPlannerResource& column)
{
    // ResourceType 0 marks a user column, whose ID is compared directly. Other resources carry a
    // server ID in the document, which has to be converted before it can match the column's;
    // MakeColumnTheParticipant converts the other way.
    if (column.ResourceType == 0) {
        const TXMLQorUserTypeList users = detail.User();
        for (int i = 0; i < users.Count(); ++i)
            if (users.Items(i).ID() == column.ResourceID)
                return true;
        return false;
    }
    const TXMLQorAppointmentResourceTypeList resources = detail.Resource();
    for (int i = 0; i < resources.Count(); ++i)
        if (PlannerIdOfResource(resources.Items(i).ID()) == column.ResourceID)
            return true;
    return false;
}

void MakeColumnTheParticipant(TXMLQorAppointmentDetailType& detail, const TSPPlannerResource& column)
{
    RemoveItems(detail, detail.User());
    RemoveItems(detail, detail.Resource());
    if (column.ResourceType == 0) {
        TXMLQorUserType user = detail.User().Add();
        user.SetID(column.ResourceID);
        user.SetName(column.Name());
    } else {
        TXMLQorAppointmentResourceType resource = detail.Resource().Add();
        resource.SetID(ServerResourceId(column.ResourceID));
        resource.SetName(column.Name());
    }
}

void MoveDetailTo(TXMLQorAppointmentDetailType& detail, const TPlannerPasteCell& cell)
{
    // The length comes from the old times, so it must be read before they are overwritten below. A
    // detail lacking either time gets one step of the view.
    TDateTime duration = cell.StepMinutes * kOneMinute;
    if (!detail.StartTime().isEmpty() && !detail.EndTime().isEmpty())
        duration = XmlTime(detail.EndTime()) - XmlTime(detail.StartTime());
    TDateTime end = cell.Start + duration;
    bool minutesOk = false;
    const int preferred = detail.PreferredDuration().toInt(&minutesOk);
    // A positive preferred duration wins over the old length but is cut at the end of the day: 60
    // minutes from 23:30 end at midnight.
    if (minutesOk && preferred > 0)
        end = std::min(cell.Start + preferred * kOneMinute, std::floor(cell.Start) + 1);
    detail.SetStartTime(XmlText(cell.Start));
    detail.SetEndTime(XmlText(end));
    // An arrival does not carry over to the new time. The element is looked up first, so that a
    // detail without one does not gain it.
    if (XmlNode arrived = detail.Node().FirstChildElement(QStringLiteral("Arrived")); !arrived.IsNull())
        arrived.SetText(QString());
    detail.SetNotified(cell.NotifyByDefault);
}

// Works on the start that MoveDetailTo has written, so it must run after it. Without a template
// slot at that time the detail stays as it is.
void SnapDetailToTemplate(TXMLQorAppointmentDetailType& detail, const TPlannerPasteCell& cell)
{
    const TDateTime start = XmlTime(detail.StartTime());
    const TSPPlanItem* slot = cell.TemplateAt ? cell.TemplateAt(start) : nullptr;
    if (!slot)
        return;
    detail.SetTypeCode(slot->CodeID);
    const TDateTime step = slot->SlotMinutes() * kOneMinute;
    // The type code is already taken over here; a step of zero would keep the loop below from ever
    // advancing.
    if (step <= 0)
        return;
    for (TDateTime stepStart = slot->StartTime(); stepStart < slot->EndTime(); stepStart += step) {
        // Picks the first step whose end, less a second, is not before the start. With 15-minute
        // steps from 9:00, a start of 9:20 becomes 9:15 to 9:30, while 9:15 skips the first step,
        // which counts as ending at 9:14:59, and stays at 9:15.
        if (stepStart + step - kOneSecond >= start) {
            detail.SetStartTime(XmlText(stepStart));
            detail.SetEndTime(XmlText(stepStart + step));
            return;
        }
    }
}

int ParticipantCount(TXMLQorAppointmentDetailType& detail)
{
    return detail.User().Count() + detail.Resource().Count();
}

} // namespace

bool PrepareExchangeForCell(TXMLQorModuleDataExchange& document, const TPlannerPasteCell& cell, QString& message)
{
    if (!cell.Column || cell.Column->ResourceID < 0) {
        message = QStringLiteral("Unable to find a selected selected resource from Planner");
        return false;
    }
    const bool own = document.HasChild(QStringLiteral("SourceModuleID")) &&
                     document.SourceModuleID() == int(TModuleID::miPlanner);
    if (!document.HasChild(QStringLiteral("Appointment"))) {
        // The planner's own document must bring an appointment and a detail; it is refused without
        // a message. One from another module has them added, so that there is something to fill
        // in.
        if (own)
            return false;
        document.Appointment().SetPrimaryAppointmentID(QString());
    }
    TXMLQorAppointmentType appointment = document.Appointment();
    TXMLQorAppointmentDetailTypeList details = appointment.AppointmentDetail();
    if (details.Count() == 0) {
        if (own)
            return false;
        details.Add();
    }
    if (!cell.UnitName)
        return false;
    appointment.Unit().SetID(cell.Column->UnitID);
    appointment.Unit().SetName(*cell.UnitName);
    bool result = true;
    TXMLQorAppointmentDetailType first = details.Items(0);
    // The first detail decides for the whole document. With several participants the column must
    // already be one of them; a single or missing participant is simply replaced by the column.
    if (ParticipantCount(first) > 1) {
        if (!ColumnIsParticipant(first, *cell.Column)) {
            message = QStringLiteral("You can't Paste or Move an appointment with multiple resources between units or "
                                     "resources. Use Edit to change the appointment");
            result = false;
        }
    } else {
        MakeColumnTheParticipant(first, *cell.Column);
    }
    // Runs even after the refusal above, so the times have changed in that case too. Each detail
    // starts at the same cell time but keeps its own length.
    for (int i = 0; i < details.Count(); ++i) {
        TXMLQorAppointmentDetailType detail = details.Items(i);
        MoveDetailTo(detail, cell);
        if (!own)
            SnapDetailToTemplate(detail, cell);
    }
    return result;
}

void RenewCopiedIDs(TXMLQorModuleDataExchange& document)
{
    // A cut document passes through untouched and keeps the identifiers of the appointment it
    // moves.
    if (document.Type() != kCopy || !document.HasChild(QStringLiteral("Appointment")))
        return;
    TXMLQorAppointmentDetailTypeList details = document.Appointment().AppointmentDetail();
    for (int i = 0; i < details.Count(); ++i) {
        TXMLQorAppointmentDetailType detail = details.Items(i);
        detail.SetLinkID(ParticipantCount(detail) < 2 ? QString() : NewGUIDText());
        detail.SetID(QString());
    }
}

bool TurnCutIntoCopy(TXMLQorModuleDataExchange& document)
{
    if (document.Type() != kCut)
        return false;
    // With the new type, RenewCopiedIDs will act on the document when it is next pasted.
    document.SetType(kCopy);
    document.Appointment().SetPrimaryAppointmentID(QString());
    return true;
}

} // namespace qor
