/*
 * Turns the activation of a panel into a macro command that carries the id of the party's patient.
 */
#include "PatientAttributesMiniFrame.h"

#include "DefinedMacroCommands.h"
#include "ZVParty.h"

namespace qor {

void TPatientAttributesMiniFrame::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVViewPatientInfoMacroCommand overview;
    overview.SetPatientID(PatientID());
    ExecuteCommand(this, overview.GetCommandText());
}

int TPatientAttributesMiniFrame::PatientID() const
{
    return Party() ? Party()->Patient().ID() : -1;
}

} // namespace qor
