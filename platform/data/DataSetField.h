#pragma once

#include "DataSetRecord.h"
#include "DataSetTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>
#include <QVariant>

namespace qor {

class DataSet;

// One column of a dataset, read and written on the current record. Reading follows the
// FieldValue rules; writing converts the value to the field's type (DataError when it does not
// convert without loss) and needs the dataset in Edit or Insert state.
// A field lives as long as its dataset.
class Field {
public:
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    QString FieldName() const;
    FieldType DataType() const;
    int Size() const;
    bool Required() const;
    int Index() const { return m_index; }

    QVariant Value() const;
    void SetValue(const QVariant& value);
    bool IsNull() const;
    void Clear();
    // The value as loaded or last accepted; null for a new record.
    QVariant OldValue() const;

    QString AsString() const;
    void SetAsString(const QString& value);
    int AsInteger() const;
    void SetAsInteger(int value);
    qint64 AsLargeInt() const;
    void SetAsLargeInt(qint64 value);
    double AsFloat() const;
    void SetAsFloat(double value);
    double AsCurrency() const;
    void SetAsCurrency(double value);
    qint64 AsCurrencyRaw() const; // ten-thousandths, exact
    void SetAsCurrencyRaw(qint64 value);
    bool AsBoolean() const;
    void SetAsBoolean(bool value);
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime& value);
    QByteArray AsBytes() const;
    void SetAsBytes(const QByteArray& value);
    QUuid AsGuid() const;
    void SetAsGuid(const QUuid& value);

private:
    friend class DataSet;
    Field(DataSet& owner, int index) : m_owner(&owner), m_index(index) {}

    const FieldDef& Def() const;
    FieldValue Current() const;

    DataSet* m_owner;
    int m_index;
};

} // namespace qor
