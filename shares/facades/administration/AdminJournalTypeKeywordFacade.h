#pragma once

#include "FacadeOp.h"

// The keywords a casebook type offers in its notes, in their order (docs/protocol.md,
// AdminJournalTypeKeyword).
namespace qor::AdminJournalTypeKeywordFacade {

inline constexpr FacadeCoClass kCoClass{"AdminJournalTypeKeyword"};
using enum FacadeAccess;

// A term that is no active keyword.
inline constexpr int kKeywordUnknownCode = 1306;
// A keyword the casebook type offers already.
inline constexpr int kKeywordBoundCode = 1307;

inline constexpr FacadeOp<void(int journalTypeId, int termId)> AddJournalTypeKeyword{kCoClass, "AddJournalTypeKeyword", Write};
inline constexpr FacadeOp<void(int journalTypeId, int termId)> RemoveJournalTypeKeyword{kCoClass, "RemoveJournalTypeKeyword",
                                                                                        Write};
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetJournalTypeKeywords{kCoClass, "GetJournalTypeKeywords", Read};

inline constexpr FacadeOperationInfo kOperations[] = {AddJournalTypeKeyword, RemoveJournalTypeKeyword, GetJournalTypeKeywords};

} // namespace qor::AdminJournalTypeKeywordFacade
