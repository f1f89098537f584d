/*
 * Answers calls about units, users, patients, journal types and the caller's own settings, many of
 * them with one SELECT whose rows go back as a data set. A handler takes its arguments by position
 * from a CBOR array, and several check the caller's rights before they query. The user and unit
 * that a casebook choice or a logged opening belongs to come from the session, not from the
 * arguments. SaveCasebookUnits has the longest path, as it must compare the new choice with the
 * stored one before replacing it. The last function registers the handlers with the dispatcher.
 */
#include "FrameSetFacadeOperations.h"

#include "AutoCorrections.h"
#include "CallContext.h"
#include "CasebookUnits.h"
#include "Clock.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "FacadeWire.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SharedLookups.h"
#include "SqlQuery.h"

#include <algorithm>

#include "FrameSetFacade.h"

namespace qor {

namespace {

// Shared by the two user lookups below, so both statements use these five names as aliases.
const QList<FieldDef> kUserFields = {IntegerField("UserID"), IntegerField("DataID"), TextField("Name", 200),
                                     TextField("Title", 100), TextField("Initial", 20)};
const QList<FieldDef> kTermIdFields = {IntegerField("TermID")};

// The rows of a statement with one bound id.
QCborArray RowsById(CallContext& context, const QString& statement, const QList<FieldDef>& fields, int id)
{
    // The statement must name its one placeholder :id. What the id stands for, such as a unit, a
    // user or a patient, is up to the statement.
    SqlQuery query(context.Db(), statement);
    query.Bind(QStringLiteral("id"), id);
    return RowsResult(query, fields);
}

// Reads the argument and checks it in one step, so a handler that gets its unit id here cannot go
// on with a unit the caller is not a member of: the check throws.
int MemberUnitArg(CallContext& context, const QCborArray& args, qsizetype index)
{
    const int unitId = ArgInt(args, index);
    RequireUnitMember(context, unitId);
    return unitId;
}

QCborArray GetAccessLevel(CallContext& context, const QCborArray& args)
{
    // The unit is settled first, so a caller from outside is refused before the journal type is
    // even read.
    const int unitId = MemberUnitArg(context, args, 0);
    return {JournalTypeAccessLevel(context.Db(), unitId, ArgInt(args, 1))};
}

QCborArray GetJournalTypeAccess(CallContext& context, const QCborArray& args)
{
    // MemberUnitArg is evaluated as an argument, before RowsById runs, so the membership check
    // comes ahead of the query. Types that are inactive, or that the unit has at level 0, are left
    // out.
    return RowsById(context,
                    QStringLiteral("SELECT a.journal_type_id AS JournalTypeID, a.access_level AS AccessType "
                                   "FROM journal_type_access a JOIN journal_types t ON t.journal_type_id = a.journal_type_id "
                                   "WHERE a.unit_id = :id AND a.access_level > 0 AND t.active ORDER BY a.journal_type_id"),
                    {IntegerField("JournalTypeID"), IntegerField("AccessType")}, MemberUnitArg(context, args, 0));
}

QCborArray GetJournalTypeUsers(CallContext& context, const QCborArray& args)
{
    // Two checks are made: the caller must belong to the unit, and the unit must have at least
    // read access to the journal type. The users listed are then the unit's active members,
    // whatever the type.
    const int unitId = MemberUnitArg(context, args, 0);
    if (JournalTypeAccessLevel(context.Db(), unitId, ArgInt(args, 1)) < int(JournalAccess::Read))
        throw FacadeError(kNoReadAccessCode);
    // A user can have several user_data rows. A user 7 with rows 12 and 30 comes once, as (7, 30),
    // and a user with no such row is dropped by the join.
    return RowsById(context,
                    QStringLiteral("SELECT u.user_id AS UserID, MAX(d.user_data_id) AS UserDataID FROM user_units m "
                                   "JOIN users u ON u.user_id = m.user_id JOIN user_data d ON d.user_id = u.user_id "
                                   "WHERE m.unit_id = :id AND u.active GROUP BY u.user_id ORDER BY u.user_id"),
                    {IntegerField("UserID"), IntegerField("UserDataID")}, unitId);
}

// Another code counts as a malformed call, so it raises a protocol error and not one of the
// facade's own error codes. The comparison is exact, so a lower-case letter is refused too.
QString ReasonCodeArg(const QCborArray& args, qsizetype index)
{
    const QString code = ArgString(args, index);
    if (code != QLatin1String("C") && code != QLatin1String("E"))
        throw FacadeProtocolError(QStringLiteral("Facade argument %1 must be \"C\" or \"E\"").arg(index));
    return code;
}

// Logs that the caller opened the patient's private entries in the journal type, and why.
void RecordPrivateOpening(CallContext& context, int patientId, int journalTypeId, const QString& reasonCode,
                          const QString& comment)
{
    // User and unit are taken from the session, so the entry names the one who really made the
    // call. The time is the server's.
    const Session& session = context.CurrentSession();
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO private_openings "
                                          "(patient_id, journal_type_id, unit_id, user_id, reason_code, comment, opened_at) "
                                          "VALUES (:patient, :type, :unit, :user, :reason, :comment, :at)"))
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("unit"), session.unitId)
        .Bind(QStringLiteral("user"), session.userId)
        .Bind(QStringLiteral("reason"), reasonCode)
        .Bind(QStringLiteral("comment"), comment)
        .Bind(QStringLiteral("at"), Now())
        .Exec();
}

