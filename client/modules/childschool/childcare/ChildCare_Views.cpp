/*
 * Shows one record read-only and leads to its editor. InitializeFrame connects the version strip,
 * takes the record's id from the module parameters and renders the newest version; picking another
 * version runs ShowVersion and UpdateToolBar again. ShowVersion feeds the preview and the strip
 * from one loaded row, and the strip's CanEdit then has its say in whether Edit is enabled. The
 * derived views supply kind and caption, and the one for centre registrations also prints.
 */
#include "ChildCare_Views.h"

#include "ChildCareFacade.h"
#include "ChildCare_Data.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "MacroCommand.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "PreViewRich.h"
#include "ZVShadowPanel.h"
#include "frmVersionInfo.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace ChildCareFacade::Fields;

// Set as the button's "tag" property and used again in UpdateToolBar to look up its state, so both
// must use the same number.
constexpr int kEditTag = 2;
constexpr int kWidthReserve = 10;

} // namespace

TfrmChildCareViewBase::TfrmChildCareViewBase(TChildCareKind kind, const QString& caption, QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_kind(kind)
{
    SetModuleId(TModuleID::miChildCare);
    SetCaption(caption);
    // Matches the derived classes: the other two kinds override Print with an empty body.
    SetCanPrint(kind == TChildCareKind::ckCentreRegistration);
    AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Close"));
    m_btnEdit = AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnEdit->setProperty("tag", kEditTag);
    connect(m_btnEdit, &QToolButton::clicked, this, &TfrmChildCareViewBase::OpenEditor);
    m_preview = Named(new TfrmPreViewRich(BackPanel()), QStringLiteral("frmPreview"));
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_preview);
    back->addStretch();
    // The text of a clicked link is run as a command as it stands.
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& linkText, int) { ExecuteCommand(this, linkText); });
    m_versionInfo = Named(new TfrmVersionInfo(this), QStringLiteral("frmVersionInfo1"));
    WorkColumn().addWidget(m_versionInfo);
}

TfrmChildCareViewBase::~TfrmChildCareViewBase() = default;

void TfrmChildCareViewBase::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_versionInfo->SetParty(Party());
    m_versionInfo->SetFieldNames(kVersion, kCreatedBy, kCreated);
    // The row must be shown before the toolbar is updated, since CanEdit answers for the row the
    // strip has loaded.
    m_versionInfo->SetonVerChange([this](int version) {
        m_pickedVersion = version;
        ShowVersion(version);
        UpdateToolBar();
    });
    // The strip gets a bare pointer, so m_versions keeps the set alive. A new request replaces the
    // set, and the pointer given before is then no longer valid.
    m_versionInfo->SetOnNeedRecord([this]() -> const DataSet* {
        m_versions = ChildCareModuleOf(*this).LoadVersions(m_kind, m_itemGuid);
        return m_versions.get();
    });
    TZVModuleParamCommand params(Params());
    // A missing or blank parameter leaves the id as it was.
    if (const QString guid = params.ParamList().GetParam(kCCGUIDParam).trimmed(); !guid.isEmpty())
        m_itemGuid = guid;
    if (ViewState() == TViewState::vsView) {
        ShowVersion(-1);
        UpdateToolBar();
    }
}

void TfrmChildCareViewBase::ShowVersion(int version)
{
    const std::unique_ptr<DataSet> row = ChildCareModuleOf(*this).RenderPreview(m_kind, *m_preview, m_itemGuid,
                                                                                TZVChildCareData::TPreviewMode::pmView, version);
    row->First();
    // When no row is found, the strip keeps what it had.
    if (!row->IsEmpty())
        m_versionInfo->LoadFromRow(*row);
    QTextBrowser& rich = *m_preview->RichView();
    const int range = rich.horizontalScrollBar()->maximum();
    // Widens the panel by what the text browser would otherwise have to scroll. With a preview 600
    // wide and a scroll range of 40, the minimum width is 600 + 40 + 10 = 650; with no range it is
    // the browser's own width.
    BackPanel()->setMinimumSize(range > 0 ? m_preview->width() + range + kWidthReserve : rich.width(), rich.height());
}

int TfrmChildCareViewBase::ShownVersion() const
{
    return m_versionInfo->Version();
}

void TfrmChildCareViewBase::UpdateToolBar()
{
    const FrameToolBarState states = EditFrameToolBarButtons(Party(), IsModified(), ViewState(), ModuleId());
    // If the frame's states say nothing about this tag, the button's present state is used
    // instead.
    const bool offered = states.Enabled(kEditTag).value_or(m_btnEdit->isEnabled());
    m_btnEdit->setEnabled(offered && m_versionInfo->CanEdit());
}

// Sends one macro that both closes this frame and opens the editor for the same record. The -1 is
// passed whatever version is on show.
void TfrmChildCareViewBase::OpenEditor()
{
    TZVMacroCommand macro;
    macro.SetClose(true);
    macro.Module().Parse(ModuleCommandText(TModuleID::miChildCare, ChildCareKindInfo(m_kind).editCommand, TViewState::vsEdit, -1,
                                           {{kCCGUIDParam, m_itemGuid}}));
    ExecuteCommand(this, macro.ToString());
}

void TfrmChildCareViewBase::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

void TfrmChildCareViewBase::DoStyleChanged(TModuleID moduleID)
{
    TZVToolFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

TfrmChildCareView::TfrmChildCareView(QWidget* owner, TZVBusDispatcher& bus)
    : TfrmChildCareViewBase(TChildCareKind::ckCentreRegistration, tr("View child care centre"), owner, bus)
{
}

// Prints the version the strip is showing, which need not be the newest.
void TfrmChildCareView::Print()
{
    ChildCareModuleOf(*this).PrintCentreRegistrationCard(kChildCareCardMyWorkReport, ShownVersion(), ItemGUID());
}

TfrmChildCareAdmitView::TfrmChildCareAdmitView(QWidget* owner, TZVBusDispatcher& bus)
    : TfrmChildCareViewBase(TChildCareKind::ckAdmission, tr("View child health care"), owner, bus)
{
}

TfrmChildCareCareView::TfrmChildCareCareView(QWidget* owner, TZVBusDispatcher& bus)
    : TfrmChildCareViewBase(TChildCareKind::ckCare, tr("View child care"), owner, bus)
{
}

} // namespace qor
