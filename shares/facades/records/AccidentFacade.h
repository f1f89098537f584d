#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

#include <tuple>

// The accidents of a casebook: one data row of the data-row engine per accident on the co-class
// "Accident", with the body parts of each version beside it, and the term lists the editor
// chooses from (docs/protocol.md, Accident).
namespace qor::AccidentFacade {

inline constexpr FacadeCoClass kCoClass{"Accident"};
// The class id the client binds its data-row facade to.
inline constexpr auto kClassId = "{64EE8C45-26BE-4929-9ED8-465C4E58DDFC}";
// The accident module's id in the client (miAccident).
inline constexpr int kAccidentModuleID = 21;
using enum FacadeAccess;

// The own fields of an accident's data row.
namespace Fields {
inline const QString kDateOfAccident = QStringLiteral("DateOfAccident");
inline const QString kEvent = QStringLiteral("Event"); // term id, required
inline const QString kEventText = QStringLiteral("EventText");
inline const QString kSiteOfAccident = QStringLiteral("SiteOfAccident"); // term id or null
inline const QString kSiteOfAccidentText = QStringLiteral("SiteOfAccidentText");
inline const QString kCircumstance = QStringLiteral("Circumstance"); // term id or null
inline const QString kCircumstanceText = QStringLiteral("CircumstanceText");
inline const QString kComment = QStringLiteral("Comment");
// The list form of GetAccidents: the body parts' names, each followed by kBodyPartSeparator.
inline const QString kBodyPartText = QStringLiteral("BodyPartText");
} // namespace Fields

// A body-part row of one version of an accident.
namespace BodyPartFields {
inline const QString kBodyPart = QStringLiteral("BodyPart"); // term id
inline const QString kBodyPartText = QStringLiteral("BodyPartText");
} // namespace BodyPartFields

// A row of the term lists.
namespace TermFields {
inline const QString kTermID = QStringLiteral("TermID");
inline const QString kTermName = QStringLiteral("TermName");
} // namespace TermFields

inline constexpr int kTermTextSize = 100;
inline constexpr int kCommentSize = 500;
inline constexpr QChar kBodyPartSeparator = QLatin1Char(';');

// Server codes of the accident operations.
// A save whose Row recordset does not hold exactly one changed row.
inline constexpr int kOneAccidentPerSaveCode = 741;
// An event, scene, circumstance or body part that is not a term of its list (the event is required).
inline constexpr int kTermNotInListCode = 742;

// DateOfAccident, Event, EventText, SiteOfAccident, SiteOfAccidentText, Circumstance,
// CircumstanceText, Comment in the table accident_rows; client module 21.
DataRowModule AccidentModule();
QList<FieldDef> BodyPartFieldDefs();
QList<FieldDef> TermFieldDefs();

// The seven data-row operations on the co-class.
inline constexpr DataRowOperations kRows{kCoClass};

// An accident's data row (one record, or none) and its body-part rows.
using AccidentRecord = std::tuple<FacadeDataSet, FacadeDataSet>;

// An empty data row recordset and an empty body-part recordset of a new accident.
inline constexpr FacadeOp<AccidentRecord()> GetNewAccident{kCoClass, "GetNewAccident", Read};
// The casebook's accidents the caller may read, newest version each, not deleted, with
// BodyPartText in list form; by DataDate.
inline constexpr FacadeOp<FacadeDataSet(int patientId, int journalTypeId)> GetAccidents{kCoClass, "GetAccidents", Read};
// The newest version of the accident, deleted or not, and its body parts; empty for no such row.
inline constexpr FacadeOp<AccidentRecord(int dataRowId)> GetAccident{kCoClass, "GetAccident", Read};
// That version and its body parts; empty for no such version.
inline constexpr FacadeOp<AccidentRecord(int dataRowId, int version)> GetAccidentVersion{kCoClass, "GetAccidentVersion", Read};
// Stores the accident's changed row (new, modified or deleted: exactly one, else 741) with the
// given body parts as those of the version the save makes (a deleted row keeps those of its
// newest version); every term must be of its list (742). Answers the DataRowID.
inline constexpr FacadeOp<int(FacadeDelta row, FacadeRows bodyParts)> SaveAccident{kCoClass, "SaveAccident", Write};
// Signs that version as the session's user (the data-row engine's rules).
inline constexpr FacadeOp<void(int dataRowId, int version)> SignAccident{kCoClass, "SignAccident", Write};
// The term lists (TermFields), each in its set order.
inline constexpr FacadeOp<FacadeDataSet()> GetEvents{kCoClass, "GetEvents", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetBodyParts{kCoClass, "GetBodyParts", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetCircumstances{kCoClass, "GetCircumstances", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetSitesOfAccident{kCoClass, "GetSitesOfAccident", Read};
// At most maxRows of GetAccidents' rows, the newest by DataDate first.
inline constexpr FacadeOp<FacadeDataSet(int patientId, int journalTypeId, int maxRows)> GetLatestAccidents{kCoClass,
                                                                                                           "GetLatestAccidents",
                                                                                                           Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetNewAccident,   GetAccidents,       GetAccident,       GetAccidentVersion,
                                                      SaveAccident,     SignAccident,       GetEvents,         GetBodyParts,
                                                      GetCircumstances, GetSitesOfAccident, GetLatestAccidents};

} // namespace qor::AccidentFacade
