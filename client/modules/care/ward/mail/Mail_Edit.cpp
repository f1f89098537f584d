/*
 * Builds and runs the frame in which one mail message is written, answered or read.
 * InitializeFrame wires the link panel and ApplyParams then loads by view state: StartNewMail
 * takes fresh record sets, LoadMail fetches a stored message, and PrepareReply turns a loaded one
 * into a reply or forward. While the user edits, the widgets hold the message; WriteRows copies
 * them back into the mail, attachment and receiver sets, and Save hands these to the mail module.
 * MarkModified and ClearModified both end in UpdateControls, which derives the buttons from the
 * view state, the modified flag and the receiver list. The loaded sender and receivers are kept
 * apart from the receiver list, because a reply quotes and addresses them differently.
 */
#include "Mail_Edit.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "DataSetHelpers.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MacroCommand.h"
#include "Mail_Data.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "PartyToolBars.h"
#include "USelectUsers.h"
#include "UframeSelectUsers.h"
#include "UfrmProperty.h"
#include "ZVAttatchmentTree.h"
#include "ZVAutoCorrection.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "uframeAttatchment.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QXmlStreamReader>

namespace qor {

namespace {

using namespace MailFacade::Fields;

// Stored as the "tag" property of both save buttons and used by UpdateControls to look up their
// state in the tool bar states, so the two uses must stay the same number.
constexpr int kSaveButtonTag = 7;
constexpr int kPatientImage = 0;
constexpr int kPaperClipImage = 1;
const QSize kPaperSize(560, 540);
// These texts go out as command parameters in ReplyClicked and are compared again in LoadMail and
// PrepareReply when the message is reopened, so both ends must use the same constants.
const QString kReplySender = QStringLiteral("reSender");
const QString kReplyAll = QStringLiteral("reAll");
const QString kForward = QStringLiteral("reForward");
const QString kLineBreak = QStringLiteral("\r\n");

// Whether the data-exchange text's root has a "Datarow" element.
bool ExchangeHoldsDataRows(const QString& xml)
{
    // Only direct children of the root count, because skipCurrentElement jumps over each other
    // child with its whole content: <R><Datarow/></R> gives true, <R><A><Datarow/></A></R> gives
    // false. Empty text, or XML that breaks before such an element is reached, gives false as
    // well, since readNextStartElement then fails.
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement())
        return false;
    while (reader.readNextStartElement()) {
        if (reader.name() == u"Datarow")
            return true;
        reader.skipCurrentElement();
    }
    return false;
}

QString UserName(int userId)
{
    return SessionFrameData().GetUserByUserID(userId).Name();
}

} // namespace

// Creates the widgets only. The parameters are read in InitializeFrame, so until then there are no
// record sets and m_mail is null, which Save, Print and UpdateControls test for.
TfrmMailEdit::TfrmMailEdit(QWidget* owner, TZVBusDispatcher& bus) : TZVToolFrame(owner, bus)
{
    SetModuleId(TModuleID::miMail);
    SetCaption(tr("New message"));
    SetCanPrint(true);
    SetHelpContext(this, kHelpContext);
    BuildControls();
}

// Defined here rather than in the header because the unique_ptr members need the complete DataSet
// type to destroy their sets, and the header only forward-declares it.
TfrmMailEdit::~TfrmMailEdit() = default;