QCborArray LogPrivateOpening(CallContext& context, const QCborArray& args)
{
    // The arguments are read in full before the access check, and the entry is written last, so a
    // malformed or refused call leaves none.
    const int patientId = ArgInt(args, 0);
    const int journalTypeId = ArgInt(args, 1);
    const QString reasonCode = ReasonCodeArg(args, 2);
    const QString comment = ArgText(args, 3, kMaxPrivateOpeningCommentLength);
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    RecordPrivateOpening(context, patientId, journalTypeId, reasonCode, comment);
    return {};
}

// An array of ids of existing units, each once and in ascending order.
QList<int> UnitIdsArg(CallContext& context, const QCborArray& args, qsizetype index)
{
    QList<int> unitIds;
    for (const QCborValue& item : ArgArray(args, index)) {
        // The cast back to int catches numbers beyond its range: 4294967301 would become 5 and
        // silently name another unit, but as the two differ the call is refused.
        if (!item.isInteger() || item.toInteger() != int(item.toInteger()))
            throw FacadeProtocolError(QStringLiteral("Facade argument %1 must hold unit ids").arg(index));
        unitIds.append(int(item.toInteger()));
    }
    // std::unique drops equal neighbours only, so the sort must come first: {7, 3, 7} becomes {3,
    // 7, 7} and then {3, 7}. SaveCasebookUnits also relies on the order when it compares lists.
    std::sort(unitIds.begin(), unitIds.end());
    unitIds.erase(std::unique(unitIds.begin(), unitIds.end()), unitIds.end());
    // One unknown id refuses the call as a whole. This runs while the arguments are read, so
    // nothing has been stored by then.
    for (int unitId : unitIds) {
        SqlQuery known(context.Db(), QStringLiteral("SELECT COUNT(*) FROM units WHERE unit_id = :id"));
        if (known.Bind(QStringLiteral("id"), unitId).ExecScalar().toInt() == 0)
            throw FacadeProtocolError(QStringLiteral("Facade argument %1 names the unknown unit %2").arg(index).arg(unitId));
    }
    return unitIds;
}

