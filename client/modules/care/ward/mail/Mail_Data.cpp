/*
 * Runs the client side of the mail module: it passes mail and folder operations to the facade
 * under the party's session, fills previews and print sets, and watches for new mail. The module
 * in My Work creates the notifier that the mail modules share, and modules in other containers
 * subscribe to it. On each timer tick NotifyTimer counts up; when a poll is due, Poll fetches new
 * mail, plays the sound, notifies the subscribers and announces the mail once. FramesetOpened has
 * to run before the stored notification settings apply; until a notifier exists, defaults are
 * used.
 */
#include "Mail_Data.h"

#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "FrameDataWaitScope.h"
#include "ImageModules.h"
#include "MailSettings.h"
#include "MailSound.h"
#include "Mail_Edit.h"
#include "Mail_Mini.h"
#include "Mail_OverView.h"
#include "Mail_Settings.h"
#include "ModuleCategoryMenu.h"
#include "ModuleClassRegistration.h"
#include "MacroCommand.h"
#include "PanelHead.h"
#include "PartySession.h"
#include "PreViewRich.h"
#include "PreviewLines.h"
#include "UfrmNotifyPopUp.h"
#include "ZVApplicationEvents.h"
#include "ZVFrameData.h"
#include "ZVImageViewList.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"

#include <QApplication>
#include <QCollator>
#include <QPushButton>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>

namespace qor {

namespace {

using namespace MailFacade::Fields;

// Size of the text columns for owner name, patient name and patient code in the print set.
constexpr int kPrintNameSize = 50;
constexpr int kPaperClipImage = 1;
const QString kPrintSetName = QStringLiteral("Message");
// Owner and patient fields are left out on purpose: PrintMails adds them itself as text, where the
// source holds numeric IDs.
const QStringList kPrintedFields = {kSubject, kBody, kReturnReceipt, kSendDate, kReadDate, kSenderAsText, kReceiverAsText};

// The client counts as in front while it is the active application and its window is not
// minimised.
bool ClientInForeground()
{
    const QWidget* window = QApplication::activeWindow();
    return QGuiApplication::applicationState() == Qt::ApplicationActive && window && !window->isMinimized();
}

// The pop-up "You have new message"; true when the user chose "Open".
bool ShowNotifyPopUp(int level)
{
    TfrmNotifyPopUp popUp;
    popUp.SetLevel(level);
    // Open would start a new view behind a dialog that is still waiting, so it is disabled then.
    // The test must come before exec, after which the pop-up itself is the active modal widget.
    popUp.OpenButton().setEnabled(QApplication::activeModalWidget() == nullptr);
    return popUp.exec() == TfrmNotifyPopUp::kOpenResult;
}

} // namespace

QString MailReceiptSubject(const QString& subject)
{
    return QStringLiteral("Receipt:") + subject;
}

QString MailReceiptText(const QString& body)
{
    return QStringLiteral("Read:") + DateTimeToStr(Now()) + QStringLiteral("\r\n") + body;
}

// The pop-up and the foreground test are kept as replaceable functions, so Announce can run
// without a real window.
TZVMailData::TZVMailData(QObject* owner, TZVBusDispatcher& bus)
    : TZVIndicatedModuleOf(owner, bus), m_new(AddModuleAction(QStringLiteral("act0FNewMail"), tr("Message"), kActionImageIndex,
                                                              TActionCategory::New, [this] { OpenNewMail(); })),
      m_view(AddModuleAction(QStringLiteral("act0FViewMail"), tr("Messages"), kActionImageIndex, TActionCategory::OverView,
                             [this] { OpenOverview(); })),
      m_sendTo(AddModuleAction(QStringLiteral("act4CSendTo_Mail"), tr("New message"), kActionImageIndex,
                               [this] { OpenNewMail(QString(kPasteLink)); })),
      m_showPopUp(ShowNotifyPopUp), m_inForeground(ClientInForeground)
{
    m_new->setToolTip(tr("New message"));
    m_view->setToolTip(tr("Messages overview"));
    m_sendTo->setToolTip(QString());
    // Stays -1 unless the overlay call sets it, and then the plain action image is used. Index 0
    // counts as a valid image.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_new, orgImageIndex, kModuleID);
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : kActionImageIndex);
    AddCategoryMenuItem(MenuCreate(), QStringLiteral("muNewMail"), m_new);
    AddCategoryMenuItem(QStringLiteral("muViewMail"), m_view);
    // In My Work the module is listed under communication, in a casebook or patient administration
    // under other. AddNavigatorItems makes a matching split.
    SetMenuCategories({{.number = kMenuCategoryCommunication, .containers = {ContainerType::ctUser}},
                       {.number = kMenuCategoryOther, .containers = {ContainerType::ctCasebook, ContainerType::ctPatientAdm}}});
    SetCaption(tr("Message"));
    // The action captures this object, so it must not stay in a notifier that outlives the module;
    // the destructor removes it.
    m_notifyAction.OnNotify = [this] { OnNewMail(); };
    Frames().AddFrame<TfrmMailMini>(TModuleCommand::mcMini);
    Frames().AddFrame<TZVMailSettingsFrame>(TModuleCommand::mcSettings);
    Frames().AddFrame<TfrmMailOverView>(TModuleCommand::mcOverView);
    for (const TModuleCommand kind : {TModuleCommand::mcNew, TModuleCommand::mcEdit, TModuleCommand::mcView})
        Frames().AddFrame<TfrmMailEdit>(kind);
    Frames().AddMiniPanel<TfrmMailMini>(QStringLiteral("0"), tr("Messages"), TfrmMailMini::kDefaultSize);
}

