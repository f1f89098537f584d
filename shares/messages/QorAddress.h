#pragma once

#include "QorMessageTypes.h"

#include <QList>
#include <QStringList>

namespace qor::QorMessage {

class TXMLQorMessage;

// One change of the message types a partner accepts: Action "Add" or "Del" and the type name.
class TXMLService : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Action, QorMessageType)
};

using TXMLServiceList = ModuleXmlList<TXMLService>;

// One entry of the electronic address register.
class TXMLServiceAddress : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_ELEMENT(TXMLSystemType, Address)
    QOR_XML_LIST(TXMLServiceList, Service)
};

// "QorAddress": the body element is the list of its "ServiceAddress" entries.
using TXMLQorAddress = ModuleXmlListNode<TXMLServiceAddress, "ServiceAddress">;

// One address entry as the address download page offers it for import.
struct AddressRegisterEntry {
    QString id;
    QString name;
    QString address1;
    QString address2;
    QString zipCode;
    QString city;
    QString country;
    QString state;
    QString phoneNumber;
    QString faxNumber;
    QString email;
    // Message types the partner starts and stops accepting, in document order.
    QStringList addedTypes;
    QStringList removedTypes;
};

// The address entries of a received "QorAddress" message. They decide where messages such as
// prescriptions go, so they are taken only from the address register: the envelope's
// FromSystem ID must equal trustedSenderId (the configured register sender; empty: none is
// trusted), else MessageContentError. Services whose Action is not exactly "Add" or "Del" are
// skipped.
QList<AddressRegisterEntry> ReadAddressRegisterEntries(TXMLQorMessage message, const QString& trustedSenderId);

} // namespace qor::QorMessage
