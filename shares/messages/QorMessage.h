#pragma once

#include "QorMessageBody.h"
#include "QorMessageTypes.h"

#include "XmlDocument.h"

#include <QString>

namespace qor::QorMessage {

// The "QorMessage" document of an electronic message: an envelope (identity and type of the
// message, the sending and the receiving system), a header (the patient and the two parties)
// and a body that holds the one body document named by the message's Type. The client writes
// only Body; Envelope and Header come filled in the messages that the server returns.

// The message's identity; all members are attributes. Created is XML dateTime text.
class TXMLMessage : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT_ATTRIBUTE(ID, Type, TypeVersion)
    QOR_XML_BOOLEAN_ATTRIBUTE(Aperak)
    QOR_XML_TEXT_ATTRIBUTE(Created)
};

class TXMLSoftware : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(ProductName, ProductVersion, Company)
};

class TXMLFromSystem : public TXMLSystemType {
public:
    using TXMLSystemType::TXMLSystemType;

    QOR_XML_ELEMENT(TXMLSoftware, Software)
};

class TXMLEnvelope : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_ELEMENT(TXMLMessage, Message)
    QOR_XML_ELEMENT(TXMLFromSystem, FromSystem)
    QOR_XML_ELEMENT(TXMLSystemType, ToSystem)
};

class TXMLPatient : public TXMLPersonType {
public:
    using TXMLPersonType::TXMLPersonType;

    QOR_XML_TEXT(Sex, NMark)
    QOR_XML_INTEGER(InternalID)
    QOR_XML_ELEMENT(TXMLPersonType, ContactPerson)
};

class TXMLHeader : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_ELEMENT(TXMLPatient, Patient)
    QOR_XML_ELEMENT(TXMLCommunicationPartType, Sender)
    QOR_XML_ELEMENT(TXMLCommunicationPartType, Receiver)
};

class TXMLQorMessage : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_ELEMENT(TXMLEnvelope, Envelope)
    QOR_XML_ELEMENT(TXMLHeader, Header)
    QOR_XML_ELEMENT(TXMLBody, Body)

    // The markup of the root element alone, without an XML declaration: the text a sender
    // hands on.
    QString XML() const;
};

// A new document of version "1.0" with an empty root element "QorMessage".
TXMLQorMessage NewQorMessage();
// Binds a parsed document; throws XmlError when its root is not a "QorMessage" element
// without a namespace.
TXMLQorMessage GetQorMessage(XmlDocument document);
// Parses message text (already decoded from the stored UTF-8) and binds it; text that does not
// parse throws XmlError with the parser's message and line.
TXMLQorMessage LoadQorMessage(const QString& text);

} // namespace qor::QorMessage
