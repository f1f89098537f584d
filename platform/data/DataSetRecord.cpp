#include "DataSetRecord.h"

#include "DataError.h"
#include "DataSetStore.h"
#include "DataSetValue.h"

namespace qor {

QVariant FieldValue::StoredAs(FieldType type) const
{
    if (type == m_def->type || IsNull())
        return *m_stored;
    const FieldDef target{m_def->name, type};
    return ToStored(target, ToPublic(m_def->type, *m_stored));
}

QVariant FieldValue::Value() const
{
    return ToPublic(m_def->type, *m_stored);
}

QString FieldValue::AsString() const
{
    return StoredText(m_def->type, *m_stored);
}

int FieldValue::AsInteger() const
{
    return StoredAs(FieldType::Integer).toInt();
}

qint64 FieldValue::AsLargeInt() const
{
    return StoredAs(FieldType::LargeInt).toLongLong();
}

double FieldValue::AsFloat() const
{
    return StoredAs(FieldType::Float).toDouble();
}

double FieldValue::AsCurrency() const
{
    return ToPublic(FieldType::Currency, StoredAs(FieldType::Currency)).toDouble();
}

qint64 FieldValue::AsCurrencyRaw() const
{
    return StoredAs(FieldType::Currency).toLongLong();
}

bool FieldValue::AsBoolean() const
{
    return StoredAs(FieldType::Boolean).toBool();
}

QDateTime FieldValue::AsDateTime() const
{
    return ToPublic(FieldType::DateTime, StoredAs(FieldType::DateTime)).toDateTime();
}

QByteArray FieldValue::AsBytes() const
{
    return StoredAs(FieldType::Blob).toByteArray();
}

QUuid FieldValue::AsGuid() const
{
    return StoredAs(FieldType::Guid).value<QUuid>();
}

FieldValue Record::operator[](int index) const
{
    if (index < 0 || index >= FieldCount())
        throw DataError(QStringLiteral("Field index %1 out of range").arg(index));
    return FieldValue(m_store->Defs()[index], (*m_values)[index]);
}

FieldValue Record::operator[](const QString& fieldName) const
{
    return (*this)[m_store->IndexOfExisting(fieldName)];
}

} // namespace qor