void TfrmMailEdit::BuildControls()
{
    QToolBar& bar = *ToolBar();
    m_btnCancel = AddCloseButton(bar, QStringLiteral("btnCancel"), tr("Cancel"));
    m_btnSend = AddTextToolButton(bar, QStringLiteral("btnSend"), tr("&Send"));
    m_btnDraft = AddTextToolButton(bar, QStringLiteral("btnSaveDraft"), tr("Save as draft"));
    m_btnReplySender = AddTextToolButton(bar, QStringLiteral("btnReplySender"), tr("Reply to sender"));
    m_btnReplyAll = AddTextToolButton(bar, QStringLiteral("btnReplyAll"), tr("Reply to &all"));
    m_btnForward = AddTextToolButton(bar, QStringLiteral("btnForward"), tr("&Forward"));
    // Both start disabled; UpdateControls enables them once there is something to save, and
    // sending also needs a receiver.
    for (QToolButton* button : {m_btnSend, m_btnDraft}) {
        button->setProperty("tag", kSaveButtonTag);
        button->setEnabled(false);
    }
    connect(m_btnSend, &QToolButton::clicked, this, &TfrmMailEdit::SendClicked);
    connect(m_btnDraft, &QToolButton::clicked, this, &TfrmMailEdit::SaveAsDraftClicked);
    connect(m_btnReplySender, &QToolButton::clicked, this, [this] { ReplyClicked(kReplySender); });
    connect(m_btnReplyAll, &QToolButton::clicked, this, [this] { ReplyClicked(kReplyAll); });
    connect(m_btnForward, &QToolButton::clicked, this, [this] { ReplyClicked(kForward); });

    QWidget* paper = BackPanel();
    paper->setMinimumSize(kPaperSize);
    m_pages = Named(new QTabWidget(paper), QStringLiteral("pgcMail"));
    m_pages->addTab(BuildMessagePage(), tr("Message"));
    m_pages->addTab(BuildPropertiesPage(), tr("Properties"));
    auto* layout = new QVBoxLayout(paper);
    layout->addWidget(m_pages);
    // This must follow both addTab calls, as widget(0) and widget(1) are null before them. Clicks
    // on labels, edits and other child widgets have those as the watched object and do not count
    // as background clicks.
    for (QWidget* background : {static_cast<QWidget*>(paper), m_pages->widget(0), m_pages->widget(1), WorkSpace()->viewport()})
        background->installEventFilter(this);
}

bool TfrmMailEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const bool pageBackground = watched == BackPanel() || watched == m_pages->widget(0) || watched == m_pages->widget(1);
        if (pageBackground)
            SetCanPasteLink(false);
        if (pageBackground || watched == WorkSpace()->viewport())
            setFocus();
    }
    // The press is only observed here; the base class decides whether the event is consumed.
    return TZVToolFrame::eventFilter(watched, event);
}

QWidget* TfrmMailEdit::BuildMessagePage()
{
    auto* page = Named(new QWidget, QStringLiteral("tsMessage"));
    m_lblFrom = Named(new QLabel(page), QStringLiteral("lblFrom"));
    m_lblSent = Named(new QLabel(page), QStringLiteral("lblSent"));
    m_lstReceivers = Named(new QListWidget(page), QStringLiteral("lstReceivers"));
    // Receivers flow from left to right and wrap, so several names fit into the low box before it
    // scrolls.
    m_lstReceivers->setFlow(QListView::LeftToRight);
    m_lstReceivers->setWrapping(true);
    m_lstReceivers->setSpacing(3);
    m_lstReceivers->setMaximumHeight(48);
    m_edtSubject = Named(new QLineEdit(page), QStringLiteral("edtSubject"));
    // QLineEdit cuts longer text whether it is typed or set by code, so the subject written by
    // WriteRows never exceeds this size.
    m_edtSubject->setMaxLength(MailFacade::kSubjectSize);
    m_btnReceiver = Named(new QPushButton(tr("&Receiver..."), page), QStringLiteral("btnReceiver"));
    m_lblPatient = Named(new QLabel(page), QStringLiteral("lblPatient"));
    m_btnOpenPatient = Named(new QPushButton(tr("Open"), page), QStringLiteral("btnOpenPatient"));
    m_btnOpenPatient->setEnabled(false);
    m_memText = Named(new QPlainTextEdit(page), QStringLiteral("memText"));
    m_memText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AutoCorrection().Attach(m_memText);
    m_links = Named(new TfrmAttatchments(page), QStringLiteral("frmAttatchments1"));
    // value() yields a null icon for an index outside the list, so a missing image leaves the
    // label blank instead of failing.
    const QList<QIcon>& images = ImageModule2().Common_Images16().Icons();
    auto* patientImage = Named(new QLabel(page), QStringLiteral("Image2"));
    patientImage->setPixmap(images.value(kPatientImage).pixmap(16, 16));
    auto* linkImage = Named(new QLabel(page), QStringLiteral("Image1"));
    linkImage->setPixmap(images.value(kPaperClipImage).pixmap(16, 16));

    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(tr("From:"), page), 0, 0);
    layout->addWidget(m_lblFrom, 0, 1);
    layout->addWidget(new QLabel(tr("Sent:"), page), 0, 2);
    layout->addWidget(m_lblSent, 0, 3);
    layout->addWidget(new QLabel(tr("To:"), page), 1, 0);
    layout->addWidget(m_lstReceivers, 1, 1, 1, 3);
    layout->addWidget(m_btnReceiver, 1, 4);
    auto* subjectLabel = new QLabel(tr("S&ubject:"), page);
    subjectLabel->setBuddy(m_edtSubject);
    layout->addWidget(subjectLabel, 2, 0);
    layout->addWidget(m_edtSubject, 2, 1, 1, 4);
    auto* patientRow = new QHBoxLayout;
    patientRow->addWidget(patientImage);
    patientRow->addWidget(m_lblPatient, 1);
    patientRow->addWidget(m_btnOpenPatient);
    layout->addWidget(new QLabel(tr("Patient:"), page), 3, 0);
    layout->addLayout(patientRow, 3, 1, 1, 4);
    auto* textLabel = new QLabel(tr("&Text:"), page);
    textLabel->setBuddy(m_memText);
    layout->addWidget(textLabel, 4, 0, Qt::AlignTop);
    layout->addWidget(m_memText, 4, 1, 1, 4);
    auto* linksLabel = new QHBoxLayout;
    linksLabel->addWidget(linkImage);
    linksLabel->addWidget(new QLabel(tr("Linked attachments:"), page), 1);
    layout->addLayout(linksLabel, 5, 0, 1, 5);
    layout->addWidget(m_links, 6, 0, 1, 5);
    layout->setRowStretch(4, 3);
    layout->setRowStretch(6, 1);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);

    connect(m_btnReceiver, &QPushButton::clicked, this, &TfrmMailEdit::SelectReceivers);
    connect(m_btnOpenPatient, &QPushButton::clicked, this, &TfrmMailEdit::OpenPatient);
    connect(m_lstReceivers, &QListWidget::itemDoubleClicked, this, &TfrmMailEdit::ShowReceiverProperties);
    // Text changes count as user edits only while the frame is idle; LoadMail and PrepareReply
    // fill the texts under a busy scope. The handler calls UpdateControls, which touches the
    // priority buttons too, so no text may be set before BuildPropertiesPage has created them.
    connect(m_edtSubject, &QLineEdit::textChanged, this, [this] {
        if (IsIdle())
            MarkModified();
        UpdateControls();
    });
    connect(m_memText, &QPlainTextEdit::textChanged, this, [this] {
        if (IsIdle())
            MarkModified();
    });
    return page;
}

