#include "Draft_OverView.h"

#include "AttestationFacade.h"
#include "BusMessages.h"
#include "DraftFacade.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "MessageDialogs.h"
#include "ZVApplicationEvents.h"
#include "ZVFrameData.h"
#include "ZVTreeList.h"

#include <QComboBox>

namespace qor {

TfrmDraftOverView::TfrmDraftOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TEntryWorklistFrame({.caption = tr("Draft"),
                           .helpContext = kHelpContext,
                           .moduleId = TModuleID::miDraft,
                           .personCaption = tr("Owned by"),
                           .personField = AttestationFacade::Fields::kOwnedBy,
                           .openRunsDefaultMacro = false},
                          owner, bus)
{
    SetMessageFlags(kBusAcceptOtherChanged | kBusAcceptOtherAdded | kBusAcceptOtherDeleted | kBusDeliverWhilePartyInactive |
                    kBusIgnoreNonJournalSenders);
}

std::unique_ptr<DataSet> TfrmDraftOverView::FetchAccess()
{
    const FacadeSession session = SessionFrameData().Facade();
    return FacadeProxy::Call(session, FrameSetFacade::GetJournalTypeAccess, session.unitId);
}

std::unique_ptr<DataSet> TfrmDraftOverView::FetchEntries()
{
    const FacadeSession session = SessionFrameData().Facade();
    return FacadeProxy::Call(session, DraftFacade::GetDrafts, session.unitId);
}

bool TfrmDraftOverView::BeginsRebuild()
{
    return m_cmbJournalSelect->count() == 0;
}

void TfrmDraftOverView::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TEntryWorklistFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    if (msgNumber == WM_DATAROW_CHANGED || msgNumber == WM_DATAROW_DELETED) {
        if (List()->FindRow(colDataRowID, QString::number(lParam)) >= 0)
            ReportingFailures([this] { Reload(); });
        return;
    }
    ReportingFailures([this] { Reload(); });
    Events().ClearQueue();
}

} // namespace qor
