/*
 * Builds small datasets in memory and fills their current row. Text and Typed describe the fields,
 * NewDataSet creates the set from them, and the setters then write by field name; a row must be
 * current before they are called.
 */
#include "PrintRecords.h"

#include "DataSet.h"

namespace qor::Referrals::PrintRecords {

// The fields are added in the order of the list; the set starts without rows.
std::unique_ptr<DataSet> NewDataSet(const QList<FieldDef>& fields)
{
    auto data = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        data->AddFieldDef(field);
    return data;
}

FieldDef Text(const char* name, int size)
{
    return {QString::fromLatin1(name), FieldType::String, size};
}

FieldDef Typed(const char* name, FieldType type)
{
    return {QString::fromLatin1(name), type};
}

// A size of 0 means no limit. With size 4, "abcdef" is stored as "abcd".
void SetText(DataSet& data, const char* field, const QString& value)
{
    Field& target = data.FieldByName(QString::fromLatin1(field));
    target.SetAsString(target.Size() > 0 ? value.left(target.Size()) : value);
}

// An invalid date is not written at all, so the field keeps what it had, which on a new row is
// empty.
void SetMoment(DataSet& data, const char* field, const QDateTime& value)
{
    if (value.isValid())
        data.FieldByName(QString::fromLatin1(field)).SetAsDateTime(value);
}

// An absent number is skipped, while 0 is a value and is written.
void SetNumber(DataSet& data, const char* field, const std::optional<int>& value)
{
    if (value)
        data.FieldByName(QString::fromLatin1(field)).SetAsInteger(*value);
}

void SetFlag(DataSet& data, const char* field, bool value)
{
    data.FieldByName(QString::fromLatin1(field)).SetAsBoolean(value);
}

} // namespace qor::Referrals::PrintRecords
