#pragma once

#include <QCborArray>
#include <QString>

namespace qor {

class Database;

// The lists the patient card chooses from, each one dataset.

// TermID, TermName, Active of the entries of a term list (PatientSchema.h), in list order; the
// relative types also Custodian.
QCborArray TermListResult(Database& database, int listId);
QCborArray RelativeTypesResult(Database& database);

// UnitID, Name of the active units, by name.
QCborArray UnitsResult(Database& database);
// UserID, Name, Active of the unit's members, by name.
QCborArray UnitUsersResult(Database& database, int unitId);
// Name, Title of the user's current data.
QCborArray UserResult(Database& database, int userId);

// The user or unit that has the code in the code system (the name of a code term of the report
// area's person or unit codes); 0 when none has, the lowest id when several have.
int FamilyDoctorUserId(Database& database, const QString& codeSystem, const QString& code);
int FamilyDoctorUnitId(Database& database, const QString& codeSystem, const QString& code);

// ZipCode, City, District, State, CityCode, DistrictCode, StateCode of every place of the zip
// code (blanks around it ignored), by city and district.
QCborArray ZipPlacesResult(Database& database, const QString& zipCode);
// City of every place of the zip code, in the same order.
QCborArray ZipCityResult(Database& database, const QString& zipCode);

// CodeNumber, CodeNumberType, Created of every code number the patient has had, oldest first,
// the current one last.
QCborArray CodeNumberHistoryResult(Database& database, int patientId);

} // namespace qor
