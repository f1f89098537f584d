/*
 * Connects the operations of the edit patient facade to the functions that read and write the
 * data. RegisterEditPatientFacade pairs each operation with a handler: some are written out here,
 * the others are made by small adapters such as ById and ByText, which reduce the call context to
 * its database. Reads answer with rows, while saves pass the received set on and answer with
 * either a result or nothing. Apart from one constant table description, the handlers keep no
 * state between calls.
 */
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
    // The aliases and the field list below give the same columns in the same order, so a column
    // added to one has to be added to the other.
    SqlQuery query(context.Db(), QStringLiteral("SELECT code_number_type AS CodeNumberType, code_number AS CodeNumber, "
                                                "birth_date AS BirthDate, name AS Name, sex AS Sex, address1 AS Address1, "
                                                "zip_code AS ZipCode, city AS City, country AS Country, home_phone AS HomePhone, "
                                                "fd_user_id AS FDUserID, fd_unit_id AS FDUnitID, fd_status AS FDStatus "
                                                "FROM patients WHERE patient_id = :patient"));
    query.Bind(QStringLiteral("patient"), patientId);
    namespace address = PatientAddressFields;
    return RowsResult(query, {TextField(fields::kCodeNumberType, 10), TextField(fields::kCodeNumber, 40),
                              DateTimeField(fields::kBirthDate), TextField(fields::kName, 200), TextField(fields::kSex, 10),
                              TextField(address::kAddress1, 200), TextField(address::kZipCode, 20),
                              TextField(address::kCity, 100), TextField(address::kCountry, 100),
                              TextField(fields::kHomePhone, 40), IntegerField(fields::kFDUserID),
                              IntegerField(fields::kFDUnitID), IntegerField(fields::kFDStatus)});
}

QCborArray GetPatientPhoto(CallContext& context, int patientId)
{
    // The patient id is returned beside the photo because it is the key by which SavePatientPhoto
    // finds the row again.
    SqlQuery query(context.Db(), QStringLiteral("SELECT PatientID, Photo FROM patient_photos WHERE PatientID = :patient"));
    query.Bind(QStringLiteral("patient"), patientId);
    return RowsResult(query, {{fields::kPatientID, FieldType::Integer, 0, true}, BlobField(fields::kPhoto)});
}

// Writes the changed photo rows of the delta, with the patient id as key, so a patient has one
// photo row to address.
QCborArray SavePatientPhoto(CallContext& context, std::unique_ptr<DataSet> delta)
{
    // Built on the first call and shared by later ones. It is const, so concurrent calls can read
    // it. The key field must also be listed among the columns with its type.
    static const TableSpec photos{
        QStringLiteral("patient_photos"),
        {fields::kPatientID},
        {{fields::kPatientID, FieldType::Integer}, {fields::kPhoto, FieldType::Blob}},
        {}};
    // Comes before ApplyDelta, so that a delta refused here has not yet changed anything.
    RequirePatientsOf(context.Db(), *delta);
    ApplyDelta(context.Db(), photos, *delta);
    // An empty array is the answer of an operation that returns no value.
    return {};
}

QCborArray GetPatientAddresses(CallContext& context, int patientId)
{
    // True sorts above false, so descending order puts the domiciled address first. The address id
    // settles the order among the rest, which keeps it the same from call to call.
    SqlQuery query(context.Db(), QStringLiteral("SELECT domiciled, address1 AS Address1, address2 AS Address2, "
                                                "zip_code AS ZipCode, city AS City, state AS State, district AS District, "
                                                "city_code AS CityCode, state_code AS StateCode, "
                                                "district_code AS DistrictCode, care_of AS CareOf "
                                                "FROM patient_addresses WHERE patient_id = :patient "
                                                "ORDER BY domiciled DESC, address_id"));
    query.Bind(QStringLiteral("patient"), patientId);
    // The names given as text here must stay equal to the aliases in the select.
    return RowsResult(query, {BooleanField(PatientAddressFields::kPatientAddressesDomiciled), TextField("Address1", 200), TextField("Address2", 200),
                              TextField("ZipCode", 20), TextField("City", 100), TextField("State", 100),
                              TextField("District", 100), TextField("CityCode", 20), TextField("StateCode", 20),
                              TextField("DistrictCode", 20), TextField("CareOf", 200)});
}

