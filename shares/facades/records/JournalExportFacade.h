#pragma once

#include "FacadeOp.h"

#include <QString>

// Sending a copy of a patient's casebook to another care provider and filing one received
// (docs/protocol.md, JournalExport).
namespace qor::JournalExportFacade {

inline constexpr FacadeCoClass kCoClass{"JournalExport"};
using enum FacadeAccess;

// The module list is "<i>", each module number followed by "</i><i>", then "</i>"; personId -1
// for none. 1 when the casebook is in the outbox.
inline constexpr FacadeOp<int(int journalTypeId, int patientId, QString modules, int addressId, int personId, int unitId,
                              QString comment)>
    SendCaseBook{kCoClass, "SendCaseBook", Write};

// Files a received casebook (the text the "QorCasebook" message carries, inflated) in the
// casebook of the journal type at the session's unit: for the patient given, or with -1 for the
// one patient of the casebook's code number. The sending system names the origin.
inline constexpr FacadeOp<void(QString casebook, int unitId, int journalTypeId, int patientId, QString sendingSystem)>
    ImportCasebook{kCoClass, "ImportCasebook", Write};

inline constexpr FacadeOperationInfo kOperations[] = {SendCaseBook, ImportCasebook};

} // namespace qor::JournalExportFacade
