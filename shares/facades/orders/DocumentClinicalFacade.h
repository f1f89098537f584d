#pragma once

#include "DocumentFacade.h"
#include "FieldDefBuilders.h"

#include <QDateTime>

#include <tuple>

// What the referrals and the forms read of the patient's casebook beyond the documents, on the
// Document co-class: the patient's diagnoses and the latest registered length, weight and
// creatinine (docs/protocol.md, Document).
namespace qor::DocumentClinicalFacade {

using DocumentFacade::kCoClass;
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

namespace Fields {
inline const QString kDataRowID = QStringLiteral("DataRowID");
inline const QString kDataDate = QStringLiteral("DataDate");
inline const QString kCode = QStringLiteral("Code");
inline const QString kName = QStringLiteral("Name");
inline const QString kValue = QStringLiteral("Value");
inline const QString kItemDate = QStringLiteral("ItemDate");
} // namespace Fields

inline constexpr int kDiagnosisCodeSize = 10;
inline constexpr int kDiagnosisNameSize = 500;
inline constexpr int kValueSize = 500;

// The diagnosis modes of GetPatientDiagnoses.
inline constexpr int kContactDiagnoses = 0;
inline constexpr int kChronicDiagnoses = -1;

// The measures of GetLatestPatientValue, with the measurement item term each is registered as.
enum class Measure { Length = 1, Weight = 2, Creatinine = 3 };
inline const QString kLengthTerm = QStringLiteral("Body height");
inline const QString kWeightTerm = QStringLiteral("Body weight");
inline const QString kCreatinineTerm = QStringLiteral("Creatinine");

// Server codes of these operations.
inline constexpr int kDiagnosisModeRefusedCode = 1020; // a mode other than 0 or -1
inline constexpr int kNegativeMaxRowsCode = 1021;      // a negative row count
inline constexpr int kMeasureRefusedCode = 1022;       // a measure other than 1, 2 or 3

// DataRowID, DataDate, Code, Name.
inline QList<FieldDef> DiagnosisFields()
{
    using namespace FieldDefBuilders;
    return {Integer(Fields::kDataRowID), Moment(Fields::kDataDate), Text(Fields::kCode, kDiagnosisCodeSize),
            Text(Fields::kName, kDiagnosisNameSize)};
}

// DataRowID, Code, Name: the additional codes of each diagnosis.
inline QList<FieldDef> DiagnosisCodeFields()
{
    using namespace FieldDefBuilders;
    return {Integer(Fields::kDataRowID), Text(Fields::kCode, kDiagnosisCodeSize), Text(Fields::kName, kDiagnosisNameSize)};
}

// Value, ItemDate.
inline QList<FieldDef> LatestValueFields()
{
    using namespace FieldDefBuilders;
    return {Text(Fields::kValue, kValueSize), Moment(Fields::kItemDate)};
}

// The diagnoses and their additional codes.
using PatientDiagnoses = std::tuple<FacadeDataSet, FacadeDataSet>;

// The casebook's current diagnoses of the mode that the caller may read, newest first, at most
// maxRows, with their additional codes.
inline constexpr Op<PatientDiagnoses(int patientId, int journalTypeId, int maxRows, int mode)> GetPatientDiagnoses{
    kCoClass, "GetPatientDiagnoses", Read};
// The newest value of the measure registered in the casebook's measurements since fromDate: one
// row, none when there is no such value.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId, QDateTime fromDate, int kind)> GetLatestPatientValue{
    kCoClass, "GetLatestPatientValue", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetPatientDiagnoses,
    GetLatestPatientValue,
};

} // namespace qor::DocumentClinicalFacade