// The handler of a read that takes the one argument of its kind after the ticket.
auto ById(QCborArray (*read)(Database&, int))
{
    // The function pointer is captured by value, because the parameter is gone by the time the
    // dispatcher calls the lambda. The read gets the database and no other part of the context;
    // one that needs more must have a handler of its own.
    return [read](CallContext& context, int id) { return read(context.Db(), id); };
}

// As ById, for reads whose argument is text, such as a zip code.
auto ByText(QCborArray (*read)(Database&, const QString&))
{
    return [read](CallContext& context, const QString& text) { return read(context.Db(), text); };
}

auto WithoutArguments(QCborArray (*read)(Database&))
{
    return [read](CallContext& context) { return read(context.Db()); };
}

// The list id is fixed when the operation is registered and is not an argument of the call, so one
// function serves all the term list operations and a caller cannot choose another list.
auto TermList(int listId)
{
    return [listId](CallContext& context) { return TermListResult(context.Db(), listId); };
}

// Makes a handler from a function that finds an id by code type and code. Both are strings, so
// swapping them would compile and simply look for the wrong thing.
auto CodeOwnerLookup(int (*find)(Database&, const QString&, const QString&))
{
    return [find](CallContext& context, const QString& codeType, const QString& code) {
        // The id found is wrapped as the single element of the answer; it is a plain number and
        // not a set of rows.
        return QCborArray{find(context.Db(), codeType, code)};
    };
}

QCborArray SavePatientData(CallContext& context, std::unique_ptr<DataSet> patient)
{
    // The value that the save returns goes into the answer, unlike in SaveAddressRows, where there
    // is nothing to return.
    return {SavePatientRecord(context.Db(), *patient)};
}

// Named differently from SaveAddresses, the function it calls, so that the two cannot be confused
// when the handler is registered.
QCborArray SaveAddressRows(CallContext& context, std::unique_ptr<DataSet> addresses)
{
    SaveAddresses(context.Db(), *addresses);
    return {};
}

QCborArray SaveRelativeRows(CallContext& context, std::unique_ptr<DataSet> relatives)
{
    // This save has a result for the caller too, so it is passed on and not dropped.
    return {SaveRelatives(context.Db(), *relatives)};
}

QCborArray SaveEmployerRows(CallContext& context, std::unique_ptr<DataSet> employers)
{
    SaveEmployers(context.Db(), *employers);
    return {};
}

// The codes, and optionally the patient whose codes they are, so that the last code can go too.
QCborArray SaveCodeRows(CallContext& context, std::unique_ptr<DataSet> codes, std::optional<int> patientId)
{
    // The patient id is handed on even when absent. An empty set of codes has no row to tell the
    // patient by, so the id is then the only clue to whose codes were removed.
    SavePatientCodes(context.Db(), *codes, patientId);
    return {};
}

// The master comes first and the patient second. Both are plain ints, so the compiler does not
// notice a swap, which would reverse the registration.
QCborArray SetDoubleReg(CallContext& context, int masterPatientId, int patientId)
{
    SetDoubleRegistration(context.Db(), masterPatientId, patientId);
    return {};
}

// Takes the patient alone, as the master is not needed to undo the link.
QCborArray RemoveDoubleReg(CallContext& context, int patientId)
{
    RemoveDoubleRegistration(context.Db(), patientId);
    return {};
}

// The context is left unnamed because nothing is read from the database: the answer is the same
// for every call.
QCborArray GetEmptyPatientList(CallContext&)
{
    return NoPatientsResult();
}

} // namespace

