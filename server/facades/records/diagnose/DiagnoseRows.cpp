/*
 * Builds the shared descriptions that diagnosis reads and writes run on: the engines for diagnoses
 * and their discontinuations, the settings that tie the two together, and the child table of
 * complements. Each accessor keeps its object in a function-local static, so it is built on the
 * first call and the reference returned stays good for later callers. Building the discontinuation
 * settings calls both engine accessors first. The migrations at the end create the tables that
 * these descriptions name, then drop two older ones.
 */
#include "DiagnoseRows.h"

#include "DiagnoseFacade.h"
#include "FieldDefBuilders.h"

namespace qor {

using namespace DiagnoseFacade;

const DataRowEngine& DiagnoseEngine()
{
    static const DataRowEngine engine(DiagnoseModule());
    return engine;
}

const DataRowEngine& DiagnoseDiscontinuationEngine()
{
    using namespace FieldDefBuilders;
    static const DataRowEngine engine(DataRowModule{.coClass = {"DiagnoseDiscontinuation"},
                                                    .table = QStringLiteral("diagnose_discontinuations"),
                                                    .fields = {Integer(DiagnoseDiscontinuationFields::kDiagnoseID),
                                                               Memo(DiagnoseDiscontinuationFields::kComment)}});
    return engine;
}

const DataRowDiscontinuation& DiagnoseDiscontinuation()
{
    // The first two field names belong to the discontinuation's own row, and the next four to the
    // diagnosis row it cancels. Both have a Comment field, so swapping the two constants would be
    // easy to miss.
    static const DataRowDiscontinuation how{.rows = DiagnoseEngine(),
                                            .discontinuations = DiagnoseDiscontinuationEngine(),
                                            .discontinuedRowField = DiagnoseDiscontinuationFields::kDiagnoseID,
                                            .discontinuationCommentField = DiagnoseDiscontinuationFields::kComment,
                                            .cancelDataRowIDField = Fields::kCancelDataRowID,
                                            .canceledByField = Fields::kCanceledBy,
                                            .canceledDateField = Fields::kCanceledDate,
                                            .commentField = Fields::kComment,
                                            .discontinuedAlreadyCode = kDiagnoseDiscontinuedCode,
                                            .careProviderNotInUnitCode = kCareProviderNotInUnitCode};
    return how;
}

const NoteChildTable& DiagnoseComplementTable()
{
    using namespace FieldDefBuilders;
    // Fields and column names pair by position. Rows read back keep this order, and
    // AppendComplements in Diagnoses.cpp takes Code at index 1 and Name at index 2, so a
    // reordering here must be followed there.
    static const NoteChildTable table(
        QStringLiteral("diagnose_complements"),
        {Integer(QStringLiteral("SortOrder")), Text(Fields::kCode, kCodeSize), Text(Fields::kName, kNameSize)},
        {QStringLiteral("sort_order"), QStringLiteral("code"), QStringLiteral("name")}, 1, QStringLiteral("sort_order"));
    return table;
}

QList<Migration> DiagnoseRowMigrations()
{
    // The key includes the version, so each version has its own set of complements and a
    // sort_order can occur once in it. The foreign key means a diagnosis version must be stored
    // before its complements, and complements must go before the version they belong to.
    const Migration complements{QStringLiteral("diagnose"),
                                1,
                                QStringLiteral("complements of diagnosis versions"),
                                {QStringLiteral(
                                    "CREATE TABLE diagnose_complements (data_row_id INTEGER NOT NULL, version INTEGER NOT NULL, "
                                    "sort_order INTEGER NOT NULL, code VARCHAR(10) NOT NULL, name VARCHAR(500) NOT NULL, "
                                    "PRIMARY KEY (data_row_id, version, sort_order), "
                                    "FOREIGN KEY (data_row_id, version) REFERENCES diagnose_rows (data_row_id, version))")},
                                {}};
    // The casebook's diagnoses were once plain tables the prescriptions read; the diagnosis rows
    // replace them, so they are dropped after the area that made them.
    const Migration retireOldTables{QStringLiteral("diagnose"),
                                    2,
                                    QStringLiteral("drops patient_diagnoses and patient_diagnosis_codes"),
                                    {QStringLiteral("DROP TABLE IF EXISTS patient_diagnosis_codes"),
                                     QStringLiteral("DROP TABLE IF EXISTS patient_diagnoses")},
                                    {}};
    return DiagnoseDiscontinuationEngine().TableMigrations() + QList<Migration>{complements, retireOldTables};
}

} // namespace qor
