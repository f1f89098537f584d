/*
 * Lets a clinician record or change one dictation, holding its data row in m_row and its recording
 * on a tape added to the client's tape list. InitializeFrame adds the tape and fills the templates
 * before LoadCommand fetches or creates the row. The inputs only mark the frame modified; Save
 * copies them into m_row and sends it together with the audio, then signs if asked to. A command
 * that cannot be taken at once waits in m_pendingCommand until FrameEntered. Rows are loaded under
 * a busy scope, so that filling the memos does not count as an edit.
 */
#include "Dictate_Edit.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DictateFacade.h"
#include "Dictate_Data.h"
#include "DictationClient.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "RegItem.h"
#include "TZVADOBlobStream.h"
#include "ZVAutoCorrection.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVPerson.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace DictateFacade::Fields;

// The text is the stored key of the setting, so changing it would lose the choices already saved.
const QString kRememberSetting = QStringLiteral("RemeberTemplateType");
const QString kSettingsRoot = QStringLiteral("dbUser\\Module\\miDictate\\");
// One letter per priority button, in the order of the button ids: 0 is "L", 1 is "M", 2 is "H".
// ShowRow turns a letter into an id and Save an id into a letter, so the letters and the buttons
// must keep the same order.
const QString kPriorities = QStringLiteral("LMH");

} // namespace

TfrmDictateEdit::TfrmDictateEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVButtonsToolFrame(owner, bus), m_comboBox1(Named(new QComboBox(BackPanel()), QStringLiteral("ComboBox1"))),
      m_listBox1(Named(new QListWidget(BackPanel()), QStringLiteral("ListBox1"))), m_priority(new QButtonGroup(this)),
      m_memo1(Named(new QPlainTextEdit(BackPanel()), QStringLiteral("Memo1"))),
      m_memo2(Named(new QPlainTextEdit(BackPanel()), QStringLiteral("Memo2"))),
      m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1")))
{
    SetCaption(tr("New dictation"));
    SetHelpContext(this, kHelpContext);
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnAvbryt"), tr("Cancel"));
    m_btnSave = AddTaggedToolButton(toolBar, QStringLiteral("btnSave"), tr("&Save"), 7);
    m_btnSaveAsDraft = AddTaggedToolButton(toolBar, QStringLiteral("btnSaveAsDraft"), tr("Draft"), 7);
    m_btnSign = AddTaggedToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"), 4);
    m_btnSave->setEnabled(false);
    m_btnSaveAsDraft->setEnabled(false);

    auto* layout = new QVBoxLayout(BackPanel());
    layout->addWidget(new QLabel(tr("Select name/template for dictation:"), BackPanel()));
    layout->addWidget(m_comboBox1);
    auto* template_ = new QLabel(tr("Template:"), BackPanel());
    layout->addWidget(template_);
    layout->addWidget(m_listBox1);
    auto* priority = Named(new QGroupBox(tr("Priority"), BackPanel()), QStringLiteral("radgrpPriority"));
    auto* priorityLayout = new QHBoxLayout(priority);
    int index = 0;
    for (const QString& caption : {tr("Low"), tr("Normal"), tr("High")}) {
        auto* button = new QRadioButton(caption, priority);
        m_priority->addButton(button, index++);
        priorityLayout->addWidget(button);
    }
    m_priority->button(1)->setChecked(true);
    layout->addWidget(priority);
    auto* comment = new QLabel(tr("Comment (displayed in medical records):"), BackPanel());
    layout->addWidget(comment);
    layout->addWidget(m_memo1);
    auto* guidelines = new QLabel(tr("Guidelines:"), BackPanel());
    layout->addWidget(guidelines);
    layout->addWidget(m_memo2);
    WorkColumn().addWidget(m_strip);
    m_strip->hide();
    // Choosing a version refills the inputs from it and clears the modified mark, so the buttons
    // have to be worked out again.
    m_strip->SetOnVersionSelected(
        [this](QObject*) {
            LoadRow(m_strip->GetVersion());
            UpdateButtons();
        },
        this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
    // These stay disabled until LoadCommand has a row or the user picks a template; both go
    // through EnableControls.
    m_inputs = {priority, m_memo1, m_memo2, m_listBox1, template_, comment, guidelines};
    for (QWidget* input : std::as_const(m_inputs))
        input->setEnabled(false);

    connect(m_btnSave, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SaveAndClose(false); }); });
    connect(m_btnSaveAsDraft, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SaveAndClose(true); }); });
    // Sign sets m_signOnSave before it saves. If the save raises, the flag would stay set and a
    // later plain "Save" would sign too, so a reported failure resets it here.
    connect(m_btnSign, &QToolButton::clicked, this, [this] {
        if (!ReportingFailures([this] { Sign(); }))
            m_signOnSave = false;
    });
    connect(m_comboBox1, &QComboBox::currentIndexChanged, this, [this] { TemplateChanged(); });
    // idClicked comes from a click and not from setChecked, so ShowRow can set the priority
    // without marking the frame modified.
    connect(m_priority, &QButtonGroup::idClicked, this, [this] { MarkModified(); });
    for (QPlainTextEdit* memo : {m_memo1, m_memo2})
        connect(memo, &QPlainTextEdit::textChanged, this, [this] {
            // setPlainText emits textChanged as typing does; the idle check keeps text loaded
            // under a busy scope from counting as an edit.
            if (IsIdle())
                MarkModified();
        });
}

