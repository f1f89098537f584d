#pragma once

#include "EditPatientFacade.h"
#include "FacadeOp.h"

#include <QLatin1StringView>

// Finding patients, and what a patient search offers.
//
// Search rows: PatientID, Name, CodeNumberType, CodeNumber, BirthDate, DoubleReg and
// TotalNumberOfPatients (all matches, the same on every row). A null birth date is sent as null.
namespace qor::GetPatientFacade {

inline constexpr FacadeCoClass kCoClass{"GetPatient"};

// The names of the fields of the search, recent and casebook type rows, which the server and the
// client spell alike; a patient's own fields as the patient row spells them (Created of a recent
// row: when the patient was opened).
namespace Fields {
using EditPatientFacade::Fields::kBirthDate;
using EditPatientFacade::Fields::kCodeNumber;
using EditPatientFacade::Fields::kCodeNumberType;
using EditPatientFacade::Fields::kCreated;
using EditPatientFacade::Fields::kDoubleReg;
using EditPatientFacade::Fields::kName;
using EditPatientFacade::Fields::kPatientID;
inline constexpr QLatin1StringView kTotalNumberOfPatients("TotalNumberOfPatients");
// The casebook types of GetJournalTypes.
inline constexpr QLatin1StringView kJournalTypeID("JournalTypeID");
inline constexpr QLatin1StringView kJournalTypeName("Name");
} // namespace Fields
using enum FacadeAccess;

inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetJournalTypes{kCoClass, "GetJournalTypes", Read};
// Search rows of the exact code number (blanks around it ignored); none for an empty one.
inline constexpr FacadeOp<FacadeDataSet(QString codeNumber)> FindByCodeNumber{kCoClass, "FindByCodeNumber", Read};
// Search rows whose family name (and given names after a comma) start with name, born on
// birthDate unless it is null; at most maxHits (<= 0 means 50), by name then birth date.
inline constexpr FacadeOp<FacadeDataSet(QString name, QDate birthDate, int maxHits)> SearchPatientList{kCoClass,
                                                                                                       "SearchPatientList", Read};
// Search rows of the patients once identified by the code number.
inline constexpr FacadeOp<FacadeDataSet(QString codeNumber)> FindByFormerCodeNumber{kCoClass, "FindByFormerCodeNumber", Read};
inline constexpr FacadeOp<FacadeDataSet(QDate birthDate)> FindByBirthDate{kCoClass, "FindByBirthDate", Read};
// Name, SearchOnly, Definition.
inline constexpr FacadeOp<FacadeDataSet()> GetCodeNumberTypes{kCoClass, "GetCodeNumberTypes", Read};
// PatientID, Name, CodeNumberType, CodeNumber, BirthDate, DoubleReg, Created; newest first.
inline constexpr FacadeOp<FacadeDataSet(int count, int unitId)> GetRecentPatientList{kCoClass, "GetRecentPatientList", Read};
inline constexpr FacadeOp<void(int patientId, int unitId)> RegisterRecentPatient{kCoClass, "RegisterRecentPatient", Write};
inline constexpr FacadeOp<bool()> IsRegisterAvailable{kCoClass, "IsRegisterAvailable", Read};
// The outside register's PatientAttributes XML; "" when it has none or there is no register.
inline constexpr FacadeOp<QString(QString codeNumber)> GetRegisterPatientAttributes{kCoClass, "GetRegisterPatientAttributes",
                                                                                    Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetJournalTypes,    FindByCodeNumber,     FindByFormerCodeNumber, SearchPatientList,   FindByBirthDate,
    GetCodeNumberTypes, GetRecentPatientList, RegisterRecentPatient,  IsRegisterAvailable, GetRegisterPatientAttributes,
};

} // namespace qor::GetPatientFacade
