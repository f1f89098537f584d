/*
 * Keeps one dictation row, m_row, in step with the note strip, the preview body, the read-only
 * tape and the toolbar. LoadCommand takes the row id and the workflow flag from the parameter
 * string, stores a status if one is named, and LoadRow then fetches a version that ShowRow and
 * UpdateButtons bring to the widgets. Choosing another version in the strip enters again at
 * LoadRow. The constructor only builds widgets, the tape and the row come with InitializeFrame, so
 * Print, UpdateButtons, GetDataRowLinks and FrameEntered test m_row first.
 */
#include "Dictate_View.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "DictateCodes.h"
#include "DictateFacade.h"
#include "Dictate_Data.h"
#include "DictationClient.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "ZVParty.h"
#include "PreViewSound.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace DictateFacade::Fields;
using DictateCodes::TWorkKind;

} // namespace

TfrmDictateView::TfrmDictateView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_body(new TfrmPreViewSound(BackPanel())),
      m_lblDeleted(Named(new QLabel(BackPanel()), QStringLiteral("lblDeleted"))),
      m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1")))
{
    SetCaption(tr("View dictate"));
    SetHelpContext(this, kHelpContext);
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnClose"), tr("Close"));
    m_btnEdit = AddTaggedToolButton(toolBar, QStringLiteral("btnEdit"), tr("&Edit"), 2);
    m_btnAssignToMySelf = AddTextToolButton(toolBar, QStringLiteral("btnAssignToMySelf"), tr("&Transcribe"));
    m_btnEndTranscription = AddTextToolButton(toolBar, QStringLiteral("btnEndTranscription"), tr("&Transcription completed"));
    m_btnSign = AddTaggedToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"), 4);
    ShowOnToolBar(m_btnEndTranscription, false);
    m_lblDeleted->setText(tr("Deleted"));
    m_lblDeleted->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    m_lblDeleted->setVisible(false);

    auto* layout = new QVBoxLayout(BackPanel());
    layout->addWidget(m_lblDeleted);
    layout->addWidget(m_body);
    WorkColumn().addWidget(m_strip);
    m_strip->hide();
    m_strip->SetOnVersionSelected(
        [this](QObject*) {
            // The buttons follow the load because their state depends on what LoadFromRow has just
            // put into the strip, such as whether this is the latest version.
            LoadRow(m_strip->GetVersion());
            UpdateButtons();
        },
        this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);

    connect(m_btnEdit, &QToolButton::clicked, this, [this] { OpenInEditFrame(TViewState::vsEdit, m_dataRowId); });
    connect(m_btnSign, &QToolButton::clicked, this, [this] {
        ReportingFailures([this] {
            // The version number of the shown row goes along with the id. An exception here skips
            // the two lines below, so nothing is announced as signed and the frame stays open.
            Module().Facade().SignDataRow(m_dataRowId, m_row->FieldByName(QStringLiteral("Version")).AsInteger());
            PostDataRowSigned(m_dataRowId);
            CloseFrame();
        });
    });
    connect(m_btnAssignToMySelf, &QToolButton::clicked, this, [this] {
        // Until a command is loaded the id is -1 and m_row is null, so the return comes before
        // m_row is read.
        if (m_dataRowId < 0)
            return;
        Module().StartWork(*this, m_dataRowId, DictateCodes::WorkKind(m_row->FieldByName(kStatus).AsString()));
        CloseFrame();
    });
    connect(m_btnEndTranscription, &QToolButton::clicked, this, [this] { EndTranscription(); });
}

TfrmDictateView::~TfrmDictateView()
{
    // The tape belongs to the client's tape list and goes back through the module. It is null when
    // InitializeFrame never ran, and Module() yields a reference, so the data module is tested
    // before it is used.
    if (m_tape && DataModule())
        Module().ReleaseTape(m_tape);
}

TZVDictateData& TfrmDictateView::Module() const
{
    return DictateModuleOf(*this);
}

void TfrmDictateView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    SetCanPrint(true);
    // The tape must exist before LoadCommand, which reaches ShowSound, where m_tape is read
    // without a test.
    m_tape = Module().Client().Tapes().Add();
    // Read-only is also what lets another view push this tape out of the plug-in, see the last
    // condition in ShowSound.
    m_tape->SetReadOnly(true);
    m_strip->SetParty(Party());
    LoadCommand(Params());
}

