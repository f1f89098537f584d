#include "EditPatientFacadeOperations.h"

#include "CallContext.h"
#include "DataSet.h"
#include "DeltaApply.h"
#include "Dispatcher.h"
#include "EditPatientDoubleReg.h"
#include "EditPatientFacade.h"
#include "EditPatientLookups.h"
#include "EditPatientRecord.h"
#include "EditPatientRelations.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "FacadeWire.h"
#include "LookupRows.h"
#include "PatientAddressFields.h"
#include "PatientSchema.h"
#include "PatientSearch.h"
#include "SharedLookups.h"
#include "SqlQuery.h"

#include <optional>
#include <utility>

namespace qor {

namespace {

namespace fields = EditPatientFacade::Fields;

QCborArray GetPatientIdentity(CallContext& context, int patientId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT code_number_type AS CodeNumberType, code_number AS CodeNumber, "
                                                "birth_date AS BirthDate, name AS Name, sex AS Sex, address1 AS Address1, "
                                                "zip_code AS ZipCode, city AS City, country AS Country, home_phone AS HomePhone, "
                                                "fd_user_id AS FDUserID, fd_unit_id AS FDUnitID, fd_status AS FDStatus "
                                                "FROM patients WHERE patient_id = :patient"));
    query.Bind(QStringLiteral("patient"), patientId);
    namespace address = PatientAddressFields;
    return RowsResult(query,
                      {TextField(fields::kCodeNumberType, 10), TextField(fields::kCodeNumber, 40),
                       DateTimeField(fields::kBirthDate), TextField(fields::kName, 200), TextField(fields::kSex, 10),
                       TextField(address::kAddress1, 200), TextField(address::kZipCode, 20), TextField(address::kCity, 100),
                       TextField(address::kCountry, 100), TextField(fields::kHomePhone, 40), IntegerField(fields::kFDUserID),
                       IntegerField(fields::kFDUnitID), IntegerField(fields::kFDStatus)});
}

QCborArray GetPatientPhoto(CallContext& context, int patientId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT PatientID, Photo FROM patient_photos WHERE PatientID = :patient"));
    query.Bind(QStringLiteral("patient"), patientId);
    return RowsResult(query, {{fields::kPatientID, FieldType::Integer, 0, true}, BlobField(fields::kPhoto)});
}

void RequirePhotosFit(const DataSet& delta)
{
    for (const DeltaRow& row : delta.DeltaRows()) {
        if (row.status != RowStatus::Deleted &&
            DeltaCell(delta, row, fields::kPhoto).toByteArray().size() > kMaxPatientPhotoBytes)
            throw FacadeError(kPhotoTooLargeCode, QStringLiteral("The photo is larger than the server stores (8 MB at most)."));
    }
}

QCborArray SavePatientPhoto(CallContext& context, std::unique_ptr<DataSet> delta)
{
    static const TableSpec photos{QStringLiteral("patient_photos"),
                                  {fields::kPatientID},
                                  {{fields::kPatientID, FieldType::Integer}, {fields::kPhoto, FieldType::Blob}},
                                  {}};
    RequirePatientsOf(context.Db(), *delta);
    RequirePhotosFit(*delta);
    ApplyDelta(context.Db(), photos, *delta);
    return {};
}

QCborArray GetPatientAddresses(CallContext& context, int patientId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT domiciled, address1 AS Address1, address2 AS Address2, "
                                                "zip_code AS ZipCode, city AS City, state AS State, district AS District, "
                                                "city_code AS CityCode, state_code AS StateCode, "
                                                "district_code AS DistrictCode, care_of AS CareOf "
                                                "FROM patient_addresses WHERE patient_id = :patient "
                                                "ORDER BY domiciled DESC, address_id"));
    query.Bind(QStringLiteral("patient"), patientId);
    return RowsResult(query, {BooleanField(PatientAddressFields::kPatientAddressesDomiciled), TextField("Address1", 200),
                              TextField("Address2", 200), TextField("ZipCode", 20), TextField("City", 100),
                              TextField("State", 100), TextField("District", 100), TextField("CityCode", 20),
                              TextField("StateCode", 20), TextField("DistrictCode", 20), TextField("CareOf", 200)});
}

auto TermList(int listId)
{
    return [listId](CallContext& context) { return TermListResult(context.Db(), listId); };
}

QCborArray GetEmptyPatientList(CallContext&)
{
    return NoPatientsResult();
}

} // namespace

