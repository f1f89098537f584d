/*
 * Matches an incoming message to a patient, a responsible user and a casebook, and records how
 * each was found. Initialize loads the user list and the login user's access levels, creates the
 * input frame and runs AutoMatch. Automatic and manual choices take the same route: they are
 * pushed into m_input, whose change signal comes back through InputChanged to announce whether the
 * message can be accepted. The auto flags set along the way decide which log entries Accept
 * writes. Accept uses m_input unchecked, so it relies on CanAccept having returned true.
 */
#include "frmCommunication_Action.h"

#include "CodeNumberHandler.h"
#include "CommunicationCalls.h"
#include "CommunicationImages.h"
#include "CommunicationSettings.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "FrameSetFacade.h"
#include "GetPatientFacade.h"
#include "ImageModules.h"
#include "InputMessageFrames.h"
#include "MarkedText.h"
#include "MessageDialogs.h"
#include "MessagePatient.h"
#include "PatientFinder.h"
#include "UZVAddressCard.h"
#include "ZVCaptionBevel.h"
#include "ZVMessageFrame.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qor {

namespace {

// The casebooks a message is filed into: those the receiving user may sign in.
constexpr int kFileAccessLevel = 3;

// The common pictures beside the section captions.
constexpr int kPatientPicture = 0;
constexpr int kCommentPicture = 9;
constexpr int kReceiverPicture = 18;
constexpr int kCasebookPicture = 19;

// The non-empty values, each followed by a line break.
QString Lines(const QStringList& values)
{
    QString text;
    for (const QString& value : values)
        if (!value.isEmpty())
            text += value + u'\n';
    return text;
}

// Plain text matters because several of these labels show text taken from the message: by default
// QLabel guesses the format and would render anything resembling HTML as markup.
QLabel* AddLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// The widgets start as children of the frame, and the layouts move them under their group box or
// panel. m_inputPanel has no parent until setLayout hands it over below. The object names are
// lookup keys for findChild, so renaming one breaks code that searches for it.
TfrmCommunication_Action::TfrmCommunication_Action(QWidget* owner)
    : TfrmCommunication_ActionBase(owner), m_inputPanel(new QVBoxLayout), m_comment(new QPlainTextEdit(this)),
      m_messagePatient(AddLabel(this, QStringLiteral("lblPat"))), m_messageUser(AddLabel(this, QStringLiteral("lblUser"))),
      m_messageCasebook(AddLabel(this, QStringLiteral("lblCaseBook"))),
      m_patientCard(Named(new TZVPatientAddressCard(this), QStringLiteral("PatientCard2"))),
      m_userCaption(AddLabel(this, QStringLiteral("ZVCBUser"))),
      m_doubleRegistered(AddLabel(this, QStringLiteral("lblDoubleReg"))), m_users(new QComboBox(this)),
      m_casebooks(new QComboBox(this)), m_findPatient(new QPushButton(tr("Find/Reg pat..."), this))
{
    InitPatientAddressCard(*m_patientCard);
    auto* choices = new QGroupBox(this);
    choices->setObjectName(QStringLiteral("Panel1"));
    auto* grid = new QFormLayout(choices);
    const ImageList& common = ImageModule2().Common_Images16();
    const auto bevel = [&](const QString& pictureName, int commonPicture, const QString& caption) {
        return NewPictureCaption(choices, pictureName, common.GetIcon(commonPicture), new TZVCaptionBevel(caption));
    };
    // The two captions act as column headings: in the rows below, the left side holds what the
    // message states and the right side what was chosen in the system.
    grid->addRow(NewPictureCaption(choices, QStringLiteral("ImgMessage"), MessagePictureIcon(TMessagePicture::Message),
                                   tr("Info in message")),
                 NewPictureCaption(choices, QStringLiteral("ImgQor"), MessagePictureIcon(TMessagePicture::SystemInfo),
                                   tr("Info in Qor")));
    grid->addRow(bevel(QStringLiteral("ImgPat"), kPatientPicture, tr("Patient")));
    grid->addRow(m_messagePatient, m_patientCard);
    m_findPatient->setObjectName(QStringLiteral("Button1"));
    grid->addRow(QString(), m_findPatient);
    grid->addRow(QString(), m_doubleRegistered);
    grid->addRow(bevel(QStringLiteral("ImgUser"), kReceiverPicture, tr("Reciever")));
    m_userCaption->setText(tr("User"));
    grid->addRow(m_messageUser, m_userCaption);
    m_users->setObjectName(QStringLiteral("cmbUsers"));
    grid->addRow(QString(), m_users);
    grid->addRow(bevel(QStringLiteral("ImgCb"), kCasebookPicture, tr("Casebook")));
    m_casebooks->setObjectName(QStringLiteral("cmbCaseBooks"));
    grid->addRow(m_messageCasebook, m_casebooks);
    m_doubleRegistered->setText(tr("Double registered!"));
    // The hidden state doubles as the record that the chosen patient is double registered.
    // Initialize and FindPatient read it with isHidden, which reflects this explicit hide even
    // while the frame itself is not on screen yet; isVisible would be false then.
    m_doubleRegistered->hide();

    auto* input = new QWidget(this);
    input->setObjectName(QStringLiteral("pnlMsgInput"));
    input->setLayout(m_inputPanel);
    m_inputPanel->setContentsMargins(0, 0, 0, 0);
    auto* commentBox = new QWidget(this);
    commentBox->setObjectName(QStringLiteral("Panel3"));
    commentBox->setMinimumHeight(54);
    m_comment->setObjectName(QStringLiteral("cxBlobEdit1"));
    m_comment->setMaximumHeight(60);
    auto* commentLayout = new QVBoxLayout(commentBox);
    commentLayout->addWidget(NewPictureCaption(commentBox, QStringLiteral("ImgComm"), common.GetIcon(kCommentPicture),
                                               new TZVCaptionBevel(tr("Comment to log"))));
    commentLayout->addWidget(m_comment);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choices);
    layout->addWidget(input);
    layout->addWidget(commentBox);
    layout->addStretch();
    // QComboBox emits activated on user interaction and not on setCurrentIndex. The automatic
    // matching can therefore set both boxes without running the handlers that mark a choice as
    // made by hand.
    connect(m_users, &QComboBox::activated, this, [this] { UserChosen(); });
    connect(m_casebooks, &QComboBox::activated, this, [this] { CasebookChosen(); });
    connect(m_findPatient, &QPushButton::clicked, this, [this] { FindPatient(); });
}