QWidget* TfrmMailEdit::BuildPropertiesPage()
{
    auto* page = Named(new QWidget, QStringLiteral("tsProperties"));
    auto* priority = Named(new QGroupBox(tr("Priority"), page), QStringLiteral("grpPriority"));
    m_rdoHigh = Named(new QRadioButton(tr("High"), priority), QStringLiteral("rdoHigh"));
    m_rdoLow = Named(new QRadioButton(tr("Low"), priority), QStringLiteral("rdoLow"));
    m_rdoNormal = Named(new QRadioButton(tr("Normal"), priority), QStringLiteral("rdoNormal"));
    m_rdoNormal->setChecked(true);
    m_chkReceipt = Named(new QCheckBox(tr("Receipt"), priority), QStringLiteral("chkReceipt"));
    auto* priorityLayout = new QVBoxLayout(priority);
    for (QWidget* control : std::initializer_list<QWidget*>{m_rdoHigh, m_rdoLow, m_rdoNormal, m_chkReceipt})
        priorityLayout->addWidget(control);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(priority);
    layout->addStretch();
    // clicked is used rather than toggled because setChecked does not emit it, so LoadMail can set
    // the priority without marking the message modified. The receipt box below relies on the same.
    for (QRadioButton* button : {m_rdoHigh, m_rdoLow, m_rdoNormal})
        connect(button, &QRadioButton::clicked, this, [this] { MarkModified(); });
    connect(m_chkReceipt, &QCheckBox::clicked, this, [this] { MarkModified(); });
    return page;
}

// Any mode other than the two reply modes, an empty one included, yields the forward button.
QToolButton& TfrmMailEdit::ReplyButton(const QString& mode) const
{
    if (mode == kReplySender)
        return *m_btnReplySender;
    return mode == kReplyAll ? *m_btnReplyAll : *m_btnForward;
}

// Counterpart of CheckedImportance: "H" and "L" map to their buttons and any other text, an empty
// one included, to Normal. A stored value such as "X" is therefore shown as Normal and written
// back as "N".
QRadioButton& TfrmMailEdit::PriorityButton(const QString& importance) const
{
    if (importance == u"H")
        return *m_rdoHigh;
    return importance == u"L" ? *m_rdoLow : *m_rdoNormal;
}

void TfrmMailEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    TZVModuleParamCommand params(Params());
    const QString exchange = params.ParamList().GetParam(QStringLiteral("XMLstr"));
    m_links->SetOwnerFrame(this);
    m_links->SetOnExecuteCommand([this](QObject* sender, const QString& text) { ExecuteCommand(sender, text); });
    // A message without a patient (-1) takes over the patient of the links. Once one is set, later
    // links do not replace it.
    m_links->SetOnChange([this](TfrmAttatchments& links) {
        if (m_patientId == -1 && links.PatientID() >= 0)
            SetPatient(links.PatientID());
        MarkModified();
    });
    // When the last link is gone, focus moves to the subject so that it does not stay in an empty
    // tree.
    m_links->SetOnDelete([this](TfrmAttatchments& links) {
        if (links.Tree().NodeCount() == 0)
            m_edtSubject->setFocus();
        MarkModified();
    });
    // The callbacks are in place before this call, so filling the frame may already mark it
    // modified; ApplyParams clears that at its end. The paste of exchanged rows comes afterwards
    // so that a mark it sets survives.
    ApplyParams();
    if (!exchange.isEmpty() && ExchangeHoldsDataRows(exchange))
        m_links->PasteLinks();
    if (m_btnReceiver->isEnabled())
        m_btnReceiver->setFocus();
}

void TfrmMailEdit::ApplyParams()
{
    // The text is split at colons: "<state>:42:reAll" gives id 42 and mode "reAll". A missing or
    // non-numeric id becomes 0 and a missing mode is empty. The mode has to be set before
    // LoadMail, which chooses the listed receivers by it.
    const QStringList fields = Params().split(QLatin1Char(':'));
    m_mailId = fields.value(1, QStringLiteral("0")).toInt();
    m_replyMode = fields.value(2);
    const TViewState state = ViewState();
    m_links->SetViewState(state);
    switch (state) {
    case TViewState::vsView:
        LoadMail();
        SetCaption(tr("View message"));
        m_btnCancel->setText(tr("Close"));
        SetCanCopyLink(true);
        break;
    case TViewState::vsEdit:
        LoadMail();
        SetCaption(tr("Edit message"));
        SetCanCopyLink(true);
        break;
    case TViewState::vsNew:
        StartNewMail();
        if (Params().contains(TZVMailData::kPasteLink)) {
            const TZVFrameBusyScope busy(*this);
            PasteLink();
        }
        // A new message answers nothing. Any text left in the third field would otherwise send the
        // frame into PrepareReply below, since that test only asks whether the mode is empty.
        m_replyMode.clear();
        break;
    default:
        break;
    }
    if (!m_replyMode.isEmpty())
        PrepareReply();
    // Must come last: it drops the marks set while loading, pasting or quoting, so the frame
    // starts unmodified.
    ClearModified();
    UpdateControls();
}

void TfrmMailEdit::StartNewMail()
{
    // The three sets are bound by position, so these names must follow the order of the members in
    // MailRecordsets.
    auto [mail, attachments, receivers] = MailModule(*this).NewMail();
    m_mail = std::move(mail);
    m_attachments = std::move(attachments);
    m_receivers = std::move(receivers);
    // Without a party, or in a container other than a casebook or patient administration, the
    // message starts without a patient and m_patientId stays -1.
    if (!Party())
        return;
    const ContainerType container = Party()->GetContainerType();
    if (container != ContainerType::ctCasebook && container != ContainerType::ctPatientAdm)
        return;
    const int patientId = PartyPatientID();
    // Set before the casebook link is added, so that the change callback finds a patient and does
    // not take one over from the link.
    m_patientId = patientId;
    m_links->SetPatientID(patientId);
    m_links->Tree().SetPatientFilter(patientId);
    const TZVPerson patient = SessionFrameData().GetPatientPerson(patientId);
    m_lblPatient->setText(patient.GetDisplayCodeNumber() + u'-' + patient.Name());
    m_btnOpenPatient->setEnabled(true);
    if (container == ContainerType::ctCasebook)
        m_links->AddCasebookLink(Party()->JournalTypeID(), patientId);
}

