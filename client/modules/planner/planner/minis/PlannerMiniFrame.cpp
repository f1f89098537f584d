/*
 * Gives the planner mini panels their shared behaviour: loading and row messages both end in the
 * derived panel's Fill(), and New triggers the planner module's own action.
 */
#include "PlannerMiniFrame.h"

#include "BusMessages.h"
#include "ZVActionManager.h"
#include "ZVdaModule.h"

#include <QAction>

namespace qor {

TPlannerMiniFrame::TPlannerMiniFrame(QWidget* owner, TZVBusDispatcher& bus) : TZVMiniFrame(owner, bus)
{
    SetEnabledMark(true);
    SetOffersNew(true);
}

void TPlannerMiniFrame::LoadData()
{
    TZVMiniFrame::LoadData();
    Fill();
}

QString TPlannerMiniFrame::GetNewCaption() const
{
    return tr("Appointment");
}

void TPlannerMiniFrame::NewItem()
{
    // Without a data module, or an action of that name, nothing happens.
    if (TZVdaModule* module = DataModule())
        if (QAction* newAppointment = module->ModuleActions().FindAction(QStringLiteral("act0FNewAppointment")))
            newAppointment->trigger();
}

void TPlannerMiniFrame::DoBusMessage(uint msgNumber, TModuleID senderModuleId, qintptr lParam)
{
    TZVMiniFrame::DoBusMessage(msgNumber, senderModuleId, lParam);
    if (msgNumber == WM_DATAROW_CHANGED || msgNumber == WM_DATAROW_ADDED || msgNumber == WM_DATAROW_DELETED) {
        Fill();
        // One Fill() covers the queued row changes too, so they need no further fills.
        ClearMessageQueue();
    }
}

} // namespace qor
