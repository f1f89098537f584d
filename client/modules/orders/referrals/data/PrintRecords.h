#pragma once

#include "DataSetTypes.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace qor {

class DataSet;

// The small in-memory datasets the referral printouts hand to their reports.
namespace Referrals::PrintRecords {

std::unique_ptr<DataSet> NewDataSet(const QList<FieldDef>& fields);
FieldDef Text(const char* name, int size);
FieldDef Typed(const char* name, FieldType type);

// On the current row. A text longer than a sized field is cut to the field's size; a null date
// and an absent number leave the field empty.
void SetText(DataSet& data, const char* field, const QString& value);
void SetMoment(DataSet& data, const char* field, const QDateTime& value);
void SetNumber(DataSet& data, const char* field, const std::optional<int>& value);
void SetFlag(DataSet& data, const char* field, bool value);

} // namespace Referrals::PrintRecords

} // namespace qor
