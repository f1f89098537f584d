#pragma once

#include "DataSet.h"

#include <QDateTime>

namespace qor::test {

// One version of a journal row as the note strip reads it.
struct NoteRow {
    int dataRowId = 7;
    int version = 1;
    bool deleted = false;
    bool useTime = false;
    QDateTime dataDate;
    int ownedBy = 0;
    int unitId = 0;
    int journalTypeId = 0;
    QDateTime created;
    int createdBy = 0;
    QDateTime signedDate;
    int signedBy = 0;
};

// A recordset with the fields of a journal row and no records.
void AddNoteRowFields(DataSet& rows);
// Appends the row and leaves the cursor on it.
void AppendNoteRow(DataSet& rows, const NoteRow& row);

} // namespace qor::test
