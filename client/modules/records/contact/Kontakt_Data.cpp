/*
 * Runs the contact module: its actions, menus and frames, the loading, previewing, saving and
 * printing of contact rows, and the reminder to record a contact. The reminder is driven by bus
 * events. A row added by another module arms it, a contact that is recorded or found on the server
 * satisfies it, and a change of party or date or a deleted contact makes it ask again. Its state
 * lies in a few members that these handlers share, so a new handler has to keep them consistent.
 * Row access goes through Facade(), which first sets the current party.
 */
#include "Kontakt_Data.h"

#include "ContactFacade.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FrameContactList.h"
#include "FrameDataWaitScope.h"
#include "IDataRow.h"
#include "ImageModules.h"
#include "Kontakt_Edit.h"
#include "Kontakt_Mini.h"
#include "Kontakt_OverView.h"
#include "Kontakt_View.h"
#include "Kontakt_Settings.h"
#include "MessageDialogs.h"
#include "ModuleClassRegistration.h"
#include "ModuleMessage.h"
#include "ModuleMenuItem.h"
#include "OpenModuleCommand.h"
#include "PartySession.h"
#include "SessionRights.h"
#include "UserRights.h"
#include "ZVApplicationEvents.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"
#include "frmContactNew.h"

#include <QCheckBox>

namespace qor {

namespace {

using namespace ContactFacade::Fields;

const QStringList kPrintedFields = {kName, kComment};

// The contact bus flags: 1042 of other modules, none from modules of id 100 up, and 1042 even
// while the module cannot take the focus.
constexpr TBusFlags kContactBusFlags = kBusAcceptOtherAdded | kBusIgnoreNonJournalSenders | kBusNoQueueWithoutFocus;

} // namespace

TZVKontaktData::TZVKontaktData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_view(AddModuleAction(QStringLiteral("act07ViewContakt"), tr("Contacts"), kImageIndex, TActionCategory::OverView,
                             [this] { RunModuleCommand(TModuleCommand::mcOverView); })),
      m_new(AddModuleAction(QStringLiteral("act07NewContact"), tr("Contact"), kImageIndex, TActionCategory::New,
                            [this] { RunModuleCommand(TModuleCommand::mcEdit, TViewState::vsNew); }))
{
    SetCaption(tr("Contact"));
    m_view->setToolTip(tr("Contacts overview"));
    m_new->setToolTip(tr("New contact"));
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_new, orgImageIndex, kModuleID);
    // orgImageIndex starts at -1 and stays negative unless the overlay call sets it; the plain
    // module image is then used.
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kImageIndex);
    AddModuleMenuItem(MenuCreate(), QStringLiteral("Kontakt1"), m_new);
    AddModuleMenuItem(MenuVisa(), QStringLiteral("Contakt"), m_view);
    m_facade.SetModule(ContactFacade::ContactModule());
    AddFrames();
    // Uses both actions, so it has to come after they have been made.
    SetNavigatorNode({ngCasebook, {}, m_view, 0, m_new});
}

TZVKontaktData::~TZVKontaktData() = default;

void TZVKontaktData::AddFrames()
{
    TModuleFrameTable& frames = Frames();
    frames.AddFrame<TZVKontaktSettingsFrame>(TModuleCommand::mcSettings);
    // New and edit share one form class; RunCommand and the New action go further and open the
    // edit command for both.
    frames.AddFrame<TfrmKontaktEdit>(TModuleCommand::mcNew);
    frames.AddFrame<TfrmKontaktEdit>(TModuleCommand::mcEdit);
    frames.AddFrame<TfrmKontaktView>(TModuleCommand::mcView);
    frames.AddFrame<TfrmKontaktOverView>(TModuleCommand::mcOverView);
    frames.SetMiniPanelContainers({ContainerType::ctCasebook});
    frames.AddMiniPanel<TfrmKontaktMini>(QStringLiteral("0"), tr("Contacts"), TfrmKontaktMini::kDefaultSize);
    // The frame gets the current version of the row (-1). The unique_ptr holds the preview while
    // it is filled, so it is freed if the loading throws, and is released only for the return.
    frames.AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
        RenderRowPreview(*preview, command.ParamCommand().DataRowID(), -1);
        return static_cast<QWidget*>(preview.release());
    });
}

