/*
 * Edits one attention signal, new or stored, and saves or signs it. InitializeFrame fills the kind
 * list and then creates or loads the row; the inputs hold the user's changes until Save writes
 * them back through StoreInputs and sends the row to the server. The m_loading flag keeps the
 * frame's own filling from counting as a user's change. The ATC code is kept in two labels and is
 * allowed only for hypersensitivity, so a change of kind can clear it. The strip shown in edit
 * mode supplies the version, owner and date.
 */
#include "Attention_Edit.h"

#include "AttentionFacade.h"
#include "AttentionType.h"
#include "Attention_Data.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FieldLabel.h"
#include "HelpService.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "ZVAutoCorrection.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace qor {

namespace {

using namespace AttentionFacade::Fields;

constexpr int kSignTag = 4;
constexpr int kSaveTag = 7;

// The default for m_chooseAtc. The frame calls the chooser through that member, so another
// function can take the dialog's place.
std::optional<TAtcChoice> ChooseWithDialog(QWidget* owner)
{
    return ChooseAtcCode(owner, SessionFrameData().Facade());
}

} // namespace

TfrmAttentionEdit::TfrmAttentionEdit(QWidget* owner)
    : TZVButtonsToolFrame(owner), m_chooseAtc(ChooseWithDialog), m_btnSave(nullptr), m_btnSign(nullptr),
      m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1")))
{
    SetCaption(tr("New attention"));
    SetModuleId(TModuleID::miAttention);
    SetHelpContext(this, kHelpContext);
    AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"));
    m_btnSave = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"));
    m_btnSign = AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"));
    SetToolButtonTag(*m_btnSave, kSaveTag);
    SetToolButtonTag(*m_btnSign, kSignTag);
    // Nothing has been changed yet; UpdateButtons decides the state once the frame is initialised.
    m_btnSave->setEnabled(false);
    connect(m_btnSave, &QToolButton::clicked, this, &TfrmAttentionEdit::btnSaveClick);
    connect(m_btnSign, &QToolButton::clicked, this, &TfrmAttentionEdit::btnSignClick);

    (new QVBoxLayout(BackPanel()))->addWidget(CreateInputPanel());
    WorkColumn().addWidget(m_strip);
    m_strip->hide();
    m_strip->SetOnVersionSelected(
        [this](QObject*) {
            // Picking a version in the strip reloads the inputs from that version of the same row,
            // and the buttons are then worked out again for it.
            LoadRow(m_dataRowID, m_strip->GetVersion());
            UpdateButtons();
        },
        this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

TfrmAttentionEdit::~TfrmAttentionEdit() = default;

QWidget* TfrmAttentionEdit::CreateInputPanel()
{
    auto* panel = Named(new QWidget(BackPanel()), QStringLiteral("pnlBack"));
    m_cmbType = Named(new QComboBox(panel), QStringLiteral("cmbType"));
    m_edtText = Named(new QLineEdit(panel), QStringLiteral("edtText"));
    m_btnNewAtc = Named(new QPushButton(tr("&ATC code..."), panel), QStringLiteral("btnNewATC"));
    m_btnRemoveAtc = Named(new QPushButton(tr("&Delete ATC"), panel), QStringLiteral("btnRemoveATC"));
    m_lblAtc = Named(new QLabel(panel), QStringLiteral("lblATC"));
    m_lblAtcDesc = Named(new QLabel(panel), QStringLiteral("lblATCDesc"));
    m_memText = Named(new QPlainTextEdit(panel), QStringLiteral("memText"));
    // Both controls send their key presses through eventFilter, which handles Escape in the
    // comment and typing in the kind list.
    m_cmbType->installEventFilter(this);
    m_memText->installEventFilter(this);
    AutoCorrection().Attach(m_memText);
    // Filling the list and selecting the stored kind also fire this signal. While m_loading is set
    // they are ignored, or opening a signal would mark it as modified.
    connect(m_cmbType, &QComboBox::currentIndexChanged, this, [this] {
        if (m_loading)
            return;
        MarkModified();
        EnableATC(SelectedKind());
    });
    connect(m_edtText, &QLineEdit::textChanged, this, [this] {
        if (!m_loading)
            MarkModified();
    });
    connect(m_memText, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading)
            MarkModified();
    });
    connect(m_btnNewAtc, &QPushButton::clicked, this, &TfrmAttentionEdit::btnNewATCClick);
    // Removing the code is the same as setting an empty one, so it marks the frame as modified
    // too.
    connect(m_btnRemoveAtc, &QPushButton::clicked, this, [this] { SetAtc(QString(), QString()); });

    auto* layout = new QGridLayout(panel);
    // Labelled controls span columns 1 and 2, which the ATC buttons and labels below share between
    // them.
    const auto addLabelled = [&](int row, const QString& text, QWidget* control) {
        auto* label = NewFieldLabel(text, *control);
        layout->addWidget(label, row, 0);
        layout->addWidget(control, row, 1, 1, 2);
    };
    addLabelled(0, tr("Ty&pe:"), m_cmbType);
    addLabelled(1, tr("&Text:"), m_edtText);
    layout->addWidget(m_btnNewAtc, 2, 1);
    layout->addWidget(m_btnRemoveAtc, 2, 2);
    layout->addWidget(m_lblAtc, 3, 1);
    layout->addWidget(m_lblAtcDesc, 3, 2);
    addLabelled(4, tr("C&omment:"), m_memText);
    // Tab goes from the text to the ATC buttons, the comment and last the kind, though the kind is
    // at the top of the panel.
    setTabOrder(m_edtText, m_btnNewAtc);
    setTabOrder(m_btnNewAtc, m_btnRemoveAtc);
    setTabOrder(m_btnRemoveAtc, m_memText);
    setTabOrder(m_memText, m_cmbType);
    return panel;
}

void TfrmAttentionEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    // Filling the list changes its index, which must not look like a choice made by the user.
    m_loading = true;
    AttentionModuleOf(*this).FillKindList(*m_cmbType);
    m_cmbType->setCurrentIndex(0);
    m_loading = false;
    // Called directly because the handler was silenced above. "A" is the first kind, so a new
    // signal starts with the ATC buttons enabled.
    EnableATC(SelectedKind());
    // The strip gets its party before LoadRow, which fills the strip from the row.
    m_strip->SetParty(Party());
    TZVModuleParamCommand params(Params());
    if (ViewState() == TViewState::vsEdit) {
        // -1 asks for the newest version, whatever the strip shows.
        LoadRow(params.DataRowID(), -1);
        SetCaption(tr("Edit attention"));
        m_strip->show();
    } else if (ViewState() == TViewState::vsNew) {
        NewRow();
        m_strip->hide();
    }
    UpdateButtons();
    m_edtText->setFocus();
}

void TfrmAttentionEdit::NewRow()
{
    m_row = AttentionModuleOf(*this).Facade().NewDataRow();
    m_row->First();
    // Input lengths follow the row's fields, so this has to come after the row is fetched.
    SetControlMaxLengths(*m_row, this);
}

void TfrmAttentionEdit::LoadRow(int dataRowID, int version)
{
    const TZVDRFacade& facade = AttentionModuleOf(*this).Facade();
    // Kept for later: picking a version, signing and the change messages all use this ID.
    m_dataRowID = dataRowID;
    // A specific version is fetched only if one was asked for and the strip does not stand on the
    // latest.
    m_row = version == -1 || m_strip->IsLatestVersion() ? facade.GetDataRow(dataRowID)
                                                        : facade.GetDataRowVersion(dataRowID, version);
    m_row->First();
    SetControlMaxLengths(*m_row, this);
    // With no record the inputs keep what they had, and Save refuses to run on the empty row.
    if (m_row->IsEmpty())
        return;
    m_loading = true;
    m_strip->LoadFromRow(*m_row);
    m_lblAtc->setText(m_row->FieldByName(kATCCode).AsString());
    m_lblAtcDesc->setText(m_row->FieldByName(kATCCodeDesc).AsString());
    m_memText->setPlainText(m_row->FieldByName(kComment).AsString());
    m_edtText->setText(m_row->FieldByName(kText).AsString());
    // Needed for signing without a save, which must name the version that was loaded.
    m_version = m_row->FieldByName(QStringLiteral("Version")).AsInteger();
    const QString category = m_row->FieldByName(kCategory).AsString();
    SelectKind(category);
    m_loading = false;
    // Runs after the labels are filled: for hypersensitivity they stay, for another kind they are
    // cleared along with the buttons being disabled.
    EnableATC(category.left(1));
}