void TfrmMailEdit::LoadMail()
{
    const TZVFrameBusyScope busy(*this);
    TZVMailData& module = MailModule(*this);
    auto [mail, attachments, receivers] = module.GetMail(m_mailId);
    m_mail = std::move(mail);
    m_attachments = std::move(attachments);
    m_receivers = std::move(receivers);
    m_mail->First();
    // When no row comes back for the id, the labels, texts and receivers are left as they were
    // built.
    if (m_mail->IsEmpty())
        return;
    const auto field = [this](const QString& name) -> const Field& { return m_mail->FieldByName(name); };
    m_isDraft = field(kLocation).AsString() == MailFacade::kDraft;
    const int loginUser = TZVMailData::LoginUserID();
    QList<std::pair<QString, int>> listed;
    // Two lists are built from the receiver rows. m_answeredReceivers takes each of them for the
    // quoted header. The visible list takes them all when there is no reply mode, all but the
    // logged-in user for "reAll", and none for "reSender" or "reForward", where PrepareReply sets
    // the list.
    m_answeredReceivers.clear();
    for (m_receivers->First(); !m_receivers->Eof(); m_receivers->Next()) {
        const int receiver = m_receivers->FieldByName(kReceiver).AsInteger();
        m_answeredReceivers << receiver;
        if (m_replyMode.isEmpty() || (m_replyMode == kReplyAll && receiver != loginUser))
            listed.append({UserName(receiver), receiver});
    }
    SetReceivers(listed);
    m_answeredSender = field(kSender).AsInteger();
    // A sender without a positive user id cannot be looked up, so the text stored with the message
    // is shown instead.
    m_lblFrom->setText(m_answeredSender > 0 ? UserName(m_answeredSender) : field(kSenderAsText).AsString());
    // Has to precede the attachment loop, which passes m_patientId to LinkOfRow for each link.
    if (!field(kPatientID).IsNull())
        SetPatient(field(kPatientID).AsInteger());
    m_edtSubject->setText(field(kSubject).AsString());
    m_memText->setPlainText(field(kBody).AsString());
    m_chkReceipt->setChecked(!field(kReturnReceipt).IsNull() && field(kReturnReceipt).AsBoolean());
    m_lblSent->setText(field(kSendDate).IsNull() ? QString() : DateTimeToStr(field(kSendDate).AsDateTime()));
    m_rdoNormal->setChecked(true);
    PriorityButton(field(kImportance).AsString()).setChecked(true);
    {
        const TAttatchmentsUpdate update(*m_links);
        for (m_attachments->First(); !m_attachments->Eof(); m_attachments->Next())
            m_links->Tree().AddLink(LinkOfRow(*m_attachments, m_patientId));
    }
    const QString location = field(kLocation).AsString();
    // Only an unread message in the inbox or a folder is marked, so opening a draft sends no
    // receipt. Opening an unread message in a reply mode marks it too. Passing 0 as the unread
    // rows shown is below 2, which lets the module button follow the unread count again.
    if (field(kReadDate).IsNull() && (location == MailFacade::kInbox || location == MailFacade::kFiled)) {
        module.MarkReadWithReceipt(*m_mail, 0);
        PostDataRowChanged(m_mailId);
    }
}

void TfrmMailEdit::PrepareReply()
{
    const TZVFrameBusyScope busy(*this);
    const auto field = [this](const QString& name) -> const Field& { return m_mail->FieldByName(name); };
    // The original is quoted below three line breaks that leave room for the answer, then a dashed
    // line and a header. The header takes sender and date from the labels, so it must be built
    // before m_lblFrom is cleared. Each receiver is followed by a comma: users A and B give
    // "Receiver:A,B,".
    QString quoted = kLineBreak + kLineBreak + kLineBreak + QString(27, QLatin1Char('-')) + kLineBreak;
    quoted += QStringLiteral("Subject:") + field(kSubject).AsString() + kLineBreak;
    if (m_patientId > 0)
        quoted += QStringLiteral("Patient:") + SessionFrameData().GetPatientPerson(m_patientId).Name() + kLineBreak;
    quoted += QStringLiteral("Sender:") + m_lblFrom->text() + kLineBreak;
    quoted += QStringLiteral("Date:") + m_lblSent->text() + kLineBreak;
    quoted += QStringLiteral("Receiver:");
    for (const int receiver : m_answeredReceivers)
        quoted += UserName(receiver) + u',';
    quoted += kLineBreak + field(kBody).AsString();
    m_memText->setPlainText(quoted);
    m_lblFrom->clear();
    if (m_replyMode == kReplySender) {
        SetCaption(tr("Messages reply to sender"));
        SetReceivers({{UserName(m_answeredSender), m_answeredSender}});
    } else if (m_replyMode == kReplyAll) {
        SetCaption(tr("Messages reply to everyone"));
        // LoadMail has already left out the logged-in user, so only the sender is missing. With
        // user 3 answering a message from 7 to 3 and 9, the list holds 9 and becomes 9, 7. The
        // search avoids listing a sender twice who was also a receiver.
        QList<std::pair<QString, int>> receivers = ReceiverEntries();
        if (std::none_of(receivers.begin(), receivers.end(),
                         [this](const auto& entry) { return entry.second == m_answeredSender; }))
            receivers.append({UserName(m_answeredSender), m_answeredSender});
        SetReceivers(receivers);
    } else if (m_replyMode == kForward) {
        SetCaption(tr("Messages forward"));
        SetReceivers({});
    }
}