TfrmDictateEdit::~TfrmDictateEdit()
{
    // The tape is null if InitializeFrame never got as far as adding it. Module() raises for a
    // frame without the dictation module, and an exception leaving a destructor ends the process,
    // hence the check of DataModule() first.
    if (m_tape && DataModule())
        Module().ReleaseTape(m_tape);
}

TZVDictateData& TfrmDictateEdit::Module() const
{
    return DictateModuleOf(*this);
}

void TfrmDictateEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_tape = Module().Client().Tapes().Add();
    m_tape->SetReadOnly(false);
    m_strip->SetParty(Party());
    // The templates must be in the combo box before the row is loaded, because ShowRow looks up
    // the row's template there.
    FillTemplates();
    LoadCommand(Params());
    for (QPlainTextEdit* memo : {m_memo1, m_memo2})
        AutoCorrection().Attach(memo);
}

bool TfrmDictateEdit::IsSameCommand(const QString& paramCommand) const
{
    TZVModuleParamCommand command(paramCommand);
    const TViewState viewState = command.ViewState();
    return viewState == TViewState::vsView || viewState == TViewState::vsEdit || viewState == TViewState::vsNew;
}

bool TfrmDictateEdit::TakeSameCommand(const QString& paramCommand)
{
    if (!IsSameCommand(paramCommand))
        return false;
    TakeCommand(paramCommand);
    return true;
}

void TfrmDictateEdit::TakeCommand(const QString& paramCommand)
{
    TZVModuleParamCommand command(paramCommand);
    // Only one command waits: a newer one replaces it. A view command waits even when nothing is
    // modified, while an edit or new command waits only to protect unsaved input.
    if (command.ViewState() == TViewState::vsView || IsModified()) {
        m_pendingCommand = paramCommand;
        return;
    }
    // The parameters are set first because LoadCommand chooses between editing and creating by the
    // frame's ViewState(), not by the string passed to it.
    SetParams(paramCommand);
    LoadCommand(paramCommand);
}

void TfrmDictateEdit::FrameEntered()
{
    TZVToolFrame::FrameEntered();
    if (m_pendingCommand) {
        if (LeaveChanges())
            RunPendingCommand();
        // The waiting command is forgotten whatever the answer was: a user who chooses to stay is
        // not asked about it again on the next entry.
        m_pendingCommand.reset();
    }
    ActivateTape();
}

bool TfrmDictateEdit::LeaveChanges()
{
    if (!IsModified())
        return true;
    switch (ShowMessageDlg(tr("Do you want to save the changes in the dictation before it closes ?"), MsgDlgType::mtConfirmation,
                           mbYes | mbNo | mbAbort)) {
    case mrYes:
        // A refused save counts as staying in the frame, the same as Abort.
        return Save();
    case mrNo:
        ClearModified();
        return true;
    default:
        return false;
    }
}

