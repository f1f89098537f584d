/*
 * Gives the editor parts a patient's diagnoses and latest measures, read under the party's
 * session. PickDiagnosis loads its lists before it opens a modal dialog; LatestValue makes a
 * single server call. RegisterPatientClinicalValues makes one object available to the whole
 * process.
 */
#include "PatientClinicalValues.h"

#include "DataSet.h"
#include "DocumentClinicalFacade.h"
#include "FacadeProxy.h"
#include "PartySession.h"
#include "ZVParty.h"
#include "frDiagnosis.h"
#include "frmGetPatDia.h"

namespace qor {

using namespace Referrals;

// LatestValue sends the measure to the facade as a plain number, so both enums must agree. The
// build stops if one is renumbered alone.
static_assert(int(IPatientClinicalValues::Measure::Length) == int(DocumentClinicalFacade::Measure::Length) &&
              int(IPatientClinicalValues::Measure::Weight) == int(DocumentClinicalFacade::Measure::Weight) &&
              int(IPatientClinicalValues::Measure::Creatinine) == int(DocumentClinicalFacade::Measure::Creatinine));

std::optional<Diagnosis> FacadePatientClinicalValues::PickDiagnosis(const TZVParty& party)
{
    // contact and chronic own the datasets and the dialog gets bare pointers. They are declared
    // before it, so they are destroyed after it.
    const PatientDiagnoses contact = m_diagnoses.GetPatientDiagnoses(party, PatientDiagnosesSource::kMaxRows,
                                                                     PatientDiagnosesSource::kContactDiagnoses);
    const PatientDiagnoses chronic = m_diagnoses.GetPatientDiagnoses(party, PatientDiagnosesSource::kMaxRows,
                                                                     PatientDiagnosesSource::kChronicDiagnoses);
    TFormGetPatDia dialog;
    dialog.SetDiagnosisData(contact.diagnoses.get(), contact.codes.get(), chronic.codes.get(), chronic.diagnoses.get());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Diagnosis{dialog.Frame()->Code(), dialog.Frame()->Name()};
}

std::optional<IPatientClinicalValues::Value> FacadePatientClinicalValues::LatestValue(const TZVParty& party, Measure measure,
                                                                                      const QDateTime& from)
{
    using namespace DocumentClinicalFacade::Fields;
    const FacadeDataSet rows = FacadeProxy::Call(PartySession(&party), DocumentClinicalFacade::GetLatestPatientValue,
                                                 party.Patient().ID(), party.JournalTypeID(), from, int(measure));
    // Several rows count as no answer, just like none: there is no picking between them.
    if (rows->RecordCount() != 1)
        return std::nullopt;
    rows->First();
    const Field& date = rows->FieldByName(kItemDate);
    return Value{rows->FieldByName(kValue).AsString(), date.IsNull() ? QDateTime() : date.AsDateTime()};
}

bool RegisterPatientClinicalValues()
{
    // Static because the installed pointer is used after this function returns, and installing
    // does not take ownership.
    static FacadePatientClinicalValues values;
    // The new values are in place either way; false only tells that they replaced others, as a
    // second call would.
    return InstallPatientClinicalValues(&values) == nullptr;
}

} // namespace qor
