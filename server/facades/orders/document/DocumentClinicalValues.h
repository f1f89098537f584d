#pragma once

#include "DocumentClinicalFacade.h"

namespace qor {

class CallContext;
class Dispatcher;

// The patient's diagnoses and latest measures as the documents read them (DocumentClinicalFacade.h),
// from the diagnosis rows and the measurements with their rights: read access to the casebook type.
namespace DocumentClinicalValues {

// 1020 for another mode, 1021 for a negative maxRows.
DocumentClinicalFacade::PatientDiagnoses PatientDiagnoses(CallContext& context, int patientId, int journalTypeId, int maxRows,
                                                          int mode);
// 1022 for another kind.
FacadeDataSet LatestPatientValue(CallContext& context, int patientId, int journalTypeId, const QDateTime& fromDate, int kind);

} // namespace DocumentClinicalValues

// The two operations on the Document co-class.
void RegisterDocumentClinicalFacade(Dispatcher& dispatcher);

} // namespace qor
