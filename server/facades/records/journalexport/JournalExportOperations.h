#pragma once

#include "DataRowEngine.h"

#include <QList>

namespace qor {

class Dispatcher;

// Server codes of the casebook export.
inline constexpr int kExportAddressUnknownCode = 350;     // no active address of that id
inline constexpr int kExportAddressRefusesCode = 351;     // the address takes no casebooks or has no EID
inline constexpr int kExportPersonNotAtAddressCode = 352; // the contact person is of another address
inline constexpr int kExportModuleListInvalidCode = 353;  // the module list does not read
inline constexpr int kExportPatientUnknownCode = 354;
inline constexpr int kExportCommentTooLongCode = 355;

// The JournalExport co-class over the casebooks of the data-row modules given (CasebookTransfer.h).
// SendCaseBook needs membership of the unit (244) and read access of the session's unit to the
// journal type (15); it puts the casebook message into the outbox and logs the sending with its
// comment in the casebook's export log. ImportCasebook needs the session's unit (244) and its
// write access to the journal type (242); a document that does not read files nothing
// (CasebookDocument.h).
void RegisterJournalExportFacade(Dispatcher& dispatcher, QList<DataRowEngine> engines);

} // namespace qor
