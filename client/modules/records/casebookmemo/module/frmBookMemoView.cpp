/*
 * Shows one version of a stored note at a time, read-only. InitializeFrame takes the row ID from
 * the frame's params and calls ShowVersion; choosing a version in the strip or a style change
 * leads there again. ShowVersion keeps the loaded note, the preview text and m_version in step,
 * and Sign and Print work from these, so they act on what is on screen. Edit changes nothing here
 * and only sends a command.
 */
#include "frmBookMemoView.h"

#include "BookMemo_Data.h"
#include "CaseBookNote.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "FrameFocus.h"
#include "JournalRowFields.h"
#include "MacroCommand.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "ReportRunner.h"
#include "RichRtf.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QScrollArea>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kSignTag = 4;
constexpr int kEditTag = 2;
constexpr int kTitleSize = 100;

// The main data "Casebook" of "BookMemo_Card1": the journal-row fields of the note row, its
// title and the note as RTF.
std::unique_ptr<DataSet> NotePrintData(const DataSet& noteRow, const QString& title, const QByteArray& rtf)
{
    auto data = std::make_unique<DataSet>();
    data->AddFieldDef({QStringLiteral("MemoText"), FieldType::Blob});
    data->AddFieldDef({QStringLiteral("Title"), FieldType::String, kTitleSize});
    AddJournalRowFields(*data);
    data->Append();
    data->FieldByName(QStringLiteral("MemoText")).SetAsBytes(rtf);
    // Cut to kTitleSize so that a title of, say, 130 characters fits the field declared with size
    // 100.
    data->FieldByName(QStringLiteral("Title")).SetAsString(title.left(kTitleSize));
    FillJournalRowFields(*data, noteRow);
    return data;
}

// The note card "BookMemo_Card1" of the note with its text as RTF, through the print choice.
void PrintCaseBookNote(const TReportRunner& runner, TZVParty* party, const TCaseBookNote& note, const QByteArray& rtf)
{
    // Held until the end of the function, so the data set outlives the report run that uses it.
    const std::unique_ptr<DataSet> data = NotePrintData(note.Rows(), note.Title(), rtf);
    TZVReportManager manager;
    manager.ReportName = QLatin1String(TfrmBookMemoView::kReportItem);
    manager.Party = party;
    manager.AddMainDataSet(*data, QStringLiteral("Casebook"));
    RunReport(runner, manager, false);
}

} // namespace

// m_note starts as an empty note rather than null, so Print can dereference it before a version is
// loaded. The strip stays hidden until ShowVersion has filled it.
TfrmBookMemoView::TfrmBookMemoView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_noteInfo(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1"))),
      m_preview(Named(new TfrmDataRowPreViewRich(BackPanel()), QStringLiteral("frmPreview"))),
      m_note(std::make_unique<TCaseBookNote>())
{
    SetCaption(tr("View casebook note"));
    SetModuleId(TModuleID::miBookMemo);
    SetCanPrint(true);
    AddCloseButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    m_btnSign = AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnEdit = AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnSettings = AddSettingsButton(*ToolBar(), QStringLiteral("btnSettings"), tr("Settings..."));
    SetToolButtonTag(*m_btnSign, kSignTag);
    SetToolButtonTag(*m_btnEdit, kEditTag);
    WorkColumn().insertWidget(0, m_noteInfo);
    m_noteInfo->setVisible(false);
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_preview);
    back->addStretch();
    FocusFrameOnClick(*this, {m_noteInfo, BackPanel(), WorkSpace()->viewport()});
    connect(m_btnSign, &QToolButton::clicked, this, &TfrmBookMemoView::Sign);
    connect(m_btnEdit, &QToolButton::clicked, this, &TfrmBookMemoView::Edit);
    m_noteInfo->SetOnVersionSelected([this](QObject*) { ShowVersion(m_noteInfo->GetVersion()); }, this);
    m_noteInfo->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

// Defined here because the header only forward-declares TCaseBookNote, and unique_ptr needs the
// full type to delete it.
TfrmBookMemoView::~TfrmBookMemoView() = default;

void TfrmBookMemoView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_noteInfo->SetParty(Party());
    TZVModuleParamCommand params(Params());
    // Must be set before ShowVersion, which loads by it.
    m_dataRowId = params.DataRowID();
    if (params.ViewState() == TViewState::vsView || ViewState() == TViewState::vsView)
        ShowVersion(-1);
}