void TfrmDictateView::Print()
{
    if (!m_row)
        return;
    // The row is fetched again in the version the strip shows, so the printing works on its own
    // data set and not on m_row.
    const std::unique_ptr<DataSet> shown = Module().RowInVersion(m_dataRowId, m_strip->GetVersion());
    Module().PrintDictations(kDictateCardCasebookReport, *shown, false);
}

void TfrmDictateView::LoadCommand(const QString& params)
{
    TZVModuleParamCommand command(params);
    m_dataRowId = command.DataRowID();
    // Only the exact text -1 turns the flag on; a missing parameter or another value leaves the
    // ordinary view.
    m_inMyWorkFlow = command.ParamList().GetParam(QStringLiteral("InMyWorkFlow")) == QLatin1StringView("-1");
    if (m_inMyWorkFlow) {
        bool ok = false;
        // A missing or non-numeric UpdateStatus leaves ok false and nothing is stored. With 2 the
        // code becomes T, so opening a completed dictation (F) marks its transcription as started.
        const int status = command.ParamList().GetParam(QStringLiteral("UpdateStatus")).toInt(&ok);
        if (ok)
            StoreStatus(DictateCodes::StatusCode(status));
    }
    // Loaded after the status is stored, so the newest version read here already carries it.
    LoadRow(-1);
    m_strip->SetEditMode(false);
    m_strip->show();
    UpdateButtons();
}

void TfrmDictateView::LoadRow(int version)
{
    // The old data set is freed by this assignment, and pointers taken from Row() end with it. If
    // the fetch throws, the former row stays.
    m_row = Module().RowInVersion(m_dataRowId, version);
    m_strip->LoadFromRow(*m_row);
    ShowRow();
}

void TfrmDictateView::StoreStatus(const QString& status)
{
    // StatusCode answers an empty string for an index beyond its table, which ends here without a
    // save.
    if (status.isEmpty())
        return;
    const std::unique_ptr<DataSet> row = Module().Facade().GetDataRow(m_dataRowId);
    // A row that is gone or already has the status is neither saved nor announced, so opening the
    // same work twice makes one change.
    if (row->IsEmpty() || row->FieldByName(kStatus).AsString() == status)
        return;
    row->Edit();
    row->FieldByName(kStatus).SetAsString(status);
    row->Post();
    Module().Facade().SaveDataRows(*row);
    // Announced after the save, so that a listener that reads the row again finds the new status.
    // m_row is not updated here; the callers load it afterwards or close the frame.
    PostDataRowChanged(m_dataRowId);
}

void TfrmDictateView::ShowRow()
{
    ShowSound();
    m_body->ShowRow(*m_row);
    m_lblDeleted->setVisible(m_row->FieldByName(QStringLiteral("Deleted")).AsBoolean());
    SetCaption(m_inMyWorkFlow ? tr("Work with dictation - Transcription") : tr("View dictate"));
}

void TfrmDictateView::ShowSound()
{
    TZVDictateData& module = Module();
    TzvDictationClient& client = module.Client();
    // A busy tape keeps the plug-in and this recording is not loaded; ShowRow still fills the
    // texts, and FrameEntered tries the sound again.
    if (client.Tapes().IsBusy())
        return;
    // The key names the recording and not the version: recording 15 gives View_15, and versions
    // that share it keep the audio already loaded.
    const QString key = QStringLiteral("View_") + m_row->FieldByName(kRecordingID).AsString();
    if (m_tape->Key() != key) {
        if (client.Tapes().Current() == m_tape)
            client.CloseTape();
        module.LoadTapeAudio(*m_row, m_tape);
        // Set only after the load, so a load that throws is tried again at the next call.
        m_tape->SetKey(key);
    }
    const TzvDictationTape* current = client.Tapes().Current();
    // The plug-in is taken over when it is empty or holds another read-only tape. A writable tape
    // stays current, since it may belong to a dictation being recorded.
    if (!current || (current->ReadOnly() && current != m_tape)) {
        client.CloseTape();
        client.OpenTape(m_tape);
        module.SetActiveTape(m_tape);
    }
}

