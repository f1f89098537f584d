#pragma once

#include "ReferralXml.h"

namespace qor::Referrals {

// "DocumentData": the named values that describe a source document when a new document is
// made from it (an answer or a forward); its text is the "XMLData" parameter of the command
// that opens the new document.

class TXMLItem : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Name, Value, DataType)
};

using TXMLDocumentData = ModuleXmlListNode<TXMLItem, "Item">;

TXMLDocumentData NewDocumentData();
// Throws XmlError when the root element is not "DocumentData".
TXMLDocumentData GetDocumentData(XmlDocument document);

// The source document as the new one needs it.
struct DocumentContext {
    int ourRef = 0;
    int headId = 0;
    // "I", "O", or empty for neither.
    QString direction;
    QString yourRef;
    // 0 when the source has none.
    int addressId = 0;
    int personId = 0;
    // The evaluation code; "U" (not evaluated) writes no item and is what an absent item reads as.
    QString validated = QStringLiteral("U");
    QString vPrio;
    QString vComm;

    bool operator==(const DocumentContext&) const = default;
};

// Items in the order "OurRef", "HeadId", "Direction", "YourRef", "AddressID", "PersonId",
// "Validated", "VPrio", "VComm", each only when the context holds it. XML text with the
// declaration.
QString WriteDocumentData(const DocumentContext& context);
// Keys are compared exactly; unknown keys are ignored; a HeadId that is not an integer reads
// as 0. Refuses malformed XML, another root, a child other than "Item", a key given twice, a
// direction other than "I" or "O", and an OurRef, AddressID or PersonId that is not an integer.
DocumentContext ReadDocumentData(const QString& text);

} // namespace qor::Referrals
