/*
 * Loads one version of a status check into a preview and keeps the note strip and tool bar in step
 * with it. InitializeFrame takes the data row id from the frame's parameters and has ShowRow fetch
 * the newest version; a pick in the strip runs ShowRow again with that version. The id and the
 * version last shown are kept for signing, while editing needs the id alone and printing asks the
 * strip for its version.
 */
#include "Status_View.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "StatusFrames.h"
#include "Status_Data.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Tags by which UpdateToolBar finds each button's entry in the state computed for the tool bar.
constexpr int kEditTag = 2;
constexpr int kSignTag = 4;

} // namespace

// Members are initialised in the order the class declares them, whatever the order written here,
// so moving the button fields changes the order in which they are added to the tool bar.
TfrmStatusView::TfrmStatusView(QWidget* owner)
    : TZVToolFrame(owner), m_btnClose(AddCloseButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"))),
      m_btnSign(AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"))),
      m_btnEdit(AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"))),
      m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1"))),
      m_preview(Named(new TfrmDataRowPreViewRich(BackPanel()), QStringLiteral("frmPreview")))
{
    SetModuleId(TModuleID::miStatus);
    SetCaption(tr("View status check"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    SetToolButtonTag(*m_btnSign, kSignTag);
    SetToolButtonTag(*m_btnEdit, kEditTag);
    // Stays hidden until InitializeFrame has loaded a check, so another view state never shows an
    // empty strip.
    m_strip->hide();
    WorkColumn().addWidget(m_strip);
    auto* back = new QVBoxLayout(BackPanel());
    back->addWidget(m_preview);
    back->addStretch();
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& command, int) { ExecuteCommand(this, command); });
    // Sign and ShowRow can throw, and Qt does not support exceptions leaving a slot, hence the
    // wrapper here and around the version pick.
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Sign(); }); });
    connect(m_btnEdit, &QToolButton::clicked, this,
            [this] { ExecuteCommand(this, CloseAndEditCommand(TModuleID::miStatus, m_dataRowID)); });
    m_strip->SetOnVersionSelected([this](QObject*) { ReportingFailures([this] { ShowRow(m_strip->GetVersion()); }); }, this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

TZVStatusData& TfrmStatusView::Module() const
{
    return StatusModuleOf(*this);
}

void TfrmStatusView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_strip->SetParty(Party());
    // Leaves the data row id and the shown version at -1.
    if (ViewState() != TViewState::vsView)
        return;
    TZVModuleParamCommand params(Params());
    m_dataRowID = params.DataRowID();
    // Runs before the strip is shown: if the check does not exist, the exception leaves the strip
    // hidden.
    ShowRow(-1);
    m_strip->show();
    m_strip->SetEditMode(false);
    // ShowRow has already updated the buttons, but before the strip's edit mode was set, so they
    // are computed again.
    UpdateToolBar();
}

void TfrmStatusView::ShowRow(int version)
{
    const std::unique_ptr<DataSet> row = Module().FillPreview(*m_preview, m_dataRowID, version);
    if (row->IsEmpty())
        throw Exception(tr("The status check does not exist"));
    row->First();
    // A version of 0 or more was picked in the strip, which already holds the check; only the
    // first load fills it.
    if (version < 0)
        m_strip->LoadFromRow(*row);
    // Taken from the row and not from the argument, so a request for -1 becomes a real number,
    // such as 2 for a check saved twice.
    m_shownVersion = row->FieldByName(QStringLiteral("Version")).AsInteger();
    UpdateToolBar();
}

void TfrmStatusView::UpdateToolBar()
{
    // The party is dereferenced below, and there may be none when the frame is told of a change.
    if (!Party())
        return;
    const NoteToolBarState state = UpdateNoteToolBar(
        NoteToolBarInputOf(*Party(), m_strip->ToolBarInput(), IsModified(), TViewState::vsView, TModuleID::miStatus));
    // Where the state has no answer for a tag, the button stays as it is.
    for (QToolButton* button : {m_btnEdit, m_btnSign})
        button->setEnabled(state.buttons.Enabled(ToolButtonTag(*button)).value_or(button->isEnabled()));
    SetCanCopyLink(m_strip->IsLatestVersion());
}

void TfrmStatusView::Print()
{
    auto [row, items] = Module().StatusCheck(m_dataRowID, m_strip->GetVersion());
    Module().PrintStatusChecks(kStatusCardReport, false, *items, *row);
}

void TfrmStatusView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVToolFrame::GetDataRowLinks(links, param);
    TZVDataRowLink& link = links.AddLink();
    link.DataRowID = m_strip->DataRowID();
    link.JournalTypeID = m_strip->JournalTypeID();
}

void TfrmStatusView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

void TfrmStatusView::DoStyleChanged(TModuleID moduleID)
{
    TZVToolFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

void TfrmStatusView::Sign()
{
    // If the call throws, nothing is posted and the frame stays open. The version sent is the one
    // on screen, which may be an older one.
    FacadeProxy::Call(Module().Session(), StatusCheckFacade::SignStatusCheck, m_dataRowID, m_shownVersion);
    PostDataRowSigned(m_dataRowID);
    CloseFrame();
}

bool RegisterStatusViewFrames()
{
    StatusFrameMakers::SetClass<TfrmStatusView>(TStatusFrame::View);
    return true;
}

} // namespace qor
