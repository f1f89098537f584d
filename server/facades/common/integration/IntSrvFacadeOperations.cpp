/*
 * Answers the integration server's reads with one SQL query per call and passes on a message it
 * wants sent. Reads by id mostly share RowsOfId, which pairs a SELECT holding an :id placeholder
 * with the field definitions of the reply; the column aliases carry the same names as those
 * fields. RegisterIntSrvFacade at the end ties the functions to their operations and fixes the
 * scope of the code queries. SendMessage differs from the reads: its body is handled by a
 * preparation set at registration, and the function itself only checks the caller and the address
 * before it takes the prepared result.
 */
#include "IntSrvFacadeOperations.h"

#include "CallContext.h"
#include "DataRowMsgOut.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "IntSrvOperations.h"
#include "LookupRows.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// Keeps the order of the names. It makes text fields only, so GetPatient calls it twice and puts
// its two boolean fields in between.
QList<FieldDef> TextFields(std::initializer_list<const char*> names)
{
    QList<FieldDef> fields;
    for (const char* name : names)
        fields.append(TextField(QString::fromLatin1(name)));
    return fields;
}

// The SELECT must contain :id, the one value bound here. Running the query is left to RowsResult,
// so callers hand over text and fields and never touch the query.
QCborArray RowsOfId(CallContext& context, const QString& select, int id, const QList<FieldDef>& fields)
{
    SqlQuery query(context.Db(), select);
    query.Bind(QStringLiteral("id"), id);
    return RowsResult(query, fields);
}

QCborArray GetExtModule(CallContext& context, int id)
{
    // An inactive module answers just like an unknown id, with no row. A client that kept the id
    // of a module since switched off therefore gets an empty dataset, not an error.
    return RowsOfId(context,
                    QStringLiteral("SELECT class_id AS ClassID, template AS Template FROM ext_modules "
                                   "WHERE ext_module_id = :id AND active = TRUE"),
                    id, {TextField(QStringLiteral("ClassID")), MemoField(QStringLiteral("Template"))});
}

QCborArray GetExtModules(CallContext& context)
{
    // Uses the same active filter as GetExtModule, so an id listed here can be fetched there until
    // the module is switched off.
    SqlQuery query(context.Db(), QStringLiteral("SELECT ext_module_id AS ExtModuleID, name AS Name FROM ext_modules "
                                                "WHERE active = TRUE ORDER BY name, ext_module_id"));
    return RowsResult(query, {IntegerField(QStringLiteral("ExtModuleID")), TextField(QStringLiteral("Name"))});
}

// The patient's registered address supplies the address fields of the patient record.
QCborArray GetPatient(CallContext& context, int id)
{
    // Built once, on the first call, and shared by later ones; C++ makes this initialisation
    // thread-safe, and the list is const afterwards. The fields stand in the order of the SELECT
    // below, so a new one belongs at the same place in both.
    static const QList<FieldDef> fields = [] {
        QList<FieldDef> list = TextFields({"Title", "NMark"});
        list << BooleanField(QStringLiteral("Deceased")) << TextField(QStringLiteral("MartialStatus"))
             << BooleanField(QStringLiteral("InterpreterNeeded"));
        list << TextFields({"HomePhone", "MobilePhone", "Email", "WorkPhone", "AddressPhone", "CareOf", "Address1", "Address2",
                            "ZipCode", "City", "District", "State", "Country", "CityCode", "DistrictCode", "StateCode",
                            "AddressType", "Language", "Nationality"});
        return list;
    }();
    // Address1, Address2, ZipCode, City and Country come from the patient row; the other address
    // fields come from the joined address. MIN(address_id) picks one domiciled address, so a
    // patient with domiciled addresses 4 and 9 gets number 4 and stays a single row. The LEFT
    // JOINs keep a patient who has no such address, marital status, language or nationality; with
    // plain joins one gap would empty the whole answer.
    return RowsOfId(context,
                    QStringLiteral(
                        "SELECT p.title AS Title, p.n_mark AS NMark, p.deceased AS Deceased, ms.term_name AS MartialStatus, "
                        "p.interpreter_needed AS InterpreterNeeded, p.home_phone AS HomePhone, p.mobile_phone AS MobilePhone, "
                        "p.email AS Email, p.work_phone AS WorkPhone, a.phone_number AS AddressPhone, a.care_of AS CareOf, "
                        "p.address1 AS Address1, p.address2 AS Address2, p.zip_code AS ZipCode, p.city AS City, "
                        "a.district AS District, a.state AS State, p.country AS Country, a.city_code AS CityCode, "
                        "a.district_code AS DistrictCode, a.state_code AS StateCode, a.address_type AS AddressType, "
                        "lang.term_name AS Language, nat.term_name AS Nationality FROM patients p "
                        "LEFT JOIN patient_addresses a ON a.address_id = (SELECT MIN(address_id) FROM patient_addresses "
                        "WHERE patient_id = p.patient_id AND domiciled = TRUE) "
                        "LEFT JOIN terms ms ON ms.term_id = p.marital_status_id "
                        "LEFT JOIN terms lang ON lang.term_id = p.language_id "
                        "LEFT JOIN terms nat ON nat.term_id = p.nationality_id WHERE p.patient_id = :id"),
                    id, fields);
}

