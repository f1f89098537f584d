/*
 * Test helpers that give a DataSet the columns of a journal row and then fill it one record at a
 * time. AddNoteRowFields has to run on a set before AppendNoteRow, because the append looks up
 * each column by the name defined there.
 */
#include "NoteInfoTestRows.h"

namespace qor::test {

void AddNoteRowFields(DataSet& rows)
{
    // The columns are grouped by type, not in NoteRow's order; that is harmless because values are
    // written by name.
    for (const char* name : {"DataRowID", "Version", "OwnedBy", "UnitId", "JournalTypeID", "CreatedBy", "SignedBy"})
        rows.AddFieldDef({QString::fromLatin1(name), FieldType::Integer});
    for (const char* name : {"Deleted", "UseTime"})
        rows.AddFieldDef({QString::fromLatin1(name), FieldType::Boolean});
    for (const char* name : {"DataDate", "Created", "SignedDate"})
        rows.AddFieldDef({QString::fromLatin1(name), FieldType::DateTime});
}

void AppendNoteRow(DataSet& rows, const NoteRow& row)
{
    rows.Append();
    rows.FieldByName("DataRowID").SetAsInteger(row.dataRowId);
    rows.FieldByName("Version").SetAsInteger(row.version);
    rows.FieldByName("OwnedBy").SetAsInteger(row.ownedBy);
    rows.FieldByName("UnitId").SetAsInteger(row.unitId);
    rows.FieldByName("JournalTypeID").SetAsInteger(row.journalTypeId);
    rows.FieldByName("CreatedBy").SetAsInteger(row.createdBy);
    rows.FieldByName("SignedBy").SetAsInteger(row.signedBy);
    rows.FieldByName("Deleted").SetAsBoolean(row.deleted);
    rows.FieldByName("UseTime").SetAsBoolean(row.useTime);
    // A NoteRow that sets no dates passes null QDateTime values here.
    rows.FieldByName("DataDate").SetAsDateTime(row.dataDate);
    rows.FieldByName("Created").SetAsDateTime(row.created);
    rows.FieldByName("SignedDate").SetAsDateTime(row.signedDate);
    rows.Post();
}

} // namespace qor::test
