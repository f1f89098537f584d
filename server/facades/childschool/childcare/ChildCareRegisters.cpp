/*
 * Answers the child care registers (centres, schools, care places) and the lists hung on them: a
 * unit's centres, a centre's responsibles and children, and a patient's details. A register is a
 * table of marked addresses, so reads join the mark to the address through SelectRegister, and
 * callers append their own join, condition or order to its text. Each list pairs its SELECT with a
 * field list that names the same columns in the same order; change both together. Writes run their
 * rights check first, then check that the address exists or is marked, and only then change a row.
 */
#include "ChildCareRegisters.h"

#include "CallContext.h"
#include "ChildCareFacade.h"
#include "ChildCareRecords.h"
#include "ChildCareRights.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

using namespace ChildCareFacade;
using namespace ChildCareFacade::Fields;

namespace {

// The name goes into SQL text with arg(), since a table name cannot be bound as a parameter. It
// comes from these literals only, so keep caller text out of it.
QString RegisterTable(ChildCareRegister kind)
{
    // There is no default branch, so a compiler can warn when a new register is left out here.
    // CarePlaces leaves the switch and takes the return below, which also gives the function a
    // result on every path.
    switch (kind) {
    case ChildCareRegister::Centres:
        return QStringLiteral("childcare_centres");
    case ChildCareRegister::Schools:
        return QStringLiteral("childcare_schools");
    case ChildCareRegister::CarePlaces:
        break;
    }
    return QStringLiteral("childcare_care_places");
}

// Used both for the column alias in SelectRegister and for the field in RegisterFields, so the two
// cannot drift apart: schools answer the flag as kSchoolActive, centres and care places as
// kActive.
const QString& ActiveField(ChildCareRegister kind)
{
    return kind == ChildCareRegister::Schools ? kSchoolActive : kActive;
}

QList<FieldDef> RegisterFields(ChildCareRegister kind)
{
    // In the column order of SelectRegister.
    return {IntegerField(kAddressId), TextField(kName, 200), TextField(kAddress1, 200),
            TextField(kZipCode, 20),  TextField(kCity, 100), BooleanField(ActiveField(kind))};
}

// The register's addresses (alias a, the mark r); a condition may follow.
QString SelectRegister(ChildCareRegister kind)
{
    // The flag is selected but not filtered on, so inactive entries stay in the lists with a false
    // flag. The text ends right after the join, which lets a caller add another JOIN, a WHERE or
    // an ORDER BY, each with its leading space.
    return QStringLiteral("SELECT a.address_id AS AddressId, a.name AS Name, a.address1 AS Address1, "
                          "a.zip_code AS ZipCode, a.city AS City, r.active AS %1 FROM %2 r "
                          "JOIN addresses a ON a.address_id = r.address_id")
        .arg(ActiveField(kind), RegisterTable(kind));
}

// Tested ahead of the write so that an unknown address gives the facade's own code instead of a
// foreign key error from the database.
void RequireAddress(CallContext& context, int addressId)
{
    const int found = SqlQuery(context.Db(), QStringLiteral("SELECT COUNT(*) FROM addresses WHERE address_id = :address"))
                          .Bind(QStringLiteral("address"), addressId)
                          .ExecScalar()
                          .toInt();
    if (found == 0)
        throw FacadeError(kAddressMissingCode);
}

// Tells whether the address has a row in the register, whatever its active flag: a school set
// inactive is still marked.
bool IsMarked(CallContext& context, const QString& table, int addressId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE address_id = :address").arg(table))
               .Bind(QStringLiteral("address"), addressId)
               .ExecScalar()
               .toInt() > 0;
}

// Linking twice is harmless: the pair is counted first, because a second insert of the same
// address and unit would break the table's primary key.
void LinkCentreToUnit(CallContext& context, int addressId, int unitId)
{
    const int linked = SqlQuery(context.Db(), QStringLiteral("SELECT COUNT(*) FROM childcare_centre_units "
                                                             "WHERE address_id = :address AND unit_id = :unit"))
                           .Bind(QStringLiteral("address"), addressId)
                           .Bind(QStringLiteral("unit"), unitId)
                           .ExecScalar()
                           .toInt();
    if (linked == 0)
        SqlQuery(context.Db(),
                 QStringLiteral("INSERT INTO childcare_centre_units (address_id, unit_id) VALUES (:address, :unit)"))
            .Bind(QStringLiteral("address"), addressId)
            .Bind(QStringLiteral("unit"), unitId)
            .Exec();
}

// An admin level (197), the address a centre (853) and the unit known (1846).
void RequireUnitCentre(CallContext& context, int unitId, int addressId)
{
    // Rights come first, so a caller without them gets that error whether or not the centre and
    // the unit exist.
    RequireUnitAdministered(context, unitId);
    if (!IsMarked(context, RegisterTable(ChildCareRegister::Centres), addressId))
        throw FacadeError(kAddressMissingCode);
    // A unit without a row gives a null scalar.
    if (SqlQuery(context.Db(), QStringLiteral("SELECT unit_id FROM units WHERE unit_id = :unit"))
            .Bind(QStringLiteral("unit"), unitId)
            .ExecScalar()
            .isNull())
        throw FacadeError(kUnitMissingCode);
}

} // namespace

