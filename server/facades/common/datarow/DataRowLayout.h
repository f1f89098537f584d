#pragma once

#include "DataRowFacade.h"
#include "DataSetTypes.h"

#include <QList>
#include <QString>

namespace qor {

// The common columns of every data row, in this order, before the module's own.
enum class DataRowColumn {
    DataRowID,
    Version,
    PatientID,
    JournalTypeID,
    UnitID,
    OwnedBy,
    DataDate,
    UseTime,
    Private,
    Draft,
    Deleted,
    Created,
    CreatedBy,
    SignedBy,
    SignedDate,
    FirstSignedVersion,
};
inline constexpr int kDataRowColumnCount = int(DataRowColumn::FirstSignedVersion) + 1;

const QList<FieldDef>& CommonDataRowFields();
// The common fields and then the module's: the layout of every recordset of the module.
QList<FieldDef> DataRowFieldDefs(const DataRowModule& module);

} // namespace qor
