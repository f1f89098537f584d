/*
 * Connects the draft module to the application's menu, navigator, mini panel and frames, and fills
 * the preview of a single draft. A preview command runs through the registered lambda to
 * CreateDraftPreview, which makes the frame and has ShowDraftPreview look up the draft and set the
 * header.
 */
#include "Draft_Data.h"

#include "AttestationFacade.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "DraftFacade.h"
#include "Draft_Mini.h"
#include "Draft_OverView.h"
#include "FacadeProxy.h"
#include "OpenModuleCommand.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "ZVFrameData.h"
#include "ZVPerson.h"
#include "ModuleCategoryMenu.h"
#include "ModuleClassRegistration.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QLocale>
#include <QScopeGuard>

#include <memory>

namespace qor {

TZVDraftData::TZVDraftData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_viewDraft(AddModuleAction(QStringLiteral("act0BViewDraft"), tr("Draft"), kDraftImageIndex, TActionCategory::OverView,
                                  [this] { RunModuleCommand(TModuleCommand::mcOverView); }))
{
    SetCaption(tr("Draft"));
    SetOrgImageIndex(kDraftImageIndex);
    m_viewDraft->setToolTip(tr("Draft"));
    AddCategoryMenuItem(QStringLiteral("muViewDraft"), m_viewDraft);
    SetMenuCategory({.number = kMenuCategoryTracking});
    Frames().AddMiniPanel<TfrmDraftMini>(QStringLiteral("0"), tr("Draft"));
    Frames().AddFrame<TfrmDraftOverView>(TModuleCommand::mcOverView);
    // Registered with a function, unlike the overview, because a preview may end in no frame at
    // all when its draft is not found.
    Frames().AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return CreateDraftPreview(owner, command);
    });
    SetNavigatorNode({ngTracking, {}, m_viewDraft, -1});
}

QWidget* TZVDraftData::CreateDraftPreview(QWidget* owner, const TZVOpenModuleCommand& command)
{
    // Held by a unique_ptr until the draft is found; on failure the half-made frame is destroyed
    // and also leaves its owner's children.
    auto preview = std::make_unique<TfrmPreViewRich>(owner);
    if (!ShowDraftPreview(*preview, command.ParamCommand().DataRowID()))
        return nullptr;
    // From here the Qt owner, when there is one, deletes the frame.
    return preview.release();
}

bool TZVDraftData::ShowDraftPreview(TfrmPreViewRich& preview, int dataRowId)
{
    using namespace AttestationFacade::Fields;
    TZVFrameData& frameData = SessionFrameData();
    frameData.BeginWait();
    // Ends the wait state on every way out, including the early return for a draft that is not
    // listed.
    const auto endWait = qScopeGuard([&frameData] { frameData.EndWait(); });
    const FacadeSession session = frameData.Facade();
    const FacadeDataSet drafts = FacadeProxy::Call(session, DraftFacade::GetDrafts, session.unitId);
    // A successful Locate leaves the data set on the row found, which the field reads below depend
    // on. A failed one returns before the preview is touched.
    if (!drafts->Locate({kDataRowID}, {dataRowId}))
        return false;
    preview.BeginLoad();
    TZVPanelHead& head = *preview.Head();
    head.SetModuleImage(kDraftImageIndex);
    head.SetCols(3);
    head.GetColumn(0)->SetText(tr("Draft"));
    head.GetColumn(1)->SetText(DateTimeToShortStr(drafts->FieldByName(kDataDate).AsDateTime()));
    head.GetColumn(2)->SetText(frameData.GetUserByDataID(drafts->FieldByName(kOwnedBy).AsInteger()).Initial());
    preview.SetDeleted(false);
    preview.EndLoad();
    return true;
}

bool RegisterDraftModule()
{
    return RegisterModule<TZVDraftData>();
}

} // namespace qor
