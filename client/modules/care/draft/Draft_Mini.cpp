#include "Draft_Mini.h"

#include "BusMessages.h"
#include "DataSetField.h"
#include "DraftFacade.h"
#include "FacadeProxy.h"
#include "OpenModuleCommand.h"
#include "ZVFrameData.h"
#include "ZVMiniStringGrid.h"
#include "ZVPerson.h"

#include <QFontMetrics>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kRowHeight = 16;
constexpr int kColumnMargin = 20;

int DraftCount(const FacadeDataSet& counts)
{
    counts->First();
    return counts->Eof() ? 0 : counts->FieldByName(DraftFacade::Fields::kDraftCount).AsInteger();
}

} // namespace

TfrmDraftMini::TfrmDraftMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_grid(new TZVMiniStringGrid(this))
{
    SetCaption(tr("Draft"));
    m_grid->setObjectName(QStringLiteral("grdDraft"));
    m_grid->SetColCount(2);
    m_grid->SetDefaultRowHeight(kRowHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    SetMessageFlags(kBusAcceptOtherChanged | kBusAcceptOtherAdded | kBusAcceptOtherDeleted | kBusDeliverWhilePartyInactive);
}

void TfrmDraftMini::LoadData()
{
    TZVMiniFrame::LoadData();
    Reload();
}

void TfrmDraftMini::RefreshData()
{
    TZVMiniFrame::RefreshData();
    Reload();
}

void TfrmDraftMini::Reload()
{
    m_grid->hide();
    const auto showAgain = qScopeGuard([this] { m_grid->show(); });
    m_grid->ClearGrid();
    m_grid->SetRowCount(2);
    const QString written = tr("Drafts written by me");
    const QString mine = tr("My draft records");
    m_grid->SetCells(0, 0, written);
    m_grid->SetCells(0, 1, mine);
    const QFontMetrics metrics(m_grid->font());
    m_grid->SetColWidth(0, std::max(metrics.horizontalAdvance(written), metrics.horizontalAdvance(mine)) + kColumnMargin);
    m_grid->SetColWidth(1, kColumnMargin);
    TZVFrameData& frameData = SessionFrameData();
    const FacadeSession session = frameData.Facade();
    m_grid->SetCells(1, 1, QString::number(DraftCount(FacadeProxy::Call(session, DraftFacade::GetMyDraftCount, session.unitId))));
    m_grid->SetCells(1, 0,
                     QString::number(DraftCount(FacadeProxy::Call(session, DraftFacade::GetWrittenDraftCount, session.unitId,
                                                                  frameData.LoginUser().DataID()))));
}

void TfrmDraftMini::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TZVMiniFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    if (msgNumber == WM_DATAROW_CHANGED || msgNumber == WM_DATAROW_ADDED || msgNumber == WM_DATAROW_DELETED) {
        Reload();
        ClearMessageQueue();
    }
}

void TfrmDraftMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miDraft));
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

} // namespace qor