// Stores the casebook's units for the caller; opening private entries of units not shown before
// needs a reason, which is logged.
QCborArray SaveCasebookUnits(CallContext& context, const QCborArray& args)
{
    const Session& session = context.CurrentSession();
    // Braces evaluate from left to right, so the patient and the journal type are read in the
    // order in which they were sent.
    const CasebookChoiceKey key{session.userId, session.unitId, ArgInt(args, 0), ArgInt(args, 1)};
    const CasebookUnits choice{UnitIdsArg(context, args, 2), UnitIdsArg(context, args, 3)};
    const bool opensPrivateEntries = !choice.privateUnits.isEmpty();
    // A list of private units needs a valid code even when it equals the stored one. Without
    // private units an empty code is accepted, but a code that is given must still be C or E.
    const QString reasonCode = opensPrivateEntries || !ArgString(args, 4).isEmpty() ? ReasonCodeArg(args, 4) : QString();
    const QString reasonText = ArgText(args, 5, kMaxPrivateOpeningCommentLength);
    RequireJournalTypeAccess(context, key.journalTypeId, JournalAccess::Read);
    // Must be loaded before the store below, which overwrites it. Both sides are ascending and
    // free of duplicates, so comparing them as lists is the same as comparing them as sets.
    const CasebookUnits stored = LoadCasebookUnits(context.Db(), key);
    const bool privateUnitsChanged = stored.privateUnits != choice.privateUnits;
    StoreCasebookUnits(context.Db(), key, choice);
    // Saving the same choice again rewrites the rows but logs nothing. Either list differing is
    // enough for an entry.
    if (privateUnitsChanged || stored.units != choice.units)
        LogCasebookUnits(context.Db(), key, choice, {reasonCode, reasonText});
    // With {3} stored, a choice of {3, 4} records an opening, and sending {3, 4} once more does
    // not. Clearing the list changes it but opens nothing, so no opening is recorded.
    if (opensPrivateEntries && privateUnitsChanged)
        RecordPrivateOpening(context, key.patientId, key.journalTypeId, reasonCode, reasonText);
    return {};
}

QCborArray GetJournalTypes(CallContext& context, const QCborArray& args)
{
    // The membership check is done while the argument is evaluated, before the journal types are
    // looked up.
    return UnitJournalTypesResult(context.Db(), MemberUnitArg(context, args, 0));
}

QCborArray GetJournalType(CallContext& context, const QCborArray& args)
{
    // The properties row is optional: a type without one still comes back, with both flags false.
    // An unknown id gives no row.
    return RowsById(context,
                    QStringLiteral("SELECT t.name AS Name, COALESCE(p.use_time, FALSE) AS UseTime, "
                                   "COALESCE(p.unit_private, FALSE) AS UnitPrivate FROM journal_types t "
                                   "LEFT JOIN journal_type_properties p ON p.journal_type_id = t.journal_type_id "
                                   "WHERE t.journal_type_id = :id"),
                    {TextField("Name", 200), BooleanField("UseTime"), BooleanField("UnitPrivate")}, ArgInt(args, 0));
}

QCborArray GetPhoto(CallContext& context, const QCborArray& args)
{
    // A patient without a photo gives no row, not a row with an empty photo.
    return RowsById(context, QStringLiteral("SELECT Photo FROM patient_photos WHERE PatientID = :id"), {BlobField("Photo")},
                    ArgInt(args, 0));
}

QCborArray GetSystemSetting(CallContext& context, const QCborArray& args)
{
    // The key is a name, and RowsById binds whole numbers, so this query is set up by hand.
    SqlQuery query(context.Db(), QStringLiteral("SELECT setting AS Setting FROM system_settings WHERE name = :name"));
    query.Bind(QStringLiteral("name"), ArgString(args, 0));
    return RowsResult(query, {BlobField("Setting")});
}

QCborArray GetPatient(CallContext& context, const QCborArray& args)
{
    return PatientRecordResult(context.Db(), ArgInt(args, 0));
}

QCborArray GetPatientPerson(CallContext& context, const QCborArray& args)
{
    return PatientPersonResult(context.Db(), ArgInt(args, 0));
}

QCborArray GetUnit(CallContext& context, const QCborArray& args)
{
    // A unit without an address row is still found, and COALESCE turns the missing parts into
    // empty strings, so a client need not deal with nulls there.
    return RowsById(context,
                    QStringLiteral("SELECT u.unit_id AS UnitID, u.name AS Name, COALESCE(a.address1, '') AS Address1, "
                                   "COALESCE(a.address2, '') AS Address2, COALESCE(a.zip_code, '') AS ZipCode, "
                                   "COALESCE(a.city, '') AS City, COALESCE(a.state, '') AS State, "
                                   "COALESCE(a.phone_number, '') AS PhoneNumber, COALESCE(a.eid, '') AS Eid "
                                   "FROM units u LEFT JOIN unit_addresses a ON a.unit_id = u.unit_id WHERE u.unit_id = :id"),
                    {IntegerField("UnitID"), TextField("Name", 200), TextField("Address1", 200), TextField("Address2", 200),
                     TextField("ZipCode", 20), TextField("City", 100), TextField("State", 100),
                     TextField("PhoneNumber", 40), TextField("Eid", 40)},
                    ArgInt(args, 0));
}

