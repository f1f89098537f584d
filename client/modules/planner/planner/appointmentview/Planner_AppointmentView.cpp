/*
 * Shows one stored appointment read-only and keeps the preview, the version bar and the buttons in
 * step. Load takes the id from the command's parameters, has the actions object render the
 * appointment into the preview and hands the returned row to the version bar; choosing another
 * version there renders that one instead. The version list is fetched on demand and kept until a
 * refresh or an update notice drops it. Opening, refreshing and notices end in UpdateButtons,
 * because the edit button follows what the version bar allows.
 */
#include "Planner_AppointmentView.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ModuleParamCommand.h"
#include "PartyToolBars.h"
#include "PlannerAppointmentActions.h"
#include "PlannerIds.h"
#include "PreViewRich.h"
#include "RichViewStyle.h"
#include "SheetWheelScroll.h"
#include "SPPlanItem.h"
#include "TmClientFacade.h"
#include "ZVApplicationEvents.h"
#include "ZVParty.h"
#include "ZVPlanners.h"
#include "ZVShadowPanel.h"
#include "frmVersionInfo.h"

#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Ties the edit button to the toolbar's state table: UpdateButtons looks up the button's state
// under this number.
constexpr int kEditTag = 2;
constexpr int kViewMode = 2;
constexpr int kEditorMode = 5;
constexpr int kPlanItemRes = 2;
constexpr auto kUpdateNotice = "Update;APPOINTMENT_GUID";

} // namespace

TfrmPlannerAppointmentView::TfrmPlannerAppointmentView(IPlannerAppointmentActions& actions, QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_actions(actions),
      m_preview(Named(new TfrmPreViewRich(BackPanel()), QStringLiteral("frmPreview"))),
      m_versionBar(Named(new TfrmVersionInfo(this), QStringLiteral("frmVersionInfo")))
{
    setObjectName(QStringLiteral("frmPlannerAppointmentView"));
    SetCaption(tr("View appointment"));
    SetHelpContext(this, kHelpContext);
    SetModuleId(TModuleID::miPlanner);
    SetCanPrint(true);
    SetCanRefresh(true);
    AddCloseButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    m_btnEdit = AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnCard = AddTextToolButton(*ToolBar(), QStringLiteral("btnAppointmentCard"), tr("Appointment card"));
    m_btnEdit->setProperty("tag", kEditTag);
    BackPanel()->setMinimumHeight(249);
    auto* sheet = new QVBoxLayout(BackPanel());
    sheet->setContentsMargins(0, 0, 0, 0);
    sheet->addWidget(m_preview);
    sheet->addStretch(1);
    WorkColumn().addWidget(m_versionBar);
    m_versionBar->SetFieldNames(QStringLiteral("Version"), QStringLiteral("CreatedBy"), QStringLiteral("Created"));
    // The bar receives a plain pointer to the list owned by m_versions, valid only until
    // RefreshData or DoStringMessage resets it.
    m_versionBar->SetOnNeedRecord([this] { return Versions(); });
    m_versionBar->SetonVerChange([this](int version) {
        ShowVersion(version);
        UpdateButtons();
    });
    new TSheetWheelScroll(*WorkSpace());
    connect(m_btnEdit, &QToolButton::clicked, this, &TfrmPlannerAppointmentView::Edit);
    connect(m_btnCard, &QToolButton::clicked, this, [this] { m_actions.PrintAppointmentCard(m_appointmentId, -1); });
}

TfrmPlannerAppointmentView::~TfrmPlannerAppointmentView()
{
    // The preview is a child widget, destroyed by the base classes after this body, so it still
    // exists here while its links are released.
    m_actions.ReleasePreviewLinks(*m_preview);
}

void TfrmPlannerAppointmentView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_versionBar->SetParty(Party());
    Events().SetOnReceiveString([this](TModuleID, const QString& text) { DoStringMessage(text); });
    Load();
    UpdateButtons();
}

void TfrmPlannerAppointmentView::DoStringMessage(const QString& text)
{
    // The check for an empty id is needed because every string contains the empty string: a frame
    // without an id would otherwise reload on each update notice.
    if (!text.contains(QLatin1String(kUpdateNotice)) || m_appointmentId.isEmpty() || !text.contains(m_appointmentId))
        return;
    m_versions.reset();
    Load();
    UpdateButtons();
}

