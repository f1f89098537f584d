#pragma once

#include "PrescFacade.h"

#include <QStringList>

namespace qor {

class CallContext;

// The casebook's diagnoses as the prescriptions read them: contact diagnoses (kind 0) and
// chronic ones (kind -1), each with its further codes. Read with read access of the session's
// unit to the journal type.
namespace PatientDiagnoses {

// The tables patient_diagnoses and patient_diagnosis_codes.
QStringList TableStatements();

// Newest first, at most maxRows (536 for a negative count); FacadeProtocolError for another kind.
PrescFacade::Diagnoses OfCasebook(CallContext& context, int patientId, int journalTypeId, int kind, int maxRows);

} // namespace PatientDiagnoses

} // namespace qor