void TfrmDictateEdit::RunPendingCommand()
{
    // A new command is built from the waiting one with just its view state and DataRowID; its
    // other parameters are not carried over. A view state gives mcView, edit and new both give
    // mcEdit.
    TZVModuleParamCommand pending(*m_pendingCommand);
    TZVMacroCommand command;
    command.SetClose(true);
    command.Module().SetModuleID(DictateFacade::kDictateModuleID);
    command.Module().SetCommand(pending.ViewState() == TViewState::vsView ? TModuleCommand::mcView : TModuleCommand::mcEdit);
    command.Module().ParamCommand().SetViewState(pending.ViewState());
    command.Module().ParamCommand().SetDataRowID(pending.DataRowID());
    ExecuteCommand(this, command.ToString());
}

void TfrmDictateEdit::LoadCommand(const QString& params)
{
    TZVModuleParamCommand command(params);
    m_dataRowId = command.DataRowID();
    // "-1" is the value BuildWorkCommand writes for work started through it; here it only changes
    // the caption.
    m_inMyWorkFlow = command.ParamList().GetParam(QStringLiteral("InMyWorkFlow")) == QLatin1StringView("-1");
    TzvDictationClient& client = Module().Client();
    // A change reported by the client marks both the frame and the tape. Save uploads audio only
    // for a tape in state Changed, so without the second mark a new recording would not be sent.
    client.SetOnChange([this](QObject*) {
        MarkModified();
        m_tape->SetState(TapeState::Changed);
    });
    client.CloseTape();
    const TZVFrameBusyScope busy(*this);
    if (ViewState() == TViewState::vsEdit) {
        LoadRow(-1);
        // A row may have no recording yet, as when only its texts were saved; its tape then gets
        // the same key as a new dictation.
        if (!m_row->FieldByName(kRecordingID).IsNull()) {
            Module().LoadTapeAudio(*m_row, m_tape);
            m_tape->SetKey(QStringLiteral("Edit_") + m_row->FieldByName(kRecordingID).AsString());
        } else {
            m_tape->SetKey(QStringLiteral("NewDictate"));
        }
        EnableControls();
        ShowCaption(m_inMyWorkFlow ? tr("Work with this dictation") : tr("Edit dictate"));
        m_strip->SetEditMode(true);
        m_strip->show();
    } else {
        m_strip->hide();
        m_row = Module().Facade().NewDataRow();
        m_tape->SetKey(QStringLiteral("NewDictate"));
        EnableControls();
        ShowCaption(tr("New dictation"));
    }
    // Clearing comes before UpdateButtons, which reads IsModified() to decide the button states.
    ClearModified();
    UpdateButtons();
    ActivateTape();
}

void TfrmDictateEdit::LoadRow(int version)
{
    // RowInVersion raises when the version does not exist; the assignment is then not reached and
    // the previous row stays in m_row.
    m_row = Module().RowInVersion(m_dataRowId, version);
    const TZVFrameBusyScope busy(*this);
    m_strip->LoadFromRow(*m_row);
    ShowRow();
}

void TfrmDictateEdit::FillTemplates()
{
    // Adding the first item to an empty combo box selects it, which would run TemplateChanged for
    // a template nobody chose. Signals stay blocked until the selection has been cleared again.
    QSignalBlocker blocker(m_comboBox1);
    m_comboBox1->clear();
    const FacadeSession session = Module().Session();
    auto templates = FacadeProxy::Call(session, DictateFacade::GetDictationTemplates, Party()->JournalTypeID());
    for (templates->First(); !templates->Eof(); templates->Next())
        m_comboBox1->addItem(templates->FieldByName(kTemplateName).AsString(), templates->FieldByName(kTemplateID).AsInteger());
    m_comboBox1->setCurrentIndex(-1);
    if (!Module().ReadBoolSetting(kRememberSetting, false))
        return;
    TZVFrameData* frameData = FrameData();
    const TRegItem* item = frameData && frameData->Settings() ? frameData->Settings()->Find(TemplateSettingName()) : nullptr;
    const int remembered = item ? m_comboBox1->findText(item->GetValueText()) : -1;
    if (remembered > 0) {
        m_comboBox1->setCurrentIndex(remembered);
        // The selection was made with signals blocked, so TemplateChanged is called by hand to
        // show the terms and enable the inputs.
        blocker.unblock();
        TemplateChanged();
    }
}

