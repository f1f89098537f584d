/*
 * Lets the user write or change one message and store it as a draft or send it. InitializeFrame
 * reads the open command, creates or loads m_record, fills the widgets and settles the first
 * receiver. A choice of receiver runs through ReceiverChosen, which empties the number list and
 * refills it from the patient card, the relatives or the address book, falling back to "Other"
 * when no number is found. Changes to the number or the message pass through UpdateSendState,
 * which ties the modified state and the buttons together. Save copies the widgets back into
 * m_record and gives it to SaveSMS, so until then the widgets hold the current values.
 */
#include "SMS_Edit.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "PatientFinder.h"
#include "SMS_Data.h"
#include "UZVAddressCard.h"
#include "ZVAddressFormList.h"
#include "ZVApplicationEvents.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZvTerm.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpContext = 132002;
constexpr int kSaveTag = 7;
const QString kEntrySeparator = QStringLiteral(" : ");
const QString kPatientDescription = QStringLiteral("Patient");

QString TextOf(const DataSet& record, const char* name)
{
    return record.FieldByName(QString::fromLatin1(name)).AsString();
}

QToolButton* AddButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

TfrmSMSEdit::TfrmSMSEdit(QWidget* owner, TZVBusDispatcher& bus) : TZVToolFrame(owner, bus), m_noteStrip(new TfrmNotatInfo(this))
{
    setObjectName(QStringLiteral("frmSMSEdit"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(false);
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnCancel"), tr("Cancel"));
    m_btnSend = AddTextToolButton(toolBar, QStringLiteral("btnSend"), tr("&Send"));
    m_btnSend->setProperty("Tag", kSaveTag);
    m_btnDraft = AddTextToolButton(toolBar, QStringLiteral("btnDraft"), tr("Save as &draft"));
    // Both buttons start disabled; UpdateSendState opens them once there is a number and a
    // message.
    m_btnSend->setEnabled(false);
    m_btnDraft->setEnabled(false);

    auto* layout = new QVBoxLayout(BackPanel());
    layout->addWidget(BuildPatientGroup());
    layout->addWidget(BuildReceiverGroup());
    layout->addWidget(BuildMessageGroup());
    layout->addStretch();
    WorkSpace()->setWidgetResizable(true);
    m_noteStrip->setObjectName(QStringLiteral("frmNotatInfo"));
    WorkColumn().addWidget(m_noteStrip);
    m_noteStrip->hide();
    m_noteStrip->SetOnChange([this](QObject*) { MarkModified(); }, this);

    // If SaveAndClose throws, the error is shown and the frame stays open with the user's text.
    connect(m_btnSend, &QToolButton::clicked, this, [this] { RunReportingErrors([this] { SaveAndClose(true); }); });
    connect(m_btnDraft, &QToolButton::clicked, this, [this] { RunReportingErrors([this] { SaveAndClose(false); }); });
}

TfrmSMSEdit::~TfrmSMSEdit() = default;

QWidget* TfrmSMSEdit::BuildPatientGroup()
{
    auto* group = Named(new QGroupBox(tr("Patient"), BackPanel()), QStringLiteral("grpPatient"));
    m_chkRegarding = Named(new QCheckBox(tr("Regarding patient:"), group), QStringLiteral("chkRegarding"));
    m_card = Named(new TZVPatientAddressCard(group), QStringLiteral("PatientCard"));
    for (const char* line : {"Codenumber", "Name", "Address1", "ZipCity", "Phone", "Mobile"})
        m_card->AddLine(QString::fromLatin1(line), TZVCustomAddressCard::kBlank, -1);
    m_card->setMinimumHeight(100);
    m_btnAdd = AddButton(group, "btnAdd", tr("Add..."));
    m_btnRemove = AddButton(group, "btnRemove", tr("Remove"));
    m_chkIncludeInfo = Named(new QCheckBox(tr("Include patient info in SMS"), group), QStringLiteral("chkIncludeInfo"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(m_chkRegarding, 0, 0, 1, 2);
    grid->addWidget(m_card, 1, 0, 3, 1);
    grid->addWidget(m_btnAdd, 1, 1);
    grid->addWidget(m_btnRemove, 2, 1);
    grid->addWidget(m_chkIncludeInfo, 4, 0, 1, 2);
    // The handlers hang on clicked, which Qt does not emit for setChecked. Code in this class can
    // therefore set the boxes without running the handlers, and has to update dependent widgets
    // itself.
    connect(m_chkRegarding, &QCheckBox::clicked, this, [this] { RegardingClicked(); });
    connect(m_btnAdd, &QToolButton::clicked, this, [this] { RunReportingErrors([this] { AddPatientClicked(); }); });
    connect(m_btnRemove, &QToolButton::clicked, this, [this] { RemovePatientClicked(); });
    connect(m_chkIncludeInfo, &QCheckBox::clicked, this, [this] { IncludeInfoClicked(); });
    return group;
}

QWidget* TfrmSMSEdit::BuildReceiverGroup()
{
    auto* group = Named(new QGroupBox(tr("Send to"), BackPanel()), QStringLiteral("grpSendTo"));
    m_rbPatient = Named(new QRadioButton(tr("Patient"), group), QStringLiteral("rbPatient"));
    m_rbRelative = Named(new QRadioButton(tr("Relative"), group), QStringLiteral("rbRelative"));
    m_rbAddressPerson = Named(new QRadioButton(tr("Address/Person"), group), QStringLiteral("rbAddressPerson"));
    m_rbOther = Named(new QRadioButton(tr("Other"), group), QStringLiteral("rbOther"));
    auto* phone = Named(new QGroupBox(tr("Phone number"), group), QStringLiteral("grpPhoneNumber"));
    m_cmbChoose = Named(new QComboBox(phone), QStringLiteral("cmbChoose"));
    m_edtSendTo = Named(new QLineEdit(phone), QStringLiteral("edtSendTo"));
    auto* phoneLayout = new QGridLayout(phone);
    phoneLayout->addWidget(new QLabel(tr("Choose:"), phone), 0, 0);
    phoneLayout->addWidget(m_cmbChoose, 0, 1);
    phoneLayout->addWidget(new QLabel(tr("Send to:"), phone), 1, 0);
    phoneLayout->addWidget(m_edtSendTo, 1, 1);
    auto* other = Named(new QGroupBox(tr("Description for Other"), group), QStringLiteral("grpDescriptionForOther"));
    m_edtOtherDescription = Named(new QLineEdit(other), QStringLiteral("edtOtherDescription"));
    (new QVBoxLayout(other))->addWidget(m_edtOtherDescription);
    auto* grid = new QGridLayout(group);
    // The order has to match the values of TSMSReceiverType, since the index is cast to the type
    // here and SelectReceiver indexes the same list by type. For example, m_rbAddressPerson sits
    // at index 2, so rtAddressPerson must be 2.
    const QList<QRadioButton*> radios = {m_rbPatient, m_rbRelative, m_rbAddressPerson, m_rbOther};
    for (int index = 0; index < radios.size(); ++index) {
        grid->addWidget(radios[index], index, 0);
        const auto receiver = TSMSReceiverType(index);
        // Clicking a button that is already checked emits clicked too, so a second click on
        // "Address/Person" opens the address book again.
        connect(radios[index], &QRadioButton::clicked, this,
                [this, receiver] { RunReportingErrors([this, receiver] { ReceiverChosen(receiver); }); });
    }
    grid->addWidget(phone, 0, 1, 3, 1);
    grid->addWidget(other, 3, 1, 2, 1);
    // The activated signal comes from user choices only, so the setCurrentIndex call in
    // SelectEntry does not lead back here.
    connect(m_cmbChoose, &QComboBox::activated, this, [this](int index) { SelectEntry(index); });
    // Unlike clicked, textChanged also fires when code sets or clears the field, so filling in a
    // number refreshes the buttons without further calls.
    connect(m_edtSendTo, &QLineEdit::textChanged, this, [this] { UpdateSendState(); });
    return group;
}

QWidget* TfrmSMSEdit::BuildMessageGroup()
{
    auto* column = new QWidget(BackPanel());
    auto* message = Named(new QGroupBox(tr("Message"), column), QStringLiteral("grpMessage"));
    m_memMessage = Named(new QPlainTextEdit(message), QStringLiteral("memMessage"));
    m_lblCharacters = Named(new QLabel(QStringLiteral("0"), message), QStringLiteral("lblCharacters"));
    m_lblMessages = Named(new QLabel(QStringLiteral("0"), message), QStringLiteral("lblMessages"));
    auto* grid = new QGridLayout(message);
    grid->addWidget(m_memMessage, 0, 0, 1, 4);
    grid->addWidget(new QLabel(tr("Characters:"), message), 1, 0);
    grid->addWidget(m_lblCharacters, 1, 1);
    grid->addWidget(new QLabel(tr("Number of SMS:"), message), 1, 2);
    grid->addWidget(m_lblMessages, 1, 3);
    auto* comments = Named(new QGroupBox(tr("Comments (will not be sent)"), column), QStringLiteral("grpComments"));
    m_memComment = Named(new QPlainTextEdit(comments), QStringLiteral("memComment"));
    (new QVBoxLayout(comments))->addWidget(m_memComment);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(message);
    layout->addWidget(comments);
    // Both objects need the filter: key events arrive at the editor itself, mouse events at its
    // viewport.
    m_memMessage->installEventFilter(this);
    m_memMessage->viewport()->installEventFilter(this);
    connect(m_memMessage, &QPlainTextEdit::textChanged, this, [this] { MessageChanged(); });
    connect(m_memComment, &QPlainTextEdit::textChanged, this, [this] { UpdateSendState(); });
    return column;
}

// Without a party the kind is ctNone and the answer is false.
bool TfrmSMSEdit::InCasebook() const
{
    const ContainerType kind = Party() ? Party()->GetContainerType() : ContainerType::ctNone;
    return kind == ContainerType::ctCasebook || kind == ContainerType::ctPatientAdm;
}

// Settles the starting state in a fixed order: ReadCommand first, since it sets the two flags
// tested below, then the receiver.
void TfrmSMSEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_prefix.clear();
    m_edtOtherDescription->setEnabled(false);
    m_noteStrip->SetParty(Party());
    ReadCommand();
    UpdateSendState();
    // A record loaded by ReadCommand has already set up its own patient and receiver, so it
    // matches neither branch; choosing a receiver again would clear the loaded number. In a
    // casebook the party's patient wins over the one from the link.
    if (m_patientFromLink) {
        if (InCasebook())
            BindPartyPatient();
        else
            SelectReceiver(TSMSReceiverType::rtPatient);
    } else if (!m_loadedFromRecord) {
        if (InCasebook()) {
            BindPartyPatient();
        } else {
            // A plain new message outside a casebook has no patient yet, so it starts as "Other"
            // with a free number field.
            m_chkRegarding->setChecked(false);
            m_chkRegarding->setEnabled(true);
            m_btnAdd->setEnabled(false);
            m_btnRemove->setEnabled(false);
            UpdateReceiverOptions();
            SelectReceiver(TSMSReceiverType::rtOther);
        }
    }
}

// Decides between editing, copying and starting afresh. The view state is tested first, then
// NEWCOPY, then the link parameter, so a copy ignores any link.
void TfrmSMSEdit::ReadCommand()
{
    TZVModuleParamCommand params(Params());
    const QString id = params.ParamList().GetParam(QStringLiteral("SMSGUID"));
    if (ViewState() == TViewState::vsEdit) {
        m_loadedFromRecord = true;
        m_record = CallSMS(SMSFacade::GetSMS, id);
        // The widgets are filled from a separately fetched record, while m_record is the one that
        // Save later changes.
        LoadFromRecord(*CallSMS(SMSFacade::GetSMS, id));
        SetCaption(tr("Edit SMS"));
        m_noteStrip->show();
    } else {
        m_record = CallSMS(SMSFacade::NewSMS);
        m_record->Append();
        if (params.ParamList().GetParam(QStringLiteral("NEWCOPY")) == QLatin1StringView("COPY")) {
            m_loadedFromRecord = true;
            // The source record only fills the widgets. m_record is the freshly appended one, so
            // saving a copy adds a message and leaves the source as it was.
            LoadFromRecord(*CallSMS(SMSFacade::GetSMS, id));
        } else if (params.GetParamsText().contains(QLatin1StringView(kPasteLinkParam)) ||
                   Params().contains(QLatin1StringView(kPasteLinkParam))) {
            // The cast gives null when the list is of another kind. Then, or when the list is
            // empty, the frame simply starts as a new message without a patient. Of several links
            // only the first is used.
            auto* links = dynamic_cast<const TZVDataRowLinkList*>(SessionFrameData().GetLinkList(1));
            if (links && links->Count() > 0) {
                ShowPatient(links->GetLink(0).PatientID);
                m_chkRegarding->setChecked(true);
                m_patientFromLink = true;
            }
        }
        SetCaption(tr("New SMS"));
    }
}

// Locks the frame to the party's patient. The card has to be filled first: UpdateReceiverOptions
// checks it for a patient, and choosing rtPatient reads the mobile numbers from it. A patient
// without a number still ends up with the receiver "Other".
void TfrmSMSEdit::BindPartyPatient()
{
    ShowPatient(PartyPatientID());
    m_chkRegarding->setChecked(true);
    m_chkRegarding->setEnabled(false);
    m_btnAdd->setEnabled(false);
    m_btnRemove->setEnabled(false);
    UpdateReceiverOptions();
    SelectReceiver(TSMSReceiverType::rtPatient);
}

void TfrmSMSEdit::LoadFromRecord(const DataSet& record)
{
    const TZVFrameBusyScope busy(*this);
    const int patientId = record.FieldByName(QStringLiteral("PatientID")).AsInteger();
    const bool withPatient = patientId > 0;
    m_chkRegarding->setChecked(withPatient);
    m_btnAdd->setEnabled(withPatient);
    m_btnRemove->setEnabled(withPatient);
    m_chkIncludeInfo->setEnabled(withPatient);
    m_rbPatient->setEnabled(withPatient);
    m_rbRelative->setEnabled(withPatient);
    m_rbAddressPerson->setEnabled(true);
    m_rbOther->setEnabled(true);
    // Has to come before the receiver is selected below, because the patient's and the relatives'
    // numbers are looked up through the card.
    if (withPatient)
        ShowPatient(patientId);
    m_chkIncludeInfo->setChecked(record.FieldByName(QStringLiteral("IncludePatientInfo")).AsBoolean());

    const QString number = TextOf(record, "PhoneNumber");
    const QString description = TextOf(record, "Description");
    // Selecting the receiver clears the number field, so the stored number can only be put in
    // afterwards.
    const auto selectOther = [&](const QString& otherDescription) {
        SelectReceiver(TSMSReceiverType::rtOther);
        m_edtSendTo->setText(number);
        m_edtOtherDescription->setText(otherDescription);
    };
    switch (TSMSReceiverType(record.FieldByName(QStringLiteral("ReceiverType")).AsInteger())) {
    case TSMSReceiverType::rtPatient: {
        SelectReceiver(TSMSReceiverType::rtPatient);
        // The stored number may no longer be on the card. If 11111111 was stored and the card now
        // lists only 22222222, indexOf gives -1 and the message becomes one to "Other", with
        // 11111111 as its number and "Patient" as its description. The same happens when the card
        // has no number at all.
        const qsizetype entry = m_numbers.indexOf(number);
        if (entry >= 0)
            SelectEntry(int(entry));
        else
            selectOther(kPatientDescription);
        break;
    }
    case TSMSReceiverType::rtRelative: {
        SelectReceiver(TSMSReceiverType::rtRelative);
        qsizetype entry = -1;
        // Number and description must both match, since two relatives can share one number and the
        // number alone could pick the wrong person.
        for (qsizetype index = 0; index < m_numbers.size() && entry < 0; ++index)
            if (m_numbers[index] == number && m_descriptions[index] == description)
                entry = index;
        if (entry >= 0)
            SelectEntry(int(entry));
        else
            selectOther(QStringLiteral("Relative: ") + description);
        break;
    }
    case TSMSReceiverType::rtAddressPerson:
        // The flag keeps ChooseAddressPersonNumbers from opening the address book while a record
        // loads. That early return also skips enabling the combo box, so it is done here, and the
        // stored number and description become the only entry.
        m_suppressAddressDialog = true;
        SelectReceiver(TSMSReceiverType::rtAddressPerson);
        m_suppressAddressDialog = false;
        m_cmbChoose->setEnabled(true);
        AddEntries(description, {number});
        SelectEntry(0);
        break;
    // Takes rtOther as well as any stored value that has no case of its own.
    default:
        selectOther(description);
        break;
    }
    // Setting the text fires textChanged, so MessageChanged updates the counters and the buttons.
    m_memMessage->setPlainText(TextOf(record, "SMS"));
    m_memComment->setPlainText(TextOf(record, "Comment"));
    // Inside a casebook the party's patient takes the place of the stored one and cannot be
    // changed, in step with Save, which writes PartyPatientID there.
    if (InCasebook()) {
        ShowPatient(PartyPatientID());
        m_chkRegarding->setChecked(true);
        m_chkRegarding->setEnabled(false);
        m_btnAdd->setEnabled(false);
        m_btnRemove->setEnabled(false);
        SelectReceiver(TSMSReceiverType::rtPatient);
    }
}

TSMSReceiverType TfrmSMSEdit::SelectedReceiver() const
{
    if (m_rbPatient->isChecked())
        return TSMSReceiverType::rtPatient;
    if (m_rbRelative->isChecked())
        return TSMSReceiverType::rtRelative;
    if (m_rbAddressPerson->isChecked())
        return TSMSReceiverType::rtAddressPerson;
    // Also the answer when no button is checked.
    return TSMSReceiverType::rtOther;
}

// Checks the button from code. As setChecked does not emit clicked, ReceiverChosen has to be
// called here; without it the number list would still belong to the previous receiver.
void TfrmSMSEdit::SelectReceiver(TSMSReceiverType receiver)
{
    const QList<QRadioButton*> radios = {m_rbPatient, m_rbRelative, m_rbAddressPerson, m_rbOther};
    radios[int(receiver)]->setChecked(true);
    ReceiverChosen(receiver);
}

// Starts from an empty list and an empty number field so that nothing of the previous receiver
// remains. The patient, relative and address choices may call SelectReceiver with rtOther from
// inside this call when they find no number. The nesting ends there, because ChooseOther selects
// no further receiver.
void TfrmSMSEdit::ReceiverChosen(TSMSReceiverType receiver)
{
    ClearEntries();
    m_edtSendTo->clear();
    switch (receiver) {
    case TSMSReceiverType::rtPatient:
        ChoosePatientNumbers();
        break;
    case TSMSReceiverType::rtRelative:
        ChooseRelativeNumbers();
        break;
    case TSMSReceiverType::rtAddressPerson:
        ChooseAddressPersonNumbers();
        break;
    case TSMSReceiverType::rtOther:
        ChooseOther();
        break;
    }
    UpdateSendState();
}

void TfrmSMSEdit::ChoosePatientNumbers()
{
    m_cmbChoose->setEnabled(true);
    m_edtOtherDescription->clear();
    m_edtOtherDescription->setEnabled(false);
    const QStringList numbers = SplitPhoneNumbers(m_card->GetMobile().trimmed());
    if (numbers.isEmpty()) {
        ShowMessageDlg(tr("There is no cellphone number registered for this patient."), MsgDlgType::mtInformation, mbOK);
        SelectReceiver(TSMSReceiverType::rtOther);
        // Returning matters: the nested call has already set the widgets up for "Other", and there
        // is no entry to select.
        return;
    }
    AddEntries(kPatientDescription, numbers);
    SelectEntry(0);
}

// Offers the numbers of all relatives in one list. A relative with two numbers gets two entries
// with the same description, so a position in the combo box still leads to the right person.
void TfrmSMSEdit::ChooseRelativeNumbers()
{
    m_cmbChoose->setEnabled(true);
    m_edtOtherDescription->clear();
    m_edtOtherDescription->setEnabled(false);
    auto relatives = CallSMS(SMSFacade::GetRelatives, m_card->PatientID());
    TZVFrameData& frameData = SessionFrameData();
    for (relatives->First(); !relatives->Eof(); relatives->Next()) {
        const TzvTerm* term = frameData.GetTerm(relatives->FieldByName(QStringLiteral("RelativeTypeID")).AsInteger());
        // An unknown relative type leaves the part before the comma empty, and the entry then
        // starts with ", " and the name.
        const QString description = (term ? term->termName : QString()) + QStringLiteral(", ") + TextOf(*relatives, "Name");
        AddEntries(description, SplitPhoneNumbers(TextOf(*relatives, "MobilePhone").trimmed()));
    }
    // Covers both a patient without relatives and relatives who have no mobile number.
    if (m_numbers.isEmpty()) {
        ShowMessageDlg(tr("There are no relatives with registered cellphone numbers for this patient."),
                       MsgDlgType::mtInformation, mbOK);
        SelectReceiver(TSMSReceiverType::rtOther);
        return;
    }
    SelectEntry(0);
}

// Asks for a person in the address book and lists that person's numbers. Cancelling, accepting an
// address without a person, or picking a person without a number each ends in "Other".
void TfrmSMSEdit::ChooseAddressPersonNumbers()
{
    m_edtOtherDescription->clear();
    m_edtOtherDescription->setEnabled(false);
    if (m_suppressAddressDialog)
        return;
    TZVAddressFormList addressBook(this);
    if (addressBook.exec() != QDialog::Accepted) {
        SelectReceiver(TSMSReceiverType::rtOther);
        return;
    }
    if (addressBook.SelectedPersonID() <= 0) {
        ShowMessageDlg(tr("Please select a person at this address."), MsgDlgType::mtInformation, mbOK);
        SelectReceiver(TSMSReceiverType::rtOther);
        return;
    }
    m_cmbChoose->setEnabled(true);
    auto person = CallSMS(SMSFacade::GetAddressPerson, addressBook.SelectedPersonID());
    const QString name = TextOf(*person, "Name");
    const QStringList numbers = SplitPhoneNumbers(TextOf(*person, "MobilePhone"));
    if (numbers.isEmpty()) {
        ShowMessageDlg(tr("There is no cellphone number registered for") + u' ' + name, MsgDlgType::mtInformation, mbOK);
        SelectReceiver(TSMSReceiverType::rtOther);
        // Keeps the chosen person's name as the description, so the user only has to type a
        // number.
        m_edtOtherDescription->setText(name);
        return;
    }
    AddEntries(name, numbers);
    SelectEntry(0);
}

// Leaves the description text alone: clicking "Other" again empties the number but keeps a
// description already typed.
void TfrmSMSEdit::ChooseOther()
{
    m_cmbChoose->setEnabled(false);
    m_edtOtherDescription->setEnabled(true);
    m_edtSendTo->clear();
    m_edtSendTo->setFocus();
}

// The two lists and the combo box grow together, so one index is valid in all three. The number
// 11111111 for "Patient" shows as "Patient : 11111111"; that text is for display only, and the
// values are read from the lists.
void TfrmSMSEdit::AddEntries(const QString& description, const QStringList& numbers)
{
    for (const QString& number : numbers) {
        m_numbers << number;
        m_descriptions << description;
        m_cmbChoose->addItem(description + kEntrySeparator + number);
    }
}

// An index outside the list is ignored. The number is copied into the field, where the user may
// still change it; Save stores the field's text and not the list's number.
void TfrmSMSEdit::SelectEntry(int index)
{
    if (index < 0 || index >= m_numbers.size())
        return;
    m_cmbChoose->setCurrentIndex(index);
    m_edtSendTo->setText(m_numbers[index]);
    m_edtSendTo->setFocus();
    UpdateSendState();
}

// All three have to be emptied together, or an index from the combo box would point at a wrong
// number or description.
void TfrmSMSEdit::ClearEntries()
{
    m_numbers.clear();
    m_descriptions.clear();
    m_cmbChoose->clear();
}

bool TfrmSMSEdit::CardHoldsPatient() const
{
    return m_card->PatientID() > 0;
}

// An id of 0 or less leaves the card as it is; emptying it is left to RemovePatientClicked.
void TfrmSMSEdit::ShowPatient(int patientId)
{
    if (patientId <= 0)
        return;
    TZVFrameData& frameData = SessionFrameData();
    frameData.GetPatientPerson(patientId);
    FillPatientAddressCard(*m_card, frameData.GetPatient(patientId));
}

// The patient's options need both a checked box and a patient on the card. If they are withdrawn
// while the patient or a relative is the receiver, the choice moves to "Other", so that a disabled
// button does not stay selected.
void TfrmSMSEdit::UpdateReceiverOptions()
{
    const bool withPatient = m_chkRegarding->isChecked() && CardHoldsPatient();
    m_chkIncludeInfo->setEnabled(withPatient);
    m_rbPatient->setEnabled(withPatient);
    m_rbRelative->setEnabled(withPatient);
    m_rbAddressPerson->setEnabled(true);
    m_rbOther->setEnabled(true);
    if (!withPatient) {
        const TSMSReceiverType selected = SelectedReceiver();
        if (selected == TSMSReceiverType::rtPatient || selected == TSMSReceiverType::rtRelative)
            SelectReceiver(TSMSReceiverType::rtOther);
    }
}

// The number field is emptied only when its number came by way of the patient. A number for an
// address person or "Other" stays.
void TfrmSMSEdit::ClearPatientNumbers()
{
    const TSMSReceiverType selected = SelectedReceiver();
    ClearEntries();
    if (selected == TSMSReceiverType::rtPatient || selected == TSMSReceiverType::rtRelative)
        m_edtSendTo->clear();
}

// Unchecking disables the card but does not empty it, so checking again brings the same patient
// back. That is why Save tests the box as well as the card.
void TfrmSMSEdit::RegardingClicked()
{
    ClearPatientNumbers();
    const bool checked = m_chkRegarding->isChecked();
    m_btnAdd->setEnabled(checked);
    m_btnRemove->setEnabled(checked);
    m_card->setEnabled(checked);
    if (!checked)
        m_chkIncludeInfo->setChecked(false);
    UpdateReceiverOptions();
}

void TfrmSMSEdit::AddPatientClicked()
{
    // An id of 0 means that no patient was chosen, and the card and receiver stay as they were.
    if (const int patientId = ChooseOnePatientID(true)) {
        ShowPatient(patientId);
        m_rbPatient->setEnabled(true);
        m_rbRelative->setEnabled(true);
        m_chkIncludeInfo->setEnabled(true);
        SelectReceiver(TSMSReceiverType::rtPatient);
    }
    UpdateSendState();
}

void TfrmSMSEdit::RemovePatientClicked()
{
    ClearPatientNumbers();
    // The card is emptied before UpdateReceiverOptions runs, because that method looks at the card
    // to decide which receivers remain.
    m_card->ClearLines();
    m_chkIncludeInfo->setChecked(false);
    UpdateReceiverOptions();
    UpdateSendState();
}

// Puts the patient's details in front of the message or takes them out again. The checkbox has
// already changed when this runs, so its state tells which of the two is wanted.
void TfrmSMSEdit::IncludeInfoClicked()
{
    const QString message = m_memMessage->toPlainText();
    if (m_chkIncludeInfo->isChecked()) {
        m_prefixRemoved = false;
        m_prefix = SMSPatientInfoPrefix(m_card->GetCodeNumber(), m_card->GetPatientName());
        const int overflow = PatientInfoOverflow(m_prefix, message);
        if (overflow > 0) {
            ShowMessageDlg(tr("There is not enough space to include patient info. You need to delete") + u' ' +
                               QString::number(overflow) + u' ' + tr("characters."),
                           MsgDlgType::mtInformation, mbOK);
            // This does not emit clicked, so the removing branch below is not run and the message
            // stays untouched.
            m_chkIncludeInfo->setChecked(false);
            return;
        }
        // Set before the text, because setPlainText fires textChanged and MessageChanged then
        // compares the caret with this position. A prefix of 10 characters gives 11.
        m_prefixEnd = int(m_prefix.size()) + 1;
        m_memMessage->setPlainText(WithPatientInfo(m_prefix, message));
        m_memMessage->moveCursor(QTextCursor::End);
    } else {
        m_prefixRemoved = true;
        // Cuts the prefix and the two characters after it: with a 10-character prefix, the text
        // kept starts at position 12.
        m_memMessage->setPlainText(message.mid(m_prefix.size() + 2));
    }
}

// An empty prefix, as after InitializeFrame, means there is nothing to guard.
bool TfrmSMSEdit::PrefixGuarded() const
{
    return m_chkIncludeInfo->isChecked() && !m_prefixRemoved && !m_prefix.isEmpty();
}

// Moves the caret to the end when it stands in the prefix or its separator. With m_prefixEnd at
// 11, a caret at 11 is moved and one at 12, the first place of the user's own text, stays.
void TfrmSMSEdit::KeepCaretOutOfPrefix()
{
    if (PrefixGuarded() && m_memMessage->textCursor().position() <= m_prefixEnd)
        m_memMessage->moveCursor(QTextCursor::End);
}

// Keeps the user's typing behind the inserted patient details. Before a key press the caret is
// moved out of the prefix, so the key acts on the user's own text; after a key or mouse release it
// is checked again, since an arrow key or a click may have carried it back.
bool TfrmSMSEdit::eventFilter(QObject* watched, QEvent* event)
{
    const bool onMessage = watched == m_memMessage || watched == m_memMessage->viewport();
    if (!onMessage)
        return TZVToolFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        // Backspace deletes the character before the caret, so it is swallowed one place earlier
        // than the caret check would act. With m_prefixEnd at 11 it is blocked at position 12 and
        // works from 13 on.
        if (PrefixGuarded() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace &&
            m_memMessage->textCursor().position() - 1 <= m_prefixEnd)
            return true;
        KeepCaretOutOfPrefix();
        break;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
        KeepCaretOutOfPrefix();
        break;
    default:
        break;
    }
    return TZVToolFrame::eventFilter(watched, event);
}

void TfrmSMSEdit::MessageChanged()
{
    // Removing the excess below fires textChanged again; the flag makes that nested call return at
    // once.
    if (m_limitingText)
        return;
    QString text = m_memMessage->toPlainText();
    if (text.size() > kSMSMaxLength) {
        // Typing stops at the limit: what went over it is taken back where it was typed.
        QTextCursor cursor = m_memMessage->textCursor();
        const int excess = int(text.size()) - kSMSMaxLength;
        // With 3 characters too many and the caret at 50, positions 47 to 50 are removed, which
        // are the ones just typed or pasted.
        const int position = std::max(0, cursor.position() - excess);
        m_limitingText = true;
        cursor.setPosition(position);
        cursor.setPosition(position + excess, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        m_limitingText = false;
        // Read again so that the counters show the shortened text.
        text = m_memMessage->toPlainText();
    }
    KeepCaretOutOfPrefix();
    m_lblCharacters->setText(QString::number(text.size()));
    m_lblMessages->setText(QString::number(SMSMessageCount(int(text.size()))));
    UpdateSendState();
}

// A message needs a number and some text before it counts as modified, and Send follows the
// modified state. Typing only a comment therefore enables neither button.
void TfrmSMSEdit::UpdateSendState()
{
    if (!m_edtSendTo->text().isEmpty() && !m_memMessage->toPlainText().isEmpty()) {
        MarkModified();
        m_btnDraft->setEnabled(true);
    } else {
        ClearModified();
        m_btnDraft->setEnabled(false);
    }
}

// The three overrides below and here let the base class act first and then set Send from
// IsModified, so the button cannot drift from the frame's own state.
bool TfrmSMSEdit::MarkModified()
{
    const bool marked = TZVToolFrame::MarkModified();
    m_btnSend->setEnabled(IsModified());
    return marked;
}

void TfrmSMSEdit::ClearModified()
{
    TZVToolFrame::ClearModified();
    m_btnSend->setEnabled(IsModified());
}

void TfrmSMSEdit::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    m_btnSend->setEnabled(IsModified());
}

bool TfrmSMSEdit::SaveAndClose(bool send)
{
    // Save takes no argument, so the choice between sending and storing a draft reaches it through
    // this member.
    m_send = send;
    if (!Save())
        return false;
    CloseFrame();
    return true;
}

// Writes the widgets into m_record, posts it and passes it to SaveSMS. If that throws, the lines
// after it are skipped and the frame stays modified, so the user can try again.
bool TfrmSMSEdit::Save()
{
    TZVToolFrame::Save();
    DataSet& record = *m_record;
    // A record at rest has to be put into edit before its fields can be set; one just appended by
    // ReadCommand skips this.
    if (record.State() == DataSetState::Browse)
        record.Edit();
    const auto set = [&record](const char* field, const QVariant& value) {
        record.FieldByName(QString::fromLatin1(field)).SetValue(value);
    };
    set("PhoneNumber", m_edtSendTo->text());
    set("SMS", m_memMessage->toPlainText());
    // The party's patient comes first, then the one on the card if the box is checked. Otherwise
    // the field is set to null, which also removes a patient stored earlier.
    if (InCasebook())
        set("PatientID", PartyPatientID());
    else if (m_chkRegarding->isChecked() && CardHoldsPatient())
        set("PatientID", m_card->PatientID());
    else
        set("PatientID", QVariant());
    switch (SelectedReceiver()) {
    case TSMSReceiverType::rtPatient:
        set("Description", kPatientDescription);
        set("ReceiverType", int(TSMSReceiverType::rtPatient));
        break;
    case TSMSReceiverType::rtRelative:
        // The combo box index is used directly on m_descriptions, which holds because AddEntries
        // fills both in step. Description and type are written together or not at all.
        if (m_cmbChoose->currentIndex() >= 0 && m_cmbChoose->currentIndex() < m_descriptions.size()) {
            set("Description", m_descriptions[m_cmbChoose->currentIndex()]);
            set("ReceiverType", int(TSMSReceiverType::rtRelative));
        }
        break;
    // The entries for an address person all carry the same description, so the first one serves
    // whichever number was chosen. value(0) gives an empty string if the list is empty.
    case TSMSReceiverType::rtAddressPerson:
        set("Description", m_descriptions.value(0));
        set("ReceiverType", int(TSMSReceiverType::rtAddressPerson));
        break;
    case TSMSReceiverType::rtOther:
        set("Description", m_edtOtherDescription->text());
        set("ReceiverType", int(TSMSReceiverType::rtOther));
        break;
    }
    set("Comment", m_memComment->toPlainText());
    set("UnitID", SessionFrameData().UnitID());
    set("IncludePatientInfo", m_chkIncludeInfo->isChecked());
    // The edit must be finished before SaveSMS takes the record's changes.
    record.Post();
    if (!SaveSMS(record, m_send))
        return false;
    // A copy is announced as an added row just like a new message, because its view state is not
    // vsEdit.
    if (ViewState() == TViewState::vsEdit)
        Events().PostString(QString());
    else
        PostDataRowAdded();
    ClearModified();
    return true;
}

} // namespace qor