QCborArray GetUserByDataID(CallContext& context, const QCborArray& args)
{
    // Finds the very row asked for, even when the user has a newer one. With rows 12 and 30 for a
    // user, asking for 12 gives the data of row 12, while GetUserByUserID gives row 30.
    return RowsById(context,
                    QStringLiteral("SELECT user_id AS UserID, user_data_id AS DataID, name AS Name, title AS Title, "
                                   "initial AS Initial FROM user_data WHERE user_data_id = :id"),
                    kUserFields, ArgInt(args, 0));
}

QCborArray GetUserByUserID(CallContext& context, const QCborArray& args)
{
    // The highest user_data_id counts as the current one. For a user without data MAX is null,
    // which equals nothing, so no row comes back.
    return RowsById(context,
                    QStringLiteral("SELECT user_id AS UserID, user_data_id AS DataID, name AS Name, title AS Title, "
                                   "initial AS Initial FROM user_data WHERE user_data_id = "
                                   "(SELECT MAX(user_data_id) FROM user_data WHERE user_id = :id)"),
                    kUserFields, ArgInt(args, 0));
}

QCborArray GetAdminRights(CallContext& context, const QCborArray& args)
{
    // One level gives two answers: the first is true from the unit administrator's level upwards,
    // the second at the system administrator's level exactly. The level is that of the caller,
    // never of another user.
    const int level = AdminLevelOf(context.Db(), context.CurrentSession().userId, ArgInt(args, 0));
    return {level >= kUnitAdminLevel, level == kSystemAdminLevel};
}

QCborArray GetUnitUsers(CallContext& context, const QCborArray& args)
{
    // Name and initial must come from the same row as the highest id, so the subquery picks that
    // row; a MAX with GROUP BY, as in GetJournalTypeUsers, would give the id alone. Users with the
    // same name are ordered by id, which keeps the list stable.
    return RowsById(context,
                    QStringLiteral("SELECT d.name AS Name, d.initial AS Initial, d.user_data_id AS UserDataID, "
                                   "d.user_id AS UserID FROM user_units m JOIN users u ON u.user_id = m.user_id "
                                   "JOIN user_data d ON d.user_id = u.user_id WHERE m.unit_id = :id AND u.active "
                                   "AND d.user_data_id = (SELECT MAX(n.user_data_id) FROM user_data n WHERE n.user_id = u.user_id) "
                                   "ORDER BY d.name, d.user_id"),
                    {TextField("Name", 200), TextField("Initial", 20), IntegerField("UserDataID"), IntegerField("UserID")},
                    MemberUnitArg(context, args, 0));
}

QCborArray GetUnitCodes(CallContext& context, const QCborArray& args)
{
    // The ids are returned without their texts, in ascending order. A unit that has no codes gives
    // no rows.
    return RowsById(context, QStringLiteral("SELECT term_id AS TermID FROM unit_codes WHERE unit_id = :id ORDER BY term_id"),
                    kTermIdFields, MemberUnitArg(context, args, 0));
}

QCborArray GetUserCodes(CallContext& context, const QCborArray& args)
{
    return RowsById(context, QStringLiteral("SELECT term_id AS TermID FROM user_codes WHERE user_id = :id ORDER BY term_id"),
                    kTermIdFields, ArgInt(args, 0));
}

QCborArray GetAutoCorrections(CallContext& context, const QCborArray&)
{
    // The arguments go unused, as the corrections are always those of the session's user.
    return RowsById(context,
                    QStringLiteral("SELECT UserID, KeySequence, Substitute FROM auto_corrections WHERE UserID = :id "
                                   "ORDER BY KeySequence"),
                    AutoCorrectionFields(), context.CurrentSession().userId);
}