QString TfrmDictateEdit::TemplateSettingName() const
{
    // One setting per casebook type: for JournalTypeID 5 the name ends in
    // "TemplateName_ByJournalTypeID_5".
    return kSettingsRoot + QStringLiteral("TemplateName_ByJournalTypeID_") + QString::number(Party()->JournalTypeID());
}

void TfrmDictateEdit::TemplateChanged()
{
    ShowTemplateTerms();
    EnableControls();
    if (m_comboBox1->findText(m_comboBox1->currentText()) >= 0)
        m_lastTemplateName = m_comboBox1->currentText();
    if (IsIdle())
        MarkModified();
}

void TfrmDictateEdit::ShowTemplateTerms()
{
    if (m_comboBox1->currentIndex() < 0)
        return;
    m_listBox1->clear();
    m_listBox1->addItems(Module().TemplateTerms(m_comboBox1->currentData().toInt()));
}

void TfrmDictateEdit::ShowRow()
{
    const QString name = m_row->FieldByName(kName).AsString();
    int index = m_comboBox1->findText(name);
    // The name is tried first; the template ID finds the entry when the row's name is not among
    // the templates.
    if (index < 0)
        index = m_comboBox1->findData(m_row->FieldByName(kTemplateID).AsInteger());
    m_comboBox1->setCurrentIndex(index);
    // setCurrentIndex emits nothing when the index stays the same, so the terms are filled here as
    // well.
    ShowTemplateTerms();
    const int priority = int(kPriorities.indexOf(m_row->FieldByName(kPriority).AsString()));
    // indexOf gives 0 for an empty string, which would read as "Low", so a text that is not
    // exactly one letter selects button 1, "Normal". "H" gives 2, "High"; an unknown letter gives
    // -1, which has no button, and the selection stays as it was.
    if (QAbstractButton* button = m_priority->button(m_row->FieldByName(kPriority).AsString().size() == 1 ? priority : 1))
        button->setChecked(true);
    m_memo1->setPlainText(m_row->FieldByName(kComment).AsString());
    m_memo2->setPlainText(m_row->FieldByName(kInstruction).AsString());
    ClearModified();
}

void TfrmDictateEdit::EnableControls()
{
    for (QWidget* input : std::as_const(m_inputs))
        input->setEnabled(true);
}

void TfrmDictateEdit::UpdateButtons()
{
    // Only an existing row has a version strip to report on; a new dictation passes no strip
    // input.
    const std::optional<NoteStripInput> strip = ViewState() == TViewState::vsEdit
                                                    ? std::optional<NoteStripInput>(m_strip->ToolBarInput())
                                                    : std::nullopt;
    const NoteToolBarState state = UpdateNoteToolBar(NoteToolBarInputOf(Party(), strip, IsModified(), ViewState(), ModuleId()));
    ApplyToolButtonStates(*ToolBar(), state.buttons);
}

void TfrmDictateEdit::ActivateTape()
{
    TZVDictateData& module = Module();
    if (!IsInitialized() || module.ActiveTape() == m_tape)
        return;
    module.Client().OpenTape(m_tape);
    module.SetActiveTape(m_tape);
}

