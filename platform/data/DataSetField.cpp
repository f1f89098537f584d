#include "DataSetField.h"

#include "DataSet.h"
#include "DataSetValue.h"

namespace qor {

const FieldDef& Field::Def() const
{
    return m_owner->DefAt(m_index);
}

FieldValue Field::Current() const
{
    return FieldValue(Def(), m_owner->CurrentCell(m_index));
}

QString Field::FieldName() const
{
    return Def().name;
}

FieldType Field::DataType() const
{
    return Def().type;
}

int Field::Size() const
{
    return Def().size;
}

bool Field::Required() const
{
    return Def().required;
}

QVariant Field::Value() const
{
    return Current().Value();
}

void Field::SetValue(const QVariant& value)
{
    m_owner->WriteCell(m_index, value);
}

bool Field::IsNull() const
{
    return Current().IsNull();
}

void Field::Clear()
{
    SetValue(QVariant());
}

QVariant Field::OldValue() const
{
    return FieldValue(Def(), m_owner->OriginalCell(m_index)).Value();
}

QString Field::AsString() const
{
    return Current().AsString();
}

void Field::SetAsString(const QString& value)
{
    SetValue(value);
}

int Field::AsInteger() const
{
    return Current().AsInteger();
}

void Field::SetAsInteger(int value)
{
    SetValue(value);
}

qint64 Field::AsLargeInt() const
{
    return Current().AsLargeInt();
}

void Field::SetAsLargeInt(qint64 value)
{
    SetValue(qlonglong(value));
}

double Field::AsFloat() const
{
    return Current().AsFloat();
}

void Field::SetAsFloat(double value)
{
    SetValue(value);
}

double Field::AsCurrency() const
{
    return Current().AsCurrency();
}

void Field::SetAsCurrency(double value)
{
    SetValue(value);
}

qint64 Field::AsCurrencyRaw() const
{
    return Current().AsCurrencyRaw();
}

void Field::SetAsCurrencyRaw(qint64 value)
{
    SetValue(CurrencyText(value)); // exact decimal text: no rounding on the way
}

bool Field::AsBoolean() const
{
    return Current().AsBoolean();
}

void Field::SetAsBoolean(bool value)
{
    SetValue(value);
}

QDateTime Field::AsDateTime() const
{
    return Current().AsDateTime();
}

void Field::SetAsDateTime(const QDateTime& value)
{
    SetValue(value);
}

QByteArray Field::AsBytes() const
{
    return Current().AsBytes();
}

void Field::SetAsBytes(const QByteArray& value)
{
    SetValue(value);
}

QUuid Field::AsGuid() const
{
    return Current().AsGuid();
}

void Field::SetAsGuid(const QUuid& value)
{
    SetValue(QVariant::fromValue(value));
}

} // namespace qor