// Sets the party on every call because it can change while the module lives. Call this anew for
// each access instead of using m_facade directly.
const TZVDRFacade& TZVKontaktData::Facade()
{
    m_facade.SetParty(Party());
    return m_facade;
}

FacadeSession TZVKontaktData::Session() const
{
    return PartySession(Party());
}

std::unique_ptr<DataSet> TZVKontaktData::GetContactTypes() const
{
    return FacadeProxy::Call(Session(), ContactFacade::GetContactTypes, Party()->JournalTypeID());
}

// Fills the preview and hands the loaded row to the caller, who owns it. A version of -1 means the
// current row, any other number that stored version.
std::unique_ptr<DataSet> TZVKontaktData::RenderRowPreview(TfrmDataRowPreViewRich& target, int dataRowID, int version)
{
    TFrameDataWaitScope wait;
    std::unique_ptr<DataSet> row = version == -1 ? Facade().GetDataRow(dataRowID)
                                                 : Facade().GetDataRowVersion(dataRowID, version);
    row->First();
    target.BeginLoad();
    target.SetModuleImage(OrgImageIndex());
    target.SetCaption(tr("Contact"));
    // An empty result still gets image, caption and EndLoad, so the preview is left without text
    // but not in the middle of loading.
    if (!row->IsEmpty()) {
        target.LoadHeaderFromDataSet(*row);
        target.SetTextRow(0, tr("Name:"), row->FieldByName(kName).AsString());
        target.SetTextRow(1, tr("Comment:"), row->FieldByName(kComment).AsString());
    }
    target.EndLoad();
    return row;
}

void TZVKontaktData::RenderDataRowPreview(IDataRow& target)
{
    TFrameDataWaitScope wait;
    const std::unique_ptr<DataSet> row = Facade().GetDataRow(target.GetDataRowID());
    // Adds nothing unless exactly one row came back, so a missing row leaves no heading behind in
    // the target.
    if (row->RecordCount() != 1)
        return;
    row->First();
    target.AddTextItem(tr("Contact"), kDataRowHeadLevel, row->FieldByName(kName).AsString());
    // The comment goes in without a caption, one level below the name, and is left out when null.
    if (!row->FieldByName(kComment).IsNull())
        target.AddTextItem(QString(), kDataRowSubKeywordLevel, row->FieldByName(kComment).AsString());
}

std::unique_ptr<DataSet> TZVKontaktData::SaveContact(DataSet& rows, bool sign)
{
    std::unique_ptr<DataSet> saved = Facade().GetFacade()->SaveRecordset(Session().ticket, rows);
    // Signing needs the DataRowID and Version that the save returned, so it walks the saved rows
    // and not the ones passed in.
    if (sign)
        for (saved->First(); !saved->Eof(); saved->Next())
            Facade().SignDataRow(saved->FieldByName(QStringLiteral("DataRowID")).AsInteger(),
                                 saved->FieldByName(QStringLiteral("Version")).AsInteger());
    return saved;
}

// Builds a message document with one contact and posts it as new on the event bus. An empty
// comment is left out of the document.
void TZVKontaktData::PostContactMessage(const QString& name, const QString& comment, bool isSigned)
{
    ModuleMessage::TXMLQorModuleMessage document = Party()->NewMessageDocument();
    document.Header().SetSigned(isSigned);
    ModuleMessage::TXMLContact contact = document.Module().Contact().Add();
    contact.SetName(name);
    if (!comment.isEmpty())
        contact.SetComment(comment);
    Events().PostNewWithData(document.OwnerDocument().ToString());
}

bool TZVKontaktData::PrintContacts(const QString& reportName, DataSet& source, bool directPrint)
{
    // Static, so the report names and the printed fields are put together once, at the first call.
    static const TJournalRowPrintouts kPrintouts{QString(kCardReport), QString(kListReport), QStringLiteral("Contact"),
                                                 kPrintedFields};
    return PrintJournalRows(m_reportRunner, Party(), kPrintouts, reportName, source, directPrint);
}

std::unique_ptr<DataSet> TZVKontaktData::FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version)
{
    return RenderRowPreview(preview, dataRowID, version);
}

bool TZVKontaktData::PrintCard(DataSet& row, bool directPrint)
{
    return PrintContacts(QString(kCardReport), row, directPrint);
}

