#pragma once

#include "FacadeOp.h"

#include <QString>

// Sending a copy of a patient's casebook to another care provider (docs/protocol.md,
// JournalExport).
namespace qor::JournalExportFacade {

inline constexpr FacadeCoClass kCoClass{"JournalExport"};
using enum FacadeAccess;

// The module list is "<i>", each module number followed by "</i><i>", then "</i>"; personId -1
// for none. 1 when the casebook was handed on for sending.
inline constexpr FacadeOp<int(int journalTypeId, int patientId, QString modules, int addressId, int personId,
                              int unitId, QString comment)>
    SendCaseBook{kCoClass, "SendCaseBook", Write};

inline constexpr FacadeOperationInfo kOperations[] = {SendCaseBook};

} // namespace qor::JournalExportFacade