QCborArray GetPatientActiveAddress(CallContext& context, int id)
{
    // Here all fields come from the address row, chosen by the active flag and not by domiciled,
    // so the result can be another address than the one GetPatient joins. With several active
    // addresses the lowest id wins, and the ORDER BY makes that choice repeatable.
    return RowsOfId(context,
                    QStringLiteral("SELECT phone_number AS AddressPhone, care_of AS CareOf, address1 AS Address1, "
                                   "address2 AS Address2, zip_code AS ZipCode, city AS City, district AS District, "
                                   "state AS State, city_code AS CityCode, district_code AS DistrictCode, "
                                   "state_code AS StateCode, country AS Country, address_type AS AddressType "
                                   "FROM patient_addresses WHERE patient_id = :id AND active = TRUE "
                                   "ORDER BY address_id LIMIT 1"),
                    id,
                    TextFields({"AddressPhone", "CareOf", "Address1", "Address2", "ZipCode", "City", "District", "State",
                                "CityCode", "DistrictCode", "StateCode", "Country", "AddressType"}));
}

// The store keeps a unit's name and country; its other contact fields are empty.
QCborArray GetUnit(CallContext& context, int id)
{
    // The constant columns give each listed field a column, so the reply has the same twelve
    // fields for any unit found. An unknown unit still yields no row, not a row of constants.
    return RowsOfId(context,
                    QStringLiteral("SELECT name AS Name, '' AS Address1, '' AS Address2, '' AS ZipCode, '' AS City, "
                                   "country AS Country, '' AS State, '' AS PhoneNumber, '' AS FaxNumber, '' AS Email, "
                                   "'' AS HomePage, '' AS Eid FROM units WHERE unit_id = :id"),
                    id,
                    TextFields({"Name", "Address1", "Address2", "ZipCode", "City", "Country", "State", "PhoneNumber", "FaxNumber",
                                "Email", "HomePage", "Eid"}));
}

// The user's newest name data; the store keeps no phone numbers or mail addresses of users.
QCborArray GetUser(CallContext& context, int id)
{
    // A user can have several user_data rows; with ids 5 and 12 the subquery selects 12. For a
    // user without any, MAX gives NULL, the comparison matches nothing and the dataset is empty.
    return RowsOfId(context,
                    QStringLiteral("SELECT d.title AS Title, d.initial AS Initial, '' AS PhoneNumber, "
                                   "'' AS MobilePhone, '' AS Email, '' AS Pager FROM user_data d "
                                   "WHERE d.user_data_id = (SELECT MAX(user_data_id) FROM user_data WHERE user_id = :id)"),
                    id, TextFields({"Title", "Initial", "PhoneNumber", "MobilePhone", "Email", "Pager"}));
}

// Code systems and codes are kept per scope: "patient", "person" (users) and "unit".
QCborArray CodeTermsOf(CallContext& context, const char* scope)
{
    // The inner join supplies the name, so a code system whose term does not exist is left out.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT t.term_name AS TermName, t.term_id AS TermID FROM report_code_terms c "
                                  "JOIN terms t ON t.term_id = c.term_id WHERE c.scope = :scope ORDER BY t.term_id"));
    query.Bind(QStringLiteral("scope"), QString::fromLatin1(scope));
    return RowsResult(query, {TextField(QStringLiteral("TermName")), IntegerField(QStringLiteral("TermID"))});
}

QCborArray CodesOf(CallContext& context, const char* scope, int ownerId)
{
    // The scope is part of the key because owner_id holds patient, user and unit ids alike:
    // patient 7 and unit 7 both have owner_id 7, and only the scope keeps their codes apart.
    SqlQuery query(context.Db(), QStringLiteral("SELECT term_id AS TermID, code AS Code FROM report_code_values "
                                                "WHERE scope = :scope AND owner_id = :owner ORDER BY term_id"));
    query.Bind(QStringLiteral("scope"), QString::fromLatin1(scope)).Bind(QStringLiteral("owner"), ownerId);
    return RowsResult(query, {IntegerField(QStringLiteral("TermID")), TextField(QStringLiteral("Code"))});
}

