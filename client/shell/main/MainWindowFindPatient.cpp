#include "MainWindow.h"

#include "JournalCommand.h"
#include "MacroCommand.h"
#include "MacroStorage.h"
#include "ZVParty.h"
#include "ufrmSelectPatient.h"

namespace qor {

namespace {

// The dialog always offers the casebook choice. A journal part that names the patient only
// asks for the casebook; one that names the casebook only searches for its code number; without
// either the unit's default casebook is preset.
void PresetFindPatient(TGetPatientInterfaceImplementor& finder, const TZVOpenJournalCommand& journal)
{
    const bool patientKnown = journal.Assigned() && journal.PatientID() != -1;
    finder.SetPatientListVisible(!patientKnown);
    if (patientKnown)
        finder.SetPatientID(journal.PatientID());
    if (journal.Assigned() && !patientKnown && journal.JournalTypeID() != -1) {
        finder.SetJournalTypeID(journal.JournalTypeID());
        finder.SetSearchText(journal.CodeNumber());
    } else {
        finder.SetUseDefaultJournalTypeID(true);
    }
    finder.SetJournalSelectVisible(true);
}

} // namespace

// The casebook the user finds: an open one is activated (and the result is false), any other is
// opened for the command. The macro chosen in the dialog goes with the casebook once it is shown.
bool TfrmMain::OpenFoundCasebook(const TZVMacroCommand& command, TCommandIDRec& macro)
{
    TGetPatientInterfaceImplementor finder;
    PresetFindPatient(finder, command.Journal());
    if (!finder.Execute())
        return false;
    finder.ReadSelection();
    const int patientId = finder.GetSelectedPatients().value(0, -1);
    const int journalTypeId = command.Journal().JournalTypeID() == kPatientAdmJournalTypeId ? kPatientAdmJournalTypeId
                                                                                            : finder.GetJournalTypeID();
    if (const int index = FindContainer(patientId, journalTypeId); index >= 0) {
        if (ActivateContainer(index, command))
            macro = finder.GetCommandID();
        return false;
    }
    if (!OpenCasebookContainer(command, journalTypeId, patientId))
        return false;
    macro = finder.GetCommandID();
    return true;
}

} // namespace qor
