#pragma once

#include "FacadeOp.h"

// The health-card read log: the reads of national health cards a unit's reader sent, matched
// to patients by code number (docs/protocol.md, CardReaderLoggDk). Saves send deltas.
namespace qor::CardReaderLoggDkFacade {

inline constexpr FacadeCoClass kCoClass{"CardReaderLoggDk"};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// The empty read dataset, into which the caller inserts the new read.
inline constexpr Op<FacadeDataSet()> NewCardRead{kCoClass, "NewCardRead", Read};
inline constexpr Op<FacadeDataSet(int crid)> GetCardRead{kCoClass, "GetCardRead", Read};
// The unit's reads of the day, with CodeNumber and Name of matched patients.
inline constexpr Op<FacadeDataSet(int unitId, QDate date)> GetCardReads{kCoClass, "GetCardReads", Read};
// 0 or more: the rows written.
inline constexpr Op<int(FacadeDelta reads)> SaveCardReads{kCoClass, "SaveCardReads", Write};

inline constexpr FacadeOperationInfo kOperations[] = {NewCardRead, GetCardRead, GetCardReads, SaveCardReads};

} // namespace qor::CardReaderLoggDkFacade
