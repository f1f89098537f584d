/*
 * Reads one kind of a casebook's diagnoses and their further codes as two recordsets. Both queries
 * pick their diagnoses with the same subselect and the same bindings, so the codes returned belong
 * to the diagnoses returned and to no others. The arguments and the right to the journal type are
 * checked before a query runs. The tables read here are the ones TableStatements creates.
 */
#include "PatientDiagnoses.h"

#include "CallContext.h"
#include "DataSet.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor::PatientDiagnoses {

namespace {

using namespace PrescFacade;

// The diagnosis_id settles the order among equal dates, so LIMIT cuts at the same place in both
// queries. With three diagnoses of one date, ids 4, 7 and 9, and rows = 2, both pick 9 and 7.
const QString kOfCasebook = QStringLiteral("SELECT diagnosis_id FROM patient_diagnoses WHERE patient_id = :patient "
                                           "AND journal_type_id = :type AND kind = :kind "
                                           "ORDER BY data_date DESC, diagnosis_id DESC LIMIT :rows");

// Binds the four placeholders of kOfCasebook; a placeholder added there has to be bound here for
// both queries.
SqlQuery& BindCasebook(SqlQuery& query, int patientId, int journalTypeId, int kind, int maxRows)
{
    return query.Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("kind"), kind)
        .Bind(QStringLiteral("rows"), maxRows);
}

} // namespace

// The diagnoses table comes before the codes table, whose foreign key refers to it.
QStringList TableStatements()
{
    return {
        QStringLiteral("CREATE TABLE patient_diagnoses (diagnosis_id {id}, "
                       "patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
                       "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                       "kind INTEGER NOT NULL, data_date BIGINT NOT NULL, code VARCHAR(10) NOT NULL, "
                       "name VARCHAR(500) NOT NULL)"),
        QStringLiteral("CREATE INDEX patient_diagnoses_by_casebook ON patient_diagnoses (patient_id, journal_type_id)"),
        QStringLiteral("CREATE TABLE patient_diagnosis_codes (code_id {id}, "
                       "diagnosis_id INTEGER NOT NULL REFERENCES patient_diagnoses (diagnosis_id), "
                       "code VARCHAR(10) NOT NULL, name VARCHAR(500) NOT NULL)"),
    };
}

Diagnoses OfCasebook(CallContext& context, int patientId, int journalTypeId, int kind, int maxRows)
{
    if (kind != kContactDiagnoses && kind != kChronicDiagnoses)
        throw FacadeProtocolError(QStringLiteral("Unknown diagnosis kind %1").arg(kind));
    // Zero is accepted: LIMIT 0 then leaves both recordsets empty.
    if (maxRows < 0)
        throw FacadeError(kNegativeRowCountCode, QStringLiteral("The row count is negative"));
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // The rows are sorted again here because the order inside an IN subselect does not carry over
    // to the outer result.
    SqlQuery rows(context.Db(), QStringLiteral("SELECT diagnosis_id AS DataRowID, data_date AS DataDate, code AS Code, "
                                               "name AS Name FROM patient_diagnoses WHERE diagnosis_id IN (") +
                                    kOfCasebook + QStringLiteral(") ORDER BY data_date DESC, diagnosis_id DESC"));
    // DataRowID is the diagnosis a code belongs to. The codes run by ascending diagnosis_id, not
    // in the order of the first recordset, so match them by id and not by position.
    SqlQuery codes(context.Db(), QStringLiteral("SELECT diagnosis_id AS DataRowID, code AS Code, name AS Name "
                                                "FROM patient_diagnosis_codes WHERE diagnosis_id IN (") +
                                     kOfCasebook + QStringLiteral(") ORDER BY diagnosis_id, code_id"));
    return {ExecToDataSet(BindCasebook(rows, patientId, journalTypeId, kind, maxRows), DiagnosisFields()),
            ExecToDataSet(BindCasebook(codes, patientId, journalTypeId, kind, maxRows), DiagnosisCodeFields())};
}

} // namespace qor::PatientDiagnoses
