/*
 * Turns a received message into a stored document. Prepare fills the heading list,
 * FindReferencedRow looks for the document being answered, and Import fills the new document's
 * data sets and saves them in one call. The search leaves its result in m_refDataRowId, which
 * FillDocument uses for the link and Import for marking the answered document. The message type
 * decides just the body element, the default heading and the electronic attachment; the rest is
 * the same for the four kinds.
 */
#include "ZVDocumentInputMessage.h"

#include "AddressFacade.h"
#include "Clock.h"
#include "CommunicationCalls.h"
#include "CommunicationSettings.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "DocumentFacade.h"
#include "FacadeErrors.h"
#include "ImageModules.h"
#include "InputMessageFrames.h"
#include "QorMessageBody.h"
#include "ReceivedReferrals.h"
#include "SenderAddress.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

namespace qor {

namespace {

using namespace DocumentFacade::Fields;

constexpr int kNoReadAccessCode = 15;
const QString kOwnedByField = QStringLiteral("OwnedBy");
constexpr int kDocumentPicture = 21;
const QString kDocument = QStringLiteral("QorDocument");
const QString kRadiologyResult = QStringLiteral("QorRadiologyResult");
const QString kGeneralReferral = QStringLiteral("QorGeneralReferral");
const QString kGeneralReferralAnswer = QStringLiteral("QorGeneralReferralAnswer");
// The attachment kinds a received message may bring as files.
const QStringList kFileKinds = {QStringLiteral("T"), QStringLiteral("I"), QStringLiteral("F"), QStringLiteral("O")};

// For these types FillDocument leaves the TB fields alone; any other type, the blank one included,
// gets them filled.
bool IsReplyType(const QString& type)
{
    return type == QLatin1String("C") || type == QLatin1String("P") || type == QLatin1String("F");
}

int FacadeCodeOf(const EOleException& error)
{
    return FacadeErrorCode(error.ErrorCode());
}

} // namespace

TZVDocumentInputMessage::TZVDocumentInputMessage(QWidget* owner)
    : TZVMessageFrame(owner), m_picture(new QLabel(this)), m_headings(new QComboBox(this))
{
    auto* caption = new QLabel(tr("Document"), this);
    caption->setObjectName(QStringLiteral("Bevel1"));
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_headings->setObjectName(QStringLiteral("cmbHeading"));
    auto* layout = new QFormLayout(this);
    layout->addRow(m_picture, caption);
    layout->addRow(tr("Header:"), m_headings);
    // Choosing a heading can complete or undo the conditions for importing, so they are tested
    // again at each change.
    connect(m_headings, &QComboBox::currentIndexChanged, this, [this] { UpdateView(); });
}

// Referral and referral answer share one setting, and a type not named here gets the setting for
// plain documents.
int TZVDocumentInputMessage::DefaultHeading() const
{
    const TZVCommunicationSettings settings(SessionFrameData().Settings());
    if (MessageType() == kRadiologyResult)
        return settings.GetDefaRadResHeader();
    if (MessageType() == kGeneralReferral || MessageType() == kGeneralReferralAnswer)
        return settings.GetDefaGenRefHeader();
    return settings.GetDefaDocHeader();
}

void TZVDocumentInputMessage::Prepare()
{
    TZVMessageFrame::Prepare();
    {
        // Without the blocker, the first added heading would become current and run UpdateView on
        // a half-filled list. The view is updated once, at the end of Prepare.
        const QSignalBlocker block(m_headings);
        m_headings->clear();
        const FacadeDataSet headings = CallSession(DocumentFacade::GetHeadings);
        for (headings->First(); !headings->Eof(); headings->Next())
            if (headings->FieldByName(kActive).AsBoolean())
                m_headings->addItem(headings->FieldByName(kTermName).AsString(), headings->FieldByName(kTermId).AsInteger());
        const int preferred = DefaultHeading();
        // A negative setting selects nothing. So does a preferred heading that is no longer
        // active: it was left out of the list, findData gives -1, and import stays off until the
        // user picks a heading.
        m_headings->setCurrentIndex(preferred < 0 ? -1 : m_headings->findData(preferred));
    }
    // Any earlier reference is dropped, so a link can only come from a search made after this
    // point.
    m_refDataRowId = -1;
    m_picture->setPixmap(ImageModule2().cxModules_16().GetPixmap(kDocumentPicture));
    UpdateView();
}

// The four body elements are read through one type, which lets the search, the filling and the
// import work without knowing the message kind.
QorMessage::TXMLQorDocumentType TZVDocumentInputMessage::Body()
{
    QorMessage::TXMLBody body = Message().Body();
    if (MessageType() == kRadiologyResult)
        return body.QorRadiologyResult();
    if (MessageType() == kGeneralReferral)
        return body.QorGeneralReferral();
    if (MessageType() == kGeneralReferralAnswer)
        return body.QorGeneralReferralAnswer();
    return body.QorDocument();
}

void TZVDocumentInputMessage::UpdateView()
{
    SetCanImport(PatientID() > 0 && OwnedBy() > 0 && JournalTypeID() > 0 && m_headings->currentIndex() >= 0);
}

// Keeps the row id for the parent link and passes casebook and owner to the base frame.
// FillDocument later compares that casebook with the chosen one.
void TZVDocumentInputMessage::Refer(int dataRowId, int journalTypeId, int owner)
{
    m_refDataRowId = dataRowId;
    SetReferencedRow(journalTypeId, owner);
}

bool TZVDocumentInputMessage::FindByYourRef(const QString& yourRef)
{
    bool isNumber = false;
    // The reference must be a whole positive number: " 42 " gives 42, while "42A" and "0" end the
    // search.
    const int dataRowId = yourRef.trimmed().toInt(&isNumber);
    if (!isNumber || dataRowId <= 0)
        return false;
    FacadeDataSet row;
    try {
        row = CallCommunication(CommunicationFacade::GetDataRowInfo, MsgInID(), dataRowId);
    } catch (const EOleException& error) {
        // A row the user may not read counts as not found, so the message can still be filed
        // without a link. Other errors go on to the caller.
        if (FacadeCodeOf(error) == kNoReadAccessCode)
            return false;
        throw;
    }
    // The number comes from the message, so the row must prove to be an undeleted document of the
    // chosen patient before it is used. The patient therefore has to be set before the search.
    if (row->IsEmpty() || row->FieldByName(QStringLiteral("Deleted")).AsBoolean() ||
        row->FieldByName(QStringLiteral("PatientId")).AsInteger() != PatientID() ||
        row->FieldByName(QStringLiteral("CoClass")).AsString() != QLatin1String(DocumentFacade::kCoClass.name))
        return false;
    Refer(dataRowId, row->FieldByName(QStringLiteral("JournalTypeId")).AsInteger(),
          row->FieldByName(QStringLiteral("OwnedBy")).AsInteger());
    return true;
}

bool TZVDocumentInputMessage::FindByOurRef(const QString& ourRef)
{
    const FacadeDataSet thread = CallSession(DocumentFacade::FindDocumentsByReference, ourRef, FromAddressID(), PatientID());
    if (thread->IsEmpty())
        return false;
    // The root is the row without a parent. If the thread holds row 11 with parent 10 and row 10
    // with none, row 10 is referred to, whatever their order.
    for (thread->First(); !thread->Eof(); thread->Next())
        if (thread->FieldByName(kParentDataRowId).IsNull()) {
            Refer(thread->FieldByName(QStringLiteral("DataRowId")).AsInteger(),
                  thread->FieldByName(QStringLiteral("JournalTypeId")).AsInteger(),
                  thread->FieldByName(kOwnedByField).AsInteger());
            return true;
        }
    // Here every row of the thread has a parent, so the root is not among them and the first row's
    // parent is tried instead.
    thread->First();
    const int parentId = thread->FieldByName(kParentDataRowId).AsInteger();
    FacadeDataSet parent;
    try {
        parent = std::get<0>(CallSession(DocumentFacade::GetDocument, parentId));
    } catch (const EOleException& error) {
        // A parent that is gone or may not be read means no reference, not a failed search.
        if (FacadeCodeOf(error) == DocumentFacade::kDocumentNotFoundCode || FacadeCodeOf(error) == kNoReadAccessCode)
            return false;
        throw;
    }
    // The parent was fetched by id alone, so deletion and patient are checked here.
    if (parent->IsEmpty() || parent->FieldByName(QStringLiteral("Deleted")).AsBoolean() ||
        parent->FieldByName(QStringLiteral("PatientID")).AsInteger() != PatientID())
        return false;
    Refer(parentId, parent->FieldByName(QStringLiteral("JournalTypeID")).AsInteger(),
          parent->FieldByName(kOwnedByField).AsInteger());
    return true;
}

bool TZVDocumentInputMessage::FindReferencedRow()
{
    QorMessage::TXMLQorDocumentType body = Body();
    const QString yourRef = body.HasChild(QStringLiteral("YourRef")) ? body.YourRef() : QString();
    // YourRef decides alone once it is present: if its search fails, OurRef is not tried.
    if (!yourRef.isEmpty())
        return FindByYourRef(yourRef);
    const QString ourRef = body.HasChild(QStringLiteral("OurRef")) ? body.OurRef() : QString();
    return !ourRef.isEmpty() && FindByOurRef(ourRef);
}

bool TZVDocumentInputMessage::FillDocument(DataSet& document, const QorMessage::ReceivedDocument& received)
{
    QorMessage::TXMLQorDocumentType body = Body();
    const auto field = [&document](const QString& name) -> Field& { return document.FieldByName(name); };
    document.Append();
    // The name is cut to the size the document field allows; the comment is passed on whole.
    field(kDocName).SetAsString(received.docName.left(DocumentFacade::kDocNameSize));
    field(kComment).SetAsString(received.comment);
    field(QStringLiteral("PatientID")).SetAsInteger(PatientID());
    field(QStringLiteral("Private")).SetAsBoolean(Private());
    field(QStringLiteral("JournalTypeID")).SetAsInteger(JournalTypeID());
    field(kOwnedByField).SetAsInteger(OwnedBy());
    field(QStringLiteral("UnitID")).SetAsInteger(SessionFrameData().UnitID());
    field(kHeadingId).SetAsInteger(m_headings->currentData().toInt());
    field(QStringLiteral("DataDate")).SetAsDateTime(Now());
    field(kDirection).SetAsString(QStringLiteral("I"));
    // The link needs the casebook of the referenced document. If that document lies in casebook 3
    // and the user files this one in casebook 5, the row is stored without a parent and Import
    // marks nothing.
    const bool linked = JournalTypeID() == RefJournalTypeID() && m_refDataRowId > 0;
    if (linked)
        field(kParentDataRowId).SetAsInteger(m_refDataRowId);
    // The message's own creation time is preferred; the time of receipt stands in when that text
    // does not parse to a valid time.
    const QDateTime created = XMLDateTimeToDateTime(Message().Envelope().Message().Created());
    field(kMsgCreatedDate).SetAsDateTime(created.isValid() ? created : ReceivedAt());
    if (!received.messageRef.isEmpty()) {
        field(kMsgOurRef).SetAsString(received.messageRef);
        field(kMsgOurRefVer).SetAsString(received.messageRefVer);
    }
    // A type has meaning only towards the document it answers, so an unlinked row gets a blank
    // even when the message carries a type.
    const bool typed = linked && body.HasChild(QStringLiteral("Type")) && !received.type.isEmpty();
    const QString type = typed ? received.type : QStringLiteral(" ");
    field(kType).SetAsString(type);
    // TBConfirmed and TBAnswered are set only if the message has those elements; otherwise they
    // keep what Append gave them.
    if (!IsReplyType(type)) {
        field(kTBValidated).SetAsBoolean(true);
        if (body.HasChild(QStringLiteral("TBConfirmed")))
            field(kTBConfirmed).SetAsBoolean(received.tbConfirmed);
        if (body.HasChild(QStringLiteral("TBAnswered")))
            field(kTBAnswered).SetAsBoolean(received.tbAnswered);
    }
    document.Post();
    return linked;
}

void TZVDocumentInputMessage::FillSender(DataSet& address, DataSet& person)
{
    QorMessage::TXMLCommunicationPartType sender = Message().Header().Sender();
    const auto addPerson = [&person](const QVariant& personId, const QString& name) {
        person.Append();
        // An invalid QVariant stands for a person known by name only, and PersonId is then not
        // set.
        if (personId.isValid())
            person.FieldByName(kPersonId).SetAsInteger(personId.toInt());
        person.FieldByName(kName).SetAsString(name);
        person.Post();
    };
    AppendSenderAddress(address, *this);
    // A sender outside the register gets no person row, because the persons below are looked up by
    // register address.
    if (FromAddressID() < 1)
        return;
    const QString senderId = sender.ID();
    // Without an ID there is nothing to look up, so the name in the message is used if it has one.
    if (senderId.isEmpty()) {
        if (!sender.Name().isEmpty())
            addPerson({}, sender.Name());
        return;
    }
    const FacadeDataSet persons = CallSession(AddressFacade::GetAddressPersons, FromAddressID());
    if (persons->IsEmpty()) {
        if (!sender.Name().isEmpty())
            addPerson({}, sender.Name());
        return;
    }
    // The first person whose EID equals the sender's ID is taken, with the register's id and name
    // instead of the name in the message.
    for (persons->First(); !persons->Eof(); persons->Next())
        if (persons->FieldByName(QStringLiteral("EID")).AsString() == senderId) {
            addPerson(persons->FieldByName(QStringLiteral("PersonID")).AsInteger(), persons->FieldByName(kName).AsString());
            return;
        }
}

void TZVDocumentInputMessage::FillAttachments(DataSet& attachments, const QorMessage::ReceivedDocument& received)
{
    const auto append = [&attachments](const QString& name, const QString& type, const QString& extension, int sortOrder,
                                       const QByteArray& content, const QString& formData) {
        attachments.Append();
        attachments.FieldByName(kAttachmentName).SetAsString(name.left(DocumentFacade::kAttachmentNameSize));
        attachments.FieldByName(kAttachmentType).SetAsString(type);
        attachments.FieldByName(kExtension).SetAsString(extension);
        attachments.FieldByName(kSortOrder).SetAsInteger(sortOrder);
        attachments.FieldByName(kAttachment).SetAsBytes(content);
        // AttachmentData is written only for attachments that carry form data.
        if (!formData.isEmpty())
            attachments.FieldByName(kAttachmentData).SetAsString(formData);
        attachments.Post();
    };
    // The body itself becomes an attachment of type "E" for those message types where
    // ElectronicContentOf returns content.
    if (const std::optional<TElectronicContent> electronic = ElectronicContentOf(MessageType(), Message().Body()))
        append(received.docName, QStringLiteral("E"), electronic->extension, 0, electronic->xml, QString());
    int sortOrder = 0;
    for (const QorMessage::DocumentAttachment& attachment : received.attachments)
        if (kFileKinds.contains(attachment.type))
            append(attachment.name, attachment.type, attachment.extension, sortOrder++, attachment.content, attachment.formData);
}

int TZVDocumentInputMessage::Import()
{
    // The body is read before any server call, so an error in reading it ends the import with
    // nothing stored.
    const QorMessage::ReceivedDocument received = QorMessage::ReadQorDocument(Body());
    auto [document, attachments, address, person] = CallSession(DocumentFacade::GetNewDocument);
    // The return value is kept because the marking below depends on the link actually made, not
    // just on a reference having been found.
    const bool linked = FillDocument(*document, received);
    FillSender(*address, *person);
    FillAttachments(*attachments, received);
    const int dataRowId = CallSession(DocumentFacade::SaveDocument, *document, *attachments, *address, *person);
    // The answered document is marked after the save, so a failed save leaves it unchanged. Type
    // "P" is linked like the others but marks nothing.
    if (linked && received.type == QLatin1String("C"))
        CallSession(DocumentFacade::SetConfirmed, m_refDataRowId, -1);
    else if (linked && received.type == QLatin1String("F"))
        CallSession(DocumentFacade::SetAnswered, m_refDataRowId, -1);
    return dataRowId;
}

void RegisterDocumentInputMessage()
{
    for (const QString& type : {kDocument, kRadiologyResult, kGeneralReferral, kGeneralReferralAnswer})
        RegisterInputMessageFrame(type, [](QWidget* owner) { return new TZVDocumentInputMessage(owner); });
}

} // namespace qor
