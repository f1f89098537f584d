/*
 * Gives documents a narrow view of a patient's diagnoses and measurements. The arguments are
 * checked first, the Diagnoses and Measurements modules then read the rows under the caller's
 * context, and the result is cut down to the layouts of DocumentClinicalFacade.
 * RegisterDocumentClinicalFacade ties the two operations to these functions.
 */
#include "DocumentClinicalValues.h"

#include "CallContext.h"
#include "DataSet.h"
#include "DataSetHelpers.h"
#include "Diagnoses.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "Measurements.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace DocumentClinicalFacade;

// The rows with only the fields of the layout, taken by name.
FacadeDataSet Projected(DataSet& rows, const QList<FieldDef>& layout)
{
    // Builds a new recordset and leaves the source's rows as they are. Fields are matched by name,
    // so their order in the source does not matter, but each layout name has to exist there.
    auto projected = std::make_unique<DataSet>();
    QStringList names;
    for (const FieldDef& field : layout) {
        projected->AddFieldDef(field);
        names << field.name;
    }
    for (rows.First(); !rows.Eof(); rows.Next()) {
        projected->Append();
        CopyFieldValues(*projected, rows, names);
        projected->Post();
    }
    // Settles the appended rows, so that they count as data read and not as pending inserts.
    projected->AcceptChanges();
    projected->First();
    return projected;
}

QString TermOf(int kind)
{
    // The number is cast without a range test; one that matches no case leaves the switch and is
    // refused below.
    switch (Measure(kind)) {
    case Measure::Length:
        return kLengthTerm;
    case Measure::Weight:
        return kWeightTerm;
    case Measure::Creatinine:
        return kCreatinineTerm;
    }
    throw FacadeError(kMeasureRefusedCode);
}

// The measurement item term of that name; none when the server has no such item term.
QList<int> ItemTermsNamed(Database& database, const QString& name)
{
    // The join keeps out terms of the same name that are not measurement items.
    const QVariant termId = SqlQuery(database, QStringLiteral("SELECT t.term_id FROM terms t JOIN measurement_item_terms m "
                                                              "ON m.term_id = t.term_id WHERE t.term_name = :name"))
                                .Bind(QStringLiteral("name"), name)
                                .ExecScalar();
    return termId.isNull() ? QList<int>{} : QList<int>{termId.toInt()};
}

} // namespace

namespace DocumentClinicalValues {

DocumentClinicalFacade::PatientDiagnoses PatientDiagnoses(CallContext& context, int patientId, int journalTypeId, int maxRows,
                                                          int mode)
{
    // Must stay ahead of the read: only a chronic-or-not flag is passed on, so an unknown mode
    // would otherwise be answered as contact diagnoses.
    if (mode != kContactDiagnoses && mode != kChronicDiagnoses)
        throw FacadeError(kDiagnosisModeRefusedCode);
    if (maxRows < 0)
        throw FacadeError(kNegativeMaxRowsCode);
    auto [rows, codes] = Diagnoses::LatestDiagnoses(context, patientId, journalTypeId, maxRows, mode == kChronicDiagnoses);
    return {Projected(*rows, DiagnosisFields()), Projected(*codes, DiagnosisCodeFields())};
}

FacadeDataSet LatestPatientValue(CallContext& context, int patientId, int journalTypeId, const QDateTime& fromDate, int kind)
{
    // Resolved first, so that an unknown kind is refused before anything is read.
    const QString term = TermOf(kind);
    // Oldest first; an unknown term still checks the caller's rights and gives no row.
    FacadeDataSet series = Measurements::Series(context, patientId, journalTypeId, fromDate, QDateTime(),
                                                ItemTermsNamed(context.Db(), term));
    auto latest = std::make_unique<DataSet>();
    for (const FieldDef& field : LatestValueFields())
        latest->AddFieldDef(field);
    // The last row is the newest: weights of 71 and then 69 give one row with 69. An empty series
    // gives a recordset with its fields and no row.
    if (series->RecordCount() > 0) {
        series->Last();
        latest->Append();
        latest->FieldByName(Fields::kValue).SetValue(series->FieldByName(MeasurementFacade::Fields::kTermValue).Value());
        latest->FieldByName(Fields::kItemDate).SetValue(series->FieldByName(MeasurementFacade::Fields::kItemDate).Value());
        latest->Post();
    }
    latest->AcceptChanges();
    latest->First();
    return latest;
}

} // namespace DocumentClinicalValues

void RegisterDocumentClinicalFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(GetPatientDiagnoses, FacadeCaller::UnitData, DocumentClinicalValues::PatientDiagnoses);
    dispatcher.Register(GetLatestPatientValue, FacadeCaller::UnitData, DocumentClinicalValues::LatestPatientValue);
}

} // namespace qor
