/*
 * Copies documents between plain structures and the XML body of a message, one direction for
 * sending and one for receiving. Filling leaves out optional elements that have no value, and
 * reading asks whether such an element exists before it takes the value. The two sides must
 * therefore agree on which elements may be absent.
 */
#include "QorDocument.h"

#include "XmlValue.h"

namespace qor::QorMessage {

namespace {

void FillAttachment(TXMLAttachment item, const DocumentAttachment& attachment)
{
    item.SetAttachmentName(attachment.name);
    item.SetAttachmentType(attachment.type);
    // Left out when empty; ReadAttachment then leaves formData empty, so both ends see the same
    // value.
    if (!attachment.formData.isEmpty())
        item.SetAttachmentData(attachment.formData);
    item.SetAttachment(BytesToBase64(attachment.content));
    item.SetExtension(attachment.extension);
}

DocumentAttachment ReadAttachment(TXMLAttachment item)
{
    DocumentAttachment attachment;
    attachment.name = item.AttachmentName();
    attachment.type = item.AttachmentType();
    attachment.content = Base64ToBytes(QStringLiteral("Attachment"), item.Attachment());
    attachment.extension = item.Extension();
    if (item.HasChild(QStringLiteral("AttachmentData")))
        attachment.formData = item.AttachmentData();
    return attachment;
}

} // namespace

void FillQorDocument(TXMLQorDocumentType body, const DocumentMessage& document)
{
    // The version is sent only together with the reference it belongs to.
    if (!document.yourRef.isEmpty()) {
        body.SetYourRef(document.yourRef);
        body.SetYourRefVer(document.yourRefVer);
    }
    // The row id travels as text: 42 becomes "42" and is read back as messageRef by
    // ReadQorDocument.
    body.SetOurRef(QString::number(document.dataRowId));
    body.SetOurRefVer(QString::number(document.version));
    body.SetDocName(document.docName);
    if (document.answerBefore.isValid())
        body.SetAnswerBefore(DateTimeToXml(document.answerBefore));
    if (!document.comment.isEmpty())
        body.SetComment(document.comment);
    // A type of blanks alone counts as none, but any other type is written untrimmed.
    if (!document.type.trimmed().isEmpty())
        body.SetType(document.type);
    body.SetTBConfirmed(document.tbConfirmed);
    body.SetTBAnswered(document.tbAnswered);
    TXMLAttachmentList attachments = body.Attachment();
    for (const DocumentAttachment& attachment : document.attachments)
        FillAttachment(attachments.Add(), attachment);
}

ReceivedDocument ReadQorDocument(TXMLQorDocumentType body)
{
    const auto present = [&body](const char* name) { return body.HasChild(QString::fromLatin1(name)); };
    ReceivedDocument document;
    // An empty OurRef is treated like a missing one, and its version is then ignored too.
    if (present("OurRef") && !body.OurRef().isEmpty()) {
        document.messageRef = body.OurRef();
        document.messageRefVer = present("OurRefVer") ? body.OurRefVer() : QString();
    }
    document.docName = body.DocName();
    document.comment = present("Comment") ? body.Comment() : QString();
    document.type = present("Type") ? body.Type() : QString();
    // A missing flag reads as false; the presence test comes first, so the value is not asked for
    // when the element is absent.
    document.tbConfirmed = present("TBConfirmed") && body.TBConfirmed();
    document.tbAnswered = present("TBAnswered") && body.TBAnswered();
    const TXMLAttachmentList attachments = body.Attachment();
    for (int i = 0; i < attachments.Count(); ++i)
        document.attachments.append(ReadAttachment(attachments.Items(i)));
    return document;
}

} // namespace qor::QorMessage
