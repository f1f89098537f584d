#include "StoredLimits.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeError.h"

namespace qor {

namespace {

qsizetype StoredSize(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        return value.toByteArray().size();
    case QMetaType::QString:
        return value.toString().size();
    default:
        return 0;
    }
}

} // namespace

void RequireWithinLimit(const QVariant& value, const StoredSizeLimit& limit)
{
    if (StoredSize(value) <= limit.maxSize)
        return;
    throw FacadeError(limit.code, QStringLiteral("%1 is larger than the server stores (%2 MiB at most)")
                                      .arg(QLatin1String(limit.what))
                                      .arg(limit.maxSize / kMebibyte));
}

void RequireStoredWithinLimits(const QVariantList& values)
{
    for (const QVariant& value : values)
        RequireWithinLimit(value, value.typeId() == QMetaType::QByteArray ? kStoredFileLimit : kStoredTextLimit);
}

void RequireDeltaWithinLimit(const DataSet& delta, const QString& fieldName, const StoredSizeLimit& limit)
{
    const Field* field = delta.FindField(fieldName);
    if (!field)
        return; // rows without the field store nothing in it
    const int index = field->Index();
    for (const DeltaRow& row : delta.DeltaRows()) {
        if (row.status == RowStatus::Deleted || row.status == RowStatus::Unchanged)
            continue;
        const QVariant value = row.values.value(index);
        if (row.status == RowStatus::Modified && value == row.originals.value(index))
            continue;
        RequireWithinLimit(value, limit);
    }
}

const StoredSizeLimit* LimitOfField(const FieldDef& field, const StoredSizeLimit& textLimit, const StoredSizeLimit& fileLimit)
{
    if (field.type == FieldType::Memo || (field.type == FieldType::String && field.size <= 0))
        return &textLimit;
    return field.type == FieldType::Blob ? &fileLimit : nullptr;
}

void RequireDeltaFieldsWithinLimits(const DataSet& delta, const QList<FieldDef>& fields, const StoredSizeLimit& textLimit,
                                    const StoredSizeLimit& fileLimit)
{
    for (const FieldDef& field : fields) {
        if (const StoredSizeLimit* limit = LimitOfField(field, textLimit, fileLimit))
            RequireDeltaWithinLimit(delta, field.name, *limit);
    }
}

} // namespace qor