// The operations are written with facade:: and the handlers without it, which keeps pairs of the
// same name apart, such as GetPatientPhoto. A handler's parameters after the context must fit the
// arguments of its operation. A new operation needs a line here before the dispatcher can reach
// it.
void RegisterEditPatientFacade(Dispatcher& dispatcher)
{
    namespace facade = EditPatientFacade;
    dispatcher.Register(facade::GetPatientIdentity, GetPatientIdentity);
    dispatcher.Register(facade::GetPatientPhoto, GetPatientPhoto);
    dispatcher.Register(facade::SavePatientPhoto, SavePatientPhoto);
    // Two operations take a zip code text and differ in their read: this one uses ZipCityResult,
    // while GetZipCodes further down uses ZipPlacesResult.
    dispatcher.Register(facade::GetZipCode, ByText(ZipCityResult));
    dispatcher.Register(facade::GetPatientAddresses, GetPatientAddresses);
    dispatcher.Register(facade::GetPatientData, ById(EditablePatientResult));
    dispatcher.Register(facade::SavePatientData, SavePatientData);
    dispatcher.Register(facade::GetAddresses, ById(AddressesResult));
    dispatcher.Register(facade::SaveAddresses, SaveAddressRows);
    dispatcher.Register(facade::GetRelatives, ById(RelativesResult));
    dispatcher.Register(facade::SaveRelatives, SaveRelativeRows);
    dispatcher.Register(facade::GetRelativeTypes, WithoutArguments(RelativeTypesResult));
    dispatcher.Register(facade::GetEmployers, ById(EmployersResult));
    dispatcher.Register(facade::SaveEmployers, SaveEmployerRows);
    dispatcher.Register(facade::GetCodeTerms, WithoutArguments(CodeTermsResult));
    dispatcher.Register(facade::GetPatientCodes, ById(PatientCodesResult));
    dispatcher.Register(facade::SavePatientCodes, SaveCodeRows);
    dispatcher.Register(facade::GetCodeNumberHistory, ById(CodeNumberHistoryResult));
    dispatcher.Register(facade::GetCodeNumberTypes, WithoutArguments(CodeNumberTypesResult));
    dispatcher.Register(facade::GetDoubleRegMaster, ById(DoubleRegMasterResult));
    dispatcher.Register(facade::GetDoubleRegChildren, ById(DoubleRegChildrenResult));
    dispatcher.Register(facade::SetDoubleReg, SetDoubleReg);
    dispatcher.Register(facade::RemoveDoubleReg, RemoveDoubleReg);
    // The five term lists differ only in the id bound here.
    dispatcher.Register(facade::GetNationalities, TermList(kNationalityTermList));
    dispatcher.Register(facade::GetLanguages, TermList(kLanguageTermList));
    dispatcher.Register(facade::GetTitles, TermList(kTitleTermList));
    dispatcher.Register(facade::GetMaritalStatuses, TermList(kMaritalStatusTermList));
    dispatcher.Register(facade::GetFamilyDoctorStatuses, TermList(kFamilyDoctorStatusTermList));
    dispatcher.Register(facade::GetUnits, WithoutArguments(UnitsResult));
    dispatcher.Register(facade::GetUnitUsers, ById(UnitUsersResult));
    dispatcher.Register(facade::GetUser, ById(UserResult));
    dispatcher.Register(facade::GetEmptyPatientList, GetEmptyPatientList);
    dispatcher.Register(facade::GetZipCodes, ByText(ZipPlacesResult));
    // The two lookups have the same signature and both give an int, one a user id and the other a
    // unit id, so a mix-up would not show when compiling.
    dispatcher.Register(facade::GetFamilyDoctorUser, CodeOwnerLookup(FamilyDoctorUserId));
    dispatcher.Register(facade::GetFamilyDoctorUnit, CodeOwnerLookup(FamilyDoctorUnitId));
}

} // namespace qor
