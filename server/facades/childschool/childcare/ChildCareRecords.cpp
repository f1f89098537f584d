/*
 * Stores and reads versioned child care records: a change adds a row with the next version number,
 * and no stored row is updated or removed. A ChildCareRecordKind holds a kind's table, columns,
 * joins and check, and the statements that select and insert records are built from it. Reads of
 * stored records check access and unit first, then choose versions by a condition over the alias
 * t. Writes take two ways: SaveRecord inserts a row sent by the client, while deleting and
 * changing the responsible copy the newest row inside the database with a few columns replaced.
 */
#include "ChildCareRecords.h"

#include "CallContext.h"
#include "ChildCareFacade.h"
#include "ChildCareRights.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "Session.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

#include <QUuid>

namespace qor {

using namespace ChildCareFacade;
using namespace ChildCareFacade::Fields;

namespace {

// The length of the keys SaveRecord makes: a UUID of 36 characters and its two braces.
constexpr int kKeySize = 38;

// Every kind starts with these columns. SaveRecord and PatientRecordRows count on them, whatever
// the kind.
const QList<ChildCareRecordColumn> kHeadColumns = {
    {"patient_id", IntegerField(kPatientID)},
    {"start_date", DateTimeField(kStartDate), true},
    {"end_date", DateTimeField(kEndDate), true},
};

// Every kind ends with these. StampColumns replaces them by name, so a kind without them would
// break StoreNextVersion.
const QList<ChildCareRecordColumn> kTailColumns = {
    {"created_by", IntegerField(kCreatedBy)},
    {"created", DateTimeField(kCreated)},
};

QList<ChildCareRecordColumn> RecordColumns(const QList<ChildCareRecordColumn>& own)
{
    return kHeadColumns + own + kTailColumns;
}

// Has to match the :item written out in the statements. The insert in SaveRecord names its
// parameter :item_id instead, after the column.
const QString kKeyParameter = QStringLiteral("item");

bool IsText(const FieldDef& field)
{
    return field.type == FieldType::String || field.type == FieldType::Memo;
}

// Text columns keep an empty text for null; a day is stored as the start of its day.
QVariant ColumnValue(const ChildCareRecordColumn& column, const Field& field)
{
    if (field.IsNull())
        return IsText(column.field) ? QVariant(QString()) : QVariant();
    // The time of day is dropped: 5 March 14:30 is stored as the start of 5 March. Date
    // comparisons in SQL rely on this.
    if (column.day)
        return StoredDay(field.AsDateTime().date());
    return field.Value();
}

// Gives a date the same form as a stored day, so that it can be compared with the day columns in a
// statement.
QVariant DayOf(const Field& field)
{
    return field.IsNull() ? QVariant() : StoredDay(field.AsDateTime().date());
}

void RequireOneRow(const DataSet& rows)
{
    if (rows.RecordCount() != 1)
        throw FacadeError(kOneRecordCode);
}

void RequirePatient(CallContext& context, const Field& patient)
{
    // The null test comes first, so a missing patient id never reaches the query and fails like an
    // unknown one.
    const bool found = !patient.IsNull() &&
                       SqlQuery(context.Db(), QStringLiteral("SELECT COUNT(*) FROM patients WHERE patient_id = :patient"))
                               .Bind(QStringLiteral("patient"), patient.AsInteger())
                               .ExecScalar()
                               .toInt() > 0;
    if (!found)
        throw FacadeError(kPatientMissingCode);
}

void RequireDatesInOrder(const DataSet& rows)
{
    const Field& start = rows.FieldByName(kStartDate);
    const Field& end = rows.FieldByName(kEndDate);
    // The start is mandatory, and a missing one is reported with the same code as a wrong order.
    if (start.IsNull())
        throw FacadeError(kStartAfterEndCode);
    // Only the days count: a record that starts at 14:00 and ends at 09:00 on the same day passes,
    // one that ends the day before does not.
    if (!end.IsNull() && end.AsDateTime().date() < start.AsDateTime().date())
        throw FacadeError(kStartAfterEndCode);
}

// Returns 0 for an unknown key, since MAX over no rows is null and null converts to 0. That is
// unambiguous because SaveRecord numbers versions from 1. Deleted versions count as well.
int NewestVersion(CallContext& context, const ChildCareRecordKind& kind, const QString& itemId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT MAX(version) FROM %1 WHERE item_id = :item").arg(kind.table))
        .Bind(kKeyParameter, itemId)
        .ExecScalar()
        .toInt();
}

void RequireAddress(CallContext& context, const Field& address)
{
    // An address is optional here; a kind that requires one tests for null itself, as
    // CheckRegistration does.
    if (address.IsNull())
        return;
    const int found = SqlQuery(context.Db(), QStringLiteral("SELECT COUNT(*) FROM addresses WHERE address_id = :address"))
                          .Bind(QStringLiteral("address"), address.AsInteger())
                          .ExecScalar()
                          .toInt();
    if (found == 0)
        throw FacadeError(kAddressMissingCode);
}

// Another registration of the child that is not deleted and whose days meet the row's.
bool OverlapsOtherRegistration(CallContext& context, const DataSet& row, const QString& itemId)
{
    const ChildCareRecordKind& kind = CentreRegistrationKind();
    const bool open = row.FieldByName(kEndDate).IsNull();
    // Both ends are inclusive. If the child has a registration that ends on 30 June, a row
    // starting on 30 June overlaps it and one starting on 1 July does not. The record's own item
    // is left out, otherwise each new version would collide with the one it follows.
    QString statement = QStringLiteral("SELECT COUNT(*) FROM childcare_registrations t WHERE %1 AND t.deleted = FALSE "
                                       "AND t.patient_id = :patient AND t.item_id <> :item "
                                       "AND (t.end_date IS NULL OR t.end_date >= :starts)")
                            .arg(NewestVersionCondition(kind));
    // A row without an end has no upper limit, so it also meets registrations that begin later.
    // The :ends parameter exists only with this condition and is bound under the same test.
    if (!open)
        statement += QStringLiteral(" AND t.start_date <= :ends");
    SqlQuery query(context.Db(), statement);
    query.Bind(QStringLiteral("patient"), row.FieldByName(kPatientID).AsInteger())
        .Bind(kKeyParameter, itemId)
        .Bind(QStringLiteral("starts"), DayOf(row.FieldByName(kStartDate)));
    if (!open)
        query.Bind(QStringLiteral("ends"), DayOf(row.FieldByName(kEndDate)));
    return query.ExecScalar().toInt() > 0;
}

void CheckRegistration(CallContext& context, const DataSet& row, const QString& itemId)
{
    const Field& centre = row.FieldByName(kChildCareCentralID);
    // RequireAddress lets null through, so the mandatory centre is tested before it.
    if (centre.IsNull())
        throw FacadeError(kAddressMissingCode);
    RequireAddress(context, centre);
    if (OverlapsOtherRegistration(context, row, itemId))
        throw FacadeError(kOverlappingRegistrationCode);
}

void CheckAdmission(CallContext& context, const DataSet& row, const QString&)
{
    RequireAddress(context, row.FieldByName(kSchoolAddressID));
}

void CheckCare(CallContext& context, const DataSet& row, const QString&)
{
    RequireAddress(context, row.FieldByName(kAddressID));
}

// The columns copied unchanged into a next version.
QStringList CopiedColumns(const ChildCareRecordKind& kind)
{
    // The key, the version and the deleted flag are not among the kind's columns; StoreNextVersion
    // writes those three itself.
    QStringList columns;
    for (const ChildCareRecordColumn& column : kind.columns)
        columns << QLatin1String(column.column);
    return columns;
}

// A column of a next version that takes a bound value of its SQL type.
struct ReplacedColumn {
    // Must be one of the kind's columns, as StoreNextVersion looks up its position without testing
    // for a miss. It also serves as the parameter name.
    QString column;
    QVariant value;
    const char* sqlType;
};

// Who makes the version and when, so that a copied row does not keep the stamps of the version
// before it.
QList<ReplacedColumn> StampColumns(const CallContext& context)
{
    return {{QStringLiteral("created_by"), context.CurrentSession().userDataId, "INTEGER"},
            {QStringLiteral("created"), Now(), "BIGINT"}};
}

// Inserts the next version of the newest one with some columns replaced by bound values.
void StoreNextVersion(CallContext& context, const ChildCareRecordKind& kind, const QString& itemId,
                      const QList<ReplacedColumn>& replaced, bool deleted)
{
    const int newest = NewestVersion(context, kind, itemId);
    if (newest == 0)
        throw FacadeError(kRecordMissingCode);
    // Two parallel lists: the columns to insert into and the expressions selected for them. They
    // start out equal, which copies each column; a replaced one becomes, for example,
    // CAST(:person_id AS INTEGER) at the same position. The order of the lists must therefore stay
    // the same.
    QStringList columns = CopiedColumns(kind);
    QStringList values = columns;
    for (const ReplacedColumn& column : replaced)
        values[columns.indexOf(column.column)] =
            QStringLiteral("CAST(:%1 AS %2)").arg(column.column, QLatin1String(column.sqlType));
    // The database copies the row itself, so with newest 3 the values of version 3 go into a new
    // version 4. The deleted flag comes from the argument and not from the copied row.
    SqlQuery insert(context.Db(),
                    QStringLiteral("INSERT INTO %1 (item_id, version, %2, deleted) SELECT item_id, version + 1, %3, %4 "
                                   "FROM %1 WHERE item_id = :item AND version = :newest")
                        .arg(kind.table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")),
                             deleted ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
    insert.Bind(kKeyParameter, itemId).Bind(QStringLiteral("newest"), newest);
    for (const ReplacedColumn& column : replaced)
        insert.Bind(column.column, column.value);
    insert.Exec();
}

} // namespace

QVariant StoredDay(const QDate& day)
{
    // An invalid date becomes null. The start of the day is taken in local time.
    return day.isValid() ? QVariant(day.startOfDay()) : QVariant();
}

QList<FieldDef> ChildCareRecordKind::Fields() const
{
    // The order is the same as that of the items in Select: key, version, own columns, joined
    // fields, deleted. Change both together.
    QList<FieldDef> fields{TextField(keyField, kKeySize), IntegerField(kVersion)};
    for (const ChildCareRecordColumn& column : columns)
        fields << column.field;
    fields += joinedFields;
    fields << BooleanField(kDeleted);
    return fields;
}

QString ChildCareRecordKind::Select(const QString& condition) const
{
    QStringList items{QStringLiteral("t.item_id AS ") + keyField, QStringLiteral("t.version AS ") + kVersion};
    for (const ChildCareRecordColumn& column : columns)
        items << QStringLiteral("t.%1 AS %2").arg(QLatin1String(column.column), column.field.name);
    // Without this test a kind with no joined fields would leave an empty item between two commas.
    if (!joinedSelect.isEmpty())
        items << joinedSelect;
    items << QStringLiteral("t.deleted AS ") + kDeleted;
    // The condition comes last in the text, which lets callers append an ORDER BY to it. All four
    // parts are filled in by one arg call, so a percent sign inside one of them is not taken for a
    // placeholder.
    return QStringLiteral("SELECT %1 FROM %2 t %3 WHERE %4").arg(items.join(QStringLiteral(", ")), table, joins, condition);
}

const ChildCareRecordKind& CentreRegistrationKind()
{
    // Built on the first call and kept, so each caller gets the same object. PatientRecordRows
    // recognises this kind by its address, so a copy would be treated as another kind.
    static const ChildCareRecordKind kind{
        QStringLiteral("childcare_registrations"),
        kCCItemID,
        RecordColumns({{"centre_id", IntegerField(kChildCareCentralID)},
                       {"person_id", IntegerField(kPersonID)},
                       {"comment", MemoField(kComment)}}),
        QStringLiteral("ca.name AS ChildCareCentralName, "
                       "COALESCE((SELECT d.name FROM user_data d WHERE d.user_id = t.person_id "
                       "ORDER BY d.user_data_id DESC LIMIT 1) || ',', '') AS UserStr, "
                       "p.name AS Name, p.code_number AS CodeNumber, p.code_number_type AS CodeNumberType, "
                       "p.birth_date AS BirthDate, p.sex AS Sex, p.double_registered AS DoubleReg"),
        QStringLiteral("LEFT JOIN addresses ca ON ca.address_id = t.centre_id "
                       "LEFT JOIN patients p ON p.patient_id = t.patient_id"),
        {TextField(kChildCareCentralName, 100), TextField(kUserStr, 210), TextField(kName, 200), TextField(kCodeNumber, 40),
         TextField(kCodeNumberType, 10), DateTimeField(kBirthDate), TextField(kSex, 10), BooleanField(kDoubleReg)},
        CheckRegistration};
    return kind;
}

// The only kind without joins: its school is returned as an address id alone. Besides the start
// and end it has one more day column, pku_date.
const ChildCareRecordKind& AdmissionKind()
{
    static const ChildCareRecordKind kind{QStringLiteral("childcare_admissions"),
                                          kCCAdmittedID,
                                          RecordColumns({{"school_id", IntegerField(kSchoolAddressID)},
                                                         {"neonatal_period_ua", BooleanField(kNeonatalPerionUA)},
                                                         {"neonatal_ward", BooleanField(kNeonatalWard)},
                                                         {"oae_right_ua", BooleanField(kOAERightEarUA)},
                                                         {"oae_left_ua", BooleanField(kOAELeftEarUA)},
                                                         {"foster_child", BooleanField(kFosterChild)},
                                                         {"adopted_child", BooleanField(kAdoptedChild)},
                                                         {"child_in_order", IntegerField(kChildInOrder)},
                                                         {"pku_date", DateTimeField(kPKUDate), true},
                                                         {"comment", MemoField(kAdmitComment)}}),
                                          {},
                                          {},
                                          {},
                                          CheckAdmission};
    return kind;
}

const ChildCareRecordKind& CareKind()
{
    // The name and address in the kind's own columns are stored with each version. The joined ones
    // are read from the addresses table at query time, so they follow later changes there, also
    // for old versions, and are null when no address is linked.
    static const ChildCareRecordKind kind{
        QStringLiteral("childcare_cares"),
        kCCChildCareID,
        RecordColumns({{"address_id", IntegerField(kAddressID)},
                       {"name", TextField(kName, 100)},
                       {"address1", TextField(kAddress1, 200)},
                       {"address2", TextField(kAddress2, 200)},
                       {"zip_code", TextField(kZipCode, 20)},
                       {"city", TextField(kCity, 100)},
                       {"phone_number", TextField(kPhoneNumber, 40)},
                       {"comment", MemoField(kComment)}}),
        QStringLiteral("pa.name AS ChildCareName, pa.address1 AS ChildCareNameAddress1, "
                       "pa.address2 AS ChildCareNameAddress2, pa.zip_code AS ChildCareNameZipCode, "
                       "pa.city AS ChildCareNameCity"),
        QStringLiteral("LEFT JOIN addresses pa ON pa.address_id = t.address_id"),
        {TextField(kChildCareName, 100), TextField(kChildCareNameAddress1, 200), TextField(kChildCareNameAddress2, 200),
         TextField(kChildCareNameZipCode, 20), TextField(kChildCareNameCity, 100)},
        CheckCare};
    return kind;
}

QString NewestVersionCondition(const ChildCareRecordKind& kind)
{
    // Deleted versions take part in the MAX on purpose of the rule that the newest version
    // decides: callers add t.deleted = FALSE outside. Inside the subquery that test would bring
    // back the version before the deletion. The outer query must use the alias t.
    return QStringLiteral("t.version = (SELECT MAX(n.version) FROM %1 n WHERE n.item_id = t.item_id)").arg(kind.table);
}

QCborArray NewRecordRows(CallContext& context, const ChildCareRecordKind& kind)
{
    // The condition is never true, so no record is read and no access check is made; the result is
    // built from the kind's fields and an empty query.
    SqlQuery query(context.Db(), kind.Select(QStringLiteral("1 = 0")));
    return RowsResult(query, kind.Fields());
}

QCborArray RecordRows(CallContext& context, const ChildCareRecordKind& kind, const QString& itemId)
{
    RequireChildCareAccess(context, JournalAccess::Read);
    RequireRecordOfUnit(context, kind, itemId);
    SqlQuery query(context.Db(), kind.Select(NewestVersionCondition(kind) + QStringLiteral(" AND t.item_id = :item")));
    query.Bind(kKeyParameter, itemId);
    return RowsResult(query, kind.Fields());
}

QCborArray RecordVersionRows(CallContext& context, const ChildCareRecordKind& kind, const QString& itemId, int version)
{
    RequireChildCareAccess(context, JournalAccess::Read);
    RequireRecordOfUnit(context, kind, itemId);
    // No test for the newest version or the deleted flag, so an old or deleted version can be
    // fetched by its number.
    SqlQuery query(context.Db(), kind.Select(QStringLiteral("t.item_id = :item AND t.version = :version")));
    query.Bind(kKeyParameter, itemId).Bind(QStringLiteral("version"), version);
    return RowsResult(query, kind.Fields());
}

QCborArray RecordVersionsRows(CallContext& context, const ChildCareRecordKind& kind, const QString& itemId)
{
    RequireChildCareAccess(context, JournalAccess::Read);
    RequireRecordOfUnit(context, kind, itemId);
    SqlQuery query(context.Db(), kind.Select(QStringLiteral("t.item_id = :item ORDER BY t.version")));
    query.Bind(kKeyParameter, itemId);
    return RowsResult(query, kind.Fields());
}

QCborArray PatientRecordRows(CallContext& context, const ChildCareRecordKind& kind, int patientId)
{
    RequireChildCareAccess(context, JournalAccess::Read);
    // A child's registrations are those at the caller's centres; its other records need one of them.
    const bool registrations = &kind == &CentreRegistrationKind();
    if (!registrations)
        RequireChildOfUnit(context, patientId);
    // The centre condition is added for registrations only, and the unit parameter is bound under
    // the same test further down.
    const QString atCentres = registrations ? QStringLiteral(" AND ") + CentreOfUnitCondition() : QString();
    // The key as second sort term gives records that start on the same day a fixed order.
    SqlQuery query(context.Db(), kind.Select(NewestVersionCondition(kind) +
                                             QStringLiteral(" AND t.deleted = FALSE AND t.patient_id = :patient") + atCentres +
                                             QStringLiteral(" ORDER BY t.start_date, t.item_id")));
    query.Bind(QStringLiteral("patient"), patientId);
    if (registrations)
        query.Bind(QStringLiteral("unit"), context.ScopeUnitId());
    return RowsResult(query, kind.Fields());
}

int SaveRecord(CallContext& context, const ChildCareRecordKind& kind, DataSet& rows)
{
    RequireChildCareAccess(context, JournalAccess::Write);
    // Must come before any field is read, since the checks below look at the current row only.
    RequireOneRow(rows);
    rows.First();
    RequirePatient(context, rows.FieldByName(kPatientID));
    RequireDatesInOrder(rows);
    const Field& key = rows.FieldByName(kind.keyField);
    QString itemId = key.IsNull() ? QString() : key.AsString().trimmed();
    // A key that is given must exist. A client cannot create a record under a key of its own
    // choice; new keys are made below.
    if (!itemId.isEmpty() && NewestVersion(context, kind, itemId) == 0)
        throw FacadeError(kRecordMissingCode);
    // Two unit checks are needed: this one concerns the record as stored under the key,
    // RequireRowOfUnit the row that is about to be stored.
    RequireRecordOfUnit(context, kind, itemId);
    if (kind.check)
        kind.check(context, rows, itemId);
    RequireRowOfUnit(context, kind, rows);
    // A new record starts at 1; one whose newest version is 3 gets 4. The new key is made only
    // after the checks, because they take an empty key as the sign of a new record.
    const int version = itemId.isEmpty() ? 1 : NewestVersion(context, kind, itemId) + 1;
    if (itemId.isEmpty())
        itemId = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();

    QStringList columns{QStringLiteral("item_id"), QStringLiteral("version")};
    QStringList parameters{QStringLiteral(":item_id"), QStringLiteral(":version")};
    QVariantList values;
    // Names, parameters and values are collected in the order of kind.columns, and the binding
    // loop below pairs them again by index. The values are gathered first so that the limits are
    // checked before anything is written.
    for (const ChildCareRecordColumn& column : kind.columns) {
        columns << QLatin1String(column.column);
        parameters << QLatin1Char(':') + QLatin1String(column.column);
        values << ColumnValue(column, rows.FieldByName(column.field.name));
    }
    RequireStoredWithinLimits(values);
    // The deleted column is not named, so it takes the default of the table.
    SqlQuery insert(context.Db(),
                    QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(kind.table, columns.join(QStringLiteral(", ")), parameters.join(QStringLiteral(", "))));
    insert.Bind(QStringLiteral("item_id"), itemId).Bind(QStringLiteral("version"), version);
    for (qsizetype index = 0; index < kind.columns.size(); ++index)
        insert.Bind(QLatin1String(kind.columns[index].column), values[index]);
    // The stamps are filled in from the session and the clock only where the row leaves them null.
    if (rows.FieldByName(kCreatedBy).IsNull())
        insert.Bind(QStringLiteral("created_by"), context.CurrentSession().userDataId);
    if (rows.FieldByName(kCreated).IsNull())
        insert.Bind(QStringLiteral("created"), Now());
    insert.Exec();
    return version;
}

void DeleteRecord(CallContext& context, const ChildCareRecordKind& kind, const QString& itemId)
{
    RequireChildCareAccess(context, JournalAccess::Write);
    RequireRecordOfUnit(context, kind, itemId);
    // Nothing is erased: the copy keeps the record's data, is marked as deleted and carries the
    // stamps of the one who deleted it. Earlier versions stay in the table.
    StoreNextVersion(context, kind, itemId, StampColumns(context), true);
}

void SetRegistrationResponsible(CallContext& context, const QString& itemId, int responsibleId)
{
    RequireChildCareAccess(context, JournalAccess::Write);
    RequireRecordOfUnit(context, CentreRegistrationKind(), itemId);
    QList<ReplacedColumn> replaced = StampColumns(context);
    // Zero and negative ids both clear the responsible. The kind's check is not run, as the
    // patient, centre and days are copied unchanged.
    replaced.append({QStringLiteral("person_id"), responsibleId > 0 ? QVariant(responsibleId) : QVariant(), "INTEGER"});
    StoreNextVersion(context, CentreRegistrationKind(), itemId, replaced, false);
}

} // namespace qor
