/*
 * Gives typed, named access to the XML answer about the data file. Each class wraps one element:
 * attributes are read as text or integers, and child elements come back as the class for their own
 * kind. A caller starts at the document binding's Root and walks down through Detail to Datafile.
 * The request that leads to such an answer stands at the end.
 */
#pragma once

#include "MIMSResultReading.h"

// The drug database's answer to the data-file request, read only.
namespace qor::MIMSDataFileResultData {

class TXMLLanguageType : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;
    QString Code() const { return Attribute(QStringLiteral("code")); }
    QString Name() const { return Attribute(QStringLiteral("name")); }
};

// Gives access to a single Language element by its name, not to a list.
class TXMLLanguagesType : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;
    TXMLLanguageType Language() { return ChildAs<TXMLLanguageType>(QStringLiteral("Language")); }
};

class TXMLFastTrackType : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;
    QString Version() const { return Attribute(QStringLiteral("version")); }
    QString BuildDate() const { return Attribute(QStringLiteral("buildDate")); }
};

// Dates and versions stay text as the answer writes them; only the build id is turned into a
// number.
class TXMLDatafileType : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;
    QString CountryCode() const { return Attribute(QStringLiteral("countryCode")); }
    QString CurrencyCode() const { return Attribute(QStringLiteral("currencyCode")); }
    QString DataReleaseDate() const { return Attribute(QStringLiteral("dataReleaseDate")); }
    QString DataSchemaVersion() const { return Attribute(QStringLiteral("dataSchemaVersion")); }
    // Read from the Datafile element, while the result's root has a buildID attribute of its own.
    int BuildID() const { return MIMSIntegerAttribute(*this, QStringLiteral("buildID")); }
    // The text of the child element, not an attribute.
    QString Copyright() { return ChildText(QStringLiteral("Copyright")); }
    // The accessors that return child elements are not const, so the walk down needs a binding
    // that is not const either.
    TXMLLanguagesType Languages() { return ChildAs<TXMLLanguagesType>(QStringLiteral("Languages")); }
    TXMLFastTrackType FastTrack() { return ChildAs<TXMLFastTrackType>(QStringLiteral("FastTrack")); }
};

class TXMLDetailType : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;
    TXMLDatafileType Datafile() { return ChildAs<TXMLDatafileType>(QStringLiteral("Datafile")); }
};

class TXMLResultType : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;
    int BuildID() const { return MIMSIntegerAttribute(*this, QStringLiteral("buildID")); }
    QString Copyright() const { return Attribute(QStringLiteral("copyright")); }
    // Plain text; TZVMIMSProcessor turns it into a date with MIMSDateTime to decide whether the
    // data file has expired.
    QString ExpiryDate() const { return Attribute(QStringLiteral("expiryDate")); }
    TXMLDetailType Detail() { return ChildAs<TXMLDetailType>(QStringLiteral("Detail")); }
};

using IXMLResultType = XmlDocumentBinding<TXMLResultType>;

// The answer text as a data-file result; the failures of LoadMIMSResult.
IXMLResultType GetMIMSDataFileResult(const QString& answer);

// The request for the data file's information.
inline constexpr auto kDataFileRequest = "<Request><Detail><Datafile /></Detail></Request>";

} // namespace qor::MIMSDataFileResultData