// An owner clears the shared pointer before its notifier is destroyed with the members, but only
// while the pointer is still its own, as another module may have set a newer one. A mere
// subscriber takes its action out, unless the owner went first and the shared pointer is already
// null.
TZVMailData::~TZVMailData()
{
    if (m_ownedNotify) {
        if (SharedMailNotify() == m_ownedNotify.get())
            SetSharedMailNotify(nullptr);
    } else if (m_subscribed && SharedMailNotify()) {
        SharedMailNotify()->Remove(&m_notifyAction);
    }
}

FacadeSession TZVMailData::Session() const
{
    return PartySession(Party());
}

int TZVMailData::LoginUserID()
{
    return SessionFrameData().LoginUser().ID();
}

bool TZVMailData::InMyWork() const
{
    return PartyContainer() == ContainerType::ctUser;
}

// Gives -1 in My Work and any other container without a patient of its own.
int TZVMailData::CasebookPatientID() const
{
    const ContainerType container = PartyContainer();
    return container == ContainerType::ctCasebook || container == ContainerType::ctPatientAdm ? PartyPatientID() : -1;
}

MailFacade::MailRecordsets TZVMailData::NewMail()
{
    return FacadeProxy::Call(Session(), MailFacade::NewMail);
}

MailFacade::MailRecordsets TZVMailData::GetMail(int mailId)
{
    return FacadeProxy::Call(Session(), MailFacade::GetMail, mailId);
}

int TZVMailData::SaveDraft(DataSet& mail, DataSet& attachments, DataSet& receivers)
{
    return FacadeProxy::Call(Session(), MailFacade::SaveDraft, mail, attachments, receivers);
}

void TZVMailData::UpdateDraft(DataSet& mail, DataSet& attachments, DataSet& receivers)
{
    FacadeProxy::Call(Session(), MailFacade::UpdateDraft, mail, attachments, receivers);
}

int TZVMailData::SendMail(DataSet& mail, DataSet& attachments, DataSet& receivers)
{
    return FacadeProxy::Call(Session(), MailFacade::SendMail, mail, attachments, receivers);
}

FacadeDataSet TZVMailData::GetMailList()
{
    return FacadeProxy::Call(Session(), MailFacade::GetMailList, LoginUserID());
}

FacadeDataSet TZVMailData::GetSentMail()
{
    return FacadeProxy::Call(Session(), MailFacade::GetSentMail, LoginUserID());
}

FacadeDataSet TZVMailData::GetUnreadMail(int patientId)
{
    return FacadeProxy::Call(Session(), MailFacade::GetUnreadMail, LoginUserID(), patientId);
}

// The result is true whenever the call returns, so a failure can reach the caller only as an
// exception.
bool TZVMailData::DeleteMail(int mailId)
{
    FacadeProxy::Call(Session(), MailFacade::DeleteMail, mailId);
    return true;
}

// Each mail is a call of its own: if the third one throws, the first two calls have already been
// made.
bool TZVMailData::DeleteMails(const QStringList& mailIds)
{
    for (const QString& mailId : mailIds)
        DeleteMail(mailId.toInt());
    return true;
}

void TZVMailData::MarkRead(int mailId, const QString& receiptSubject, const QString& receiptText, int unreadShown)
{
    FacadeProxy::Call(Session(), MailFacade::MarkRead, mailId, receiptSubject, receiptText);
    // With 0 or 1 unread mail shown, this one may have been the last, so the button has to look
    // again. With 5 shown, others remain unread and the button would not change, which saves a
    // count on the server.
    if (unreadShown < 2)
        ModuleButton().Update();
    Events().PostDataRowChanged(mailId);
}