// LoadNotePreview fills the preview and returns the note behind it; painting is off meanwhile so
// that half-built text does not show. m_version is read back from the strip, so a request for -1
// ends as the real number, say 3, and Sign then signs version 3.
void TfrmBookMemoView::ShowVersion(int version)
{
    m_preview->setUpdatesEnabled(false);
    m_note = BookMemoModule(*this).LoadNotePreview(*m_preview, m_dataRowId, version);
    m_preview->setUpdatesEnabled(true);
    m_noteInfo->LoadFromRow(m_note->Rows());
    m_version = m_noteInfo->GetVersion();
    m_noteInfo->SetEditMode(false);
    m_noteInfo->setVisible(true);
    UpdateToolBar();
}

void TfrmBookMemoView::UpdateToolBar()
{
    if (!Party())
        return;
    const NoteToolBarState state = UpdateNoteToolBar(
        NoteToolBarInputOf(Party(), m_noteInfo->ToolBarInput(), IsModified(), ViewState(), ModuleId()));
    ApplyToolButtonStates(*ToolBar(), state.buttons);
    m_noteInfo->ApplyMode(state.stripMode);
    // GetDataRowLinks gives no version, so a link is offered only while the latest one is shown.
    SetCanCopyLink(!m_noteInfo->IsEditMode() && m_noteInfo->IsLatestVersion());
}

// If SignNote throws, nothing is posted and the view stays open. Otherwise the signature is
// announced before the frame closes.
void TfrmBookMemoView::Sign()
{
    TCaseBookNote::SignNote(BookMemoModule(*this).Session(), m_dataRowId, m_version);
    PostDataRowSigned(m_dataRowId);
    CloseFrame();
}

void TfrmBookMemoView::Edit()
{
    TZVMacroCommand command;
    command.SetClose(true);
    command.Module().SetModuleID(ModuleIDToInt(TModuleID::miBookMemo));
    command.Module().SetCommand(TModuleCommand::mcEdit);
    TZVModuleParamCommand& params = command.Module().ParamCommand();
    // Parsed first, so that the view state and row ID set below replace those this frame was
    // opened with, while its other params carry over to the editor.
    params.Parse(Params());
    params.SetViewState(TViewState::vsEdit);
    params.SetDataRowID(m_dataRowId);
    ExecuteCommand(this, command.ToString());
}

void TfrmBookMemoView::Print()
{
    const QTextDocument& document = *m_preview->RichView()->document();
    // Qt's characterCount includes the closing paragraph separator, so the text "abc" counts 4 and
    // the range written is 0 to 3.
    PrintCaseBookNote(BookMemoModule(*this).ReportRunner(), Party(), *m_note,
                      WriteRtf(document, 0, document.characterCount() - 1));
}

void TfrmBookMemoView::DoWorkForChanged(const TZVParty*)
{
    UpdateToolBar();
}

void TfrmBookMemoView::DoStyleChanged(TModuleID)
{
    // Asks for m_version rather than -1, so an older version the user picked stays on screen.
    if (m_dataRowId > 0 && IsInitialized())
        ShowVersion(m_version);
}

void TfrmBookMemoView::GetDataRowLinks(TZVDataRowLinkList& links, int)
{
    TZVDataRowLink& link = links.AddLink();
    link.DataRowID = m_noteInfo->DataRowID();
    link.JournalTypeID = m_noteInfo->JournalTypeID();
}

} // namespace qor
