#include "ClassAdmin_View.h"

#include "ClassAdminFacade.h"
#include "ClassAdminModuleOf.h"
#include "ControlHelpers.h"
#include "FacadeProxy.h"
#include "NoteToolBar.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "PreViewRich.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmVersionInfo.h"

#include <QUuid>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kEditTag = 2;
constexpr int kBackMinimumHeight = 249;

} // namespace

TfrmClassAdminView::TfrmClassAdminView(QWidget* owner, TZVBusDispatcher& bus) : TZVToolFrame(owner, bus)
{
    SetModuleId(TModuleID::miClassAdmin);
    SetCaption(tr("Class administration"));
    SetCanPrint(false);
    AddCloseButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    m_btnEdit = AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"));
    SetToolButtonTag(*m_btnEdit, kEditTag);
    connect(m_btnEdit, &QToolButton::clicked, this, &TfrmClassAdminView::EditNote);
    m_pnlBack = Named(new TZVShadowPanel(BackPanel()), QStringLiteral("pnlBack"));
    m_pnlBack->setMinimumHeight(kBackMinimumHeight);
    m_preview = Named(new TfrmPreViewRich(m_pnlBack), QStringLiteral("frmPreViewRich"));
    (new QVBoxLayout(m_pnlBack))->addWidget(m_preview, 0, Qt::AlignTop);
    (new QVBoxLayout(BackPanel()))->addWidget(m_pnlBack);
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& command, int) { ExecuteCommand(this, command); });
    m_versionInfo = Named(new TfrmVersionInfo(this), QStringLiteral("frmVersionInfo1"));
    WorkColumn().addWidget(m_versionInfo);
}

TfrmClassAdminView::~TfrmClassAdminView() = default;

void TfrmClassAdminView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_versionInfo->SetParty(Party());
    namespace fields = ClassAdminFacade::Fields;
    m_versionInfo->SetFieldNames(fields::kVersion, fields::kCreatedBy, fields::kCreated);
    m_versionInfo->SetonVerChange([this](int version) {
        ShowVersion(version);
        UpdateToolBar();
    });
    m_versionInfo->SetOnNeedRecord([this]() -> const DataSet* {
        if (!NamesANote())
            return nullptr;
        m_versions = FacadeProxy::Call(SessionFrameData().Facade(), ClassAdminFacade::GetClassNoteVersions, m_params.NoteId);
        return m_versions.get();
    });
    m_params = TClassNoteParams::Parse(Params());
    if (m_params.ViewState == TViewState::vsView)
        ShowVersion(m_params.Version);
    UpdateToolBar();
}

void TfrmClassAdminView::ShowVersion(int version)
{
    if (!NamesANote())
        return;
    const std::unique_ptr<DataSet> row = ClassAdminModuleOf(*this).RenderClassNotePreview(*m_preview, m_params.NoteId, version);
    if (row && !row->IsEmpty())
        m_versionInfo->LoadFromRow(*row);
}

bool TfrmClassAdminView::NamesANote() const
{
    return !QUuid(m_params.NoteId.trimmed()).isNull();
}

void TfrmClassAdminView::UpdateToolBar()
{
    FrameToolBarInput input = FrameToolBarInputOf(*this, NamesANote() && m_versionInfo->CanEdit());
    input.viewState = m_params.ViewState;
    ApplyToolButtonStates(*ToolBar(), UpdateFrameToolBar(input));
}

void TfrmClassAdminView::EditNote()
{
    TZVOpenModuleCommand open;
    open.SetModuleID(ModuleIDToInt(TModuleID::miClassAdmin));
    open.SetCommand(TModuleCommand::mcCustom1);
    open.ParamCommand().SetViewState(TViewState::vsEdit);
    TZVParamList& lines = open.ParamCommand().ParamList();
    for (const QString& line : {QString::number(m_params.SchoolId), QString::number(m_params.SchoolYearId),
                                QString::number(m_params.ClassId), m_params.NoteId, QString::number(m_versionInfo->Version())})
        lines.AddLine(line);
    ExecuteCommand(this, open.ToString());
}

void TfrmClassAdminView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

void TfrmClassAdminView::DoStyleChanged(TModuleID)
{
    m_preview->Reformat();
}

} // namespace qor