// Reads the current row, so the data set must stand on the mail to be marked.
void TZVMailData::MarkReadWithReceipt(const DataSet& mail, int unreadShown)
{
    MarkRead(mail.FieldByName(kMailID).AsInteger(), MailReceiptSubject(mail.FieldByName(kSubject).AsString()),
             MailReceiptText(mail.FieldByName(kBody).AsString()), unreadShown);
}

void TZVMailData::MoveToFolder(int folderId, const QList<int>& mailIds)
{
    // Without mails there is nothing to move and no call is made.
    if (mailIds.isEmpty())
        return;
    using namespace FieldDefBuilders;
    DataSet moves;
    for (const FieldDef& def : MailFacade::MoveFields())
        moves.AddFieldDef(def);
    // One row per mail, all with the same target folder, so the whole move goes out in a single
    // call.
    for (const int mailId : mailIds) {
        moves.Append();
        moves.FieldByName(kMailID).SetValue(mailId);
        moves.FieldByName(kFolderID).SetValue(folderId);
        moves.Post();
    }
    FacadeProxy::Call(Session(), MailFacade::MoveToFolder, moves);
}

QList<TMailFolderEntry> TZVMailData::ListFolders()
{
    QList<TMailFolderEntry> entries;
    const FacadeDataSet folders = FacadeProxy::Call(Session(), MailFacade::GetFolders, LoginUserID());
    for (folders->First(); !folders->Eof(); folders->Next())
        entries.append({folders->FieldByName(kFolderName).AsString(), folders->FieldByName(kFolderID).AsInteger()});
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names are compared by the rules of the locale and without regard to case. The sort is
    // stable, so "Work" and "work" keep the order in which they were fetched.
    std::stable_sort(entries.begin(), entries.end(),
                     [&collator](const auto& a, const auto& b) { return collator.compare(a.name, b.name) < 0; });
    return entries;
}

// The new row exists only in the returned data set, with the login user as owner. The caller fills
// in the name and passes it to SaveFolder.
FacadeDataSet TZVMailData::NewFolder()
{
    FacadeDataSet folder = FacadeProxy::Call(Session(), MailFacade::NewFolder);
    folder->Append();
    folder->FieldByName(kOwner).SetValue(LoginUserID());
    folder->Post();
    return folder;
}

FacadeDataSet TZVMailData::GetFolder(int folderId)
{
    return FacadeProxy::Call(Session(), MailFacade::GetFolder, folderId);
}

bool TZVMailData::SaveFolder(DataSet& folder)
{
    FacadeProxy::Call(Session(), MailFacade::SaveFolder, folder);
    return true;
}

// The folder is fetched afresh and only its name is changed, so its other fields go back as they
// were read.
bool TZVMailData::RenameFolder(int folderId, const QString& newName)
{
    FacadeDataSet folder = GetFolder(folderId);
    folder->First();
    folder->Edit();
    folder->FieldByName(kFolderName).SetAsString(newName);
    folder->Post();
    return SaveFolder(*folder);
}

bool TZVMailData::DeleteFolder(int folderId)
{
    FacadeDataSet folder = GetFolder(folderId);
    folder->First();
    // Deletes the row in the local data set; the folder itself goes when SaveFolder passes that
    // change on.
    folder->Delete();
    return SaveFolder(*folder);
}

// In a casebook the count is asked for that patient, elsewhere with patient ID -1.
bool TZVMailData::HasUnreadMail() const
{
    return FacadeProxy::Call(Session(), MailFacade::GetUnreadCount, LoginUserID(), CasebookPatientID()) > 0;
}

bool TZVMailData::PrintMails(const QString& reportName, const DataSet& source, bool directPrint)
{
    using namespace FieldDefBuilders;
    const bool card = reportName == kCardReport;
    DataSet print;
    // These three are defined as text before the copied fields, because they receive names and a
    // display code in place of the IDs of the source.
    for (const QString& name : {kOwner, kPatientName, kPatientID})
        print.AddFieldDef(Text(name, kPrintNameSize));
    CopyFieldDefs(print, source, kPrintedFields);
    TZVFrameData& frameData = SessionFrameData();
    // Walking the rows moves the cursor, which a const data set does not allow. No values are
    // changed, but the source is left at its end.
    DataSet& rows = const_cast<DataSet&>(source);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        print.Append();
        CopyFieldValues(print, rows, kPrintedFields);
        print.FieldByName(kOwner).SetAsString(frameData.GetUserByUserID(rows.FieldByName(kOwner).AsInteger()).Name());
        // A mail without a patient keeps both patient fields unset.
        if (const int patientId = rows.FieldByName(kPatientID).AsInteger(); patientId > 0) {
            const TZVPerson patient = frameData.GetPatientPerson(patientId);
            print.FieldByName(kPatientName).SetAsString(patient.Name());
            print.FieldByName(kPatientID).SetAsString(patient.GetDisplayCodeNumber());
        }
        print.Post();
    }
    return PrintCardOrList(m_reportRunner, Party(), reportName, card, print, kPrintSetName, directPrint);
}

