/*
 * Gives the prescriptions a casebook's diagnoses in their own field layout. OfCasebook checks the
 * request, lets the diagnosis area's LatestDiagnoses read the rows and their complements, and
 * passes both through Projected, which copies just the wanted fields. The table statements stand
 * apart from this path.
 */
#include "PatientDiagnoses.h"

#include "CallContext.h"
#include "DataSet.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "DataSetField.h"
#include "Diagnoses.h"

namespace qor::PatientDiagnoses {

namespace {

using namespace PrescFacade;

// The rows in the layout given, each field taken by name.
FacadeDataSet Projected(DataSet& rows, const QList<FieldDef>& layout)
{
    auto projected = std::make_unique<DataSet>();
    for (const FieldDef& field : layout)
        projected->AddFieldDef(field);
    // Fields are matched by name, so the source may have more of them or another order, but each
    // field of the layout must exist there. The loop moves the source's own cursor and leaves it
    // at the end.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        projected->Append();
        for (const FieldDef& field : layout)
            projected->FieldByName(field.name).SetValue(rows.FieldByName(field.name).Value());
        projected->Post();
    }
    // The copies were appended one by one; accepting them keeps them from counting as new rows in
    // a delta.
    projected->AcceptChanges();
    projected->First();
    return projected;
}

} // namespace

// The codes refer to the diagnoses and so are created after them.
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

PrescFacade::Diagnoses OfCasebook(CallContext& context, int patientId, int journalTypeId, int kind, int maxRows)
{
    if (kind != kContactDiagnoses && kind != kChronicDiagnoses)
        throw FacadeProtocolError(QStringLiteral("Unknown diagnosis kind %1").arg(kind));
    // Zero passes this check and goes on to LatestDiagnoses unchanged.
    if (maxRows < 0)
        throw FacadeError(kNegativeRowCountCode, QStringLiteral("The row count is negative"));
    auto [rows, complements] = qor::Diagnoses::LatestDiagnoses(context, patientId, journalTypeId, maxRows,
                                                               kind == kChronicDiagnoses);
    return {Projected(*rows, DiagnosisFields()), Projected(*complements, DiagnosisCodeFields())};
}

} // namespace qor::PatientDiagnoses