void TfrmPlannerAppointmentView::Load()
{
    TZVModuleParamCommand params(Params());
    m_appointmentId = params.ParamList().GetParam(QStringLiteral("TmAppointmentID"));
    if (!IsPlannerIdentifier(m_appointmentId))
        return;
    const int mode = params.ViewState() != TViewState::vsNone ? kViewMode : kEditorMode;
    std::unique_ptr<DataSet> rows = m_actions.RenderAppointment(*m_preview, m_appointmentId, -1, mode);
    // No row means there is nothing to show, so the frame closes; ShowVersion instead keeps what
    // is already on display.
    if (!rows) {
        CloseFrame();
        return;
    }
    rows->First();
    m_versionBar->LoadFromRow(*rows);
}

void TfrmPlannerAppointmentView::ShowVersion(int version)
{
    std::unique_ptr<DataSet> rows = m_actions.RenderAppointment(*m_preview, m_appointmentId, version, kViewMode);
    if (!rows)
        return;
    rows->First();
    m_versionBar->LoadFromRow(*rows);
}

int TfrmPlannerAppointmentView::ShownVersion() const
{
    // With version 3 of 5 shown this gives 3, with version 5 it gives -1, the same value Load
    // passes to render the newest one.
    return m_versionBar->IsNewestVersion() ? -1 : m_versionBar->Version();
}

void TfrmPlannerAppointmentView::UpdateButtons()
{
    SetCanCopyLink(true);
    const PartyRights rights = Party() ? Party()->Rights() : PartyRights();
    const ToolButtonStates states = UpdateFrameToolBar(
        {rights, IsModified(), ViewState(), TModuleID::miPlanner, m_versionBar->CanEdit()});
    // In the view state the version bar alone decides. Otherwise the toolbar's rule does, and
    // where it has no answer for the tag the button keeps its present state.
    if (ViewState() == TViewState::vsView)
        m_btnEdit->setEnabled(m_versionBar->CanEdit());
    else if (const std::optional<bool> edit = states.Enabled(kEditTag))
        m_btnEdit->setEnabled(*edit);
}

void TfrmPlannerAppointmentView::Edit()
{
    const bool myWork = Party() && Party()->GetContainerType() == ContainerType::ctUser;
    // The planner's own item is looked for only when the party is a user's container. In other
    // containers, or when the item isn't loaded, the appointment is opened by its id, provided
    // that id is valid.
    if (TSPPlanItem* item = myWork ? m_actions.PlannerSource().FindItemByID(m_appointmentId) : nullptr)
        m_actions.OpenPlanItem(*this, *item, kPlanItemRes);
    else if (IsPlannerIdentifier(m_appointmentId))
        m_actions.EditAppointment(*this, m_appointmentId);
}

const DataSet* TfrmPlannerAppointmentView::Versions()
{
    if (!m_versions && IsPlannerIdentifier(m_appointmentId))
        m_versions = FacadeProxy::Call(m_actions.PlannerSource().Session(), TmClientFacade::GetAppointmentVersions,
                                       GuidArgument(m_appointmentId));
    return m_versions.get();
}

void TfrmPlannerAppointmentView::Print()
{
    m_actions.PrintAppointmentCard(m_appointmentId, ShownVersion());
}

void TfrmPlannerAppointmentView::RefreshData()
{
    TZVToolFrame::RefreshData();
    // The list is dropped, not read again here; the version bar's next request fetches it with the
    // versions saved since.
    m_versions.reset();
    Load();
    UpdateButtons();
}

void TfrmPlannerAppointmentView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateButtons();
}

void TfrmPlannerAppointmentView::DoStyleChanged(TModuleID moduleId)
{
    TZVToolFrame::DoStyleChanged(moduleId);
    m_preview->Reformat();
}

void TfrmPlannerAppointmentView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVToolFrame::GetDataRowLinks(links, param);
    if (m_appointmentId.isEmpty())
        return;
    // The planner source need not hold this appointment. Subject and text then stay as the base
    // class left them, and the links are still added by id.
    if (TSPPlanItem* item = m_actions.PlannerSource().FindItemByID(m_appointmentId)) {
        links.Subject = item->InfoText;
        links.Text = item->NoteText;
    }
    m_actions.AddAppointmentLinks(m_appointmentId, links, false);
}

} // namespace qor