// Showing an unread received mail here counts as reading it: it is marked as read and the receipt
// texts go along. A mail that is not found leaves a preview with an empty head and no rows.
void TZVMailData::RenderMailPreview(TfrmPreViewRich& preview, int mailId, int unreadShown)
{
    const TFrameDataWaitScope wait;
    // Fetched before BeginLoad, so an exception here does not leave the preview in the middle of a
    // load.
    auto [mail, attachments, receivers] = GetMail(mailId);
    mail->First();
    preview.BeginLoad();
    TZVPanelHead& head = *preview.Head();
    head.SetCols(3);
    head.SetModuleImage(OrgImageIndex());
    TZVFrameData& frameData = SessionFrameData();
    if (!mail->IsEmpty()) {
        head.GetColumn(0)->SetText(tr("Message"));
        head.GetColumn(1)->SetText(DateToShortStr(false, mail->FieldByName(kSendDate).AsDateTime()));
        head.GetColumn(2)->SetText(frameData.GetUserByUserID(mail->FieldByName(kOwner).AsInteger()).Initial());
        preview.AddTextRow(tr("Headline:"), mail->FieldByName(kSubject).AsString());
        preview.AddTextRow(tr("Text:"), mail->FieldByName(kBody).AsString());
        const int patientId = mail->FieldByName(kPatientID).AsInteger();
        // The patient is shown only in My Work, where the list is not bound to one patient.
        if (patientId > 0 && InMyWork())
            AddPatientToPreview(preview, patientId, true);
        AddAttachmentsToPreview(&preview,
                                ImageModule2().Common_Images16().Icons().value(kPaperClipImage).pixmap(16, 16).toImage(),
                                *attachments, *mail, true, Party() ? Party()->GetModules() : QList<TZVdaModule*>());
    }
    head.update();
    preview.EndLoad();
    // Drafts, sent mails and mails with a read date are left alone. This comes after EndLoad
    // because MarkRead posts a row change, and listeners may react to it while the preview is
    // still being filled.
    if (!mail->IsEmpty() && mail->FieldByName(kReadDate).IsNull() &&
        mail->FieldByName(kLocation).AsString() != MailFacade::kDraft &&
        mail->FieldByName(kLocation).AsString() != MailFacade::kSent)
        MarkReadWithReceipt(*mail, unreadShown);
}

void TZVMailData::OpenOverview()
{
    RunModuleCommand(TModuleCommand::mcOverView);
}

void TZVMailData::OpenNewMail(const QString& params)
{
    RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew, -1, params);
}

