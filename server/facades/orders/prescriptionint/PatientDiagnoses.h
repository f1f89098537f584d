#pragma once

#include "PrescFacade.h"

#include <QStringList>

namespace qor {

class CallContext;

// The casebook's diagnoses as the prescriptions read them: the current contact diagnoses (kind 0)
// and chronic ones (kind -1) of the diagnosis rows, each with its complements as further codes.
// Read with the diagnosis rows' rights.
namespace PatientDiagnoses {

// The tables patient_diagnoses and patient_diagnosis_codes of the area's first migration, which
// the diagnosis area drops later.
QStringList TableStatements();

// Newest first, at most maxRows (536 for a negative count); FacadeProtocolError for another kind.
PrescFacade::Diagnoses OfCasebook(CallContext& context, int patientId, int journalTypeId, int kind, int maxRows);

} // namespace PatientDiagnoses

} // namespace qor