// The list widget is the only store of the chosen receivers: the item text is the name and
// Qt::UserRole the user id. The result is a copy, so it stays valid when SetReceivers clears the
// list.
QList<std::pair<QString, int>> TfrmMailEdit::ReceiverEntries() const
{
    QList<std::pair<QString, int>> entries;
    for (int row = 0; row < m_lstReceivers->count(); ++row)
        entries.append({m_lstReceivers->item(row)->text(), m_lstReceivers->item(row)->data(Qt::UserRole).toInt()});
    return entries;
}

// Replaces the whole list. The items are owned by the widget through their parent argument, and
// clear() deletes them. UpdateControls follows because sending depends on the number of receivers.
void TfrmMailEdit::SetReceivers(const QList<std::pair<QString, int>>& receivers)
{
    m_lstReceivers->clear();
    for (const auto& [name, userId] : receivers) {
        auto* item = new QListWidgetItem(name, m_lstReceivers);
        item->setData(Qt::UserRole, userId);
    }
    UpdateControls();
}

void TfrmMailEdit::SelectReceivers()
{
    TfrmSelectUsers picker(SessionFrameData(), this);
    picker.setWindowTitle(tr("Address message"));
    picker.SetMultiSelect(true);
    picker.SetShowUnits(true);
    picker.SetCanSelect(ViewState() != TViewState::vsView);
    picker.SetOwnUnitsOnly(false);
    picker.SetDuplicateMessage(tr("The receiver %s is already in the list"));
    // The picker starts with the current receivers because its result replaces the list as a
    // whole; without them, accepting would drop the earlier ones. Cancelling leaves the list
    // untouched.
    picker.AddSelectedUsers(ReceiverEntries());
    if (picker.exec() == QDialog::Accepted) {
        QList<std::pair<QString, int>> chosen;
        for (const TZVSelectItem* user : picker.GetSelectedUsers())
            chosen.append({user->Name, user->ID});
        SetReceivers(chosen);
    }
    m_edtSubject->setFocus();
    if (HasContent())
        MarkModified();
}

void TfrmMailEdit::SetPatient(int patientId)
{
    m_patientId = patientId;
    m_links->SetPatientID(patientId);
    m_links->Tree().SetPatientFilter(patientId);
    const TZVPerson patient = SessionFrameData().GetPatientPerson(patientId);
    m_lblPatient->setText(patient.GetDisplayCodeNumber() + QStringLiteral(" - ") + patient.Name());
    m_btnOpenPatient->setEnabled(true);
}

void TfrmMailEdit::PasteLink()
{
    // Besides adding the links, this is given the subject and text edits to fill, with the
    // subject's size limit. The PasteLinks call in InitializeFrame adds links without passing
    // these edits.
    m_links->PasteLinksWithText(*m_edtSubject, MailFacade::kSubjectSize, *m_memText);
}

// Receivers, patient, priority and receipt do not count as content.
bool TfrmMailEdit::HasContent() const
{
    return !m_edtSubject->text().isEmpty() || !m_memText->toPlainText().isEmpty() || m_links->Tree().NodeCount() > 0;
}

void TfrmMailEdit::UpdateControls()
{
    m_links->UpdateButtons();
    const TViewState state = ViewState();
    const bool viewing = state == TViewState::vsView;
    // Replying needs a loaded message that is being read and is not a draft. The null test covers
    // calls made before the sets are loaded.
    for (QToolButton* reply : {m_btnReplySender, m_btnReplyAll, m_btnForward})
        ShowOnToolBar(reply, viewing && !m_isDraft && m_mail && !m_mail->IsEmpty());
    m_edtSubject->setReadOnly(viewing);
    m_memText->setReadOnly(viewing);
    for (QWidget* control : std::initializer_list<QWidget*>{m_rdoHigh, m_rdoLow, m_rdoNormal, m_chkReceipt, m_btnReceiver})
        control->setEnabled(!viewing);
    const FrameToolBarState states = EditFrameToolBarButtons(Party(), IsModified(), state, ModuleId());
    // The tool bar states decide if they hold an entry for the tag; otherwise saving needs a
    // modified message that is not just being viewed. A draft may lack receivers, but sending may
    // not.
    const bool canSave = states.Enabled(kSaveButtonTag).value_or(IsModified() && !viewing);
    m_btnDraft->setEnabled(canSave);
    m_btnSend->setEnabled(canSave && m_lstReceivers->count() > 0);
}

