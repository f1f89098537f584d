#pragma once

#include "FacadeOp.h"

// The occasion-template co-class as the clinical modules use it: the casebook types a user may
// use in a unit (docs/protocol.md, OccasionTemplate).
namespace qor::OccasionTemplateFacade {

inline constexpr FacadeCoClass kCoClass{"OccasionTemplate"};
using enum FacadeAccess;

namespace Fields {
inline const QString kJournalTypeID = QStringLiteral("JournalTypeID");
inline const QString kName = QStringLiteral("Name");
} // namespace Fields

// Server codes of the occasion-template operations.
inline constexpr int kJournalTypesOfAnotherUserCode = 740; // casebook types asked for another user

// JournalTypeID, Name of the active casebook types the user may use in the unit, by name; only
// for the session's own user and a unit the caller is a member of.
inline constexpr FacadeOp<FacadeDataSet(int unitId, int userId)> GetUserJournalTypes{kCoClass, "GetUserJournalTypes",
                                                                                       Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetUserJournalTypes};

} // namespace qor::OccasionTemplateFacade
