/*
 * Both commands hand the outside document, or an empty one, to the installed patient card dialogs
 * and report success through Execute. PatientID is overwritten with the returned id only when the
 * dialog yields one; after a cancel or without installed dialogs it keeps its value.
 */
#include "PatientCardCommands.h"

#include "MessageDialogs.h"
#include "PatientCardDialogs.h"

namespace qor {

namespace {

const char* const kPatientCardNotAvailable = "The patient card is not available.";

bool TellPatientCardNotAvailable()
{
    ShowMessageDlg(QString::fromLatin1(kPatientCardNotAvailable), MsgDlgType::mtInformation, mbOK);
    return false;
}

// Without a document the editor starts from an empty one.
PatientAttributes::TXMLPatientAttributes DocumentOrEmpty(const OptionalPatientAttributes& document)
{
    return document ? *document : PatientAttributes::NewPatientAttributes();
}

} // namespace

bool TUpdatePatient::Execute()
{
    PatientCardDialogs* dialogs = InstalledPatientCardDialogs();
    if (!dialogs)
        return TellPatientCardNotAvailable();
    // PatientID is an input here, the patient to update, and then takes the id the dialog stored,
    // which callers should read afterwards.
    const std::optional<int> stored = dialogs->UpdatePatient(DocumentOrEmpty(m_patientAttributes), PatientID);
    if (!stored)
        return false;
    PatientID = *stored;
    return true;
}

bool TRegNewPatient::Execute()
{
    PatientCardDialogs* dialogs = InstalledPatientCardDialogs();
    if (!dialogs)
        return TellPatientCardNotAvailable();
    const std::optional<int> registered = dialogs->RegisterNewPatient(DocumentOrEmpty(m_patientAttributes));
    if (!registered)
        return false;
    PatientID = *registered;
    return true;
}

} // namespace qor
