#include "EditPatientFacadeOperations.h"

#include "CallContext.h"
#include "DataSet.h"
#include "DeltaApply.h"
#include "Dispatcher.h"
#include "FacadeWire.h"
#include "LookupRows.h"
#include "SqlQuery.h"

namespace qor {

namespace {

constexpr auto kCoClass = QLatin1StringView("EditPatient");

QCborArray GetPatientIdentity(CallContext& context, const QCborArray& args)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT code_number_type AS CodeNumberType, code_number AS CodeNumber, "
                                                "birth_date AS BirthDate, name AS Name, sex AS Sex, address1 AS Address1, "
                                                "zip_code AS ZipCode, city AS City, country AS Country, home_phone AS HomePhone, "
                                                "fd_user_id AS FDUserID, fd_unit_id AS FDUnitID, fd_status AS FDStatus "
                                                "FROM patients WHERE patient_id = :patient"));
    query.Bind(QStringLiteral("patient"), ArgInt(args, 0));
    return RowsResult(query, {TextField("CodeNumberType", 10), TextField("CodeNumber", 40), DateTimeField("BirthDate"),
                              TextField("Name", 200), TextField("Sex", 10), TextField("Address1", 200),
                              TextField("ZipCode", 20), TextField("City", 100), TextField("Country", 100),
                              TextField("HomePhone", 40), IntegerField("FDUserID"), IntegerField("FDUnitID"),
                              IntegerField("FDStatus")});
}

QCborArray GetPatientPhoto(CallContext& context, const QCborArray& args)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT PatientID, Photo FROM patient_photos WHERE PatientID = :patient"));
    query.Bind(QStringLiteral("patient"), ArgInt(args, 0));
    return RowsResult(query, {{QStringLiteral("PatientID"), FieldType::Integer, 0, true}, BlobField("Photo")});
}

QCborArray SavePatientPhoto(CallContext& context, const QCborArray& args)
{
    static const TableSpec photos{QStringLiteral("patient_photos"),
                                  {QStringLiteral("PatientID")},
                                  {{QStringLiteral("PatientID"), FieldType::Integer}, {QStringLiteral("Photo"), FieldType::Blob}},
                                  {}};
    ApplyDelta(context.Db(), photos, *ArgDataSet(args, 0));
    return {};
}

QCborArray GetZipCode(CallContext& context, const QCborArray& args)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT city AS City FROM zip_codes WHERE zip_code = :zip"));
    query.Bind(QStringLiteral("zip"), ArgString(args, 0).trimmed());
    return RowsResult(query, {TextField("City", 100)});
}

QCborArray GetPatientAddresses(CallContext& context, const QCborArray& args)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT domiciled, address1 AS Address1, address2 AS Address2, "
                                                "zip_code AS ZipCode, city AS City, state AS State, district AS District, "
                                                "city_code AS CityCode, state_code AS StateCode, "
                                                "district_code AS DistrictCode, care_of AS CareOf "
                                                "FROM patient_addresses WHERE patient_id = :patient "
                                                "ORDER BY domiciled DESC, address_id"));
    query.Bind(QStringLiteral("patient"), ArgInt(args, 0));
    return RowsResult(query, {BooleanField("domiciled"), TextField("Address1", 200), TextField("Address2", 200),
                              TextField("ZipCode", 20), TextField("City", 100), TextField("State", 100),
                              TextField("District", 100), TextField("CityCode", 20), TextField("StateCode", 20),
                              TextField("DistrictCode", 20), TextField("CareOf", 200)});
}

} // namespace

void RegisterEditPatientFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(kCoClass, QStringLiteral("GetPatientIdentity"), GetPatientIdentity);
    dispatcher.Register(kCoClass, QStringLiteral("GetPatientPhoto"), GetPatientPhoto);
    dispatcher.Register(kCoClass, QStringLiteral("SavePatientPhoto"), SavePatientPhoto);
    dispatcher.Register(kCoClass, QStringLiteral("GetZipCode"), GetZipCode);
    dispatcher.Register(kCoClass, QStringLiteral("GetPatientAddresses"), GetPatientAddresses);
}

} // namespace qor
