/*
 * Reads the patient's diagnoses through one call to the document facade and hands both result sets
 * on as a PatientDiagnoses.
 */
#include "FacadePatientDiagnosesSource.h"

#include "DataSet.h"
#include "DocumentClinicalFacade.h"
#include "FacadeProxy.h"
#include "PartySession.h"
#include "ZVParty.h"

namespace qor {

PatientDiagnoses FacadePatientDiagnosesSource::GetPatientDiagnoses(const TZVParty& party, int maxRows, int mode)
{
    auto [diagnoses, codes] = FacadeProxy::Call(PartySession(&party), DocumentClinicalFacade::GetPatientDiagnoses,
                                                party.Patient().ID(), party.JournalTypeID(), maxRows, mode);
    return {std::move(diagnoses), std::move(codes)};
}

bool RegisterPatientDiagnosesSource()
{
    // Static because installing keeps only a pointer. A second call gets this same source back as
    // the replaced one and returns false.
    static FacadePatientDiagnosesSource source;
    return InstallPatientDiagnosesSource(&source) == nullptr;
}

} // namespace qor
