/*
 * Creates and edits one contact through a contact type list and a comment field. InitializeFrame
 * fills the type list first, because loading a row selects a type in it, then either loads the
 * stored row or asks the facade for a new one. The widgets hold the user's input until Save, which
 * copies it into m_row through WriteRow and passes that row to the data module. Sign goes through
 * the same Save, with m_signRequested telling it to sign, unless a stored row has no changes.
 * ViewState decides between new and edit at each of these steps.
 */
#include "Kontakt_Edit.h"

#include "ContactFacade.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "FrameContactList.h"
#include "FrameDataModule.h"
#include "HelpService.h"
#include "Kontakt_Data.h"
#include "Kontakt_Settings.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "ZVAutoCorrection.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVTreeList.h"
#include "ZvTerm.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace ContactFacade::Fields;

constexpr int kCommentHeight = 100;

TZVContactSettings UserSettings()
{
    return TZVContactSettings(ContactSettingsRoot(*SessionFrameData().Settings()));
}

} // namespace

TfrmKontaktEdit::TfrmKontaktEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVNoteEditFrame(owner, bus), m_btnSave(nullptr), m_btnSign(nullptr), m_strip(new TfrmNotatInfo(this)),
      m_contactList(new TZvFrameContacts(BackPanel())), m_memComments(new QPlainTextEdit(BackPanel()))
{
    SetModuleId(TModuleID::miContact);
    SetCaption(tr("New contact"));
    SetHelpContext(this, kHelpContext);
    QToolButton* cancel = AddTextToolButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"));
    m_btnSave = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"));
    m_btnSign = AddTextToolButton(*ToolBar(), QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnSave->setEnabled(false);
    SetNoteButtons(m_btnSave, m_btnSign);
    m_strip->setObjectName(QStringLiteral("frmNotatInfo1"));
    m_strip->hide();
    WorkColumn().addWidget(m_strip);
    m_contactList->setObjectName(QStringLiteral("ContactList"));
    m_memComments->setObjectName(QStringLiteral("memComments"));
    // The comment keeps its height at the bottom; the type list takes what is left.
    auto* comment = Named(new QWidget(BackPanel()), QStringLiteral("pnlComment"));
    comment->setFixedHeight(kCommentHeight);
    auto* label = new QLabel(tr("C&omment:"), comment);
    label->setObjectName(QStringLiteral("Label2"));
    label->setBuddy(m_memComments);
    auto* commentLayout = new QVBoxLayout(comment);
    commentLayout->setContentsMargins(0, 0, 0, 0);
    commentLayout->addWidget(label);
    commentLayout->addWidget(m_memComments, 1);
    auto* layout = new QVBoxLayout(BackPanel());
    layout->addWidget(m_contactList, 1);
    layout->addWidget(comment);
    AutoCorrection().Attach(m_memComments);
    // Each slot runs inside ReportingFailures because the facade calls and LoadRow can throw, and
    // an exception must not pass through Qt's event dispatch.
    connect(cancel, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Cancel(); }); });
    connect(m_btnSave, &QToolButton::clicked, this, [this] {
        ReportingFailures([this] {
            if (Save())
                CloseFrame();
        });
    });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Sign(); }); });
    connect(m_memComments, &QPlainTextEdit::textChanged, this, [this] { MarkModified(); });
    // A change that leaves no type selected (id below 0) does not count as an edit.
    m_contactList->SetOnChange([this] {
        if (m_contactList->GetSelectedTermID() >= 0)
            MarkModified();
    });
    m_strip->SetOnVersionSelected(
        [this](QObject*) {
            // Picking the newest version loads with -1, which fetches the current row; picking
            // version 2 of 5 loads 2 instead. UpdateControls follows to lock or unlock the fields
            // for that choice.
            ReportingFailures([this] {
                LoadRow(m_strip->IsLatestVersion() ? -1 : m_strip->GetVersion());
                UpdateControls();
            });
        },
        this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

TfrmKontaktEdit::~TfrmKontaktEdit() = default;

TZVKontaktData& TfrmKontaktEdit::Module() const
{
    return FrameDataModule<TZVKontaktData>(*this);
}

void TfrmKontaktEdit::InitializeFrame()
{
    TZVNoteEditFrame::InitializeFrame();
    m_strip->SetParty(Party());
    m_defaultTermID = UserSettings().GetDefaultContact();
    TZVModuleParamCommand params(Params());
    m_dataRowID = params.DataRowID();
    {
        const TZVFrameBusyScope busy(*this);
        CreateContactList();
        if (ViewState() == TViewState::vsEdit) {
            LoadRow(-1);
            SetCaption(tr("Edit contact"));
            m_strip->show();
            m_strip->SetEditMode(true);
        } else {
            // A default type that this casebook type does not offer is not added to the list,
            // unlike the stored type of an existing contact in FocusContactType.
            NewRow();
            if (m_defaultTermID > 0)
                m_contactList->SelectTermID(m_defaultTermID);
        }
    }
    m_contactList->Contacts().setFocus();
    // The preselected default is enough for a complete contact, so it is marked as a change here,
    // after the busy scope has ended.
    if (ViewState() == TViewState::vsNew && m_contactList->GetSelectedTermID() >= 0)
        MarkModified();
    UpdateControls();
}

// The list borrows the data set just for loading. The pointer is taken back before the unique_ptr
// frees the rows on return.
void TfrmKontaktEdit::CreateContactList()
{
    const std::unique_ptr<DataSet> types = Module().GetContactTypes();
    m_contactList->SetContactTypes(types.get());
    m_contactList->LoadContactTypes();
    m_contactList->SetContactTypes(nullptr);
}

// Replaces m_row with the requested version and refills the strip, comment and type from it; a
// negative version means the current row. The busy scope covers the refill, since setting these
// widgets fires the same change handlers as the user's typing.
void TfrmKontaktEdit::LoadRow(int version)
{
    const TZVDRFacade& facade = Module().Facade();
    m_row = version < 0 ? facade.GetDataRow(m_dataRowID) : facade.GetDataRowVersion(m_dataRowID, version);
    if (m_row->IsEmpty())
        throw Exception(tr("The contact does not exist"));
    m_row->First();
    const TZVFrameBusyScope busy(*this);
    m_strip->LoadFromRow(*m_row);
    m_memComments->setPlainText(m_row->FieldByName(kComment).AsString());
    FocusContactType(m_row->FieldByName(kTermID).AsInteger(), m_row->FieldByName(kName).AsString());
    // Kept for Sign, which names the version it signs when nothing was edited.
    m_rowVersion = m_row->FieldByName(QStringLiteral("Version")).AsInteger();
}

void TfrmKontaktEdit::NewRow()
{
    m_row = Module().Facade().NewDataRow();
    m_row->First();
}

// A stored type the casebook type no longer offers is shown as a row of its own.
void TfrmKontaktEdit::FocusContactType(int termId, const QString& storedName)
{
    // With a stored id 42 that is not offered, the first selection leaves no type selected, a row
    // for 42 is added, and the second selection finds it. An id of 0 or less adds nothing.
    m_contactList->SelectTermID(termId);
    if (m_contactList->GetSelectedTermID() >= 0 || termId <= 0)
        return;
    // The current term name wins; the name stored in the row serves when the term is unknown.
    const TzvTerm* term = SessionFrameData().GetTerm(termId);
    m_contactList->AddContactType(termId, term ? term->termName : storedName);
    m_contactList->SelectTermID(termId);
}

std::optional<NoteStripInput> TfrmKontaktEdit::NoteStrip() const
{
    if (ViewState() != TViewState::vsEdit)
        return std::nullopt;
    return m_strip->ToolBarInput();
}

// An existing contact passes even without a selected type; Save still refuses to store it in that
// state.
bool TfrmKontaktEdit::NoteButtonsAllowed() const
{
    return m_contactList->GetSelectedTermID() >= 0 || ViewState() == TViewState::vsEdit;
}

void TfrmKontaktEdit::UpdateControls()
{
    // A new contact has no versions to choose from, so it counts as the latest and stays editable.
    const bool latest = ViewState() != TViewState::vsEdit || m_strip->IsLatestVersion();
    m_contactList->setEnabled(latest);
    m_memComments->setEnabled(latest);
    UpdateNoteButtons();
}

// Needs a party and an m_row from LoadRow or NewRow. A new row takes privacy, owner, date and time
// use from the party. An existing row has date, owner and time use overwritten only when the strip
// was changed, and its privacy is left alone.
void TfrmKontaktEdit::WriteRow()
{
    const TZVParty& party = *Party();
    m_row->Edit();
    if (ViewState() == TViewState::vsNew) {
        m_row->FieldByName(QStringLiteral("Private")).SetAsBoolean(party.NewRowsPrivate());
        m_row->FieldByName(QStringLiteral("UseTime")).SetAsBoolean(party.UseTime());
        m_row->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(party.CareLiable().DataID());
        m_row->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(party.GetDataDate());
    } else if (m_strip->IsChanged()) {
        m_row->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(m_strip->GetDataDate());
        m_row->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(m_strip->GetCareLiableID());
        m_row->FieldByName(QStringLiteral("UseTime")).SetAsBoolean(m_strip->UseTime());
    }
    m_row->FieldByName(kTermID).SetAsInteger(m_contactList->GetSelectedTermID());
    m_row->FieldByName(kName).SetAsString(m_contactList->GetSelectedName());
    m_row->FieldByName(kComment).SetAsString(m_memComments->toPlainText());
    m_row->Post();
}

// False means nothing was stored and the frame should stay open. A throw from SaveContact skips
// both the bus message and ClearModified, so the input still counts as unsaved.
bool TfrmKontaktEdit::Save()
{
    if (m_contactList->GetSelectedTermID() < 0) {
        ShowMessageDlg(tr("No contact type is selected"), MsgDlgType::mtError, mbOK);
        m_contactList->Contacts().setFocus();
        return false;
    }
    if (!TZVNoteEditFrame::Save())
        return false;
    // An unticked box leaves the stored default as it is.
    if (m_contactList->Remember().isChecked())
        UserSettings().SetDefaultContact(m_contactList->GetSelectedTermID());
    WriteRow();
    Module().SaveContact(*m_row, m_signRequested);
    if (ViewState() == TViewState::vsEdit)
        PostDataRowChanged(m_dataRowID);
    else
        Module().PostContactMessage(m_contactList->GetSelectedName(), m_memComments->toPlainText(), m_signRequested);
    ClearModified();
    return true;
}

void TfrmKontaktEdit::Sign()
{
    // Set before Save runs, because Save passes the flag on to SaveContact and the new contact's
    // message.
    m_signRequested = true;
    // With no edits there is nothing to store, so the loaded version is signed directly and no
    // further save takes place.
    if (ViewState() == TViewState::vsEdit && !IsModified()) {
        Module().Facade().SignDataRow(m_dataRowID, m_rowVersion);
        PostDataRowSigned(m_dataRowID);
    } else if (!Save()) {
        m_signRequested = false;
        return;
    }
    CloseFrame();
}

void TfrmKontaktEdit::Cancel()
{
    // Writes 0, the value for no default, so the next new contact starts without a preselected
    // type.
    if (ViewState() == TViewState::vsNew && m_contactList->Remember().isChecked())
        UserSettings().SetDefaultContact(0);
    CloseFrame();
}

} // namespace qor
