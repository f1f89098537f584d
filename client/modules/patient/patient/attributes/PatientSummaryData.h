#pragma once

#include "DataSet.h"
#include "FacadeSession.h"

#include <QLatin1StringView>
#include <QString>

class QObject;

namespace qor {

class TZVReportManager;

// The fields the summary adds to the server's rows: the patient row's picture, the family
// doctor's, the print addresses' type name and the print relatives' type.
namespace PatientSummaryFields {
inline constexpr QLatin1StringView kPhoto("Photo");
inline constexpr QLatin1StringView kChangeDate("ChangeDate");
inline constexpr QLatin1StringView kUnitName("UnitName");
inline constexpr QLatin1StringView kDocTitle("DocTitle");
inline constexpr QLatin1StringView kDocName("DocName");
inline constexpr QLatin1StringView kStatus("Status");
inline constexpr QLatin1StringView kAddressTypeName("AddressTypeName");
inline constexpr QLatin1StringView kRelativeType("RelativeType");
} // namespace PatientSummaryFields

// The patient's data that the patient card's summary is written and printed from: the patient
// row, addresses, relative types, relatives, employers, codes, code-number history and the
// family doctor, read for one patient at a time.
class TPatientSummaryData {
public:
    // Empty datasets; the patient row has a Blob field "Photo" for the patient's picture and
    // "FamilyDocDataSet" its fields ChangeDate, UnitName, DocTitle, DocName and Status.
    TPatientSummaryData();
    TPatientSummaryData(const TPatientSummaryData&) = delete;
    TPatientSummaryData& operator=(const TPatientSummaryData&) = delete;

    // Reads every dataset for the patient, in the order of the members below (the photo with
    // the patient row), then FillFamilyDoctor. Facade errors pass out.
    void Load(const FacadeSession& session, int patientId);
    // "FamilyDocDataSet": one row (ChangeDate, UnitName, DocTitle, DocName, Status) when the
    // patient row names a family doctor or unit, else none. Reads the unit, user and status lists
    // in the session Load was given.
    void FillFamilyDoctor();

    // Load, then adds the datasets to the report manager, each on its first row: "PatientData" as
    // the main dataset, then "Addresses", the printed "Relatives", "EmployersDataSet",
    // "CodeNumbersDataSet", "PatCodeWork", "Domiciled_address" and "FamilyDocDataSet" as extra
    // datasets. The three print datasets made here belong to owner and go with it.
    void AddPrintData(const FacadeSession& session, int patientId, QObject& owner, TZVReportManager& manager);

    DataSet& PatientData() { return m_patientData; }
    DataSet& Addresses() { return m_addresses; }
    DataSet& RelativeTypes() { return m_relativeTypes; }
    DataSet& Relatives() { return m_relatives; }
    DataSet& Employers() { return m_employers; }
    DataSet& PatCodeWork() { return m_patCodeWork; }
    DataSet& CodeNumberHistory() { return m_codeNumberHistory; }
    DataSet& FamilyDoctor() { return m_familyDoctor; }

    // The first address with Domiciled set; an invalid bookmark when there is none.
    Bookmark DomiciledAddress() const;

private:
    void LoadPhoto(int patientId);
    void FillPrintAddresses(DataSet& print) const;
    void FillPrintDomiciledAddress(DataSet& print) const;
    void FillPrintRelatives(DataSet& print) const;

    FacadeSession m_session;
    DataSet m_patientData;
    DataSet m_addresses;
    DataSet m_relativeTypes;
    DataSet m_relatives;
    DataSet m_employers;
    DataSet m_patCodeWork;
    DataSet m_codeNumberHistory;
    DataSet m_familyDoctor;
};

} // namespace qor