// The message goes out in the caller's own name and unit only.
int SendMessage(CallContext& context, const QString& /*body: prepared*/, int addressId, int unitId, int userId)
{
    // Both ids must agree with the session, so a user who belongs to several units can send only
    // for the one this session works in.
    if (unitId != context.ScopeUnitId() || userId != context.CurrentSession().userId)
        throw FacadeError(IntSrvFacade::kNotCallersUnitOrUserCode,
                          QStringLiteral("A message is sent only in the caller's own name and unit"));
    // The id itself is selected, so a null scalar means that no row was found. The check comes
    // before the prepared message is taken, so an unknown address ends the call with nothing sent.
    if (SqlQuery(context.Db(), QStringLiteral("SELECT address_id FROM addresses WHERE address_id = :id"))
            .Bind(QStringLiteral("id"), addressId)
            .ExecScalar()
            .isNull())
        throw FacadeError(IntSrvFacade::kUnknownAddressCode, QStringLiteral("The address does not exist"));
    // The body is not read from the argument: the preparation registered for this operation has
    // already worked on it, and its result is fetched here. The co-class name goes along and is
    // stored with the message.
    return SendUnboundOutMessage(context, QString::fromLatin1(IntSrvFacade::kCoClass.name), TakePreparedOutMessage(context),
                                 addressId);
}

} // namespace

QList<Migration> IntSrvMigrations()
{
    // This area creates only ext_modules; the patient, unit, user, address and code tables queried
    // above belong to other schema areas and must exist as well. The {id} is no SQL and has to be
    // replaced before the statement runs. A module inserted without a value for active is listed
    // at once.
    return {{QString(kIntSrvSchemaArea),
             1,
             QStringLiteral("external modules"),
             {QStringLiteral("CREATE TABLE ext_modules (ext_module_id {id}, name VARCHAR(200) NOT NULL UNIQUE, "
                             "class_id VARCHAR(100) NOT NULL, template TEXT NOT NULL, "
                             "active BOOLEAN NOT NULL DEFAULT TRUE)")},
             {}}};
}

void RegisterIntSrvFacade(Dispatcher& dispatcher)
{
    namespace facade = IntSrvFacade;
    dispatcher.Register(facade::GetExtModule, FacadeCaller::AnyUser, GetExtModule);
    dispatcher.Register(facade::GetExtModules, FacadeCaller::AnyUser, GetExtModules);
    dispatcher.Register(facade::GetPatient, FacadeCaller::AnyUser, GetPatient);
    dispatcher.Register(facade::GetUnit, FacadeCaller::AnyUser, GetUnit);
    dispatcher.Register(facade::GetUser, FacadeCaller::AnyUser, GetUser);
    dispatcher.Register(facade::GetPatientActiveAddress, FacadeCaller::AnyUser, GetPatientActiveAddress);
    // The lambdas fix the scope, so it is never an argument of the call. The three words must
    // match the scope column of both code tables; a misspelt one would give empty answers and no
    // error.
    dispatcher.Register(facade::GetPatientCodeTerms, FacadeCaller::AnyUser,
                        [](CallContext& context) { return CodeTermsOf(context, "patient"); });
    dispatcher.Register(facade::GetUserCodeTerms, FacadeCaller::AnyUser,
                        [](CallContext& context) { return CodeTermsOf(context, "person"); });
    dispatcher.Register(facade::GetUnitCodeTerms, FacadeCaller::AnyUser,
                        [](CallContext& context) { return CodeTermsOf(context, "unit"); });
    dispatcher.Register(facade::GetPatientCodes, FacadeCaller::AnyUser,
                        [](CallContext& context, int id) { return CodesOf(context, "patient", id); });
    dispatcher.Register(facade::GetUserCodes, FacadeCaller::AnyUser,
                        [](CallContext& context, int id) { return CodesOf(context, "person", id); });
    dispatcher.Register(facade::GetUnitCodes, FacadeCaller::AnyUser,
                        [](CallContext& context, int id) { return CodesOf(context, "unit", id); });
    dispatcher.Register(facade::SendMessage, FacadeCaller::UnitData, SendMessage);
    // Index 0 is the Body, the first argument after the context. This line and
    // TakePreparedOutMessage in SendMessage belong together: without the preparation there would
    // be nothing to take. If Body moves in the signature, the index must follow.
    dispatcher.SetPreparation(facade::SendMessage, PrepareOutMessage(0));
}

} // namespace qor
