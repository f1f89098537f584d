#pragma once

#include "ModuleXmlMembers.h"
#include "QorMessageTypes.h"
#include "XmlError.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace qor::Referrals {

// What the referral documents have in common: a diagnosis item, the load and save of a
// document, and the checks of the strict readers. Every reader either returns the whole
// content or throws XmlError naming the document and the fault; it never returns part of it.

// A diagnosis has the shape of the message bodies' diagnosis: Code and Name.
using TXMLDiagnosis = QorMessage::TXMLDiagnosisType;
using TXMLDiagnosisList = QorMessage::TXMLDiagnosisTypeList;

struct Diagnosis {
    QString code;
    QString name;

    bool operator==(const Diagnosis&) const = default;
};

// The document in bytes after a check of its root element; throws XmlError.
ModuleXmlDocumentPtr LoadReferralDocument(const QByteArray& bytes, const QString& rootName);
// UTF-8 bytes with a declaration naming that encoding.
QByteArray SaveReferralDocument(ModuleXmlDocument& document);

// error again, its detail after "<title> cannot be read: ".
[[noreturn]] void ThrowReadingError(const QString& title, const XmlError& error);

// Runs read on the loaded document; an XmlError names the document (ThrowReadingError).
template <class Content, class Read>
Content ReadReferralDocument(const QByteArray& bytes, const QString& rootName, const QString& title, Read read)
{
    try {
        return read(LoadReferralDocument(bytes, rootName));
    } catch (const XmlError& error) {
        ThrowReadingError(title, error);
    }
}

// Throws XmlError when one of names occurs more than once below element.
void RefuseRepeated(const XmlNode& element, const QStringList& names);
// A body side: "N" none, "L" left, "R" right, "B" both; any other text throws XmlError.
QString CheckedLocationCode(const QString& text);
// An XML date-time (a zone is cut off) or an XML date at midnight; empty text throws.
QDateTime ReadExaminationDateTime(const QString& elementName, const QString& text);

// Calls (node.*set)(text) unless text is empty: the elements written only when not empty.
template <class Node>
void SetTextWhenNotEmpty(Node& node, void (Node::*set)(const QString&), const QString& text)
{
    if (!text.isEmpty())
        (node.*set)(text);
}

// Diagnosis rows written with both children; rows with neither a code nor a name are left out.
void WriteDiagnoses(TXMLDiagnosisList list, const QList<Diagnosis>& diagnoses);
QList<Diagnosis> ReadDiagnoses(const TXMLDiagnosisList& list);

} // namespace qor::Referrals