void TfrmDictateView::UpdateButtons()
{
    const NoteToolBarState state = UpdateNoteToolBar(
        NoteToolBarInputOf(Party(), m_strip->ToolBarInput(), IsModified(), ViewState(), ModuleId()));
    // The general states go first: the lines below override the visibility for the workflow, and
    // the work button reads the enabled state that m_btnEdit gets here.
    ApplyToolButtonStates(*ToolBar(), state.buttons);
    m_strip->ApplyMode(state.stripMode);
    SetCanCopyLink(!m_strip->IsEditMode() && m_strip->IsLatestVersion());
    ShowOnToolBar(m_btnEdit, !m_inMyWorkFlow);
    ShowOnToolBar(m_btnSign, !m_inMyWorkFlow);
    ShowOnToolBar(m_btnEndTranscription, m_inMyWorkFlow);
    const QString status = m_row ? m_row->FieldByName(kStatus).AsString() : QString();
    const QString caption = DictateCodes::WorkButtonCaption(status);
    m_btnAssignToMySelf->setText(caption);
    m_btnAssignToMySelf->setEnabled(m_btnEdit->isEnabled() && DictateCodes::StatusIndex(status) != 3);
    // For a completed transcription (X) the caption is three blanks, hence the trimming; it hides
    // the button just as an empty status does.
    ShowOnToolBar(m_btnAssignToMySelf, !m_inMyWorkFlow && !caption.trimmed().isEmpty());
}

void TfrmDictateView::OpenInEditFrame(TViewState viewState, int dataRowId)
{
    TZVMacroCommand command;
    command.SetClose(true);
    command.Module().SetModuleID(DictateFacade::kDictateModuleID);
    command.Module().SetCommand(TModuleCommand::mcEdit);
    command.Module().ParamCommand().SetViewState(viewState);
    command.Module().ParamCommand().SetDataRowID(dataRowId);
    ExecuteCommand(this, command.ToString());
}

// The newest version takes the status, also when the strip shows an older one or another user
// changed the dictation meanwhile; a failed save leaves the shown row as it was.
void TfrmDictateView::EndTranscription()
{
    // Judged by the shown row: if that is already transcribed, nothing is saved and the frame
    // stays open.
    if (m_row->FieldByName(kStatus).AsString() == DictateCodes::kTranscribed)
        return;
    ReportingFailures([this] {
        StoreStatus(DictateCodes::kTranscribed);
        CloseFrame();
    });
}

bool TfrmDictateView::IsSameCommand(const QString& paramCommand) const
{
    TZVModuleParamCommand command(paramCommand);
    if (command.ViewState() == TViewState::vsView)
        return command.DataRowID() == m_dataRowId;
    // The row id is not compared here, so an edit or new command for another dictation is accepted
    // too.
    return command.ViewState() == TViewState::vsEdit || command.ViewState() == TViewState::vsNew;
}

bool TfrmDictateView::TakeSameCommand(const QString& paramCommand)
{
    if (!IsSameCommand(paramCommand))
        return false;
    TZVModuleParamCommand command(paramCommand);
    // A view command that got this far names the row already shown, so it is taken without loading
    // anything.
    if (command.ViewState() != TViewState::vsView)
        OpenInEditFrame(command.ViewState(), command.DataRowID());
    return true;
}

void TfrmDictateView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVToolFrame::GetDataRowLinks(links, param);
    if (!m_row || m_row->IsEmpty())
        return;
    TZVDataRowLink& link = links.AddLink();
    link.DataRowID = m_dataRowId;
    link.JournalTypeID = m_strip->JournalTypeID();
}

void TfrmDictateView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    // The party is one of the inputs of the toolbar state, so a change of it can enable or disable
    // buttons.
    UpdateButtons();
}

void TfrmDictateView::FrameEntered()
{
    TZVToolFrame::FrameEntered();
    if (!m_row)
        return;
    ReportingFailures([this] {
        // Shows the row as it was last loaded; it is not fetched again.
        ShowRow();
        UpdateButtons();
    });
}

} // namespace qor
