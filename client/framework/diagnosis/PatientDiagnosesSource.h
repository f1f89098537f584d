#pragma once

#include "InstalledService.h"

#include <memory>

namespace qor {

class DataSet;
class TZVParty;

// The patient's diagnoses as the document facade's patient-diagnosis request gives them.
struct PatientDiagnoses {
    std::unique_ptr<DataSet> diagnoses; // DataRowID, DataDate, Code, Name
    std::unique_ptr<DataSet> codes;     // DataRowID, Code, Name
};

// Where the diagnosis lists read the patient's diagnoses from: the diagnosis rows of the party's
// patient and casebook, at most maxRows, of one kind.
class PatientDiagnosesSource {
public:
    static constexpr int kContactDiagnoses = 0;
    static constexpr int kChronicDiagnoses = -1;
    static constexpr int kMaxRows = 100;

    virtual ~PatientDiagnosesSource() = default;
    // Throws the facade's error when the rows cannot be read.
    virtual PatientDiagnoses GetPatientDiagnoses(const TZVParty& party, int maxRows, int mode) = 0;
};

// The installed source; nullptr when none is.
inline PatientDiagnosesSource* InstalledPatientDiagnosesSource()
{
    return InstalledService<PatientDiagnosesSource>::Get();
}
// Installs a source for the process and returns the one it replaces. The caller keeps ownership.
inline PatientDiagnosesSource* InstallPatientDiagnosesSource(PatientDiagnosesSource* source)
{
    return InstalledService<PatientDiagnosesSource>::Install(source);
}

} // namespace qor