bool TfrmCommunication_Action::CanAccept()
{
    // Without an input frame, as for an unprocessable message type, this is false.
    return m_input && m_input->CanImport();
}

QString TfrmCommunication_Action::GetComment() const
{
    return m_comment->toPlainText();
}

void TfrmCommunication_Action::Initialize()
{
    TZVFrameData& frameData = SessionFrameData();
    const auto access = CallCommunication(CommunicationFacade::GetUserCasebooks, frameData.UnitID(),
                                          frameData.LoginUser().DataID());
    // This map has to be filled before AutoMatch runs, because LoadCasebooks filters by it. A
    // casebook missing from the map reads as level 0 and is not offered.
    for (access->First(); !access->Eof(); access->Next())
        m_loginAccess.insert(access->FieldByName(QStringLiteral("JournalTypeID")).AsInteger(),
                             access->FieldByName(QStringLiteral("AccessType")).AsInteger());
    const auto users = CallSession(FrameSetFacade::GetUnitUsers, frameData.UnitID());
    for (users->First(); !users->Eof(); users->Next())
        m_users->addItem(users->FieldByName(QStringLiteral("Name")).AsString(),
                         users->FieldByName(QStringLiteral("UserDataID")).AsInteger());
    // A combo box selects its first item when it is filled from empty. Clearing the index keeps an
    // arbitrary user from looking chosen.
    m_users->setCurrentIndex(-1);

    m_input = CreateInputMessageFrame(MessageType(), this);
    // With no input frame for the type, m_input stays null and no matching takes place. The
    // handlers for the boxes and the button test for that. The parent is hidden while the message
    // box is up, and shown again only if it was showing before.
    if (!m_input) {
        QWidget* parent = parentWidget();
        const bool parentShown = parent && !parent->isHidden();
        if (parentShown)
            parent->hide();
        ShowMessageDlg(tr("Unprocessable message type"), MsgDlgType::mtInformation, mbOK);
        if (parentShown)
            parent->show();
        return;
    }
    // Connected before the message is handed over, so that changes reported during Prepare and the
    // matching reach InputChanged, which needs m_input to be set already.
    connect(m_input, &TZVMessageFrame::OnChange, this, [this] { InputChanged(); });
    m_inputPanel->addWidget(m_input);
    m_input->SetMessageXML(MessageXML());
    m_input->SetFromAddressID(FromAddressID());
    m_input->SetMsgInID(MsgInID());
    m_input->SetReceivedAt(ReceivedAt());
    m_input->SetMessageType(MessageType());
    m_input->Prepare();
    // An unusable body changes the status but does not stop the method: the message info is still
    // shown and the matching still runs.
    if (!m_input->Valid())
        SetStatus(QStringLiteral("R"));
    FillMessageInfo();
    AutoMatch();
    // The warning waits until the matching is finished. ChoosePatient itself only shows or hides
    // the label, so each of its callers raises the warning.
    if (!m_doubleRegistered->isHidden())
        ShowMessageDlg(tr("Patient is doubleregistered !"), MsgDlgType::mtWarning, mbOK);
}

