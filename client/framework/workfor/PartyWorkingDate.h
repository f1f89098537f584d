#pragma once

class QWidget;

namespace qor {

class TZVParty;
class TfrmGetDate_WokFor;

// Presets the frame from the party: the session's frame data, journal type, patient, care
// provider, working date, UseTime, the Private mark of new rows and the container kind, "My work"
// mode for the user container and casebook mode otherwise; then loads the care providers.
void FillWorkForFromParty(TfrmGetDate_WokFor& frame, const TZVParty& party);

// Writes the frame's answer into the party: the chosen care provider, the working date (with the
// time only under "Use time"), UseTime and the Private mark of new rows; the working date is then
// confirmed.
void ApplyWorkForToParty(const TfrmGetDate_WokFor& frame, TZVParty& party);

// Lets the user confirm the party's working date and care provider in the dialog; cancelAllowed
// false offers no Cancel. True when the answer was written into the party.
bool SelectPartyWorkingDate(TZVParty& party, bool cancelAllowed, QWidget* parent = nullptr);

} // namespace qor
