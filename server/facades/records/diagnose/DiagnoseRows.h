#pragma once

#include "DataRowDiscontinuation.h"
#include "DataRowEngine.h"
#include "Migrations.h"
#include "NoteChildRows.h"

namespace qor {

// The diagnoses' data rows (DiagnoseFacade.h), listed with the server's data-row engines.
const DataRowEngine& DiagnoseEngine();

// The discontinuations of diagnoses: data rows of their own (table diagnose_discontinuations:
// DiagnoseID, Comment), made only by CancelDiagnose and not offered on any co-class.
const DataRowEngine& DiagnoseDiscontinuationEngine();
const DataRowDiscontinuation& DiagnoseDiscontinuation();

namespace DiagnoseDiscontinuationFields {
inline const QString kDiagnoseID = QStringLiteral("DiagnoseID");
inline const QString kComment = QStringLiteral("Comment");
} // namespace DiagnoseDiscontinuationFields

// Each diagnosis version's complements (SortOrder, Code, Name), keyed by SortOrder.
const NoteChildTable& DiagnoseComplementTable();

// The discontinuations' and the complements' tables, after the diagnosis rows' table; then the
// older diagnosis tables of the prescriptions are dropped.
QList<Migration> DiagnoseRowMigrations();

} // namespace qor
