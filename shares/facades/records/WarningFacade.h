#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

#include <QDateTime>

// The warnings of a casebook: versioned journal rows of the data-row engine on the co-class
// "Warning", and the operations of its own: the newest warnings, discontinuing one and counting
// the current ones (docs/protocol.md, Warning).
namespace qor::WarningFacade {

inline constexpr FacadeCoClass kCoClass{"Warning"};
// The class id the client binds its data-row facade to.
inline constexpr auto kClassId = "{91E21717-56A3-4135-8498-ED7F69027940}";
// The warning module's id in the client (miWarning).
inline constexpr int kWarningModuleID = 3;
using enum FacadeAccess;

namespace Fields {
inline const QString kText = QStringLiteral("Text");
inline const QString kATCCode = QStringLiteral("ATCCode");
inline const QString kATCCodeDesc = QStringLiteral("ATCCodeDesc");
inline const QString kComment = QStringLiteral("Comment");
// Null while the warning is current; set by DiscontinueWarning only.
inline const QString kCancelDataRowID = QStringLiteral("CancelDataRowID");
inline const QString kCanceledBy = QStringLiteral("CanceledBy"); // user data id
inline const QString kCanceledDate = QStringLiteral("CanceledDate");
} // namespace Fields

inline constexpr int kTextSize = 200;
inline constexpr int kATCCodeSize = 23;
inline constexpr int kATCCodeDescSize = 100;

// Server codes of the warning operations.
inline constexpr int kWarningDiscontinuedCode = 630;
inline constexpr int kCareProviderNotInUnitCode = 631;

// Text, ATCCode, ATCCodeDesc, Comment, CancelDataRowID, CanceledBy, CanceledDate in the table
// warning_rows; client module 3.
DataRowModule WarningModule();

// The seven data-row operations on the co-class.
inline constexpr DataRowOperations kRows{kCoClass};

// At most MaxRows (>= 0) of the casebook's current warnings the caller may read, newest DataDate
// first.
inline constexpr FacadeOp<FacadeDataSet(int patientId, int journalTypeId, int maxRows)> GetWarnings{kCoClass, "GetWarnings",
                                                                                                    Read};
// Discontinues the newest version of the warning: a discontinuation row of its own (its id in
// CancelDataRowID), CanceledBy the care provider's current user data id, CanceledDate the date,
// and the comment as the warning's Comment. The care provider is a user id and must be a member
// of the session's unit (631); a warning discontinued already is 630.
inline constexpr FacadeOp<void(int dataRowId, int version, int careLiableUserId, QDateTime dataDate, QString comment)>
    DiscontinueWarning{kCoClass, "DiscontinueWarning", Write};
// The number of the casebook's current warnings the caller may read.
inline constexpr FacadeOp<int(int patientId, int journalTypeId)> GetWarningCount{kCoClass, "GetWarningCount", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetWarnings, DiscontinueWarning, GetWarningCount};

} // namespace qor::WarningFacade