void TfrmCommunication_Action::FillMessageInfo()
{
    auto header = m_input->Message().Header();
    auto patient = header.Patient();
    // Trimming leaves an empty string when both parts are missing, which Lines then drops instead
    // of adding a blank line. With only the city "Lund" the result is "Lund", without a leading
    // space.
    const QString zipCity = QStringList{patient.ZipCode(), patient.City()}.join(u' ').trimmed();
    m_messagePatient->setText(Lines({CodeNumberDisplayForm(patient.CodeNumber()), patient.BirthDate(), patient.Name(),
                                     patient.Address1(), zipCity, patient.PhoneNumber(), patient.MobilePhone()}));
    auto receiver = header.Receiver();
    m_messageUser->setText(Lines({receiver.Name(), receiver.Title(), receiver.PhoneNumber()}));
}

// The receiver is tried whether or not a patient is found, but the answered row is looked up only
// once a patient is chosen. If that row's casebook is among those offered for the receiver, the
// receiver stays; otherwise the row's owner is tried.
void TfrmCommunication_Action::AutoMatch()
{
    const QString codeNumber = m_input->Message().Header().Patient().CodeNumber().trimmed();
    int patientId = 0;
    if (!codeNumber.isEmpty()) {
        const auto found = CallSession(GetPatientFacade::FindByCodeNumber, codeNumber);
        // Just one hit counts as a match. With none or several, patientId stays 0 and the patient
        // is left to be chosen by hand.
        if (found->RecordCount() == 1)
            patientId = found->FieldByName(QStringLiteral("PatientID")).AsInteger();
    }
    const int receiver = FindReceiver();
    const bool receiverSelected = receiver > 0 && SelectUser(receiver);
    m_receiverAuto = receiverSelected;
    if (patientId <= 0)
        return;
    ChoosePatient(patientId);
    // ChoosePatient does not touch this flag, since it also serves the manual search. The caller
    // sets it afterwards.
    m_patientAuto = true;
    if (!m_input->FindReferencedRow())
        return;
    if (receiverSelected && SelectReferencedCasebook())
        return;
    // The answered row's owner takes over when the receiver cannot file into that row's casebook.
    if (SelectUser(m_input->RefOwner())) {
        // m_receiverAuto may still be true here, so Accept has to test this flag first. SelectUser
        // has reloaded the casebooks for the new user, which is why the referenced casebook is
        // looked up again below.
        m_userFromDataRow = true;
        m_userCaption->setText(tr("User from datarow info"));
        ShowMarked(*m_userCaption, true);
        SelectReferencedCasebook();
    }
}