// The address id settles the order of entries that share a name, so the list comes out the same on
// every call.
QCborArray RegisterRows(CallContext& context, ChildCareRegister kind)
{
    SqlQuery query(context.Db(), SelectRegister(kind) + QStringLiteral(" ORDER BY a.name, a.address_id"));
    return RowsResult(query, RegisterFields(kind));
}

// Starts from the school marks, so an address that is only a centre gives no rows. The address id
// is that table's primary key, hence one row at most.
QCborArray SchoolRows(CallContext& context, int addressId)
{
    SqlQuery query(context.Db(), SelectRegister(ChildCareRegister::Schools) + QStringLiteral(" WHERE a.address_id = :address"));
    query.Bind(QStringLiteral("address"), addressId);
    return RowsResult(query, RegisterFields(ChildCareRegister::Schools));
}

QCborArray UnitCentreRows(CallContext& context, int unitId)
{
    // Below the system administrator's level the caller must be a member of the unit asked for;
    // from that level up membership is not asked, but RequireSystemAdmin must pass.
    if (context.CurrentSession().adminLevel < kSystemAdminLevel)
        RequireUnitMember(context, unitId);
    else
        RequireSystemAdmin(context);
    // The further JOIN has to come before the WHERE, which works because SelectRegister stops
    // after its own join. A centre appears once, as the link table holds each pair of address and
    // unit once.
    SqlQuery query(context.Db(), SelectRegister(ChildCareRegister::Centres) +
                                     QStringLiteral(" JOIN childcare_centre_units u ON u.address_id = r.address_id "
                                                    "WHERE u.unit_id = :unit ORDER BY a.name, a.address_id"));
    query.Bind(QStringLiteral("unit"), unitId);
    return RowsResult(query, RegisterFields(ChildCareRegister::Centres));
}

// The link table references the centre marks, so the check that the address is a centre must come
// before the insert.
void AddUnitCentre(CallContext& context, int unitId, int addressId)
{
    RequireUnitCentre(context, unitId, addressId);
    LinkCentreToUnit(context, addressId, unitId);
}

// Only the link goes; the centre keeps its mark and its links to other units. Removing a link that
// is not there deletes nothing and raises no error.
void RemoveUnitCentre(CallContext& context, int unitId, int addressId)
{
    RequireUnitCentre(context, unitId, addressId);
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM childcare_centre_units WHERE address_id = :address AND unit_id = :unit"))
        .Bind(QStringLiteral("address"), addressId)
        .Bind(QStringLiteral("unit"), unitId)
        .Exec();
}

// The first call for an address inserts its mark and later calls update it, so switching a school
// on and then off leaves one row with a false flag. Setting an entry inactive never deletes it.
void SetRegisterActive(CallContext& context, ChildCareRegister kind, int addressId, bool active)
{
    RequireAdminRights(context);
    RequireAddress(context, addressId);
    const QString table = RegisterTable(kind);
    // Both statements use the same two parameters, so the one chain of bindings below serves
    // either.
    const QString statement = IsMarked(context, table, addressId)
                                  ? QStringLiteral("UPDATE %1 SET active = :active WHERE address_id = :address")
                                  : QStringLiteral("INSERT INTO %1 (address_id, active) VALUES (:address, :active)");
    SqlQuery(context.Db(), statement.arg(table))
        .Bind(QStringLiteral("address"), addressId)
        .Bind(QStringLiteral("active"), active)
        .Exec();
    // Must follow the write above, because the link references the centre's row. Making a centre
    // inactive leaves its unit links as they are.
    if (kind == ChildCareRegister::Centres && active)
        LinkCentreToUnit(context, addressId, context.CurrentSession().unitId);
}

