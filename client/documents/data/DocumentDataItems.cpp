/*
 * Holds a list of named values, writes it as XML and reads it back, and builds such a text for a
 * reply to a document. Building goes one way: values are picked from three recordsets, added in a
 * fixed order and written out. Reading is all or nothing, so a caller sees either the complete
 * list or none of it.
 */
#include "DocumentDataItems.h"

#include "DataSet.h"
#include "DocumentFacade.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace qor {

namespace {

const QString kRoot = QStringLiteral("DocumentData");
const QString kItem = QStringLiteral("Item");

QString Text(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsString();
}

// The id of the recordset's first row, 0 without a row.
int FirstId(const DataSet& rows, const QString& field)
{
    return rows.IsEmpty() ? 0 : rows.FieldByName(field).AsInteger();
}

} // namespace

void TDocumentData::Add(const QString& name, const QString& value, const QString& dataType)
{
    m_items.append({name, value, dataType});
}

QString TDocumentData::Value(const QString& name) const
{
    // The search goes from the front, so the earliest of several items with the same name wins.
    for (const Item& item : m_items)
        if (item.name == name)
            return item.value;
    return QString();
}

QString TDocumentData::ToXml() const
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    writer.writeStartElement(kRoot);
    for (const Item& item : m_items) {
        writer.writeStartElement(kItem);
        writer.writeTextElement(QStringLiteral("Name"), item.name);
        writer.writeTextElement(QStringLiteral("Value"), item.value);
        writer.writeTextElement(QStringLiteral("DataType"), item.dataType);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    // A writer on a QString names no encoding in the declaration, so it is put in afterwards. The
    // replacement cannot hit an item, since "<" in a value is written escaped.
    return xml.replace(QLatin1String("<?xml version=\"1.0\"?>"), QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}

bool TDocumentData::LoadXml(const QString& xml)
{
    // Old items go first, so each refusal below leaves the object empty.
    m_items.clear();
    QXmlStreamReader reader(xml);
    // Up to the root: a document type declaration (and its entities) is refused.
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement)
        if (reader.tokenType() == QXmlStreamReader::DTD)
            return false;
    if (reader.tokenType() != QXmlStreamReader::StartElement || reader.name() != kRoot)
        return false;
    // Items are gathered aside and taken over only after the error check, otherwise a text cut off
    // halfway would leave its first items behind.
    QList<Item> items;
    while (reader.readNextStartElement()) {
        if (reader.name() != kItem) {
            // An unknown element is passed over with its content, so it does not make the text
            // invalid.
            reader.skipCurrentElement();
            continue;
        }
        Item item;
        while (reader.readNextStartElement()) {
            const QString name = reader.name().toString();
            // The text is read before the name is looked at, which also moves the reader past
            // children that are not known. Elements nested inside are ignored.
            const QString text = reader.readElementText(QXmlStreamReader::SkipChildElements);
            if (name == QLatin1String("Name"))
                item.name = text;
            else if (name == QLatin1String("Value"))
                item.value = text;
            else if (name == QLatin1String("DataType"))
                item.dataType = text;
        }
        items.append(item);
    }
    // The loops above end in the same way at a closing tag and at a syntax error, so this is where
    // the two are told apart.
    if (reader.hasError())
        return false;
    m_items = items;
    return true;
}

QString BuildReplyData(const DataSet& document, const DataSet& address, const DataSet& person)
{
    using namespace DocumentFacade::Fields;
    TDocumentData data;
    data.Add(QStringLiteral("OurRef"), Text(document, QStringLiteral("DataRowID")));
    data.Add(QStringLiteral("HeadId"), Text(document, kHeadingId));
    const QString direction = Text(document, kDirection);
    // Another value, such as "X", leaves the item out altogether instead of sending it on.
    if (direction == QLatin1String("I") || direction == QLatin1String("O"))
        data.Add(QStringLiteral("Direction"), direction);
    if (const QString reference = Text(document, kMsgOurRef); !reference.isEmpty())
        data.Add(QStringLiteral("YourRef"), reference);
    // An address without a row and one with id 0 both come out as 0 and add nothing.
    if (const int addressId = FirstId(address, kAddressId); addressId > 0)
        data.Add(QStringLiteral("AddressID"), QString::number(addressId));
    if (const int personId = FirstId(person, kPersonId); personId > 0)
        data.Add(QStringLiteral("PersonId"), QString::number(personId));
    // Only "U" is held back; an empty value differs from it and is therefore added as an empty
    // item.
    if (const QString validated = Text(document, kValidated); validated != QLatin1String("U"))
        data.Add(QStringLiteral("Validated"), validated);
    // The field name doubles as the item name here, unlike the items above that are given names of
    // their own.
    for (const QString& field : {kVPrio, kVComm})
        if (const QString value = Text(document, field); !value.isEmpty())
            data.Add(field, value);
    return data.ToXml();
}

} // namespace qor
