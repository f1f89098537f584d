#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

#include <QDateTime>

// The contacts of a casebook: versioned journal rows of the data-row engine on the co-class
// "Contact", and its own operations: the newest contacts, the casebook type's contact types, the
// count of contacts on a working date, and whether the casebook type forces the contact reminder
// (docs/protocol.md, Contact).
namespace qor::ContactFacade {

inline constexpr FacadeCoClass kCoClass{"Contact"};
// The class id the client binds its data-row facade to.
inline constexpr auto kClassId = "{1A52488B-BAF7-41CC-A37D-31C1BD7961CC}";
// The contact module's id in the client (miContact).
inline constexpr int kContactModuleID = 6;
using enum FacadeAccess;

namespace Fields {
inline const QString kTermID = QStringLiteral("TermID"); // the contact type's term
inline const QString kName = QStringLiteral("Name");     // the type's name when stored
inline const QString kComment = QStringLiteral("Comment");
} // namespace Fields

// The fields of a contact type row.
namespace TypeFields {
inline const QString kTermId = QStringLiteral("TermId");
inline const QString kTermName = QStringLiteral("TermName");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kFavorite = QStringLiteral("Favorite");
} // namespace TypeFields

inline constexpr int kNameSize = 100;

// TermID, Name, Comment in the table contact_rows; client module 6.
DataRowModule ContactModule();

// The seven data-row operations on the co-class.
inline constexpr DataRowOperations kRows{kCoClass};

// At most MaxRows (>= 0) of the casebook's contacts the caller may read, newest DataDate first.
inline constexpr FacadeOp<FacadeDataSet(int patientId, int journalTypeId, int maxRows)> GetLatestContacts{kCoClass,
                                                                                                          "GetLatestContacts",
                                                                                                          Read};
// The contact types the casebook type offers, in their order: TermId, TermName, Description,
// Favorite.
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetContactTypes{kCoClass, "GetContactTypes", Read};
// One row, ContactCount: the casebook's contacts the caller may read that the care provider (a
// user id) owns on the day of DataDate.
inline constexpr FacadeOp<FacadeDataSet(QDateTime dataDate, int careLiableUserId, int patientId, int journalTypeId, bool useTime)>
    GetContactCount{kCoClass, "GetContactCount", Read};
// Whether the casebook type asks for the contact reminder whatever the user's setting.
inline constexpr FacadeOp<bool(int journalTypeId)> GetContactReminderForced{kCoClass, "GetContactReminderForced", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetLatestContacts, GetContactTypes, GetContactCount,
                                                      GetContactReminderForced};

} // namespace qor::ContactFacade
