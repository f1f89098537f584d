#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

#include <QDateTime>

// The attention signals of a casebook: versioned journal rows of the data-row engine on the
// co-class "Attention", and its own operations: discontinuing a signal and counting the current
// ones (docs/protocol.md, Attention).
namespace qor::AttentionFacade {

inline constexpr FacadeCoClass kCoClass{"Attention"};
// The class id the client binds its data-row facade to.
inline constexpr auto kClassId = "{BA162160-93A3-4CCB-ADE3-242C6A1FD128}";
// The attention module's id in the client (miAttention).
inline constexpr int kAttentionModuleID = 9;
using enum FacadeAccess;

namespace Fields {
// The kind code, one character (A, I, B, P, L, N).
inline const QString kCategory = QStringLiteral("Category");
inline const QString kText = QStringLiteral("Text");
inline const QString kATCCode = QStringLiteral("ATCCode");
inline const QString kATCCodeDesc = QStringLiteral("ATCCodeDesc");
inline const QString kComment = QStringLiteral("Comment");
// Null while the signal is current; set by DiscontinueAttention only.
inline const QString kCanceledBy = QStringLiteral("CanceledBy"); // user data id
inline const QString kCanceledDate = QStringLiteral("CanceledDate");
inline const QString kCancelDataRowID = QStringLiteral("CancelDataRowID");
} // namespace Fields

inline constexpr int kCategorySize = 1;
inline constexpr int kTextSize = 200;
inline constexpr int kATCCodeSize = 23;
inline constexpr int kATCCodeDescSize = 100;

// Server codes of the attention operations.
inline constexpr int kAttentionDiscontinuedCode = 770;
inline constexpr int kCareProviderNotInUnitCode = 771;

// Category, Text, ATCCode, ATCCodeDesc, Comment, CanceledBy, CanceledDate, CancelDataRowID in the
// table attention_rows; client module 9.
DataRowModule AttentionModule();

// The seven data-row operations on the co-class.
inline constexpr DataRowOperations kRows{kCoClass};

// Discontinues the newest version of the signal: a discontinuation row of its own (its id in
// CancelDataRowID), CanceledBy the care provider's current user data id, CanceledDate the date,
// and the comment as the signal's Comment. The care provider is a user id and must be a member
// of the session's unit (771); a signal discontinued already is 770.
inline constexpr FacadeOp<void(int dataRowId, int version, int userId, QDateTime cancelDate, QString comment)>
    DiscontinueAttention{kCoClass, "DiscontinueAttention", Write};
// The number of the casebook's current signals the caller may read.
inline constexpr FacadeOp<int(int patientId, int journalTypeId)> GetAttentionCount{kCoClass, "GetAttentionCount", Read};

inline constexpr FacadeOperationInfo kOperations[] = {DiscontinueAttention, GetAttentionCount};

} // namespace qor::AttentionFacade
