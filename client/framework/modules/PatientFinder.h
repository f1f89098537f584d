#pragma once

#include "Error.h"
#include "InstalledService.h"
#include "PatientAttributesXML.h"
#include "ZVUnit.h"

#include <optional>

namespace qor {

// What the find-patient dialog shows and presets.
struct PatientFinderOptions {
    bool patientListVisible = true;
    bool journalSelectVisible = false;
    bool offerNewPatient = false;
    // Preselect the unit's stored default casebook, and store the chosen one when none was stored.
    bool useDefaultJournalTypeId = false;
    // Its code number is the search text and a new registration starts from it.
    std::optional<PatientAttributes::TXMLPatientAttributes> patient;
};

// The find-patient dialog, installed by the shell, for the parts of the client that let the user
// choose patients (a relative, a double registration, a patient list).
class PatientFinder {
public:
    virtual ~PatientFinder() = default;

    // The dialog with its patient list and without the casebook choice; offerNewPatient adds
    // registering a new patient. The chosen ids (possibly none), nothing when the user cancelled.
    // Facade errors pass out.
    virtual std::optional<TDynIntegerArray> ChoosePatients(bool offerNewPatient) = 0;
    // The same with registering offered, preset from what is known of a patient: its code number
    // is the search text and a new registration starts from the document. A finder without a
    // registration form shows the plain dialog.
    virtual std::optional<TDynIntegerArray> ChoosePatientsFor(const PatientAttributes::TXMLPatientAttributes& patient)
    {
        static_cast<void>(patient);
        return ChoosePatients(true);
    }
    // The dialog as the options have it. A finder without these choices shows the plain dialog.
    virtual std::optional<TDynIntegerArray> ChoosePatientsWith(const PatientFinderOptions& options)
    {
        return options.patient ? ChoosePatientsFor(*options.patient) : ChoosePatients(options.offerNewPatient);
    }
};

inline PatientFinder* InstalledPatientFinder()
{
    return InstalledService<PatientFinder>::Get();
}

// Returns the finder it replaces.
inline PatientFinder* InstallPatientFinder(PatientFinder* finder)
{
    return InstalledService<PatientFinder>::Install(finder);
}

// The installed finder; qor::Exception without one.
inline PatientFinder& RequirePatientFinder()
{
    PatientFinder* finder = InstalledPatientFinder();
    if (!finder)
        throw Exception(QStringLiteral("Finding a patient is not available"));
    return *finder;
}

// The installed finder's dialog (ChoosePatients); the first chosen patient's id, 0 when the user
// cancels or chooses none.
inline int ChooseOnePatientID(bool offerNewPatient)
{
    const std::optional<TDynIntegerArray> chosen = RequirePatientFinder().ChoosePatients(offerNewPatient);
    return chosen && !chosen->isEmpty() ? chosen->first() : 0;
}

} // namespace qor