// The staff responsible at a centre of the register, which every unit shares (a unit without
// centres of its own chooses among all of them).
QCborArray CentreResponsibleRows(CallContext& context, int centreId)
{
    // A user can have several user_data rows; the subquery picks the one with the highest id, so
    // each responsible is listed once. A user with no such row drops out of the join. Inactive
    // responsibles are listed too, with their flag.
    SqlQuery query(context.Db(), QStringLiteral("SELECT r.user_id AS PersonID, d.name AS Name, r.active AS Active "
                                                "FROM childcare_responsibles r JOIN user_data d ON d.user_data_id = "
                                                "(SELECT MAX(user_data_id) FROM user_data WHERE user_id = r.user_id) "
                                                "WHERE r.address_id = :centre ORDER BY d.name, r.user_id"));
    query.Bind(QStringLiteral("centre"), centreId);
    return RowsResult(query, {IntegerField(kPersonID), TextField(kName, 200), BooleanField(kActive)});
}

// Both ends of the period count: a registration from 20 November 2022 to 30 June 2024 is listed on
// 30 June 2024 and gone on 1 July. One without an end date runs on. The centre must also be linked
// to the unit, so another unit's centre gives an empty list, not an error.
QCborArray CentreChildrenRows(CallContext& context, int centreId, const QDateTime& date, int responsibleId)
{
    RequireChildCareAccess(context, JournalAccess::Read);
    const ChildCareRecordKind& kind = CentreRegistrationKind();
    QString condition = NewestVersionCondition(kind) +
                        QStringLiteral(" AND t.deleted = FALSE AND t.centre_id = :centre AND t.start_date <= :day "
                                       "AND (t.end_date IS NULL OR t.end_date >= :day) AND ") +
                        CentreOfUnitCondition();
    // No responsible is stored as NULL, which a comparison with 0 would never match. A negative id
    // adds no condition.
    if (responsibleId == 0)
        condition += QStringLiteral(" AND t.person_id IS NULL");
    else if (responsibleId > 0)
        condition += QStringLiteral(" AND t.person_id = :responsible");
    // The ORDER BY travels at the end of the condition text, so further conditions must be added
    // before this line.
    SqlQuery query(context.Db(), kind.Select(condition + QStringLiteral(" ORDER BY p.name, t.item_id")));
    // The unit parameter belongs to CentreOfUnitCondition. The time of day is dropped here, as the
    // period is stored in days.
    query.Bind(QStringLiteral("centre"), centreId)
        .Bind(QStringLiteral("day"), StoredDay(date.date()))
        .Bind(QStringLiteral("unit"), context.ScopeUnitId());
    // The placeholder is in the statement only for a positive id.
    if (responsibleId > 0)
        query.Bind(QStringLiteral("responsible"), responsibleId);
    return RowsResult(query, kind.Fields());
}

// An unknown patient has no registrations and therefore passes RequireChildOfUnit, then finds no
// row.
QCborArray PatientDetailRows(CallContext& context, int patientId)
{
    RequireChildCareAccess(context, JournalAccess::Read);
    RequireChildOfUnit(context, patientId);
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT code_number_type AS CodeNumberType, code_number AS CodeNumber, "
                                  "birth_date AS BirthDate, address1 AS Address1, zip_code AS ZipCode, city AS City, "
                                  "country AS Country, fd_user_id AS FDUserID, fd_unit_id AS FDUnitID, "
                                  "fd_status AS FDStatus, sex AS Sex, name AS Name, home_phone AS HomePhone "
                                  "FROM patients WHERE patient_id = :patient"));
    query.Bind(QStringLiteral("patient"), patientId);
    return RowsResult(query, {TextField(kCodeNumberType, 10), TextField(kCodeNumber, 40), DateTimeField(kBirthDate),
                              TextField(kAddress1, 200), TextField(kZipCode, 20), TextField(kCity, 100), TextField(kCountry, 100),
                              IntegerField(kFDUserID), IntegerField(kFDUnitID), IntegerField(kFDStatus), TextField(kSex, 10),
                              TextField(kName, 200), TextField(kHomePhone, 40)});
}

} // namespace qor
