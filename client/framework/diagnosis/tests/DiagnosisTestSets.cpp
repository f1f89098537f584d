/*
 * Builds in-memory recordsets with the field names that the diagnosis lines read. Each row is
 * appended, filled and posted in the order given, and an empty list yields a set that has its
 * fields but no records, which is different from a null set.
 */
#include "DiagnosisTestSets.h"

#include "DataSetField.h"

namespace qor::test {

std::unique_ptr<DataSet> DiagnosisSet(std::initializer_list<DiagnosisRow> rows)
{
    auto set = std::make_unique<DataSet>();
    set->AddFieldDef({QStringLiteral("DataRowID"), FieldType::Integer});
    set->AddFieldDef({QStringLiteral("DataDate"), FieldType::DateTime});
    set->AddFieldDef({QStringLiteral("Code"), FieldType::String});
    set->AddFieldDef({QStringLiteral("Name"), FieldType::String});
    for (const DiagnosisRow& row : rows) {
        set->Append();
        set->FieldByName(QStringLiteral("DataRowID")).SetAsInteger(row.dataRowId);
        // Every row gets the time 14:30 beside its date, so the field holds a real date and time,
        // not midnight.
        set->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(QDateTime(row.date, QTime(14, 30)));
        set->FieldByName(QStringLiteral("Code")).SetAsString(row.code);
        set->FieldByName(QStringLiteral("Name")).SetAsString(row.name);
        set->Post();
    }
    // Appending leaves the cursor on the last row, so it is moved back to the first before the set
    // is handed out.
    set->First();
    return set;
}

std::unique_ptr<DataSet> CodeSet(std::initializer_list<CodeRow> rows)
{
    auto set = std::make_unique<DataSet>();
    set->AddFieldDef({QStringLiteral("DataRowID"), FieldType::Integer});
    set->AddFieldDef({QStringLiteral("Code"), FieldType::String});
    set->AddFieldDef({QStringLiteral("Name"), FieldType::String});
    for (const CodeRow& row : rows) {
        set->Append();
        set->FieldByName(QStringLiteral("DataRowID")).SetAsInteger(row.dataRowId);
        set->FieldByName(QStringLiteral("Code")).SetAsString(row.code);
        set->FieldByName(QStringLiteral("Name")).SetAsString(row.name);
        set->Post();
    }
    set->First();
    return set;
}

} // namespace qor::test
