/*
 * Gives the referral documents their shared loading, saving and strict checks. A reader loads the
 * bytes, then calls the checks on the elements it visits; a failed check throws an XmlError, which
 * ReadReferralDocument catches and passes to ThrowReadingError for the title.
 */
#include "ReferralXml.h"

#include "XmlError.h"
#include "XmlValue.h"

namespace qor::Referrals {

ModuleXmlDocumentPtr LoadReferralDocument(const QByteArray& bytes, const QString& rootName)
{
    return AdoptModuleDocument(XmlDocument::Parse(bytes), rootName);
}

QByteArray SaveReferralDocument(ModuleXmlDocument& document)
{
    document.DeclareUtf8Encoding();
    return document.ToBytes();
}

void ThrowReadingError(const QString& title, const XmlError& error)
{
    // Line and column are carried over so that the new error still points at the place in the XML.
    throw XmlError(QStringLiteral("%1 cannot be read: %2").arg(title, error.Detail()), error.Line(), error.Column());
}

void RefuseRepeated(const XmlNode& element, const QStringList& names)
{
    for (const QString& name : names) {
        // Zero occurrences pass; whether an element must be present is left to the caller.
        if (element.ChildElements(name).size() > 1)
            throw XmlError(QStringLiteral("Element \"%1\" occurs more than once in \"%2\"").arg(name, element.Name()));
    }
}

QString CheckedLocationCode(const QString& text)
{
    static const QStringList codes{QStringLiteral("N"), QStringLiteral("L"), QStringLiteral("R"), QStringLiteral("B")};
    // The comparison is case-sensitive, so "l" is refused, as is empty text.
    if (!codes.contains(text))
        throw XmlError(QStringLiteral("Element \"Location\": \"%1\" is not a location code").arg(text));
    return text;
}

QDateTime ReadExaminationDateTime(const QString& elementName, const QString& text)
{
    const QString trimmed = text.trimmed();
    try {
        // "2009-05-14" has no T and takes the date path; "2009-05-12T14:30:00" is converted with
        // its time.
        if (trimmed.contains(u'T'))
            return XmlToDateTime(trimmed);
        const QDate date = XmlToDate(trimmed);
        if (date.isValid())
            return date.startOfDay();
    } catch (const XmlError&) {
    }
    // Conversion errors and invalid dates both end here, which gives one message quoting the
    // untrimmed text.
    throw XmlError(QStringLiteral("Element \"%1\": \"%2\" is not a date and time").arg(elementName, text));
}

void WriteDiagnoses(TXMLDiagnosisList list, const QList<Diagnosis>& diagnoses)
{
    for (const Diagnosis& diagnosis : diagnoses) {
        if (diagnosis.code.isEmpty() && diagnosis.name.isEmpty())
            continue;
        TXMLDiagnosis item = list.Add();
        item.SetCode(diagnosis.code);
        item.SetName(diagnosis.name);
    }
}

QList<Diagnosis> ReadDiagnoses(const TXMLDiagnosisList& list)
{
    QList<Diagnosis> diagnoses;
    for (int i = 0; i < list.Count(); ++i) {
        TXMLDiagnosis item = list.Items(i);
        RefuseRepeated(item.Node(), {QStringLiteral("Code"), QStringLiteral("Name")});
        diagnoses.append({item.Code(), item.Name()});
    }
    return diagnoses;
}

} // namespace qor::Referrals
