#pragma once

#include "DataSetTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QUuid>
#include <QVariant>
#include <functional>

namespace qor {

class DataSetStore;
class Record;

// Decides whether a row shows in a filtered view.
using RecordFilter = std::function<bool(const Record&)>;

// Typed reading of one cell. Null reads as "", 0, false, an invalid QDateTime, empty bytes or
// a null QUuid; a value that does not convert to the asked type throws DataError.
// Short-lived: it refers to the cell, so it must not outlive the row it was taken from.
class FieldValue {
public:
    FieldValue(const FieldDef& def, const QVariant& stored) : m_def(&def), m_stored(&stored) {}

    QVariant Value() const;
    bool IsNull() const { return !m_stored->isValid(); }
    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    double AsCurrency() const;
    qint64 AsCurrencyRaw() const; // ten-thousandths
    bool AsBoolean() const;
    QDateTime AsDateTime() const;
    QByteArray AsBytes() const;
    QUuid AsGuid() const;

private:
    QVariant StoredAs(FieldType type) const;

    const FieldDef* m_def;
    const QVariant* m_stored;
};

// Read-only view of one stored row, as a filter sees it.
class Record {
public:
    Record(const DataSetStore& store, const QList<QVariant>& values) : m_store(&store), m_values(&values) {}

    int FieldCount() const { return int(m_values->size()); }
    // Both throw DataError for a field the dataset does not have.
    FieldValue operator[](int index) const;
    FieldValue operator[](const QString& fieldName) const;

private:
    const DataSetStore* m_store;
    const QList<QVariant>* m_values;
};

} // namespace qor
