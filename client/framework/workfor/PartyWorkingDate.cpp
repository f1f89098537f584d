/*
 * Carries the working date and care provider between a party and the date frame: fill the frame,
 * run the dialog, write the answer back. Nothing reaches the party before the dialog is accepted.
 */
#include "PartyWorkingDate.h"

#include "ZVFrameData.h"
#include "ZVParty.h"
#include "frmFrameInterface.h"
#include "frmGetDate_WokFor.h"

namespace qor {

void FillWorkForFromParty(TfrmGetDate_WokFor& frame, const TZVParty& party)
{
    const ContainerType kind = party.GetContainerType();
    frame.SetFrameData(FrameData());
    frame.SetJournalTypeID(party.JournalTypeID());
    frame.SetPatientID(party.Patient().ID());
    frame.SetCareLiableID(party.CareLiable().DataID());
    frame.SetDataDate(party.DataDate());
    frame.SetUseTime(party.UseTime());
    frame.SetPatientPrivate(party.NewRowsPrivate());
    frame.SetContainerKind(kind);
    frame.SetMode(kind == ContainerType::ctUser ? WorkForMode::MyWork : WorkForMode::Casebook);
    // Comes last because it needs the frame data and journal type, and because the care provider
    // set above can be selected only once the list is filled.
    frame.LoadWorkForUsers();
}

void ApplyWorkForToParty(const TfrmGetDate_WokFor& frame, TZVParty& party)
{
    const int userDataId = frame.GetSelectedUserDataID();
    // With no user chosen the frame answers -1, and the party keeps its care provider.
    if (frame.FrameData() && userDataId > 0)
        party.CareLiable().Assign(frame.FrameData()->GetUserByDataID(userDataId));
    party.SetDataDate(frame.GetDataDate());
    party.SetUseTime(frame.GetUseTime());
    party.SetNewRowsPrivate(frame.GetPatientPrivate());
    party.SetWorkingDateConfirmed(true);
}

bool SelectPartyWorkingDate(TZVParty& party, bool cancelAllowed, QWidget* parent)
{
    TfrmFrameInterface dialog(parent);
    FillWorkForFromParty(*dialog.Frame(), party);
    dialog.Frame()->SetCancelAllowed(cancelAllowed);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    ApplyWorkForToParty(*dialog.Frame(), party);
    return true;
}

} // namespace qor
