#pragma once

#include "FacadeOp.h"

// The units of the organisation kept by the administration console: the unit record with its
// contact data and logos, its codes in the code systems, the units of a casebook type
// (docs/protocol.md, AdminUnit). Every operation is for administrators (197 otherwise).
namespace qor::AdminUnitFacade {

inline constexpr FacadeCoClass kCoClass{"AdminUnit"};
using enum FacadeAccess;

namespace Fields {
inline const QString kUnitID = QStringLiteral("UnitID");
inline const QString kName = QStringLiteral("Name");
inline const QString kAddress1 = QStringLiteral("Address1");
inline const QString kAddress2 = QStringLiteral("Address2");
inline const QString kZipCode = QStringLiteral("ZipCode");
inline const QString kCity = QStringLiteral("City");
inline const QString kCountry = QStringLiteral("Country");
inline const QString kState = QStringLiteral("State");
inline const QString kPhoneNumber = QStringLiteral("PhoneNumber");
inline const QString kFaxNumber = QStringLiteral("FaxNumber");
inline const QString kEmail = QStringLiteral("Email");
inline const QString kHomePage = QStringLiteral("HomePage");
inline const QString kEID = QStringLiteral("EID");
inline const QString kTermID = QStringLiteral("TermID");
inline const QString kCode = QStringLiteral("Code");
inline const QString kTermName = QStringLiteral("TermName");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kValueID = QStringLiteral("ValueID");
inline const QString kRegExp = QStringLiteral("RegExp");
inline const QString kUnit = QStringLiteral("Unit");
inline const QString kInputType = QStringLiteral("InputType");
} // namespace Fields

inline constexpr int kLogoCount = 4;
// Logo1 .. Logo4.
QString LogoField(int number);

// UnitID, Name, Address1, Address2, ZipCode, City: the rows of the unit lists.
QList<FieldDef> UnitListFields();
// The list fields, then Country, State, PhoneNumber, FaxNumber, Email, HomePage, EID and the logos.
QList<FieldDef> UnitFields();
// UnitID, TermID, Code.
QList<FieldDef> UnitCodeFields();

// Server codes: an unknown unit, a name empty or longer than its field, a text longer than its
// field, a code of an unknown code-system term, an unknown user. 89 is an EID of blanks only or
// one another unit has.
inline constexpr int kUnitUnknownCode = 1032;
inline constexpr int kUnitNameInvalidCode = 1033;
inline constexpr int kTextTooLongCode = 1034;
inline constexpr int kCodeTermUnknownCode = 1053;
inline constexpr int kUserUnknownCode = 1054;
inline constexpr int kInvalidEidCode = 89;
// DeleteUnit while anything refers to the unit.
inline constexpr int kUnitInUseCode = 147;

// Every unit, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetUnits{kCoClass, "GetUnits", Read};
// UnitID, Name of the user's units, by UnitID.
inline constexpr FacadeOp<FacadeDataSet(int userId)> GetUserUnits{kCoClass, "GetUserUnits", Read};
// The unit record's layout without rows.
inline constexpr FacadeOp<FacadeDataSet()> GetNewUnit{kCoClass, "GetNewUnit", Read};
// Stores the first row: a new unit when its UnitID is null or 0, else that unit; its id.
inline constexpr FacadeOp<int(FacadeRows unit)> SaveUnit{kCoClass, "SaveUnit", Write};
inline constexpr FacadeOp<void(int unitId)> DeleteUnit{kCoClass, "DeleteUnit", Write};
inline constexpr FacadeOp<void(int userId, int unitId)> AddUserUnit{kCoClass, "AddUserUnit", Write};
// The unit's record; no row for an unknown unit.
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnit{kCoClass, "GetUnit", Read};
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetJournalTypeUnits{kCoClass, "GetJournalTypeUnits", Read};
inline constexpr FacadeOp<void(int journalTypeId, int unitId)> AddJournalTypeUnit{kCoClass, "AddJournalTypeUnit", Write};
// City rows of the zip code.
inline constexpr FacadeOp<FacadeDataSet(QString zipCode)> GetZipCode{kCoClass, "GetZipCode", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitCodes{kCoClass, "GetUnitCodes", Read};
// TermID, TermName, Description of the terms units take codes in.
inline constexpr FacadeOp<FacadeDataSet()> GetUnitCodeTerms{kCoClass, "GetUnitCodeTerms", Read};
// The changed code rows: a new or changed row sets the unit's code of the term, a deleted one
// removes it.
inline constexpr FacadeOp<void(FacadeDelta codes)> SaveUnitCodes{kCoClass, "SaveUnitCodes", Write};
// TermName, Description of one value of a term.
inline constexpr FacadeOp<FacadeDataSet(int valueId)> GetTermValue{kCoClass, "GetTermValue", Read};
// ValueID rows of the term's values, in their order.
inline constexpr FacadeOp<FacadeDataSet(int termId)> GetTermValues{kCoClass, "GetTermValues", Read};
// RegExp, Unit, InputType of the term.
inline constexpr FacadeOp<FacadeDataSet(int termId)> GetTermKey{kCoClass, "GetTermKey", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetUnits,           GetUserUnits, GetNewUnit,    SaveUnit,
                                                      DeleteUnit,         AddUserUnit,  GetUnit,       GetJournalTypeUnits,
                                                      AddJournalTypeUnit, GetZipCode,   GetUnitCodes,  GetUnitCodeTerms,
                                                      SaveUnitCodes,      GetTermValue, GetTermValues, GetTermKey};

} // namespace qor::AdminUnitFacade
