/*
 * Defines the recordset layout of data rows: the common fields, then the module's own.
 */
#include "DataRowLayout.h"

namespace qor {

const QList<FieldDef>& CommonDataRowFields()
{
    // The order must match DataRowColumn, because values are looked up by the enum's number:
    // JournalTypeID is 3 there and the fourth entry here. A field added to one has to go in the
    // same place in the other.
    static const QList<FieldDef> fields = {
        {QStringLiteral("DataRowID"), FieldType::Integer},   {QStringLiteral("Version"), FieldType::Integer},
        {QStringLiteral("PatientID"), FieldType::Integer},   {QStringLiteral("JournalTypeID"), FieldType::Integer},
        {QStringLiteral("UnitID"), FieldType::Integer},      {QStringLiteral("OwnedBy"), FieldType::Integer},
        {QStringLiteral("DataDate"), FieldType::DateTime},   {QStringLiteral("UseTime"), FieldType::Boolean},
        {QStringLiteral("Private"), FieldType::Boolean},     {QStringLiteral("Draft"), FieldType::Boolean},
        {QStringLiteral("Deleted"), FieldType::Boolean},     {QStringLiteral("Created"), FieldType::DateTime},
        {QStringLiteral("CreatedBy"), FieldType::Integer},   {QStringLiteral("SignedBy"), FieldType::Integer},
        {QStringLiteral("SignedDate"), FieldType::DateTime}, {QStringLiteral("FirstSignedVersion"), FieldType::Integer},
    };
    return fields;
}

QList<FieldDef> DataRowFieldDefs(const DataRowModule& module)
{
    return CommonDataRowFields() + ModuleFields(module);
}

} // namespace qor
