#pragma once

#include "FacadeOp.h"

// The contact types each casebook type offers, kept by the administration (docs/protocol.md,
// AdminContactType).
namespace qor::AdminContactTypeFacade {

inline constexpr FacadeCoClass kCoClass{"AdminContactType"};
using enum FacadeAccess;

// A term that is no active term of the contact-type usage.
inline constexpr int kContactTypeUnknownCode = 1420;
// A contact type the casebook type offers already.
inline constexpr int kContactTypeBoundCode = 1421;
// A contact type the casebook type does not offer.
inline constexpr int kContactTypeNotBoundCode = 1422;

// The active terms of the contact-type usage: TermID, TermName, Description.
inline constexpr FacadeOp<FacadeDataSet()> GetContactTypes{kCoClass, "GetContactTypes", Read};
// The casebook type's contact types in their order: TermID, TermName, Description, Favorite.
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetJournalTypeContactTypes{kCoClass, "GetJournalTypeContactTypes",
                                                                                       Read};
// The contact type joins the end of the casebook type's list, not as a favourite.
inline constexpr FacadeOp<void(int termId, int journalTypeId)> AddJournalTypeContactType{kCoClass, "AddJournalTypeContactType",
                                                                                         Write};
// The casebook type no longer offers the contact type; the term stays.
inline constexpr FacadeOp<void(int termId, int journalTypeId)> RemoveJournalTypeContactType{kCoClass,
                                                                                            "RemoveJournalTypeContactType",
                                                                                            Write};
inline constexpr FacadeOp<void(int termId, int journalTypeId, bool favorite)> SetJournalTypeContactFavorite{
    kCoClass, "SetJournalTypeContactFavorite", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetContactTypes, GetJournalTypeContactTypes, AddJournalTypeContactType,
                                                      RemoveJournalTypeContactType, SetJournalTypeContactFavorite};

} // namespace qor::AdminContactTypeFacade
