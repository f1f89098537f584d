#pragma once

#include "InstalledService.h"
#include "PatientAttributesXML.h"

#include <optional>

namespace qor {

// The patient card's modal dialogs, installed by the module that owns them, for the parts of the
// client that register or update a patient from a patient attributes document.
class PatientCardDialogs {
public:
    virtual ~PatientCardDialogs() = default;

    // The modal editor registering a new patient prefilled from the document; the new patient's
    // id, none when the user cancelled.
    virtual std::optional<int> RegisterNewPatient(const PatientAttributes::TXMLPatientAttributes& document) = 0;
    // The update dialog comparing the stored patient with the document, then the modal editor;
    // the patient's id when stored, none when either was cancelled.
    virtual std::optional<int> UpdatePatient(const PatientAttributes::TXMLPatientAttributes& document, int patientId) = 0;
};

// The update dialog of the patient attributes module, installed by it, for the patient card's
// dialogs: compares the stored patient with a document and gives the stored patient's document
// with the values the user took over; none when the user cancelled.
class PatientUpdateDialog {
public:
    virtual ~PatientUpdateDialog() = default;
    virtual std::optional<PatientAttributes::TXMLPatientAttributes>
    TakeOverValues(const PatientAttributes::TXMLPatientAttributes& document, int patientId) = 0;
    // The same with the outside person register's answer for the code number as the document.
    virtual std::optional<PatientAttributes::TXMLPatientAttributes> TakeOverRegisterValues(int patientId,
                                                                                           const QString& codeNumber) = 0;
};

inline PatientUpdateDialog* InstalledPatientUpdateDialog()
{
    return InstalledService<PatientUpdateDialog>::Get();
}

// Returns the dialog it replaces.
inline PatientUpdateDialog* InstallPatientUpdateDialog(PatientUpdateDialog* dialog)
{
    return InstalledService<PatientUpdateDialog>::Install(dialog);
}

inline PatientCardDialogs* InstalledPatientCardDialogs()
{
    return InstalledService<PatientCardDialogs>::Get();
}

// Returns the dialogs it replaces.
inline PatientCardDialogs* InstallPatientCardDialogs(PatientCardDialogs* dialogs)
{
    return InstalledService<PatientCardDialogs>::Install(dialogs);
}

} // namespace qor
