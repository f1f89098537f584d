/*
 * Reduces the patient finder's optional list to one id, with 0 for no patient.
 */
#include "EDkPatientPick.h"

#include "PatientFinder.h"

namespace qor::economydk {

int PickPatientID()
{
    const std::optional<TDynIntegerArray> chosen = RequirePatientFinder().ChoosePatients(true);
    return chosen && !chosen->isEmpty() ? chosen->first() : 0;
}

} // namespace qor::economydk