bool TfrmCommunication_Action::SelectReferencedCasebook()
{
    if (!SelectCasebook(m_input->RefJournalTypeID()))
        return false;
    // Set here as well because PassCasebook returns early, leaving the flag alone, when the input
    // frame already has this casebook.
    m_casebookAuto = true;
    MarkModified();
    return true;
}

void TfrmCommunication_Action::ChoosePatient(int patientId)
{
    const TZVPatient patient = SessionFrameData().GetPatient(patientId);
    FillPatientAddressCard(*m_patientCard, patient);
    // Kept for the "PASE" log entry, in the form "name codenumber" with a single space between the
    // two.
    m_patientText = patient.Name() + u' ' + patient.CodeNumber();
    ShowMarked(*m_doubleRegistered, true);
    m_doubleRegistered->setVisible(patient.doubleRegistered);
    m_input->SetPrivate(patient.isPrivate);
    m_input->SetPatient(patientId);
}

// Two steps lead to the result: the server maps sender address and receiver id to a user id, and
// the session turns that into the user data id by which m_users is keyed. An empty id, a missing
// mapping or an unknown user gives 0.
int TfrmCommunication_Action::FindReceiver()
{
    const QString receiverId = m_input->Message().Header().Receiver().ID();
    if (receiverId.trimmed().isEmpty())
        return 0;
    const int userId = CallCommunication(CommunicationFacade::FindReceiverUser, FromAddressID(), receiverId);
    if (userId <= 0)
        return 0;
    const std::optional<TZVPerson> user = SessionFrameData().TryUserByUserID(userId);
    return user ? user->DataID() : 0;
}

bool TfrmCommunication_Action::SelectUser(int userDataId)
{
    const int index = m_users->findData(userDataId);
    // An id that is not positive or not in the unit's user list leaves the current selection and
    // its casebooks as they were.
    if (userDataId <= 0 || index < 0)
        return false;
    m_users->setCurrentIndex(index);
    LoadCasebooks(userDataId);
    MarkModified();
    return true;
}

void TfrmCommunication_Action::LoadCasebooks(int userDataId)
{
    m_input->SetOwner(userDataId);
    // Clearing the casebook drops the previous user's choice from the input frame. It also makes
    // PassCasebook see a difference, so picking the same casebook for the new user is passed on
    // again.
    m_input->SetJournalType(-1);
    m_casebooks->clear();
    const auto rows = CallCommunication(CommunicationFacade::GetUserCasebooks, SessionFrameData().UnitID(), userDataId);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int journalTypeId = rows->FieldByName(QStringLiteral("JournalTypeID")).AsInteger();
        // Two people's rights count: the chosen user must have level 3, and the logged-in user
        // more than 1. A casebook where the chosen user has 3 but the logged-in user 1 is left
        // out.
        if (rows->FieldByName(QStringLiteral("AccessType")).AsInteger() == kFileAccessLevel &&
            m_loginAccess.value(journalTypeId) > 1)
            m_casebooks->addItem(rows->FieldByName(QStringLiteral("Name")).AsString(), journalTypeId);
    }
    // Undoes the selection addItem made. The default casebook is tried next; findData gives -1 if
    // it is not offered. A single offered casebook is then taken regardless of the default.
    m_casebooks->setCurrentIndex(-1);
    const int preferred = TZVCommunicationSettings(SessionFrameData().Settings()).GetDefaCaseBook();
    if (preferred >= 0)
        m_casebooks->setCurrentIndex(m_casebooks->findData(preferred));
    if (m_casebooks->count() == 1)
        m_casebooks->setCurrentIndex(0);
    if (m_casebooks->currentIndex() < 0) {
        // No casebook is passed to the input frame on this path, so the signal and the modified
        // mark are raised here.
        emit OnCanAccept(this);
        MarkModified();
        return;
    }
    PassCasebook(m_casebooks->currentData().toInt(), true);
}

