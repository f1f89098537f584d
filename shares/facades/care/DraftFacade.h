#pragma once

#include "FacadeOp.h"

// The journal entries still drafts, over the data rows of every data-row module
// (docs/protocol.md, Draft).
namespace qor::DraftFacade {

inline constexpr FacadeCoClass kCoClass{"Draft"};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

namespace Fields {
inline const QString kUnitID = QStringLiteral("UnitID");
inline const QString kDraft = QStringLiteral("Draft");
inline const QString kUseTime = QStringLiteral("UseTime");
inline const QString kDraftCount = QStringLiteral("DraftCount");
} // namespace Fields

// The unit's drafts owned or written by the caller, with the fields of the attestation lists
// and UnitID, Draft, UseTime.
inline constexpr Op<FacadeDataSet(int unitId)> GetDrafts{kCoClass, "GetDrafts", Read};
// One row, DraftCount: the unit's drafts written by the user of that data id (the caller).
inline constexpr Op<FacadeDataSet(int unitId, int userDataId)> GetWrittenDraftCount{kCoClass, "GetWrittenDraftCount", Read};
// One row, DraftCount: the unit's drafts owned by the caller.
inline constexpr Op<FacadeDataSet(int unitId)> GetMyDraftCount{kCoClass, "GetMyDraftCount", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetDrafts, GetWrittenDraftCount, GetMyDraftCount};

} // namespace qor::DraftFacade
