#pragma once

#include "QorMessageTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

namespace qor::QorMessage {

// One attachment of a document; its content ("Attachment") is Base64 text, its form data
// ("AttachmentData") is present only when it has any. AttachmentType "E" marks an electronic
// attachment.
class TXMLAttachment : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(AttachmentName, AttachmentType, Attachment, Extension, AttachmentData)
};

using TXMLAttachmentList = ModuleXmlList<TXMLAttachment>;

// "QorDocument": a document of the document module, a letter or note with its attachments;
// also the base of the radiology and general referral bodies. AnswerBefore is XML dateTime
// text without zone; the attachments are direct children of the body element.
class TXMLQorDocumentType : public TXMLRefType {
public:
    using TXMLRefType::TXMLRefType;

    QOR_XML_TEXT(DocName, AnswerBefore, Comment, Type)
    QOR_XML_BOOLEAN(TBConfirmed, TBAnswered)
    QOR_XML_LIST(TXMLAttachmentList, Attachment)
};

// A document as the document module sends it and the communication module files it.
struct DocumentAttachment {
    QString name;
    QString type;
    QByteArray content;
    QString extension;
    QString formData;

    bool operator==(const DocumentAttachment&) const = default;
};

// What a document body says of the document itself, sent or received.
struct DocumentContent {
    QString docName;
    QString comment;
    QString type;
    bool tbConfirmed = false;
    bool tbAnswered = false;
    QList<DocumentAttachment> attachments;
};

struct DocumentMessage : DocumentContent {
    // Empty when the document holds no reference of the receiver.
    QString yourRef;
    QString yourRefVer;
    int dataRowId = 0;
    int version = 0;
    // Null when no follow-up with a "DoneBefore" date is set.
    QDateTime answerBefore;
};

// Fills a document body in the order receivers rely on: YourRef (when held), OurRef,
// OurRefVer, DocName, AnswerBefore (when set), Comment (when not empty), Type (when not blank),
// TBConfirmed, TBAnswered, then one Attachment per attachment (AttachmentData only when not
// empty, the content as Base64).
void FillQorDocument(TXMLQorDocumentType body, const DocumentMessage& document);

// What the communication module files from a received document body: the sender's OurRef
// and OurRefVer become the new row's message reference (empty when OurRef is empty); a
// missing Type reads blank, missing flags false. Content that is not Base64 throws XmlError.
struct ReceivedDocument : DocumentContent {
    QString messageRef;
    QString messageRefVer;
};

ReceivedDocument ReadQorDocument(TXMLQorDocumentType body);

} // namespace qor::QorMessage
