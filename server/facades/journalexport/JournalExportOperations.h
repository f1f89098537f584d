#pragma once

namespace qor {

class Dispatcher;

// Server codes of the casebook export.
inline constexpr int kExportAddressUnknownCode = 350;      // no active address of that id
inline constexpr int kExportAddressRefusesCode = 351;      // the address takes no casebooks or has no EID
inline constexpr int kExportPersonNotAtAddressCode = 352;  // the contact person is of another address
inline constexpr int kExportModuleListInvalidCode = 353;   // the module list does not read
inline constexpr int kExportPatientUnknownCode = 354;
inline constexpr int kExportCommentTooLongCode = 355;

// The JournalExport co-class. SendCaseBook needs membership of the unit (244) and read access of
// the session's unit to the journal type (15); it logs the sending with its comment in the
// casebook's export log.
void RegisterJournalExportFacade(Dispatcher& dispatcher);

} // namespace qor
