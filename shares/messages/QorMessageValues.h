#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace qor::QorMessage {

// The text forms of message values that the generic XML values do not cover. Numbers are
// written with "." whatever the workstation's locale; readers take "." or "," as the decimal
// separator, so messages written on a comma-separator workstation still read. Reading an
// absent or empty value throws XmlError naming the element.

// Shortest text that reads back the same single-precision value: 0.1f is "0.1".
QString SingleToXml(float value);
float XmlToSingle(const QString& elementName, const QString& text);

// Currency amounts and percentages: two decimals, no grouping: 12.5 is "12.50".
QString AmountToXml(double value);
double XmlToAmount(const QString& elementName, const QString& text);
// Money held in ten-thousandths, rounded half to even to two decimals: 125000 is "12.50".
QString MoneyToXml(qint64 tenThousandths);

// "yyyy-MM-ddTHH:mm:ss.zzz" in the value's own clock time, then its offset from UTC as
// "+hh:mm" / "-hh:mm", or "Z" at offset zero; empty for a null value.
QString ZonedDateTimeToXml(const QDateTime& value);

// Base64 of RFC 2045's alphabet, "=" padded, on one line; decoding skips line breaks and
// blanks and refuses any other character.
QString BytesToBase64(const QByteArray& bytes);
QByteArray Base64ToBytes(const QString& elementName, const QString& text);

} // namespace qor::QorMessage

// Single-precision members, declared like the members of ModuleXmlMembers.h:
//   QOR_XML_SINGLE(Length)                   float Length(); void SetLength(float)
#define QOR_XML_SINGLE_MEMBER(Name) \
    float Name() \
    { \
        return ::qor::QorMessage::XmlToSingle(QStringLiteral(#Name), ChildText(QStringLiteral(#Name))); \
    } \
    void Set##Name(float value) \
    { \
        SetChildText(QStringLiteral(#Name), ::qor::QorMessage::SingleToXml(value)); \
    }
#define QOR_XML_SINGLE(...) QOR_XML_FOR_EACH(QOR_XML_SINGLE_MEMBER, __VA_ARGS__)
