/*
 * Answers the client frame's calls by reading the database and returning each reply as a CBOR
 * array. Most lookups pair a fixed SELECT with a field list and go through RowsById, while some
 * delegate to shared helpers. Calls about a unit's own data pass the id through MemberUnit first,
 * and calls about a patient's entries require read access to the journal type. The writing calls
 * validate every argument before their first write, so a refusal there leaves nothing stored. The
 * handlers keep no state of their own: the user, the session's unit and the database all come from
 * the CallContext. RegisterFrameSetFacade at the end makes them callable.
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

// Shared by the two user lookups, whose SELECT aliases use the same names in the same order;
// change all three together.
const QList<FieldDef> kUserFields = {IntegerField("UserID"), IntegerField("DataID"), TextField("Name", 200),
                                     TextField("Title", 100), TextField("Initial", 20)};
const QList<FieldDef> kTermIdFields = {IntegerField("TermID")};

// The rows of a statement with one bound id.
QCborArray RowsById(CallContext& context, const QString& statement, const QList<FieldDef>& fields, int id)
{
    // The statement must name its only parameter :id, since nothing else is bound here.
    SqlQuery query(context.Db(), statement);
    query.Bind(QStringLiteral("id"), id);
    return RowsResult(query, fields);
}

// The unit, when the caller is a member of it.
int MemberUnit(CallContext& context, int unitId)
{
    // Refuses by throwing, so the return is reached for members only. Handing the id back lets
    // callers put the check inside an argument list, where it still runs before the function that
    // takes the id.
    RequireUnitMember(context, unitId);
    return unitId;
}

// The caller's access at the unit (Rights.h UserJournalTypeAccess).
QCborArray GetAccessLevel(CallContext& context, int unitId, int journalTypeId)
{
    // The reply is a bare number, not a dataset.
    return {UserJournalTypeAccess(context.Db(), context.CurrentSession().userId, MemberUnit(context, unitId), journalTypeId)};
}

// Starts from the unit's access rows, so a journal type without a row, with level 0 or no longer
// active is left out instead of being listed with no access.
QCborArray GetJournalTypeAccess(CallContext& context, int unitId)
{
    // The helper returns SQL text, which replaces %1 and reads the columns of alias a. It also
    // brings in the :user placeholder, which is why that name is bound below though it is not
    // visible in this statement. Renaming the alias or the parameter means changing the helper's
    // arguments as well.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT a.journal_type_id AS JournalTypeID, %1 AS AccessType "
                                  "FROM journal_type_access a JOIN journal_types t ON t.journal_type_id = a.journal_type_id "
                                  "WHERE a.unit_id = :unit AND a.access_level > 0 AND t.active ORDER BY a.journal_type_id")
                       .arg(UserJournalTypeAccessSql(QStringLiteral("a"), QStringLiteral(":user"))));
    query.Bind(QStringLiteral("unit"), MemberUnit(context, unitId)).Bind(QStringLiteral("user"), context.CurrentSession().userId);
    return RowsResult(query, {IntegerField("JournalTypeID"), IntegerField("AccessType")});
}

// The journal type only decides whether the call is allowed; it does not narrow the list, which
// holds the active members of the unit. The access tested is the unit's, not the individual
// caller's. A user with the data versions 4 and 9 gives one row with UserDataID 9, and a user
// without any version gives none because of the inner join.
QCborArray GetJournalTypeUsers(CallContext& context, int unitId, int journalTypeId)
{
    // MemberUnit throws for outsiders here, so the query below can use the plain unitId.
    if (JournalTypeAccessLevel(context.Db(), MemberUnit(context, unitId), journalTypeId) < int(JournalAccess::Read))
        throw FacadeError(kNoReadAccessCode);
    return RowsById(context,
                    QStringLiteral("SELECT u.user_id AS UserID, MAX(d.user_data_id) AS UserDataID FROM user_units m "
                                   "JOIN users u ON u.user_id = m.user_id JOIN user_data d ON d.user_id = u.user_id "
                                   "WHERE m.unit_id = :id AND u.active GROUP BY u.user_id ORDER BY u.user_id"),
                    {IntegerField("UserID"), IntegerField("UserDataID")}, unitId);
}

// A reason code argument (argument index).
const QString& CheckedReasonCode(const QString& code, qsizetype index)
{
    // The comparison is case-sensitive, so "c" is refused, and so is an empty code. The same two
    // letters are enforced by the CHECK on private_openings.reason_code; a new code needs both
    // places and a migration. The result refers to the caller's own string, not to a copy.
    if (code != QLatin1String("C") && code != QLatin1String("E"))
        throw FacadeProtocolError(QStringLiteral("Facade argument %1 must be \"C\" or \"E\"").arg(index));
    return code;
}

// Logs that the caller opened the patient's private entries in the journal type, and why.
void RecordPrivateOpening(CallContext& context, int patientId, int journalTypeId, const QString& reasonCode,
                          const QString& comment)
{
    // Shared by the explicit log call and by SaveCasebookUnits. It checks nothing itself, so
    // callers must have validated the code, the comment's length and the access.
    const Session& session = context.CurrentSession();
    // The unit recorded is the one the session works in, not the units whose entries are opened.
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO private_openings "
                                          "(patient_id, journal_type_id, unit_id, user_id, reason_code, comment, opened_at) "
                                          "VALUES (:patient, :type, :unit, :user, :reason, :comment, :at)"))
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("unit"), context.ScopeUnitId())
        .Bind(QStringLiteral("user"), session.userId)
        .Bind(QStringLiteral("reason"), reasonCode)
        .Bind(QStringLiteral("comment"), comment)
        .Bind(QStringLiteral("at"), Now())
        .Exec();
}

// The three checks come before the insert, so a refused call leaves no log row.
QCborArray LogPrivateOpening(CallContext& context, int patientId, int journalTypeId, const QString& reasonCode,
                             const QString& comment)
{
    // Argument indexes count from 0 and leave out the context: the patient is 0, the journal type
    // 1, the code 2 and the comment 3. They must follow any change in the parameter order.
    CheckedReasonCode(reasonCode, 2);
    RequireArgLength(comment, 3, kMaxPrivateOpeningCommentLength);
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    RecordPrivateOpening(context, patientId, journalTypeId, reasonCode, comment);
    return {};
}

// The ids of existing units, each once and in ascending order (argument index).
QList<int> ExistingUnitIds(CallContext& context, QList<int> unitIds, qsizetype index)
{
    // The list was taken by value, so sorting leaves the caller's list alone. std::unique drops
    // only neighbouring duplicates and therefore needs the sorted order: [7, 3, 7] becomes [3, 7,
    // 7] and then [3, 7].
    std::sort(unitIds.begin(), unitIds.end());
    unitIds.erase(std::unique(unitIds.begin(), unitIds.end()), unitIds.end());
    for (int unitId : unitIds) {
        // One query runs per distinct id, and the first unknown id ends the call. An empty list
        // runs no query and is returned empty, which is a valid choice.
        SqlQuery known(context.Db(), QStringLiteral("SELECT COUNT(*) FROM units WHERE unit_id = :id"));
        if (known.Bind(QStringLiteral("id"), unitId).ExecScalar().toInt() == 0)
            throw FacadeProtocolError(QStringLiteral("Facade argument %1 names the unknown unit %2").arg(index).arg(unitId));
    }
    return unitIds;
}

// Stores the casebook's units for the caller; opening private entries of units not shown before
// needs a reason, which is logged.
QCborArray SaveCasebookUnits(CallContext& context, int patientId, int journalTypeId, const QList<int>& unitFilter,
                             const QList<int>& privateUnitFilter, const QString& privateReasonCode, const QString& reasonText)
{
    const Session& session = context.CurrentSession();
    // The choice belongs to the user, the session's unit, the patient and the journal type
    // together, so the same user working in another unit has a separate choice for the same
    // casebook.
    const CasebookChoiceKey key{session.userId, context.ScopeUnitId(), patientId, journalTypeId};
    // Both lists come back sorted and without duplicates. The comparisons below depend on that,
    // since list equality is sensitive to order: a client sending [5, 3] after [3, 5] must not
    // count as a change.
    const CasebookUnits choice{ExistingUnitIds(context, unitFilter, 2), ExistingUnitIds(context, privateUnitFilter, 3)};
    const bool opensPrivateEntries = !choice.privateUnits.isEmpty();
    // The condition groups as (private units chosen, or a code was sent). With private units a
    // code is mandatory; without them it may be left empty, but one that was sent must still be
    // valid. Only an empty code without private units gives the null string.
    const QString reasonCode = opensPrivateEntries || !privateReasonCode.isEmpty() ? CheckedReasonCode(privateReasonCode, 4)
                                                                                   : QString();
    RequireArgLength(reasonText, 5, kMaxPrivateOpeningCommentLength);
    RequireJournalTypeAccess(context, key.journalTypeId, JournalAccess::Read);
    // Must be read before StoreCasebookUnits replaces the choice, otherwise there would be nothing
    // left to compare with.
    const CasebookUnits stored = LoadCasebookUnits(context.Db(), key);
    const bool privateUnitsChanged = stored.privateUnits != choice.privateUnits;
    // Runs even when nothing changed; only the logging below depends on a difference.
    StoreCasebookUnits(context.Db(), key, choice);
    if (privateUnitsChanged || stored.units != choice.units)
        LogCasebookUnits(context.Db(), key, choice, {reasonCode, reasonText});
    // Any change to a private list that is still non-empty counts, a shortened one too. With 5 and
    // 7 stored, choosing only 5 records an opening; choosing none records no opening but still
    // writes the casebook log above; choosing 5 and 7 again writes neither.
    if (opensPrivateEntries && privateUnitsChanged)
        RecordPrivateOpening(context, key.patientId, key.journalTypeId, reasonCode, reasonText);
    return {};
}

QCborArray GetJournalTypes(CallContext& context, int unitId)
{
    return UnitJournalTypesResult(context.Db(), MemberUnit(context, unitId));
}

QCborArray GetJournalType(CallContext& context, int journalTypeId)
{
    // The left join and COALESCE give a journal type without a properties row FALSE for both
    // flags. An unknown id still gives an empty dataset, because the WHERE tests journal_types.
    return RowsById(context,
                    QStringLiteral("SELECT t.name AS Name, COALESCE(p.use_time, FALSE) AS UseTime, "
                                   "COALESCE(p.unit_private, FALSE) AS UnitPrivate FROM journal_types t "
                                   "LEFT JOIN journal_type_properties p ON p.journal_type_id = t.journal_type_id "
                                   "WHERE t.journal_type_id = :id"),
                    {TextField("Name", 200), BooleanField("UseTime"), BooleanField("UnitPrivate")}, journalTypeId);
}

QCborArray GetPhoto(CallContext& context, int patientId)
{
    return RowsById(context, QStringLiteral("SELECT Photo FROM patient_photos WHERE PatientID = :id"), {BlobField("Photo")},
                    patientId);
}

QCborArray GetSystemSetting(CallContext& context, const QString& name)
{
    // RowsById binds an integer id, so this lookup by text name builds its query itself.
    SqlQuery query(context.Db(), QStringLiteral("SELECT setting AS Setting FROM system_settings WHERE name = :name"));
    query.Bind(QStringLiteral("name"), name);
    return RowsResult(query, {BlobField("Setting")});
}

QCborArray GetPatient(CallContext& context, int patientId)
{
    return PatientRecordResult(context.Db(), patientId);
}

QCborArray GetPatientPerson(CallContext& context, int patientId)
{
    return PatientPersonResult(context.Db(), patientId);
}

QCborArray GetUnit(CallContext& context, int unitId)
{
    // A unit without an address row is still returned, with its address fields as empty strings.
    // Since unit_addresses is keyed by unit_id, the join cannot multiply the row.
    return RowsById(context,
                    QStringLiteral("SELECT u.unit_id AS UnitID, u.name AS Name, COALESCE(a.address1, '') AS Address1, "
                                   "COALESCE(a.address2, '') AS Address2, COALESCE(a.zip_code, '') AS ZipCode, "
                                   "COALESCE(a.city, '') AS City, COALESCE(a.state, '') AS State, "
                                   "COALESCE(a.phone_number, '') AS PhoneNumber, COALESCE(a.eid, '') AS Eid "
                                   "FROM units u LEFT JOIN unit_addresses a ON a.unit_id = u.unit_id WHERE u.unit_id = :id"),
                    {IntegerField("UnitID"), TextField("Name", 200), TextField("Address1", 200), TextField("Address2", 200),
                     TextField("ZipCode", 20), TextField("City", 100), TextField("State", 100), TextField("PhoneNumber", 40),
                     TextField("Eid", 40)},
                    unitId);
}

// Reads exactly the version asked for, even if the user has a newer one, whereas GetUserByUserID
// takes the highest user_data_id.
QCborArray GetUserByDataID(CallContext& context, int userDataId)
{
    return RowsById(context,
                    QStringLiteral("SELECT user_id AS UserID, user_data_id AS DataID, name AS Name, title AS Title, "
                                   "initial AS Initial FROM user_data WHERE user_data_id = :id"),
                    kUserFields, userDataId);
}

QCborArray GetUserByUserID(CallContext& context, int userId)
{
    // For a user without any version MAX gives NULL, which equals no id, so the dataset is empty.
    return RowsById(context,
                    QStringLiteral("SELECT user_id AS UserID, user_data_id AS DataID, name AS Name, title AS Title, "
                                   "initial AS Initial FROM user_data WHERE user_data_id = "
                                   "(SELECT MAX(user_data_id) FROM user_data WHERE user_id = :id)"),
                    kUserFields, userId);
}

QCborArray GetAdminRights(CallContext& context, int unitId)
{
    const int level = AdminLevelOf(context.Db(), context.CurrentSession().userId, unitId);
    // Two booleans in this order, unit then system administrator. The first holds from
    // kUnitAdminLevel upwards, the second for the system level alone.
    return {level >= kUnitAdminLevel, level == kSystemAdminLevel};
}

QCborArray GetUnitUsers(CallContext& context, int unitId)
{
    // The subquery keeps one row per member, the one with the highest user_data_id. It is needed
    // because name and initial must come from that same version, which a MAX with GROUP BY would
    // not ensure. Sorting by user_id after the name keeps members of the same name in a fixed
    // order.
    return RowsById(context,
                    QStringLiteral(
                        "SELECT d.name AS Name, d.initial AS Initial, d.user_data_id AS UserDataID, "
                        "d.user_id AS UserID FROM user_units m JOIN users u ON u.user_id = m.user_id "
                        "JOIN user_data d ON d.user_id = u.user_id WHERE m.unit_id = :id AND u.active "
                        "AND d.user_data_id = (SELECT MAX(n.user_data_id) FROM user_data n WHERE n.user_id = u.user_id) "
                        "ORDER BY d.name, d.user_id"),
                    {TextField("Name", 200), TextField("Initial", 20), IntegerField("UserDataID"), IntegerField("UserID")},
                    MemberUnit(context, unitId));
}

QCborArray GetUnitCodes(CallContext& context, int unitId)
{
    return RowsById(context, QStringLiteral("SELECT term_id AS TermID FROM unit_codes WHERE unit_id = :id ORDER BY term_id"),
                    kTermIdFields, MemberUnit(context, unitId));
}

QCborArray GetUserCodes(CallContext& context, int userId)
{
    return RowsById(context, QStringLiteral("SELECT term_id AS TermID FROM user_codes WHERE user_id = :id ORDER BY term_id"),
                    kTermIdFields, userId);
}

// Takes no user id from the client: the session decides whose rows are read, and
// SaveAutoCorrections likewise passes on the session's user.
QCborArray GetAutoCorrections(CallContext& context)
{
    return RowsById(context,
                    QStringLiteral("SELECT UserID, KeySequence, Substitute FROM auto_corrections WHERE UserID = :id "
                                   "ORDER BY KeySequence"),
                    AutoCorrectionFields(), context.CurrentSession().userId);
}

QCborArray SaveAutoCorrections(CallContext& context, std::unique_ptr<DataSet> autoCorrections)
{
    // The reply is the row count as a single value. The handler owns the delta, which is freed
    // when it returns.
    return {SaveOwnAutoCorrections(context.Db(), context.CurrentSession().userId, *autoCorrections)};
}

QCborArray GetJournalTypeModules(CallContext& context, int journalTypeId)
{
    return RowsById(context,
                    QStringLiteral("SELECT module_id AS ModuleID FROM journal_type_modules WHERE journal_type_id = :id "
                                   "ORDER BY module_id"),
                    {IntegerField("ModuleID")}, journalTypeId);
}

// The units holding data rows of the patient in the journal type, as a dataset of UnitID.
QCborArray UnitsWithEntriesResult(CallContext& context, int patientId, int journalTypeId, bool privateOnly)
{
    // Checked before any rows are looked up, for both the ordinary and the private variant.
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    DataSet units;
    // The column is defined before the loop, so a patient without entries still yields a dataset
    // with a UnitID column and no rows.
    units.AddFieldDef(IntegerField("UnitID"));
    for (int unitId : UnitsWithDataRows(context.Db(), patientId, journalTypeId, privateOnly)) {
        units.Append();
        units.FieldByIndex(0).SetAsInteger(unitId);
        units.Post();
    }
    units.AcceptChanges();
    return {FacadeValue::FromDataSet(units, MarshalOptions::AllRecords)};
}

QCborArray GetUnitsWithEntries(CallContext& context, int patientId, int journalTypeId)
{
    return UnitsWithEntriesResult(context, patientId, journalTypeId, false);
}

QCborArray GetUnitsWithPrivateEntries(CallContext& context, int patientId, int journalTypeId)
{
    return UnitsWithEntriesResult(context, patientId, journalTypeId, true);
}

} // namespace

// Ties each call name to its handler. The alias keeps the two apart: facade::GetUnit is the name
// from FrameSetFacade, plain GetUnit the function above, and a using directive would make them
// clash. Handlers that check unit membership or journal type access are registered as UnitData,
// the others as AnyUser; choose the kind for a new handler by the same rule.
void RegisterFrameSetFacade(Dispatcher& dispatcher)
{
    namespace facade = FrameSetFacade;
    dispatcher.Register(facade::GetAccessLevel, FacadeCaller::UnitData, GetAccessLevel);
    dispatcher.Register(facade::GetJournalTypeAccess, FacadeCaller::UnitData, GetJournalTypeAccess);
    dispatcher.Register(facade::GetJournalTypeUsers, FacadeCaller::UnitData, GetJournalTypeUsers);
    dispatcher.Register(facade::LogPrivateOpening, FacadeCaller::UnitData, LogPrivateOpening);
    dispatcher.Register(facade::SaveCasebookUnits, FacadeCaller::UnitData, SaveCasebookUnits);
    dispatcher.Register(facade::GetJournalTypes, FacadeCaller::UnitData, GetJournalTypes);
    dispatcher.Register(facade::GetJournalType, FacadeCaller::AnyUser, GetJournalType);
    dispatcher.Register(facade::GetPhoto, FacadeCaller::AnyUser, GetPhoto);
    dispatcher.Register(facade::GetSystemSetting, FacadeCaller::AnyUser, GetSystemSetting);
    dispatcher.Register(facade::GetPatient, FacadeCaller::AnyUser, GetPatient);
    dispatcher.Register(facade::GetPatientPerson, FacadeCaller::AnyUser, GetPatientPerson);
    dispatcher.Register(facade::GetUnit, FacadeCaller::AnyUser, GetUnit);
    dispatcher.Register(facade::GetUserByDataID, FacadeCaller::AnyUser, GetUserByDataID);
    dispatcher.Register(facade::GetUserByUserID, FacadeCaller::AnyUser, GetUserByUserID);
    dispatcher.Register(facade::GetAdminRights, FacadeCaller::AnyUser, GetAdminRights);
    dispatcher.Register(facade::GetUnitUsers, FacadeCaller::UnitData, GetUnitUsers);
    dispatcher.Register(facade::GetUnitCodes, FacadeCaller::UnitData, GetUnitCodes);
    dispatcher.Register(facade::GetUserCodes, FacadeCaller::AnyUser, GetUserCodes);
    dispatcher.Register(facade::GetAutoCorrections, FacadeCaller::AnyUser, GetAutoCorrections);
    dispatcher.Register(facade::SaveAutoCorrections, FacadeCaller::AnyUser, SaveAutoCorrections);
    dispatcher.Register(facade::GetUnitsWithEntries, FacadeCaller::UnitData, GetUnitsWithEntries);
    dispatcher.Register(facade::GetUnitsWithPrivateEntries, FacadeCaller::UnitData, GetUnitsWithPrivateEntries);
    dispatcher.Register(facade::GetJournalTypeModules, FacadeCaller::AnyUser, GetJournalTypeModules);
}

} // namespace qor
