/*
 * Shows one attention signal read-only, as a preview of the row with a strip below it that picks
 * the version. ShowRow loads a version into both and keeps the row id and version that signing,
 * editing and printing rely on. UpdateToolBar has to run after ShowRow, because it works out the
 * button states, the strip's mode and link copying from what the strip then holds.
 */
#include "Attention_View.h"

#include "Attention_Data.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "MacroCommand.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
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

TfrmAttentionView::TfrmAttentionView(QWidget* owner)
    : TZVToolFrame(owner),
      m_preview(Named(new TfrmDataRowPreViewRich(BackPanel()), QStringLiteral("frmPreview"))),
      m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1")))
{
    SetCaption(tr("View attention"));
    CaptionLabel()->setText(Caption());
    SetModuleId(TModuleID::miAttention);
    SetCanPrint(true);
    QToolButton* close = AddTextToolButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    QToolButton* sign = AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"));
    QToolButton* edit = AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"));
    SetToolButtonTag(*sign, kSignTag);
    SetToolButtonTag(*edit, kEditTag);
    connect(close, &QToolButton::clicked, this, [this] { CloseFrame(); });
    connect(sign, &QToolButton::clicked, this, [this] {
        // Signing comes first: if it throws, no signed message is posted and the frame stays open.
        AttentionModuleOf(*this).Facade().SignDataRow(m_dataRowID, m_version);
        PostDataRowSigned(m_dataRowID);
        CloseFrame();
    });
    connect(edit, &QToolButton::clicked, this,
            [this] { ExecuteCommand(this, CloseAndEditCommand(TModuleID::miAttention, m_dataRowID)); });
    auto* paper = new QVBoxLayout(BackPanel());
    paper->addWidget(m_preview);
    paper->addStretch();
    WorkColumn().addWidget(m_strip);
    // Stays hidden until InitializeFrame has loaded a row in the view state.
    m_strip->hide();
    // The row id stays the same and just the version changes; the toolbar follows, since its state
    // depends on the version loaded.
    m_strip->SetOnVersionSelected([this](QObject*) {
        ShowRow(m_dataRowID, m_strip->GetVersion());
        UpdateToolBar();
    }, this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

void TfrmAttentionView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_strip->SetParty(Party());
    // In another view state no row is loaded and the strip stays hidden.
    if (ViewState() != TViewState::vsView)
        return;
    TZVModuleParamCommand params;
    params.Parse(Params());
    ShowRow(params.DataRowID(), -1);
    m_strip->show();
    m_strip->SetEditMode(false);
    UpdateToolBar();
}

void TfrmAttentionView::ShowRow(int dataRowID, int version)
{
    const std::unique_ptr<DataSet> row = AttentionModuleOf(*this).BuildPreview(*m_preview, dataRowID, version);
    m_dataRowID = dataRowID;
    // An empty row leaves the strip and m_version as they were.
    if (row->IsEmpty())
        return;
    m_strip->LoadFromRow(*row);
    // Read back from the strip because the version asked for may be -1: if version 3 is then
    // loaded, m_version becomes 3, and that is the number the Sign button passes on.
    m_dataRowID = m_strip->DataRowID();
    m_version = m_strip->GetVersion();
}

void TfrmAttentionView::UpdateToolBar()
{
    if (!Party())
        return;
    const NoteToolBarState state =
        UpdateNoteToolBar(NoteToolBarInputOf(Party(), m_strip->ToolBarInput(), IsModified(), ViewState(), ModuleId()));
    ApplyToolButtonStates(*ToolBar(), state.buttons);
    m_strip->ApplyMode(state.stripMode);
    // GetDataRowLinks puts a row id and a journal type in the link but no version, so a link can't
    // point at an older version on show.
    SetCanCopyLink(m_strip->IsLatestVersion());
}

void TfrmAttentionView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

void TfrmAttentionView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVToolFrame::GetDataRowLinks(links, param);
    TZVDataRowLink& link = links.AddLink();
    link.DataRowID = m_strip->DataRowID();
    link.JournalTypeID = m_strip->JournalTypeID();
}

void TfrmAttentionView::Print()
{
    TZVAttentionData& module = AttentionModuleOf(*this);
    // Fetched again by the strip's version, so the card shows the version picked and not simply
    // the newest. The row is passed by reference and has to live until PrintAttentions returns.
    const std::unique_ptr<DataSet> row = module.Facade().GetDataRowVersion(m_dataRowID, m_strip->GetVersion());
    module.PrintAttentions(kAttentionCardReport, *row, false);
}

} // namespace qor
