#pragma once

#include "FacadePatientDiagnosesSource.h"
#include "ReferralSource.h"

namespace qor {

// The patient's diagnoses and latest measures through the document facade of the party's
// session; the diagnosis is picked in the "Patients diagnosis" dialog.
class FacadePatientClinicalValues final : public Referrals::IPatientClinicalValues {
public:
    std::optional<Referrals::Diagnosis> PickDiagnosis(const TZVParty& party) override;
    std::optional<Value> LatestValue(const TZVParty& party, Measure measure, const QDateTime& from) override;

private:
    FacadePatientDiagnosesSource m_diagnoses;
};

// Installs the facade's values for the editor parts; false when others were installed.
bool RegisterPatientClinicalValues();

} // namespace qor
