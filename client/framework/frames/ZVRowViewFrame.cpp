#include "ZVRowViewFrame.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "PartyToolBars.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {
constexpr int kEditTag = 2;
constexpr int kSignTag = 4;
} // namespace

TZVRowViewFrame::TZVRowViewFrame(QWidget* owner, TModuleID moduleId, const QString& caption, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus),
      m_btnClose(AddTextToolButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"))),
      m_btnSign(AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"))),
      m_btnEdit(AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"))),
      m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1"))),
      m_preview(Named(new TfrmDataRowPreViewRich(BackPanel()), QStringLiteral("frmPreview")))
{
    SetModuleId(moduleId);
    SetCaption(caption);
    CaptionLabel()->setText(caption);
    SetCanPrint(true);
    m_btnSign->setProperty("Tag", kSignTag);
    m_btnEdit->setProperty("Tag", kEditTag);
    m_strip->hide();
    WorkColumn().addWidget(m_strip);
    auto* back = new QVBoxLayout(BackPanel());
    back->addWidget(m_preview);
    back->addStretch();
    connect(m_btnClose, &QToolButton::clicked, this, [this] { CloseFrame(); });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Sign(); }); });
    connect(m_btnEdit, &QToolButton::clicked, this,
            [this] { ExecuteCommand(this, CloseAndEditCommand(ModuleId(), m_dataRowId)); });
    m_strip->SetOnVersionSelected(
        [this](QObject*) { ReportingFailures([this] { ShowVersion(m_strip->GetVersion()); }); }, this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

TZVRowViewFrame::~TZVRowViewFrame() = default;

void TZVRowViewFrame::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_strip->SetParty(Party());
    if (ViewState() != TViewState::vsView)
        return;
    TZVModuleParamCommand params;
    params.Parse(Params());
    m_dataRowId = params.DataRowID();
    ShowVersion(-1);
    m_strip->show();
    m_strip->SetEditMode(false);
}

void TZVRowViewFrame::ShowVersion(int version)
{
    const TZVFrameBusyScope busy(*this);
    const std::unique_ptr<DataSet> row = FillPreview(*m_preview, m_dataRowId, version);
    if (!row->IsEmpty()) {
        row->First();
        m_strip->LoadFromRow(*row);
        m_version = m_strip->GetVersion();
    }
    UpdateToolBar();
}

void TZVRowViewFrame::UpdateToolBar()
{
    if (!Party())
        return;
    NoteToolBarInput input;
    input.party = Party()->Rights();
    input.partyJournalTypeId = Party()->JournalTypeID();
    input.partyCareLiableId = Party()->CareLiable().ID();
    input.strip = m_strip->ToolBarInput();
    input.modified = IsModified();
    input.viewState = TViewState::vsView;
    input.moduleId = ModuleId();
    const NoteToolBarState state = UpdateNoteToolBar(input);
    for (auto [button, tag] : {std::pair{m_btnEdit, kEditTag}, std::pair{m_btnSign, kSignTag}})
        button->setEnabled(state.buttons.Enabled(tag).value_or(button->isEnabled()));
    SetCanCopyLink(m_strip->IsLatestVersion());
}

void TZVRowViewFrame::Print()
{
    PrintVersion(m_dataRowId, m_version);
}

void TZVRowViewFrame::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVToolFrame::GetDataRowLinks(links, param);
    TZVDataRowLink& link = links.AddLink();
    link.DataRowID = m_strip->DataRowID();
    link.JournalTypeID = m_strip->JournalTypeID();
    link.PatientID = Party() ? Party()->Patient().ID() : 0;
}

void TZVRowViewFrame::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

void TZVRowViewFrame::DoStyleChanged(TModuleID moduleID)
{
    TZVToolFrame::DoStyleChanged(moduleID);
    if (m_dataRowId > 0)
        ReportingFailures([this] { ShowVersion(m_strip->IsLatestVersion() ? -1 : m_version); });
}

void TZVRowViewFrame::Sign()
{
    SignVersion(m_dataRowId, m_version);
    PostDataRowSigned(m_dataRowId);
    CloseFrame();
}

} // namespace qor
