#pragma once

#include "ModuleXmlMembers.h"
#include "ModuleXmlNode.h"

#include <QDateTime>
#include <QString>

namespace qor {

// "CardReaderDk": one read of a national health card as the card reader program sends it.
// A missing element reads as empty text and is added when written; elements the client does not
// use reach the server unchanged with the document.
class TXMLCardReaderDk : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(CodeNumber, Name, LastName, Address, CityCodePatient, ZipCode, StateCode, CardType, CountryCode, Usage, Issuer,
                 InsuranceID, AgreementNr, CityCode, ValidFrom, CardRegistered)

    // The document's text (UTF-8 declared once DeclareUtf8 was called).
    QString XmlText() const;
    void DeclareUtf8();
};

// Parses the text and binds its root; XmlError for text that is not XML or another root.
TXMLCardReaderDk GetCardReaderDk(const QString& xml);

// The time of a read from CardRegistered: the workstation's short date and time form, or ISO
// 8601 as card readers also write it. qor::Exception for any other text.
QDateTime CardRegisteredTime(const QString& text);

} // namespace qor
