/*
 * Reads single values from a data set's current record, with one shared lookup that lets the typed
 * readers treat a missing field and a null field alike.
 */
#include "RowFields.h"

#include "DataSet.h"
#include "ZVFrameData.h"

namespace qor {

namespace {

// Returns nullptr for both a missing and a null field, so callers test one pointer before
// converting; the empty results are 0, false and an invalid QDateTime.
const Field* ValueField(const DataSet& row, const QString& name)
{
    const Field* field = row.FindField(name);
    return field && !field->IsNull() ? field : nullptr;
}

} // namespace

int RowInteger(const DataSet& row, const QString& name)
{
    const Field* field = ValueField(row, name);
    return field ? field->AsInteger() : 0;
}

bool RowBoolean(const DataSet& row, const QString& name)
{
    const Field* field = ValueField(row, name);
    return field && field->AsBoolean();
}

QDateTime RowDateTime(const DataSet& row, const QString& name)
{
    const Field* field = ValueField(row, name);
    return field ? field->AsDateTime() : QDateTime();
}

QString UserNameOf(int userDataId)
{
    TZVFrameData* frameData = FrameData();
    return frameData ? frameData->GetUserByDataID(userDataId).Name() : QString();
}

} // namespace qor