QCborArray SaveAutoCorrections(CallContext& context, const QCborArray& args)
{
    // The owner is passed from the session and apart from the data set, so the function that saves
    // need not take it from the rows sent.
    return {SaveOwnAutoCorrections(context.Db(), context.CurrentSession().userId, *ArgDataSet(args, 0))};
}

QCborArray GetJournalTypeModules(CallContext& context, const QCborArray& args)
{
    return RowsById(context,
                    QStringLiteral("SELECT module_id AS ModuleID FROM journal_type_modules WHERE journal_type_id = :id "
                                   "ORDER BY module_id"),
                    {IntegerField("ModuleID")}, ArgInt(args, 0));
}

// The units holding data rows of the patient in the journal type, as a dataset of UnitID.
QCborArray UnitsWithEntriesResult(CallContext& context, const QCborArray& args, bool privateOnly)
{
    // Both callers below send the patient and the journal type in this order, and differ just in
    // the flag they pass. Read access is demanded before the data rows are searched.
    const int patientId = ArgInt(args, 0);
    const int journalTypeId = ArgInt(args, 1);
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // The units come as a plain list of ids and not from a query, so the data set is built by
    // hand, one posted row for each unit.
    DataSet units;
    units.AddFieldDef(IntegerField("UnitID"));
    for (int unitId : UnitsWithDataRows(context.Db(), patientId, journalTypeId, privateOnly)) {
        units.Append();
        units.FieldByIndex(0).SetAsInteger(unitId);
        units.Post();
    }
    // Rows that were just posted count as changes. Accepting them makes the set look like one read
    // from the database, and AllRecords then sends its rows in full, not as a delta.
    units.AcceptChanges();
    return {FacadeValue::FromDataSet(units, MarshalOptions::AllRecords)};
}

QCborArray GetUnitsWithEntries(CallContext& context, const QCborArray& args)
{
    return UnitsWithEntriesResult(context, args, false);
}

QCborArray GetUnitsWithPrivateEntries(CallContext& context, const QCborArray& args)
{
    return UnitsWithEntriesResult(context, args, true);
}

} // namespace

// Operations and handlers share their names, so the alias is needed to tell them apart. A new
// handler cannot be called until it has a line here.
void RegisterFrameSetFacade(Dispatcher& dispatcher)
{
    namespace facade = FrameSetFacade;
    dispatcher.Register(facade::GetAccessLevel, GetAccessLevel);
    dispatcher.Register(facade::GetJournalTypeAccess, GetJournalTypeAccess);
    dispatcher.Register(facade::GetJournalTypeUsers, GetJournalTypeUsers);
    dispatcher.Register(facade::LogPrivateOpening, LogPrivateOpening);
    dispatcher.Register(facade::SaveCasebookUnits, SaveCasebookUnits);
    dispatcher.Register(facade::GetJournalTypes, GetJournalTypes);
    dispatcher.Register(facade::GetJournalType, GetJournalType);
    dispatcher.Register(facade::GetPhoto, GetPhoto);
    dispatcher.Register(facade::GetSystemSetting, GetSystemSetting);
    dispatcher.Register(facade::GetPatient, GetPatient);
    dispatcher.Register(facade::GetPatientPerson, GetPatientPerson);
    dispatcher.Register(facade::GetUnit, GetUnit);
    dispatcher.Register(facade::GetUserByDataID, GetUserByDataID);
    dispatcher.Register(facade::GetUserByUserID, GetUserByUserID);
    dispatcher.Register(facade::GetAdminRights, GetAdminRights);
    dispatcher.Register(facade::GetUnitUsers, GetUnitUsers);
    dispatcher.Register(facade::GetUnitCodes, GetUnitCodes);
    dispatcher.Register(facade::GetUserCodes, GetUserCodes);
    dispatcher.Register(facade::GetAutoCorrections, GetAutoCorrections);
    dispatcher.Register(facade::SaveAutoCorrections, SaveAutoCorrections);
    dispatcher.Register(facade::GetUnitsWithEntries, GetUnitsWithEntries);
    dispatcher.Register(facade::GetUnitsWithPrivateEntries, GetUnitsWithPrivateEntries);
    dispatcher.Register(facade::GetJournalTypeModules, GetJournalTypeModules);
}

} // namespace qor
