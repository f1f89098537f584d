/*
 * Runs the read queries behind the choice lists and lookups of the patient card and answers them
 * as CBOR arrays. Each function binds its arguments to one SELECT and hands the query to
 * RowsResult with the field list that shapes the answer, while the two family doctor lookups
 * return a plain id. Three helpers carry the shared SQL: TermEntries for term lists, CodeOwner for
 * the owner of a code, ZipRows for places of a zip code. Nothing is written or kept between calls,
 * so the functions can be called in any order.
 */
#include "EditPatientLookups.h"

#include "EditPatientFacade.h"
#include "LookupRows.h"
#include "PatientSchema.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// The flags are joined by list and term together, so one term can be inactive in one list and
// active in another. A term without a flags row counts as active and as no custodian. Inactive
// terms stay in the answer, marked by Active.
QCborArray TermEntries(Database& database, int listId, const QList<FieldDef>& fields)
{
    SqlQuery query(database, QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName, "
                                            "COALESCE(f.active, TRUE) AS Active, COALESCE(f.custodian, FALSE) AS Custodian "
                                            "FROM term_list_entries e JOIN terms t ON t.term_id = e.term_id "
                                            "LEFT JOIN patient_term_flags f ON f.list_id = e.list_id AND f.term_id = e.term_id "
                                            "WHERE e.list_id = :list ORDER BY e.sort_order, t.term_id"));
    query.Bind(QStringLiteral("list"), listId);
    return RowsResult(query, fields);
}

// The owner of a code in the report area's code tables of the scope.
int CodeOwner(Database& database, const QString& scope, const QString& codeSystem, const QString& code)
{
    // MIN without GROUP BY answers one row even when nothing matches, and its NULL becomes 0
    // through toInt. With owners 7 and 12 for the same code the result is 7. Blanks are trimmed
    // from the arguments, not from the stored values.
    return SqlQuery(database, QStringLiteral("SELECT MIN(v.owner_id) FROM report_code_values v "
                                             "JOIN terms t ON t.term_id = v.term_id "
                                             "WHERE v.scope = :scope AND t.term_name = :system AND v.code = :code"))
        .Bind(QStringLiteral("scope"), scope)
        .Bind(QStringLiteral("system"), codeSystem.trimmed())
        .Bind(QStringLiteral("code"), code.trimmed())
        .ExecScalar()
        .toInt();
}

QCborArray ZipRows(Database& database, const QString& columns, const QList<FieldDef>& fields, const QString& zipCode)
{
    // The column list goes into the SQL as text, so it has to be a constant of this file; the zip
    // code comes from the caller and is bound.
    SqlQuery query(database,
                   QStringLiteral("SELECT %1 FROM zip_codes WHERE zip_code = :zip ORDER BY city, district").arg(columns));
    query.Bind(QStringLiteral("zip"), zipCode.trimmed());
    return RowsResult(query, fields);
}

} // namespace

QCborArray TermListResult(Database& database, int listId)
{
    return TermEntries(database, listId, {IntegerField("TermID"), TextField("TermName", 200), BooleanField("Active")});
}

QCborArray RelativeTypesResult(Database& database)
{
    return TermEntries(database, kRelativeTypeTermList,
                       {IntegerField("TermID"), TextField("TermName", 200), BooleanField("Active"), BooleanField("Custodian")});
}

QCborArray UnitsResult(Database& database)
{
    // Inactive units are left out here, unlike inactive terms and users, which are listed with
    // their flag.
    SqlQuery query(database,
                   QStringLiteral("SELECT unit_id AS UnitID, name AS Name FROM units WHERE active ORDER BY name, unit_id"));
    return RowsResult(query, {IntegerField("UnitID"), TextField("Name", 200)});
}

QCborArray UnitUsersResult(Database& database, int unitId)
{
    // A user can have several user_data rows; the one with the highest id is the current one. The
    // subquery keeps one row for each member, and a user without such a row does not appear.
    SqlQuery query(database, QStringLiteral("SELECT u.user_id AS UserID, d.name AS Name, u.active AS Active FROM user_units m "
                                            "JOIN users u ON u.user_id = m.user_id JOIN user_data d ON d.user_id = u.user_id "
                                            "WHERE m.unit_id = :unit AND d.user_data_id = "
                                            "(SELECT MAX(n.user_data_id) FROM user_data n WHERE n.user_id = u.user_id) "
                                            "ORDER BY d.name, u.user_id"));
    query.Bind(QStringLiteral("unit"), unitId);
    return RowsResult(query, {IntegerField("UserID"), TextField("Name", 200), BooleanField("Active")});
}

QCborArray UserResult(Database& database, int userId)
{
    // For an unknown user MAX gives NULL, which equals no id, so the result has no rows.
    SqlQuery query(database, QStringLiteral("SELECT name AS Name, title AS Title FROM user_data WHERE user_data_id = "
                                            "(SELECT MAX(user_data_id) FROM user_data WHERE user_id = :user)"));
    query.Bind(QStringLiteral("user"), userId);
    return RowsResult(query, {TextField("Name", 200), TextField("Title", 100)});
}

int FamilyDoctorUserId(Database& database, const QString& codeSystem, const QString& code)
{
    // The scope decides what kind of id comes back: "person" owners are users, "unit" owners are
    // units.
    return CodeOwner(database, QStringLiteral("person"), codeSystem, code);
}

int FamilyDoctorUnitId(Database& database, const QString& codeSystem, const QString& code)
{
    return CodeOwner(database, QStringLiteral("unit"), codeSystem, code);
}

QCborArray ZipPlacesResult(Database& database, const QString& zipCode)
{
    return ZipRows(database,
                   QStringLiteral("zip_code AS ZipCode, city AS City, district AS District, state AS State, "
                                  "city_code AS CityCode, district_code AS DistrictCode, state_code AS StateCode"),
                   {TextField("ZipCode", 20), TextField("City", 100), TextField("District", 100), TextField("State", 100),
                    TextField("CityCode", 20), TextField("DistrictCode", 20), TextField("StateCode", 20)},
                   zipCode);
}

QCborArray ZipCityResult(Database& database, const QString& zipCode)
{
    // The rows are not made distinct: a zip code with two districts in one city names that city
    // twice.
    return ZipRows(database, QStringLiteral("city AS City"), {TextField("City", 100)}, zipCode);
}

QCborArray CodeNumberHistoryResult(Database& database, int patientId)
{
    // The CASE puts the current number behind the others even if its time is not the latest; the
    // rest follow by time, then by number.
    SqlQuery query(database, QStringLiteral("SELECT h.code_number AS CodeNumber, h.code_number_type AS CodeNumberType, "
                                            "h.created AS Created FROM patient_code_numbers h "
                                            "JOIN patients p ON p.patient_id = h.patient_id WHERE h.patient_id = :patient "
                                            "ORDER BY CASE WHEN h.code_number = p.code_number THEN 1 ELSE 0 END, "
                                            "h.created, h.code_number"));
    query.Bind(QStringLiteral("patient"), patientId);
    namespace fields = EditPatientFacade::Fields;
    return RowsResult(query, {TextField(fields::kCodeNumber, 40), TextField(fields::kCodeNumberType, 10),
                              DateTimeField(fields::kCreated)});
}

} // namespace qor
