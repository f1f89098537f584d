#pragma once

#include <QDate>
#include <QString>
#include <memory>

namespace qor {

class DataSet;

// Finding patients, and what a patient search offers.
//
// Search rows: PatientID, Name, CodeNumberType, CodeNumber, BirthDate, DoubleReg and
// TotalNumberOfPatients (all matches, the same on every row). A null birth date is sent as null.
// Operations an implementation leaves out answer like a server without them: EOleException
// kUnknownOperation.
class IGetPatient {
public:
    virtual ~IGetPatient() = default;

    virtual std::unique_ptr<DataSet> GetJournalTypes(const QString& ticket, int unitId) = 0;
    // Search rows of the exact code number (blanks around it ignored); none for an empty one.
    virtual std::unique_ptr<DataSet> FindByCodeNumber(const QString& ticket, const QString& codeNumber) = 0;
    // Name, SearchOnly, Definition.
    virtual std::unique_ptr<DataSet> GetCodeNumberTypes(const QString& ticket) = 0;

    // Search rows whose family name (and given names after a comma) start with name, born on
    // birthDate unless it is null; at most maxHits (<= 0 means 50), by name then birth date.
    virtual std::unique_ptr<DataSet> SearchPatientList(const QString& ticket, const QString& name,
                                                       const QDate& birthDate, int maxHits);
    // Search rows of the patients once identified by the code number.
    virtual std::unique_ptr<DataSet> FindByFormerCodeNumber(const QString& ticket, const QString& codeNumber);
    virtual std::unique_ptr<DataSet> FindByBirthDate(const QString& ticket, const QDate& birthDate);
    // PatientID, Name, CodeNumberType, CodeNumber, BirthDate, DoubleReg, Created; newest first.
    virtual std::unique_ptr<DataSet> GetRecentPatientList(const QString& ticket, int count, int unitId);
    virtual void RegisterRecentPatient(const QString& ticket, int patientId, int unitId);
    virtual bool IsRegisterAvailable(const QString& ticket);
    // The outside register's PatientAttributes XML; "" when it has none or there is no register.
    virtual QString GetRegisterPatientAttributes(const QString& ticket, const QString& codeNumber);
};

class CoGetPatient {
public:
    static std::unique_ptr<IGetPatient> CreateRemote(const QString& serverName);
};

} // namespace qor