// A stored kind no longer offered for the patient's sex is listed for this row, so that saving
// keeps it instead of turning it into the first kind.
void TfrmAttentionEdit::SelectKind(const QString& code)
{
    // For sex "M" the list is A, I, B, N. A stored "P" is not found, so it is added at index 4 and
    // selected. A code without a text is not added, and the selection stays as it was.
    int index = m_cmbType->findData(code);
    if (index < 0 && !TAttentionType::GetText(code).isEmpty()) {
        m_cmbType->addItem(TAttentionType::GetText(code), code);
        index = m_cmbType->count() - 1;
    }
    if (index >= 0)
        m_cmbType->setCurrentIndex(index);
}

QString TfrmAttentionEdit::SelectedKind() const
{
    // An empty string when nothing is selected, as the item data is then invalid.
    return m_cmbType->currentData().toString();
}

void TfrmAttentionEdit::EnableATC(const QString& code)
{
    const bool takesAtc = code == kHypersensitivityCode;
    m_btnNewAtc->setEnabled(takesAtc);
    m_btnRemoveAtc->setEnabled(takesAtc);
    // StoreInputs saves what the labels hold, so changing the kind from "A" to "B" also drops the
    // code from the saved row. Changing back does not restore it.
    if (!takesAtc) {
        m_lblAtc->clear();
        m_lblAtcDesc->clear();
    }
}

void TfrmAttentionEdit::SetAtc(const QString& code, const QString& description)
{
    // The labels are the only place the choice is kept before StoreInputs runs.
    m_lblAtc->setText(code);
    m_lblAtcDesc->setText(description);
    MarkModified();
}

void TfrmAttentionEdit::btnNewATCClick()
{
    // Closing the chooser without a choice gives no value, and the current code stays.
    if (const std::optional<TAtcChoice> choice = m_chooseAtc(this))
        SetAtc(choice->code, choice->description);
}

void TfrmAttentionEdit::StoreInputs()
{
    const TZVParty& party = *Party();
    // Edit opens the row for writing and Post at the end completes it, so every field has to be
    // set in between.
    m_row->Edit();
    // Patient, journal type, unit and privacy are set only for a new row; an existing row keeps
    // its own.
    if (ViewState() == TViewState::vsNew) {
        m_row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(party.Patient().ID());
        m_row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(party.JournalTypeID());
        m_row->FieldByName(QStringLiteral("UnitID")).SetAsInteger(SessionFrameData().UnitID());
        m_row->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(party.CareLiable().DataID());
        m_row->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(party.GetDataDate());
        m_row->FieldByName(QStringLiteral("UseTime")).SetAsBoolean(party.UseTime());
        m_row->FieldByName(QStringLiteral("Private")).SetAsBoolean(party.NewRowsPrivate());
    } else if (m_strip->IsChanged()) {
        m_row->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(m_strip->GetCareLiableID());
        m_row->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(m_strip->GetDataDate());
        m_row->FieldByName(QStringLiteral("UseTime")).SetAsBoolean(m_strip->UseTime());
    }
    m_row->FieldByName(kATCCode).SetAsString(m_lblAtc->text());
    m_row->FieldByName(kATCCodeDesc).SetAsString(m_lblAtcDesc->text());
    m_row->FieldByName(kComment).SetAsString(m_memText->toPlainText());
    m_row->FieldByName(kCategory).SetAsString(SelectedKind());
    m_row->FieldByName(kText).SetAsString(m_edtText->text());
    m_row->Post();
}

