#pragma once

#include <QList>
#include <QString>

namespace qor {

class DataSet;

// The key/value document "DocumentData": a list of Item, each with Name, Value and DataType,
// written as UTF-8 XML. It carries values from one document to the new one that answers it.
class TDocumentData {
public:
    struct Item {
        QString name;
        QString value;
        QString dataType;
    };

    void Add(const QString& name, const QString& value, const QString& dataType = QString());
    const QList<Item>& Items() const { return m_items; }
    // The value of the first item of that name; empty without one.
    QString Value(const QString& name) const;

    QString ToXml() const;
    // The items of a DocumentData text; false, and no items, for text that is not one (no DTD
    // or entity is read).
    bool LoadXml(const QString& xml);

private:
    QList<Item> m_items;
};

// The DocumentData of a document for the new document that answers it, from its document,
// address and person recordsets: OurRef, HeadId, Direction ("I"/"O" only), YourRef (the
// message reference, when any), AddressID and PersonId (when above 0), Validated (unless "U"),
// VPrio and VComm (when not empty).
QString BuildReplyData(const DataSet& document, const DataSet& address, const DataSet& person);

} // namespace qor