bool TfrmDictateEdit::Save()
{
    TZVDictateData& module = Module();
    // The tape is closed first if the client holds it, so that its duration, and later its file,
    // are read after recording has ended.
    if (module.Client().Tapes().Current() == m_tape)
        module.Client().CloseTape();
    const int duration = m_tape->Duration();
    if (!TZVToolFrame::Save())
        return false;
    TZVParty& party = *Party();
    m_row->Edit();
    // A new row takes owner, date and privacy from the party. An existing row keeps its own unless
    // the user changed them in the strip.
    if (ViewState() == TViewState::vsNew) {
        m_row->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(party.CareLiable().DataID());
        m_row->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(party.GetDataDate());
        m_row->FieldByName(QStringLiteral("UseTime")).SetAsBoolean(party.UseTime());
        m_row->FieldByName(QStringLiteral("Private")).SetAsBoolean(party.NewRowsPrivate());
    } else if (m_strip->IsChanged()) {
        m_row->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(m_strip->GetCareLiableID());
        m_row->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(m_strip->GetDataDate());
        m_row->FieldByName(QStringLiteral("UseTime")).SetAsBoolean(m_strip->UseTime());
    }
    // The checked id picks one letter: id 2 gives "H". With no button checked the id is -1, which
    // is raised to 0 and gives "L".
    m_row->FieldByName(kPriority).SetAsString(kPriorities.mid(std::max(0, m_priority->checkedId()), 1));
    m_row->FieldByName(kName).SetAsString(m_comboBox1->currentText());
    m_row->FieldByName(kTemplateID).SetAsInteger(m_comboBox1->currentIndex() >= 0 ? m_comboBox1->currentData().toInt() : -1);
    m_row->FieldByName(kStatus).SetAsString(m_saveAsDraft ? DictateCodes::kStarted : DictateCodes::kCompleted);
    m_row->FieldByName(kComment).SetAsString(m_memo1->toPlainText().trimmed());
    m_row->FieldByName(kInstruction).SetAsString(m_memo2->toPlainText().trimmed());
    m_row->FieldByName(kDuration).SetAsInteger(duration);
    m_row->Post();
    auto audio = module.NewAudio();
    // An unchanged recording leaves the audio recordset empty. A file that cannot be opened raises
    // before SaveWithAudio, so the row is not stored without its recording.
    if (m_tape->State() == TapeState::Changed) {
        QFile file(m_tape->GetFileName());
        if (!file.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("The recording cannot be read"));
        audio->Append();
        audio->FieldByName(kAudio).SetAsBytes(file.readAll());
        audio->Post();
    }
    m_dataRowId = module.SaveWithAudio(*m_row, *audio);
    // Back to Loaded once the upload has succeeded, so that another save does not send the same
    // recording again.
    if (m_tape->State() == TapeState::Changed)
        m_tape->SetState(TapeState::Loaded);
    // Signing needs the DataRowID that the save has just returned; a new dictation has none before
    // that.
    if (m_signOnSave)
        SignNewestVersion();
    if (ViewState() == TViewState::vsEdit)
        PostDataRowChanged(m_dataRowId);
    else
        PostDataRowAdded();
    ClearModified();
    RememberTemplate();
    return true;
}

void TfrmDictateEdit::RememberTemplate()
{
    TZVFrameData* frameData = FrameData();
    if (!frameData || !frameData->Settings() || m_lastTemplateName.isEmpty() ||
        !Module().ReadBoolSetting(kRememberSetting, false))
        return;
    bool create = true;
    TRegItem* item = frameData->Settings()->FindOrAdd(TemplateSettingName(), create);
    item->SetDataType(TRegDataType::dtString);
    item->SetValue(m_lastTemplateName);
}

void TfrmDictateEdit::SaveAndClose(bool asDraft)
{
    m_saveAsDraft = asDraft;
    if (Save())
        CloseFrame();
}

void TfrmDictateEdit::SignNewestVersion()
{
    const TZVDRFacade& facade = Module().Facade();
    // The version is read from the server again, because m_row may hold an older version chosen in
    // the strip.
    facade.SignDataRow(m_dataRowId, facade.GetDataRow(m_dataRowId)->FieldByName(QStringLiteral("Version")).AsInteger());
}

void TfrmDictateEdit::Sign()
{
    m_signOnSave = true;
    if (IsModified()) {
        if (!Save()) {
            m_signOnSave = false;
            return;
        }
    } else if (m_dataRowId > 0) {
        SignNewestVersion();
        PostDataRowSigned(m_dataRowId);
    }
    CloseFrame();
}

} // namespace qor
