/*
 * Shows one stored journal row read-only, with a strip below for choosing its version. ShowVersion
 * is the centre: it fills the preview through the module, loads the strip from the same row and
 * records the version shown. Print and Sign then act on that recorded version, while Edit passes
 * on the row id alone. UpdateButtons follows each version change, since the strip's state feeds
 * the tool bar.
 */
#include "ZVDataRowViewFrame.h"

#include "ControlHelpers.h"
#include "DataRowFrameModule.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "FrameFocus.h"
#include "MacroCommand.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "ZVDRFacade.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {
// The same tags as the overview gives its Edit and Sign buttons, so both frames can use the shared
// button states.
constexpr int kEditTag = 2;
constexpr int kSignTag = 4;
} // namespace

TZVDataRowViewFrame::TZVDataRowViewFrame(QWidget* owner, TModuleID moduleId, const QString& caption, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_preview(Named(new TfrmDataRowPreViewRich(BackPanel()), QStringLiteral("frmPreview"))),
      m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1")))
{
    SetCaption(caption);
    SetModuleId(moduleId);
    SetCanPrint(true);
    AddCloseButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    m_btnSign = AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnEdit = AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"));
    SetToolButtonTag(*m_btnSign, kSignTag);
    SetToolButtonTag(*m_btnEdit, kEditTag);
    connect(m_btnSign, &QToolButton::clicked, this, &TZVDataRowViewFrame::btnSignClick);
    connect(m_btnEdit, &QToolButton::clicked, this, &TZVDataRowViewFrame::btnEditClick);
    auto* paper = new QVBoxLayout(BackPanel());
    paper->addWidget(m_preview);
    paper->addStretch();
    WorkColumn().addWidget(m_strip);
    // Hidden until InitializeFrame has loaded a row; in a view state other than vsView it stays
    // hidden.
    m_strip->hide();
    // The strip already holds the chosen version when it calls back, so it is read from there. The
    // buttons come second because they depend on the row just loaded.
    m_strip->SetOnVersionSelected(
        [this](QObject*) {
            ShowVersion(m_strip->GetVersion());
            UpdateButtons();
        },
        this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
    FocusFrameOnClick(*this, {m_strip, BackPanel(), WorkSpace()->viewport()});
}

IDataRowFrameModule& TZVDataRowViewFrame::Module() const
{
    return DataRowFrameModuleOf(*this);
}

void TZVDataRowViewFrame::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_strip->SetParty(Party());
    if (ViewState() != TViewState::vsView)
        return;
    TZVModuleParamCommand params(Params());
    m_dataRowID = params.DataRowID();
    // -1 asks for the newest version. ShowVersion replaces it with the real number from the strip:
    // for a row whose newest version is 3, m_version becomes 3.
    ShowVersion(-1);
    m_strip->show();
    m_strip->SetEditMode(false);
    UpdateButtons();
}

void TZVDataRowViewFrame::ShowVersion(int version)
{
    const std::unique_ptr<DataSet> row = Module().FillPreview(*m_preview, m_dataRowID, version);
    // With no record found, the strip and m_version keep their earlier values, and RowShown is not
    // called.
    if (row->IsEmpty())
        return;
    AddViewRows(*m_preview, *row);
    m_strip->LoadFromRow(*row);
    // Read after LoadFromRow, which gives the strip its version; the version argument may be -1
    // and would not do for signing or printing.
    m_version = m_strip->GetVersion();
    RowShown();
}

void TZVDataRowViewFrame::UpdateButtons()
{
    if (!Party())
        return;
    const NoteToolBarState state = UpdateNoteToolBar(
        NoteToolBarInputOf(*Party(), m_strip->ToolBarInput(), IsModified(), ViewState(), ModuleId()));
    ApplyToolButtonStates(*ToolBar(), state.buttons);
    m_strip->ApplyMode(state.stripMode);
    // A link can be copied just while the newest version is shown, because it names the row and
    // not a version.
    SetCanCopyLink(m_strip->IsLatestVersion());
}

void TZVDataRowViewFrame::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateButtons();
}

void TZVDataRowViewFrame::DoStyleChanged(TModuleID moduleID)
{
    TZVToolFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

void TZVDataRowViewFrame::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVToolFrame::GetDataRowLinks(links, param);
    TZVDataRowLink& link = links.AddLink();
    // Taken from the strip, so the link describes the row last loaded there.
    link.DataRowID = m_strip->DataRowID();
    link.JournalTypeID = m_strip->JournalTypeID();
}

void TZVDataRowViewFrame::Print()
{
    IDataRowFrameModule& module = Module();
    // Fetched again by number, so the printed card is of the version on screen even if a newer one
    // exists.
    const std::unique_ptr<DataSet> row = module.Facade().GetDataRowVersion(m_dataRowID, m_version);
    module.PrintCard(*row, false);
}

void TZVDataRowViewFrame::btnSignClick()
{
    // The order matters: an error from signing leaves the frame open and posts nothing. The
    // message goes out before the frame closes, so that open lists can reload.
    Module().Facade().SignDataRow(m_dataRowID, m_version);
    PostDataRowSigned(m_dataRowID);
    CloseFrame();
}

void TZVDataRowViewFrame::btnEditClick()
{
    // The command carries no version, so an older version on screen is not what gets handed to the
    // editor.
    ExecuteCommand(this, CloseAndEditCommand(ModuleId(), m_dataRowID));
}

} // namespace qor