void TZVKontaktData::RunCommand(TModuleCommand kind, TViewState viewState, int dataRowID)
{
    // A new row opens through the edit command; the view state passed along tells the two apart.
    RunModuleCommand(kind == TModuleCommand::mcNew ? TModuleCommand::mcEdit : kind, viewState, dataRowID);
}

// Remembers date and user of the contact, which together mean that no reminder is needed. The
// event handlers undo this by clearing either one.
void TZVKontaktData::RecordContact()
{
    m_contactDate = Party()->GetDataDate();
    m_contactUser = Party()->CareLiable().ID();
}

bool TZVKontaktData::IsContactRecorded() const
{
    return m_contactDate.isValid() && m_contactUser > 0;
}

// Asks the server whether the current user already has a contact for this patient, date and
// journal type.
bool TZVKontaktData::CheckContactCount()
{
    const std::unique_ptr<DataSet> answer = FacadeProxy::Call(Session(), ContactFacade::GetContactCount, Party()->GetDataDate(),
                                                              Party()->CareLiable().ID(), PartyPatientID(),
                                                              Party()->JournalTypeID(), Party()->UseTime());
    // Set after the call has returned, so a call that throws does not count as checked. An answer
    // of zero does count and is not asked for again until a handler clears the flag.
    m_countChecked = true;
    answer->First();
    return !answer->IsEmpty() && answer->FieldByName(QStringLiteral("ContactCount")).AsInteger() > 0;
}

// The reminder can be switched on in two ways: forced for the journal type by the server, or
// chosen in the user's settings. ReminderWanted needs just one of them.
void TZVKontaktData::LoadContactSettings()
{
    m_contactReminderForced = FacadeProxy::Call(Session(), ContactFacade::GetContactReminderForced, Party()->JournalTypeID());
    const TZVContactSettings settings(ContactSettingsRoot(*SessionFrameData().Settings()));
    m_checkContactNewData = settings.GetCheckContactNewData();
    m_defaultContactType = settings.GetDefaultContact();
}

void TZVKontaktData::SaveDefaultContact(int termId)
{
    m_contactReminderForced = FacadeProxy::Call(Session(), ContactFacade::GetContactReminderForced, Party()->JournalTypeID());
    // The member is updated along with the stored setting, so the new default holds without
    // loading the settings again.
    m_defaultContactType = termId;
    TZVContactSettings(ContactSettingsRoot(*SessionFrameData().Settings())).SetDefaultContact(termId);
}

void TZVKontaktData::ShowContactReminder()
{
    TZVContactNew dialog;
    dialog.SetContactTypes(GetContactTypes());
    // Has to come before the preselection, which reads the default type loaded here.
    LoadContactSettings();
    if (m_defaultContactType > 0)
        dialog.SetPreselectTermID(m_defaultContactType);
    // m_reminderRunner, when set, answers in place of the modal dialog.
    if ((m_reminderRunner ? m_reminderRunner(dialog) : dialog.exec()) != QDialog::Accepted) {
        // Keeps further added rows from opening the dialog again until the party or date changes,
        // a contact is deleted or the module restarts its messages.
        m_reminderDismissed = true;
        return;
    }
    // An accepted dialog with no type selected saves nothing and records no contact, so the
    // reminder stays armed.
    if (dialog.ContactList().GetSelectedTermID() >= 0)
        SaveReminderContact(dialog);
}

void TZVKontaktData::SaveReminderContact(const TZVContactNew& dialog)
{
    const TZvFrameContacts& types = dialog.ContactList();
    if (types.Remember().isChecked())
        SaveDefaultContact(types.GetSelectedTermID());
    // The row is filled from the dialog and the party and posted locally; nothing reaches the
    // server before SaveContact.
    const std::unique_ptr<DataSet> row = Facade().NewDataRow();
    row->Edit();
    const int careProvider = Party()->CareLiable().DataID();
    row->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(careProvider);
    row->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(Party()->GetDataDate());
    row->FieldByName(kTermID).SetAsInteger(types.GetSelectedTermID());
    row->FieldByName(kName).SetAsString(types.GetSelectedName());
    if (!dialog.Comment().isEmpty())
        row->FieldByName(kComment).SetAsString(dialog.Comment());
    row->FieldByName(QStringLiteral("UseTime")).SetAsBoolean(Party()->UseTime());
    row->FieldByName(QStringLiteral("Private")).SetAsBoolean(Party()->NewRowsPrivate());
    row->Post();
    // Saving comes first: if it throws, the contact is neither remembered as recorded nor
    // announced on the bus.
    SaveContact(*row, dialog.SignPressed());
    RecordContact();
    PostContactMessage(types.GetSelectedName(), dialog.Comment(), dialog.SignPressed());
}

