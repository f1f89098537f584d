#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Dispatcher;

inline constexpr auto kIntSrvSchemaArea = QLatin1StringView("intsrv");
// The external modules: name, the class id of the module object and its template.
QList<Migration> IntSrvMigrations();

// The co-class "IntSrv", what the integration server reads for template variables and module
// launches (ticket first in every call):
//   GetExtModule (ExtModuleID) -> ClassID, Template
//   GetPatient (PatientID) -> Title, NMark, Deceased, MartialStatus, InterpreterNeeded, HomePhone,
//     MobilePhone, Email, WorkPhone, AddressPhone, CareOf, Address1, Address2, ZipCode, City,
//     District, State, Country, CityCode, DistrictCode, StateCode, AddressType, Language, Nationality
//   GetUnit (UnitID) -> Name, Address1, Address2, ZipCode, City, Country, State, PhoneNumber,
//     FaxNumber, Email, HomePage, Eid
//   GetUser (UserID) -> Title, Initial, PhoneNumber, MobilePhone, Email, Pager
//   GetPatientActiveAddress (PatientID) -> the active address's AddressPhone, CareOf, Address1,
//     Address2, ZipCode, City, District, State, CityCode, DistrictCode, StateCode, Country, AddressType
//   GetExtModules () -> ExtModuleID, Name: the modules the client lists
//   GetPatientCodeTerms (), GetUserCodeTerms (), GetUnitCodeTerms () -> TermName, TermID: the
//     code systems of patients, users and units
//   GetPatientCodes (PatientID), GetUserCodes (UserID), GetUnitCodes (UnitID) -> TermID, Code
//   SendMessage (Body, AddressID, UnitID, UserID) -> the message's id: sent at once from the
//     caller's unit (895 unless UnitID and UserID are the caller's, 896 for an unknown address)
// An id without a row answers an empty dataset.
void RegisterIntSrvFacade(Dispatcher& dispatcher);

} // namespace qor