bool TfrmCommunication_Action::SelectCasebook(int journalTypeId)
{
    const int index = m_casebooks->findData(journalTypeId);
    if (journalTypeId <= 0 || index < 0)
        return false;
    m_casebooks->setCurrentIndex(index);
    PassCasebook(journalTypeId, true);
    // The message column shows a casebook only through this line, reached when the answered row's
    // casebook is selected.
    m_messageCasebook->setText(m_casebooks->currentText());
    return true;
}

void TfrmCommunication_Action::PassCasebook(int journalTypeId, bool automatic)
{
    // Picking the casebook that is already set keeps the flag: a user who re-picks the automatic
    // default causes no "CBSE" entry.
    if (m_input->JournalTypeID() == journalTypeId)
        return;
    m_input->SetJournalType(journalTypeId);
    m_casebookAuto = automatic;
}

void TfrmCommunication_Action::UserChosen()
{
    const int userDataId = m_users->currentData().toInt();
    // Choosing the current owner again must not reload the casebooks or clear the automatic flags.
    // For another user, clearing both flags makes Accept log "CLSE".
    if (!m_input || userDataId == m_input->OwnedBy())
        return;
    m_receiverAuto = false;
    m_userFromDataRow = false;
    m_userCaption->setText(tr("User"));
    ShowMarked(*m_userCaption, false);
    LoadCasebooks(userDataId);
    MarkModified();
}

void TfrmCommunication_Action::CasebookChosen()
{
    MarkModified();
    if (m_input && m_casebooks->currentIndex() >= 0)
        PassCasebook(m_casebooks->currentData().toInt(), false);
}

void TfrmCommunication_Action::FindPatient()
{
    if (m_input) {
        const std::optional<TDynIntegerArray> chosen = RequirePatientFinder().ChoosePatientsFor(
            PatientAttributesOfMessage(m_input->Message().Header().Patient()));
        // A cancelled dialog gives no value and leaves the patient and m_patientAuto untouched. Of
        // several chosen patients the first is used.
        if (chosen && !chosen->isEmpty()) {
            ChoosePatient(chosen->front());
            if (!m_doubleRegistered->isHidden())
                ShowMessageDlg(tr("Patient is doubleregistered !"), MsgDlgType::mtWarning, mbOK);
            m_patientAuto = false;
        }
    }
    MarkModified();
}

void TfrmCommunication_Action::InputChanged()
{
    if (m_input->CanImport())
        emit OnCanAccept(this);
    MarkModified();
}

void TfrmCommunication_Action::Accept()
{
    const int dataRowId = m_input->Import();
    CommunicationMessages::AddLogEntry(MsgInID(), QStringLiteral("DRID"), QString::number(dataRowId));
    CommunicationMessages::SetMessageStatus(MsgInID(), QStringLiteral("P"), GetComment());
    SetStatus(QStringLiteral("P"));
    if (!m_patientAuto)
        CommunicationMessages::AddLogEntry(MsgInID(), QStringLiteral("PASE"), m_patientText);
    // At most one entry describes the user: "CLDR" when taken from the answered row, "CLSE" when
    // chosen by hand, none when the receiver matched. With patient, receiver and casebook all
    // automatic, "DRID" is the sole choice-independent entry left.
    if (m_userFromDataRow)
        CommunicationMessages::AddLogEntry(MsgInID(), QStringLiteral("CLDR"), m_users->currentText());
    else if (!m_receiverAuto)
        CommunicationMessages::AddLogEntry(MsgInID(), QStringLiteral("CLSE"), m_users->currentText());
    if (!m_casebookAuto)
        CommunicationMessages::AddLogEntry(MsgInID(), QStringLiteral("CBSE"), m_casebooks->currentText());
    ClearModified();
}

} // namespace qor