// Reports the first missing item only and puts the focus where it can be supplied. An empty text
// is accepted.
bool TfrmMailEdit::Validate()
{
    if (m_lstReceivers->count() == 0) {
        ShowMessageDlg(tr("Receiver missing"), MsgDlgType::mtInformation, mbOK);
        m_btnReceiver->setFocus();
        return false;
    }
    if (m_edtSubject->text().isEmpty()) {
        ShowMessageDlg(tr("Subject missing"), MsgDlgType::mtInformation, mbOK);
        m_edtSubject->setFocus();
        return false;
    }
    return true;
}

QString TfrmMailEdit::CheckedImportance() const
{
    if (m_rdoHigh->isChecked())
        return QStringLiteral("H");
    return m_rdoNormal->isChecked() ? QStringLiteral("N") : QStringLiteral("L");
}

void TfrmMailEdit::WriteRows()
{
    // Rows carry the message id only when a draft is saved for a message that has one. When
    // sending, the receiver rows are appended without it.
    const bool draftIds = m_saveKind == TSaveKind::Draft && m_mailId > 0;
    m_links->WriteLinkRows(*m_attachments, [&](DataSet& row) {
        if (draftIds)
            row.FieldByName(kMailID).SetValue(m_mailId);
    });
    // The receiver rows are rebuilt from the list rather than compared with it, so removed
    // receivers disappear and no row is doubled.
    DeleteAllRecords(*m_receivers);
    const QList<std::pair<QString, int>> receivers = ReceiverEntries();
    for (const auto& [name, userId] : receivers) {
        m_receivers->Append();
        m_receivers->FieldByName(kReceiver).SetValue(userId);
        if (draftIds)
            m_receivers->FieldByName(kMailID).SetValue(m_mailId);
        m_receivers->Post();
    }
    // The set holds one message: an existing row is edited and a row is appended only if there is
    // none.
    m_mail->First();
    if (m_mail->IsEmpty())
        m_mail->Append();
    else
        m_mail->Edit();
    const auto field = [this](const QString& name) -> Field& { return m_mail->FieldByName(name); };
    if (ViewState() == TViewState::vsEdit)
        field(kMailID).SetValue(m_mailId);
    field(kSendDate).SetValue(Now());
    field(kSubject).SetAsString(m_edtSubject->text());
    field(kBody).SetAsString(m_memText->toPlainText());
    field(kReturnReceipt).SetAsBoolean(m_chkReceipt->isChecked());
    field(kSenderAsText).SetAsString(SessionFrameData().LoginUser().Name());
    // A short form for lists: A alone gives "A", A and B give "A...". The empty case, possible for
    // a draft, must be tested first because front() requires an element.
    field(kReceiverAsText)
        .SetAsString(receivers.isEmpty() ? QString()
                                         : receivers.front().first + (receivers.size() > 1 ? QStringLiteral("...") : QString()));
    field(kNotified).SetAsBoolean(false);
    field(kImportance).SetAsString(CheckedImportance());
    // Without a patient (-1) the field is left alone, so -1 is never written as an id.
    if (m_patientId >= 0)
        field(kPatientID).SetValue(m_patientId);
    m_mail->Post();
}

bool TfrmMailEdit::Save()
{
    TZVToolFrame::Save();
    if (!m_mail || ViewState() == TViewState::vsView)
        return false;
    // Only sending is validated; a draft may be saved incomplete.
    if (m_saveKind == TSaveKind::Send && !Validate())
        return false;
    WriteRows();
    TZVMailData& module = MailModule(*this);
    const bool editing = ViewState() == TViewState::vsEdit;
    // A message opened for editing is updated in place only if it was loaded as a draft. A reply
    // is also in vsEdit, but its source is a received message, so saving it creates a draft
    // instead. Errors of the module leave this method by exception, so the frame then stays open
    // and modified.
    if (m_saveKind == TSaveKind::Send)
        module.SendMail(*m_mail, *m_attachments, *m_receivers);
    else if (editing && m_isDraft)
        module.UpdateDraft(*m_mail, *m_attachments, *m_receivers);
    else
        module.SaveDraft(*m_mail, *m_attachments, *m_receivers);
    if (editing && m_saveKind == TSaveKind::Send)
        PostDataRowChanged(m_mailId);
    else
        PostDataRowAdded();
    ClearModified();
    return true;
}