// Unlike OpenOverview, this sends a full command with journal type 0 and patient 0, so that the
// overview does not depend on the container this module sits in.
void TZVMailData::OpenOverviewInMyWork()
{
    TZVMacroCommand command;
    command.Journal().SetJournalTypeID(0);
    command.Journal().SetPatientID(0);
    command.Module().SetModuleID(ModuleIDToInt(kModuleID));
    command.Module().SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

// Copies the stored settings into the shared notifier, where the other mail modules read them too.
// Without a notifier nothing is loaded.
void TZVMailData::LoadNotifySettings()
{
    TZVMailNotify* notify = SharedMailNotify();
    if (!notify)
        return;
    const TZVMailSettings settings(GetMailSettingsRoot(*SessionFrameData().Settings()));
    notify->Interval = settings.NInterval();
    notify->NotifyNormal = settings.NNormal();
    notify->NotifyLow = settings.NLow();
    notify->NotifyHigh = settings.NHigh();
    notify->SoundOn = settings.SoundOn();
    notify->SoundAlias = settings.SelSound();
    // Makes the next tick poll at once: with an interval of 7 the counter goes from 7 to 8, which
    // is past the limit. After a poll it restarts at 0, and the seventh tick polls again.
    m_pollCounter = notify->Interval;
}

void TZVMailData::FramesetOpened(bool showPopUps)
{
    TZVdaModuleOf::FramesetOpened(showPopUps);
    if (InMyWork()) {
        // The notifier must be made and shared before its settings are loaded, since
        // LoadNotifySettings works on the shared one. Subscribing comes last, so that this module
        // also finds its own notifier.
        m_ownedNotify = std::make_unique<TZVMailNotify>();
        SetSharedMailNotify(m_ownedNotify.get());
        LoadNotifySettings();
    }
    m_notifyAction.PatientID = InMyWork() ? -1 : CasebookPatientID();
    if (TZVMailNotify* notify = SharedMailNotify()) {
        notify->Add(&m_notifyAction);
        // Set only after a real subscription, so the destructor knows whether there is an action
        // to remove.
        m_subscribed = true;
    }
}

void TZVMailData::NotifyTimer()
{
    TZVdaModuleOf::NotifyTimer();
    ++m_pollCounter;
    const TZVMailNotify* notify = SharedMailNotify();
    const int interval = notify ? notify->Interval : TZVMailSettings::kDefaultInterval;
    // The counter was raised just before, so an interval of 1, 0 or less polls on each tick. A
    // requested poll does not wait for the count.
    if (m_pollCounter < interval && !m_pollRequested)
        return;
    // Both are reset before polling, because the pop-up runs its own event loop and ticks may
    // arrive while it is open. They then start a new count instead of polling again at once.
    m_pollCounter = 0;
    m_pollRequested = false;
    Poll();
}

// Goes through NotifyTimer, so a forced poll also restarts the count, and the regular one follows
// a full interval later.
void TZVMailData::PollNow()
{
    m_pollRequested = true;
    NotifyTimer();
}

void TZVMailData::Poll()
{
    const FacadeDataSet fresh = FacadeProxy::Call(Session(), MailFacade::GetNewMail, 0);
    if (!fresh || fresh->IsEmpty())
        return;
    // Played before the announcement, since the pop-up blocks until the user answers.
    PlayNotifySound();
    QStringList importances;
    for (fresh->First(); !fresh->Eof(); fresh->Next()) {
        if (TZVMailNotify* notify = SharedMailNotify())
            notify->Notify(fresh->FieldByName(kPatientID).AsInteger());
        // Blanks around the stored value are cut off before it is compared with the levels.
        importances << fresh->FieldByName(kImportance).AsString().trimmed();
    }
    const TZVMailNotify* notify = SharedMailNotify();
    // All fetched mails lead to one announcement at most. Without a notifier the levels are "H",
    // in line with the default settings, where only NHigh is on.
    const TMailAnnouncement announcement = AnnouncementOf(importances, notify ? notify->GetLevels() : QStringLiteral("H"));
    if (announcement.announced)
        Announce(announcement.level);
}

void TZVMailData::Announce(int level)
{
    // A pop-up behind other windows would go unseen, so a notification is shown instead and the
    // overview is not opened.
    if (!m_inForeground()) {
        SessionFrameData().ShowNotification(tr("You have new message!"), QString());
        return;
    }
    if (m_showPopUp(level)) {
        if (QWidget* window = QApplication::activeWindow())
            window->showNormal();
        OpenOverviewInMyWork();
    }
}

// Called through the notify action when mail for this module's patient arrives. The row ID 0 names
// no particular mail, as the action passes none.
void TZVMailData::OnNewMail()
{
    if (ImageViewList())
        ImageViewList()->SetModuleButtonVisible(kModuleID, true);
    Events().PostDataRowAdded(0);
}

void TZVMailData::PlayNotifySound()
{
    // Without a notifier no settings are loaded, and the mail arrives silently.
    if (const TZVMailNotify* notify = SharedMailNotify(); notify && notify->SoundOn)
        PlayAliasSound(notify->SoundAlias);
}

void TZVMailData::PlayAliasSound(const QString& alias)
{
    PlayMailSound(alias);
}

TZVNavigatorItem* TZVMailData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    const TNavigatorGroupID group = context == ContainerType::ctUser ? ngCommunication : ngOther;
    return navigator->AddModuleItem(group, ModuleIDToInt(kModuleID), QString(), m_view, -1, m_new);
}

void TZVMailData::AttachModuleList(TZVImageViewList* list)
{
    TZVdaModuleOf::AttachModuleList(list);
    // The list may be null, and then there is nothing for the button to attach to.
    if (list)
        ModuleButton().Attach(*list, *m_view);
}

// Only the module in My Work owns the notifier, so the others ignore the message. Loading the
// settings again also sets the counter to the interval, so the new settings take effect with a
// poll on the next tick.
void TZVMailData::DoModuleNotify(int)
{
    if (!InMyWork())
        return;
    m_pollCounter = 0;
    LoadNotifySettings();
}

TZVMailData& MailModule(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVMailData>(frame);
}

bool RegisterMailModule()
{
    return RegisterModule<TZVMailData>();
}

} // namespace qor