void RegisterEditPatientFacade(Dispatcher& dispatcher)
{
    namespace facade = EditPatientFacade;
    // The patient register is every unit's: a patient row carries no unit, any user finds and
    // registers patients. What a patient's casebooks hold is their journal types'.
    dispatcher.Register(facade::GetPatientIdentity, FacadeCaller::AnyUser, GetPatientIdentity);
    dispatcher.Register(facade::GetPatientPhoto, FacadeCaller::AnyUser, GetPatientPhoto);
    dispatcher.Register(facade::SavePatientPhoto, FacadeCaller::AnyUser, SavePatientPhoto);
    dispatcher.Register(facade::GetZipCode, FacadeCaller::AnyUser, ZipCityResult);
    dispatcher.Register(facade::GetPatientAddresses, FacadeCaller::AnyUser, GetPatientAddresses);
    dispatcher.Register(facade::GetPatientData, FacadeCaller::AnyUser, EditablePatientResult);
    dispatcher.Register(facade::SavePatientData, FacadeCaller::AnyUser, SavePatientRecord);
    dispatcher.Register(facade::GetAddresses, FacadeCaller::AnyUser, AddressesResult);
    dispatcher.Register(facade::SaveAddresses, FacadeCaller::AnyUser, SaveAddresses);
    dispatcher.Register(facade::GetRelatives, FacadeCaller::AnyUser, RelativesResult);
    dispatcher.Register(facade::SaveRelatives, FacadeCaller::AnyUser, SaveRelatives);
    dispatcher.Register(facade::GetRelativeTypes, FacadeCaller::AnyUser, RelativeTypesResult);
    dispatcher.Register(facade::GetEmployers, FacadeCaller::AnyUser, EmployersResult);
    dispatcher.Register(facade::SaveEmployers, FacadeCaller::AnyUser, SaveEmployers);
    dispatcher.Register(facade::GetCodeTerms, FacadeCaller::AnyUser, CodeTermsResult);
    dispatcher.Register(facade::GetPatientCodes, FacadeCaller::AnyUser, PatientCodesResult);
    dispatcher.Register(facade::SavePatientCodes, FacadeCaller::AnyUser, SavePatientCodes);
    dispatcher.Register(facade::GetCodeNumberHistory, FacadeCaller::AnyUser, CodeNumberHistoryResult);
    dispatcher.Register(facade::GetCodeNumberTypes, FacadeCaller::AnyUser, CodeNumberTypesResult);
    dispatcher.Register(facade::GetDoubleRegMaster, FacadeCaller::AnyUser, DoubleRegMasterResult);
    dispatcher.Register(facade::GetDoubleRegChildren, FacadeCaller::AnyUser, DoubleRegChildrenResult);
    dispatcher.Register(facade::SetDoubleReg, FacadeCaller::AnyUser, SetDoubleRegistration);
    dispatcher.Register(facade::RemoveDoubleReg, FacadeCaller::AnyUser, RemoveDoubleRegistration);
    dispatcher.Register(facade::GetNationalities, FacadeCaller::AnyUser, TermList(kNationalityTermList));
    dispatcher.Register(facade::GetLanguages, FacadeCaller::AnyUser, TermList(kLanguageTermList));
    dispatcher.Register(facade::GetTitles, FacadeCaller::AnyUser, TermList(kTitleTermList));
    dispatcher.Register(facade::GetMaritalStatuses, FacadeCaller::AnyUser, TermList(kMaritalStatusTermList));
    dispatcher.Register(facade::GetFamilyDoctorStatuses, FacadeCaller::AnyUser, TermList(kFamilyDoctorStatusTermList));
    dispatcher.Register(facade::GetUnits, FacadeCaller::AnyUser, UnitsResult);
    dispatcher.Register(facade::GetUnitUsers, FacadeCaller::AnyUser, UnitUsersResult);
    dispatcher.Register(facade::GetUser, FacadeCaller::AnyUser, UserResult);
    dispatcher.Register(facade::GetEmptyPatientList, FacadeCaller::AnyUser, GetEmptyPatientList);
    dispatcher.Register(facade::GetZipCodes, FacadeCaller::AnyUser, ZipPlacesResult);
    dispatcher.Register(facade::GetFamilyDoctorUser, FacadeCaller::AnyUser, FamilyDoctorUserId);
    dispatcher.Register(facade::GetFamilyDoctorUnit, FacadeCaller::AnyUser, FamilyDoctorUnitId);
}

} // namespace qor
