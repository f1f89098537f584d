/*
 * Shows one stored data row read-only and keeps the preview, the note strip and the tool bar on
 * the same version of it. InitializeFrame takes the row id from the command, and ShowRow lets the
 * derived class render a version, loads the strip from the returned row and reads the version back
 * from the strip. Picking a version in the strip and a style change both come back through
 * ShowRow, while a change of party only brings the buttons up to date. Sign needs the version
 * ShowRow stored; Edit needs the row id alone.
 */
#include "PrescriptionRowView.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "PartyToolBars.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Pairs each button with its entry in the states UpdateNoteToolBar returns, so both tags must
// match the numbers used there.
constexpr int kEditTag = 2;
constexpr int kSignTag = 4;
constexpr int kMinimumPanelHeight = 265;

} // namespace

TfrmPrescriptionRowView::TfrmPrescriptionRowView(QWidget* owner, TZVBusDispatcher& bus, TModuleID moduleId, int helpContext,
                                                 const QString& stripName)
    : TZVToolFrame(owner, bus), m_moduleId(moduleId),
      m_preview(Named(new TfrmDataRowPreViewRich(BackPanel()), QStringLiteral("frmPreview"))),
      m_noteStrip(Named(new TfrmNotatInfo(this), stripName))
{
    SetCaption(tr("View Prescription"));
    SetModuleId(moduleId);
    SetHelpContext(this, helpContext);
    SetCanPrint(false);
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnClose"), tr("Close"));
    m_btnSign = AddTextToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnEdit = AddTextToolButton(toolBar, QStringLiteral("btnEdit"), tr("&Edit"));
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_preview);
    back->addStretch();
    BackPanel()->setMinimumHeight(kMinimumPanelHeight);
    WorkColumn().addWidget(m_noteStrip);
    // Stays hidden until ShowRow has loaded a row, so a failed first load leaves no empty strip on
    // screen.
    m_noteStrip->hide();

    // Sign lets facade errors pass, and an exception must not leave a Qt slot, so the click runs
    // it inside ReportingFailures.
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Sign(); }); });
    connect(m_btnEdit, &QToolButton::clicked, this, &TfrmPrescriptionRowView::Edit);
    m_noteStrip->SetOnVersionSelected([this](QObject*) { ReportingFailures([this] { ShowRow(m_noteStrip->GetVersion()); }); },
                                      this);
    m_noteStrip->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

TfrmPrescriptionRowView::~TfrmPrescriptionRowView() = default;

// The party and the row id must be in place before ShowRow, since rendering and the tool bar use
// them. PrepareFirstRow runs for each view state, also when no row is shown.
void TfrmPrescriptionRowView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_noteStrip->SetParty(Party());
    TZVModuleParamCommand params(Params());
    m_dataRowId = params.DataRowID();
    PrepareFirstRow();
    if (params.ViewState() == TViewState::vsView)
        ShowRow(-1);
}

// If RenderRow throws, the strip and m_version still describe the row shown before.
void TfrmPrescriptionRowView::ShowRow(int version)
{
    m_preview->BeginLoad();
    const std::unique_ptr<DataSet> row = RenderRow(version);
    m_noteStrip->LoadFromRow(*row);
    // Turns a request for -1 into the real number: a row saved twice gives 2 here, and Sign passes
    // that number on.
    m_version = m_noteStrip->GetVersion();
    m_preview->EndLoad();
    RowShown();
    m_noteStrip->SetEditMode(false);
    m_noteStrip->show();
    UpdateToolBar();
}

// Without a party there is nothing to work the states out from, so the buttons stay as they are.
void TfrmPrescriptionRowView::UpdateToolBar()
{
    if (!Party())
        return;
    const NoteToolBarState state = UpdateNoteToolBar(
        NoteToolBarInputOf(Party(), m_noteStrip->ToolBarInput(), IsModified(), ViewState(), m_moduleId));
    ApplyToolButtonStates({{m_btnSign, kSignTag}, {m_btnEdit, kEditTag}}, state.buttons);
    m_noteStrip->ApplyMode(state.stripMode);
    SetCanCopyLink(m_noteStrip->IsLatestVersion());
}

// A refused signature throws before the post and the close, so the view stays open and nobody is
// told of a signing.
void TfrmPrescriptionRowView::Sign()
{
    SignVersion(m_dataRowId, m_version);
    PostDataRowSigned(m_dataRowId);
    CloseFrame();
}

void TfrmPrescriptionRowView::Edit()
{
    // One command carries both the closing and the opening; it names the row but not the version
    // shown.
    ExecuteCommand(this, CloseAndEditCommand(m_moduleId, m_dataRowId));
}

void TfrmPrescriptionRowView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVToolFrame::GetDataRowLinks(links, param);
    TZVDataRowLink& link = links.AddLink();
    link.DataRowID = m_noteStrip->DataRowID();
    link.JournalTypeID = m_noteStrip->JournalTypeID();
}

void TfrmPrescriptionRowView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

// A view on the newest version asks for -1 again and so picks up a version saved meanwhile; an
// older version stays the one shown. With the strip not visible there is no row to render anew.
void TfrmPrescriptionRowView::DoStyleChanged(TModuleID moduleID)
{
    TZVToolFrame::DoStyleChanged(moduleID);
    if (m_dataRowId > 0 && m_noteStrip->isVisible())
        ReportingFailures([this] { ShowRow(m_noteStrip->IsLatestVersion() ? -1 : m_version); });
}

} // namespace qor