void TfrmMailEdit::SaveAsDraftClicked()
{
    // Save reads the kind, so it is set before the call.
    m_saveKind = TSaveKind::Draft;
    if (Save())
        CloseFrame();
}

void TfrmMailEdit::SendClicked()
{
    m_saveKind = TSaveKind::Send;
    // A new message must be modified before it is sent, while an opened draft or a prepared reply
    // may go out unchanged. When Save returns false, the frame stays open for correction.
    if ((IsModified() || ViewState() == TViewState::vsEdit) && Save())
        CloseFrame();
}

void TfrmMailEdit::ReplyClicked(const QString& mode)
{
    // A reply uses vsEdit with the id of the answered message; the mode is what makes ApplyParams
    // call PrepareReply after loading. Without it the message would open as an ordinary edit.
    TZVMacroCommand command;
    command.SetClose(true);
    command.Module().SetModuleID(ModuleIDToInt(TModuleID::miMail));
    command.Module().SetCommand(TModuleCommand::mcEdit);
    command.Module().ParamCommand().SetViewState(TViewState::vsEdit);
    command.Module().ParamCommand().SetDataRowID(m_mailId);
    command.Module().ParamCommand().SetParamsText(mode);
    ExecuteCommand(this, command.ToString());
}

void TfrmMailEdit::ShowReceiverProperties()
{
    // The name shown comes from the list entry, while initials and title are looked up by the id
    // stored in it.
    const QListWidgetItem* item = m_lstReceivers->currentItem();
    if (!item)
        return;
    const TZVPerson& user = SessionFrameData().GetUserByUserID(item->data(Qt::UserRole).toInt());
    TfrmProperty properties(this);
    properties.setWindowTitle(tr("User"));
    properties.LoadProperties({QStringLiteral("Init=") + user.Initial(), QStringLiteral("Title=") + user.Title(),
                               QStringLiteral("Name=") + item->text()});
    properties.exec();
}

// The button is enabled only where a patient has been set, so m_patientId is valid here.
void TfrmMailEdit::OpenPatient()
{
    TZVMacroCommand command;
    command.Journal().SetJournalTypeID(-1);
    command.Journal().SetPatientID(m_patientId);
    ExecuteCommand(this, command.ToString());
    m_btnOpenPatient->setFocus();
}

// Overridden so that the save buttons follow the modified state at once; the base class result is
// passed on.
bool TfrmMailEdit::MarkModified()
{
    const bool marked = TZVToolFrame::MarkModified();
    UpdateControls();
    return marked;
}

void TfrmMailEdit::ClearModified()
{
    TZVToolFrame::ClearModified();
    UpdateControls();
}

void TfrmMailEdit::DoWorkForChanged(const TZVParty*)
{
    UpdateControls();
}

void TfrmMailEdit::DoLinkClipboardChanged()
{
    m_links->UpdateButtons();
    UpdateControls();
}

void TfrmMailEdit::PasteLinks()
{
    PasteLink();
}

void TfrmMailEdit::Print()
{
    // Prints the record set, not the widgets: text typed since loading is in it only after
    // WriteRows has run.
    if (m_mail)
        MailModule(*this).PrintMails(QString(TZVMailData::kCardReport), *m_mail, false);
}

void TfrmMailEdit::GetDataRowLinks(TZVDataRowLinkList& links, int)
{
    // Describes the message to whoever links to it, from the widgets as they stand. The text
    // begins with a line such as "Messages from:A - <date>", followed by the body; patient links
    // are added only if a patient is set.
    links.Subject = m_edtSubject->text();
    links.Text = QStringLiteral("Messages from:") + m_lblFrom->text() + QStringLiteral(" - ") + m_lblSent->text() + kLineBreak +
                 m_memText->toPlainText();
    if (m_patientId >= 0)
        m_links->AddPatientLinks(links, m_patientId);
}

bool TfrmMailEdit::IsSameCommand(const QString& paramCommand) const
{
    return IsSameNewOrPasteCommand(paramCommand, TZVMailData::kPasteLink);
}

bool TfrmMailEdit::TakeSameCommand(const QString& paramCommand)
{
    // The paste goes into this open frame through PasteLink, so subject and text are offered for
    // filling just as with a direct paste.
    return TakePasteCommand(paramCommand, TZVMailData::kPasteLink, [this] { PasteLink(); });
}

} // namespace qor
