/*
 * Lists group appointments in a two-column grid of start time and name. LoadData, RefreshData and
 * bus messages from the groups module all lead to LoadAppointments, which rebuilds the grid from
 * the facade. The overview and new-item actions send commands to the module instead of opening
 * frames themselves.
 */
#include "Groups_Mini.h"

#include "BusMessages.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "GroupFacade.h"
#include "Groups_Data.h"
#include "ZVFrameData.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QVBoxLayout>

namespace qor {

using namespace GroupFacade::Fields;

TfrmGroupsMini::TfrmGroupsMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_grid(Named(new TZVMiniStringGrid(this), QStringLiteral("grdData")))
{
    SetModuleId(TModuleID::miGroups);
    SetCaption(tr("Groups"));
    m_grid->SetColumnWidths({98, 270});
    m_grid->SetMoreText(tr("more..."));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void TfrmGroupsMini::LoadData()
{
    if (Party() && Party()->GetContainerType() == ContainerType::ctUser)
        SetEnabledMark(true);
    LoadAppointments();
}

void TfrmGroupsMini::LoadAppointments()
{
    // Cleared before the party check, so a frame that has lost its party shows no old rows.
    m_grid->ClearGrid();
    if (!Party())
        return;
    const FacadeSession session = GroupsModuleOf(*this).Session();
    FacadeDataSet appointments =
        Party()->GetContainerType() == ContainerType::ctUser
            ? FacadeProxy::Call(session, GroupFacade::GetUserAppointments, SessionFrameData().LoginUser().ID(), session.unitId)
            : FacadeProxy::Call(session, GroupFacade::GetPatientAppointments, PartyPatientID(), session.unitId);
    // Sorted before the loop, so that stopping early drops the latest appointments, not the next
    // ones.
    appointments->SetSort(QStringLiteral("AppStart ASC"));
    const int fitting = m_grid->CalcVisibleRows();
    int row = 0;
    for (appointments->First(); !appointments->Eof(); appointments->Next(), ++row) {
        m_grid->SetCells(0, row, DateTimeToShortStr(appointments->FieldByName(kAppStart).AsDateTime()));
        m_grid->SetCells(1, row, appointments->FieldByName(kName).AsString());
        // Tested after the row is written, so the row that exceeds the space stays in the grid.
        // With room for 4 rows, the loop ends once the count is above 4.
        if (m_grid->RowCount() > fitting)
            break;
    }
}

void TfrmGroupsMini::RefreshData()
{
    LoadAppointments();
}

void TfrmGroupsMini::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr)
{
    // Messages from other modules are ignored, even when they report a changed row.
    if (senderModuleID != TModuleID::miGroups || (msgNumber != WM_DATAROW_CHANGED && msgNumber != WM_MODULE_NOTIFY_ALL &&
                                                  msgNumber != WM_DATAROW_ADDED && msgNumber != WM_DATAROW_DELETED))
        return;
    LoadAppointments();
    ClearMessageQueue();
}

void TfrmGroupsMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    // With vsNone the command text carries no row, so the -1 is not sent.
    ExecuteCommand(this, GroupsCommandText(TModuleCommand::mcOverView, TViewState::vsNone, -1, {}));
}

void TfrmGroupsMini::NewItem()
{
    ExecuteCommand(this, GroupsCommandText(TModuleCommand::mcNew, TViewState::vsNew, -1, kGroupsParam));
}

QString TfrmGroupsMini::GetNewCaption() const
{
    return tr("group");
}

} // namespace qor
