/*
 * Shows one warning read-only in a preview, with an information strip for its versions.
 * InitializeFrame takes the row id from the frame's parameters and ShowVersion fills preview and
 * strip; a version picked in the strip leads back to ShowVersion. m_dataRowID and m_version record
 * what is shown, and printing and signing act on that pair. UpdateButtons has to follow a change
 * of version or party, as the button states depend on both.
 */
#include "Warning_View.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "MacroCommand.h"
#include "ModuleParamCommand.h"
#include "WarningToolBar.h"
#include "Warning_Data.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

TfrmWarningView::TfrmWarningView(QWidget* owner)
    : TZVToolFrame(owner),
      m_preview(Named(new TfrmDataRowPreViewRich(BackPanel()), QStringLiteral("frmPreview"))),
      m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1"))),
      m_btnSign(AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"))),
      m_btnEdit(AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit")))
{
    SetCaption(tr("View warning"));
    CaptionLabel()->setText(Caption());
    SetModuleId(TModuleID::miWarning);
    SetCanPrint(true);
    QToolButton* close = AddTextToolButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    connect(m_btnSign, &QToolButton::clicked, this, &TfrmWarningView::btnSignClick);
    connect(m_btnEdit, &QToolButton::clicked, this, &TfrmWarningView::btnEditClick);
    connect(close, &QToolButton::clicked, this, [this] { CloseFrame(); });
    auto* paper = new QVBoxLayout(BackPanel());
    paper->addWidget(m_preview);
    paper->addStretch();
    WorkColumn().addWidget(m_strip);
    m_strip->SetOnVersionSelected([this](QObject*) {
        ShowVersion(m_dataRowID, m_strip->GetVersion());
        UpdateButtons();
    }, this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

void TfrmWarningView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    // The strip gets the party in all view states, while a row is loaded only for vsView.
    m_strip->SetParty(Party());
    if (ViewState() != TViewState::vsView)
        return;
    TZVModuleParamCommand params;
    params.Parse(Params());
    ShowVersion(params.DataRowID(), -1);
    m_strip->show();
    m_strip->SetEditMode(false);
    UpdateButtons();
}

void TfrmWarningView::ShowVersion(int dataRowID, int version)
{
    // Filling comes first, so if it throws, m_dataRowID and m_version keep their values.
    const std::unique_ptr<DataSet> row = WarningModuleOf(*this).FillPreview(*m_preview, dataRowID, version);
    m_dataRowID = dataRowID;
    if (row->IsEmpty())
        return;
    m_strip->LoadFromRow(*row);
    // The strip may name another row than the one asked for; following it keeps sign, edit and
    // print on the row shown.
    if (m_strip->DataRowID() != m_dataRowID)
        m_dataRowID = m_strip->DataRowID();
    // Turns a request for -1 into the number of the version loaded, for example 2, which Print and
    // btnSignClick then pass on.
    m_version = m_strip->GetVersion();
}

void TfrmWarningView::UpdateButtons()
{
    // A party change can leave the frame without a party, and the state below is worked out from
    // it.
    if (!Party())
        return;
    const NoteToolBarState state = WarningNoteToolBar(*Party(), m_strip->ToolBarInput(), IsModified(), ViewState());
    ApplyTaggedButtonStates({{m_btnEdit, kEditTag}, {m_btnSign, kSignTag}}, state.buttons);
    m_strip->ApplyMode(state.stripMode);
    // A link can be copied only while the newest version is shown, not an older one picked in the
    // strip.
    SetCanCopyLink(m_strip->IsLatestVersion());
}

void TfrmWarningView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateButtons();
}

void TfrmWarningView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVToolFrame::GetDataRowLinks(links, param);
    TZVDataRowLink& link = links.AddLink();
    link.DataRowID = m_strip->DataRowID();
    link.JournalTypeID = m_strip->JournalTypeID();
}

void TfrmWarningView::Print()
{
    TZVWarningData& module = WarningModuleOf(*this);
    // Reads the shown version again, so an older version picked in the strip is the one printed.
    const std::unique_ptr<DataSet> row = module.Facade().GetDataRowVersion(m_dataRowID, m_version);
    module.PrintWarnings(kWarningCardReport, *row, false);
}

void TfrmWarningView::btnSignClick()
{
    // If signing throws, no message is posted and the frame stays open.
    WarningModuleOf(*this).Facade().SignDataRow(m_dataRowID, m_version);
    PostDataRowSigned(m_dataRowID);
    CloseFrame();
}

void TfrmWarningView::btnEditClick()
{
    ExecuteCommand(this, CloseAndEditCommand(TModuleID::miWarning, m_dataRowID));
}

} // namespace qor