// Brings the reminder to its starting state, including the loaded settings, so LoadContactSettings
// has to follow before a reminder can be wanted.
void TZVKontaktData::ResetReminder()
{
    m_contactDate = QDateTime();
    m_contactUser = 0;
    m_countChecked = false;
    m_checkContactNewData = false;
    m_contactReminderForced = false;
    m_otherRowAdded = false;
    m_reminderDismissed = false;
    m_defaultContactType = 0;
}

void TZVKontaktData::StartMessages()
{
    TZVdaModule::StartMessages();
    SetMessageFlags(kContactBusFlags);
    // The order matters, since the reset would wipe out the settings that the next line loads.
    ResetReminder();
    LoadContactSettings();
}

bool TZVKontaktData::ReminderWanted() const
{
    // The settings alone are not enough: a row of another module must have been added, and the
    // user must not have turned the reminder down.
    return (m_checkContactNewData || m_contactReminderForced) && m_otherRowAdded && !m_reminderDismissed;
}

// Updates the reminder state and, where one is due, shows it. Without a party or the right to use
// this module, the event changes nothing here beyond the base class.
void TZVKontaktData::DoDataRowAdded(TModuleID senderModuleID, int dataRowID)
{
    TZVdaModule::DoDataRowAdded(senderModuleID, dataRowID);
    TZVUserRights* rights = SessionUserRights();
    if (!Party() || !rights || !rights->IsModuleAllowed(Party()->JournalTypeID(), kModuleID))
        return;
    // A row of this module is itself the contact, so it satisfies the reminder; a row of another
    // module is what calls for one.
    if (senderModuleID == kModuleID)
        RecordContact();
    else
        m_otherRowAdded = true;
    // My work has no patient to record a contact for.
    if (!ReminderWanted() || PartyPatientID() <= 0)
        return;
    // A check the server refuses is told once; the reminder then waits for another date or party.
    if (!ReportingFailures([this] { RemindOfContact(); }))
        m_reminderDismissed = true;
}

void TZVKontaktData::RemindOfContact()
{
    // The server is asked only when no contact is known here and it has not been asked yet. If it
    // reports one, the dialog is skipped.
    if (!IsContactRecorded() && !m_countChecked && CheckContactCount())
        RecordContact();
    if (!IsContactRecorded())
        ShowContactReminder();
}

void TZVKontaktData::DoWorkForChanged(const TZVParty* party)
{
    TZVdaModule::DoWorkForChanged(party);
    // Clearing the user is enough for IsContactRecorded to turn false. m_otherRowAdded stays set,
    // so the next row added can bring up the reminder for the new party.
    m_contactUser = 0;
    m_countChecked = false;
    m_reminderDismissed = false;
}

void TZVKontaktData::DoDataDateChanged(const TZVParty* party)
{
    TZVdaModule::DoDataDateChanged(party);
    // The counterpart for the date: an invalid date makes the contact count as not recorded, and
    // the server may be asked again for the new day.
    m_contactDate = QDateTime();
    m_countChecked = false;
    m_reminderDismissed = false;
}

void TZVKontaktData::DoDataRowDeleted(TModuleID senderModuleID, int dataRowID)
{
    TZVdaModule::DoDataRowDeleted(senderModuleID, dataRowID);
    if (senderModuleID != kModuleID)
        return;
    // Another contact may still exist for this date, so the deletion does not open the dialog. It
    // only clears what is known, and the next added row leads to a new check on the server.
    m_contactUser = 0;
    m_contactDate = QDateTime();
    m_countChecked = false;
    m_reminderDismissed = false;
}

void TZVKontaktData::DoModuleNotify(int value)
{
    TZVdaModule::DoModuleNotify(value);
    // Reads the settings again on any notification, whatever its value, so changed reminder
    // settings take effect without a restart.
    LoadContactSettings();
}

QMenu* TZVKontaktData::GetMainMenu()
{
    return &MainMenu();
}

bool RegisterContactModule()
{
    return RegisterModule<TZVKontaktData>();
}

} // namespace qor
