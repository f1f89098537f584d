#pragma once

#include <QString>
#include <memory>

namespace qor {

class DataSet;

// Reading and storing a patient with addresses, relatives, employers, codes and double
// registration, and the lists the patient card offers. Save operations send the changed rows of
// the dataset (SavePatientCodes all rows) and leave the dataset as it is. Operations an
// implementation leaves out answer like a server without them: EOleException kUnknownOperation.
class IEditPatient {
public:
    virtual ~IEditPatient() = default;

    virtual std::unique_ptr<DataSet> GetPatientIdentity(const QString& ticket, int patientId) = 0;
    // PatientID and Photo: the row to edit, none while the patient has no photo.
    virtual std::unique_ptr<DataSet> GetPatientPhoto(const QString& ticket, int patientId) = 0;
    // Sends the changes of the dataset GetPatientPhoto gave.
    virtual void SavePatientPhoto(const QString& ticket, DataSet& photo) = 0;
    virtual std::unique_ptr<DataSet> GetZipCode(const QString& ticket, const QString& zipCode) = 0;
    virtual std::unique_ptr<DataSet> GetPatientAddresses(const QString& ticket, int patientId) = 0;

    // The editable patient row; patientId 0 gives the fields without a row.
    virtual std::unique_ptr<DataSet> GetPatientData(const QString& ticket, int patientId);
    // The stored patient's id (the new id of an inserted row).
    virtual int SavePatientData(const QString& ticket, DataSet& patient);
    // Every address row of the patient, the domicile (AddressType 0) and the others.
    virtual std::unique_ptr<DataSet> GetAddresses(const QString& ticket, int patientId);
    virtual void SaveAddresses(const QString& ticket, DataSet& addresses);
    virtual std::unique_ptr<DataSet> GetRelatives(const QString& ticket, int patientId);
    virtual int SaveRelatives(const QString& ticket, DataSet& relatives);
    // TermID, TermName, Active, Custodian.
    virtual std::unique_ptr<DataSet> GetRelativeTypes(const QString& ticket);
    virtual std::unique_ptr<DataSet> GetEmployers(const QString& ticket, int patientId);
    virtual void SaveEmployers(const QString& ticket, DataSet& employers);
    // TermID, TermName, Description.
    virtual std::unique_ptr<DataSet> GetCodeTerms(const QString& ticket);
    // PatientID, TermID, TermName, Code.
    virtual std::unique_ptr<DataSet> GetPatientCodes(const QString& ticket, int patientId);
    // Replaces the patient's codes with every row of the dataset.
    virtual void SavePatientCodes(const QString& ticket, DataSet& codes, int patientId);
    // CodeNumber, CodeNumberType, Created; the current code number last.
    virtual std::unique_ptr<DataSet> GetCodeNumberHistory(const QString& ticket, int patientId);
    // Name, SearchOnly, Definition.
    virtual std::unique_ptr<DataSet> GetCodeNumberTypes(const QString& ticket);
    // PatientID, Name, CodeNumberType, CodeNumber, BirthDate, DoubleReg; no row when none.
    virtual std::unique_ptr<DataSet> GetDoubleRegMaster(const QString& ticket, int patientId);
    // PatientID, Name, CodeNumber, CodeNumberType.
    virtual std::unique_ptr<DataSet> GetDoubleRegChildren(const QString& ticket, int patientId);
    virtual void SetDoubleReg(const QString& ticket, int masterPatientId, int patientId);
    virtual void RemoveDoubleReg(const QString& ticket, int patientId);
    // TermID, TermName (languages also Active).
    virtual std::unique_ptr<DataSet> GetNationalities(const QString& ticket);
    virtual std::unique_ptr<DataSet> GetLanguages(const QString& ticket);
    virtual std::unique_ptr<DataSet> GetTitles(const QString& ticket);
    virtual std::unique_ptr<DataSet> GetMaritalStatuses(const QString& ticket);
    virtual std::unique_ptr<DataSet> GetFamilyDoctorStatuses(const QString& ticket);
    // UnitID, Name.
    virtual std::unique_ptr<DataSet> GetUnits(const QString& ticket);
    // UserID, Name, Active.
    virtual std::unique_ptr<DataSet> GetUnitUsers(const QString& ticket, int unitId);
    // Name, Title.
    virtual std::unique_ptr<DataSet> GetUser(const QString& ticket, int userId);
    // The search-row fields without rows.
    virtual std::unique_ptr<DataSet> GetEmptyPatientList(const QString& ticket);
    // ZipCode, City, District, State, CityCode, DistrictCode, StateCode: every place of the code.
    virtual std::unique_ptr<DataSet> GetZipCodes(const QString& ticket, const QString& zipCode);
    // The family doctor's user or unit id by code system and code; 0 when none.
    virtual int GetFamilyDoctorUser(const QString& ticket, const QString& codeSystem, const QString& code);
    virtual int GetFamilyDoctorUnit(const QString& ticket, const QString& codeSystem, const QString& code);
};

class CoEditPatient {
public:
    static std::unique_ptr<IEditPatient> CreateRemote(const QString& serverName);
};

} // namespace qor
