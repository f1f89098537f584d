/*
 * Converts between typed values and the child texts of an ink layers document. Dates, scale and
 * stroke numbers are read leniently but written in one fixed form, and parsing refuses a document
 * with any other root element.
 */
#include "DrawDoc.h"

#include "XmlError.h"
#include "XmlValue.h"

#include <QStringList>

namespace qor {

namespace {

const QString kRoot = QStringLiteral("DrawDoc");

} // namespace

QDate TXMLDrawReg::Date()
{
    const QString text = ChildText(QStringLiteral("Date")).trimmed();
    // A date-time is told apart by its "T"; its time of day is dropped.
    return text.contains(QLatin1Char('T')) ? XmlToDateTime(text).date() : XmlToDate(text);
}

void TXMLDrawReg::SetDate(const QDate& value)
{
    SetChildDate(QStringLiteral("Date"), value);
}

QList<qint32> TXMLDrawReg::StrokeIDs()
{
    QList<qint32> ids;
    // Empty parts are skipped, so "3, 7,,12" gives 3, 7 and 12, while a part such as "x" or a lone
    // blank throws.
    for (const QString& part : ChildText(QStringLiteral("StrokeIDs")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint32 id = part.trimmed().toInt(&ok);
        if (!ok)
            throw XmlError(QStringLiteral("StrokeIDs holds \"%1\", no stroke number").arg(part));
        ids.append(id);
    }
    return ids;
}

void TXMLDrawReg::SetStrokeIDs(const QList<qint32>& ids)
{
    QStringList parts;
    for (qint32 id : ids)
        parts.append(QString::number(id));
    SetChildText(QStringLiteral("StrokeIDs"), parts.join(QLatin1Char(',')));
}

double TXMLDrawDoc::Scale()
{
    QString text = ChildText(QStringLiteral("Scale")).trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    // A missing or empty Scale reads as 0.0, which callers must expect; "0,5" reads as 0.5.
    return text.isEmpty() ? 0.0 : XmlToDouble(text);
}

void TXMLDrawDoc::SetScale(double value)
{
    // Single precision, as the document type holds it.
    SetChildText(QStringLiteral("Scale"), QString::number(float(value), 'g', 7));
}

TDrawDocument NewDrawDoc()
{
    return TDrawDocument(XmlDocument::Create(kRoot));
}

TDrawDocument ParseDrawDoc(const QString& text)
{
    XmlDocument document = XmlDocument::ParseText(text);
    if (document.Root().LocalName() != kRoot)
        throw XmlError(QStringLiteral("The ink document is no DrawDoc"));
    return TDrawDocument(std::move(document));
}

} // namespace qor
