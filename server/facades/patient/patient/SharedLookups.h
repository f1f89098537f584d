#pragma once

#include <QCborArray>

namespace qor {

class Database;

// Lookups more than one co-class answers, each as one dataset, empty when nothing matches.

// PatientID, CodeNumber, CodeNumberType, BirthDate, Name ("Family, Given"), NMark, Sex, Title,
// Address1, Address2, ZipCode, City, Country, HomePhone, MobilePhone, FDUserID, FDUnitID,
// FDStatus, InterpreterNeeded, Deceased, DeceasedDate, Private, DoubleReg, Created.
QCborArray PatientRecordResult(Database& database, int patientId);
// PatientID, Name, Title, CodeNumber, CodeNumberType, BirthDate, Sex, Deceased, DeceasedDate.
QCborArray PatientPersonResult(Database& database, int patientId);
// JournalTypeID, Name of the active journal types the unit has any access to.
QCborArray UnitJournalTypesResult(Database& database, int unitId);
// Name, SearchOnly, Definition (an XML text) of every code-number type, by name.
QCborArray CodeNumberTypesResult(Database& database);

} // namespace qor