bool TfrmAttentionEdit::Save()
{
    TZVToolFrame::Save();
    // False tells the buttons to leave the frame open, as there is no row to write.
    if (!m_row || m_row->IsEmpty())
        return false;
    StoreInputs();
    const TZVDRFacade& facade = AttentionModuleOf(*this).Facade();
    // The inputs must be in the row before this call. The returned rows carry the ID and version
    // the server gave, which a new signal does not have before the save and which signing needs.
    const std::unique_ptr<DataSet> saved = facade.GetFacade()->SaveRecordset(SessionFrameData().Ticket(), *m_row);
    // The server signs as the session's user; the signer is never taken from the row.
    if (m_signRequested)
        for (saved->First(); !saved->Eof(); saved->Next())
            facade.SignDataRow(saved->FieldByName(QStringLiteral("DataRowID")).AsInteger(),
                               saved->FieldByName(QStringLiteral("Version")).AsInteger());
    // An edit announces its own row and, when the row refers to another through the cancel field,
    // that row too, so that views of either can refresh. A new row is announced as added.
    if (ViewState() == TViewState::vsEdit) {
        PostDataRowChanged(m_dataRowID);
        if (const Field& cancel = m_row->FieldByName(kCancelDataRowID); !cancel.IsNull())
            PostDataRowChanged(cancel.AsInteger());
    } else {
        PostDataRowAdded();
    }
    ClearModified();
    return true;
}

void TfrmAttentionEdit::btnSaveClick()
{
    // The frame closes only after a successful save, so the input is not lost otherwise.
    if (Save())
        CloseFrame();
}

void TfrmAttentionEdit::btnSignClick()
{
    // Set before Save, which reads it to sign the rows it has just stored.
    m_signRequested = true;
    if (IsModified()) {
        if (!Save())
            return;
    } else {
        // With nothing changed, the loaded version is signed as it is and no new version is made.
        // Save is not involved, so the signed message is posted here.
        AttentionModuleOf(*this).Facade().SignDataRow(m_dataRowID, m_version);
        PostDataRowSigned(m_dataRowID);
    }
    CloseFrame();
}

bool TfrmAttentionEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Returning true stops the key here, so the text box never handles the Escape that closed
        // the frame.
        if (watched == m_memText && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            CloseFrame();
            return true;
        }
        // Swallows keys that produce text, so typing a letter can't jump to another kind by
        // accident. Arrow keys carry no text and still move the selection.
        if (watched == m_cmbType && !static_cast<QKeyEvent*>(event)->text().isEmpty())
            return true;
    }
    return TZVToolFrame::eventFilter(watched, event);
}

void TfrmAttentionEdit::UpdateButtons()
{
    // The button state is worked out from the party, so without one the buttons stay as they are.
    if (!Party())
        return;
    // Only edit mode has a strip in use; in other modes the rules get no strip input instead of
    // values from a hidden strip.
    const std::optional<NoteStripInput> strip = ViewState() == TViewState::vsEdit
                                                    ? std::optional<NoteStripInput>(m_strip->ToolBarInput())
                                                    : std::nullopt;
    const NoteToolBarState state = UpdateNoteToolBar(NoteToolBarInputOf(Party(), strip, IsModified(), ViewState(), ModuleId()));
    ApplyToolButtonStates(*ToolBar(), state.buttons);
}

} // namespace qor
