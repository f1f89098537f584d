/*
 * Reads and writes cases as whole versions, each made up of a plan row, occasions, activities,
 * care providers and links. Reads first check the right to the casebook type, then describe the
 * wanted versions in a VersionSelection, which ReadVersions joins to all five tables. Save goes
 * the other way: it claims the next version number on the case head, then inserts the five parts
 * under that number, leaving earlier versions as they are. Checks are spread over the insert
 * functions, so a refusal can come after some rows are written, and a save must run inside a
 * transaction that is rolled back on failure.
 */
#include "CallContext.h"
#include "CasePlanStore.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

#include <QSet>
#include <optional>
#include <QUuid>

namespace qor {

namespace {

using namespace CasePlanFacade;
using namespace CasePlanFacade::Fields;

// Expects case_plans under the alias c. Shared by ReadVersions and Versions, so that both return
// the same fields.
const QString kCaseColumns = QStringLiteral(
    "c.case_id AS CaseId, c.version AS Version, c.name AS Name, c.type AS Type, c.status AS Status, "
    "c.start_date AS StartDate, c.end_date AS EndDate, c.comment AS Comment, "
    "c.diagnose_data_row_id AS DiagnoseDataRowID, c.health_issue_data_row_id AS HealthIssueDataRowID, "
    "c.patient_id AS PatientID, c.journal_type_id AS JournalTypeID, c.unit_id AS UnitID, "
    "c.created_by AS CreatedBy, c.created AS Created, c.deleted AS Deleted");
// This and the selects below break off after JOIN; Joined supplies the table, the condition and
// the selection.
const QString kOccasionSelect = QStringLiteral(
    "SELECT o.case_id AS CaseID, o.version AS Version, o.sort_order AS SortOrder, o.name AS Name, "
    "o.status AS Status, o.deviation AS Deviation, o.date_of_occasion AS DateOfOccasion, o.comment AS Comment "
    "FROM case_occasions o JOIN ");
const QString kActivitySelect = QStringLiteral(
    "SELECT a.case_id AS CaseID, a.version AS Version, a.sort_order_occ AS SortOrderOcc, a.sort_order AS SortOrder, "
    "a.name AS Name, a.module AS Module, a.status AS Status, a.deviation AS Deviation, "
    "a.date_of_activity AS DateOfActivity, a.comment AS Comment FROM case_activities a JOIN ");
const QString kCareProviderSelect = QStringLiteral("SELECT p.user_data_id AS UserDataID FROM case_care_providers p JOIN ");
// The position is not returned; it just decides the order of the rows.
const QString kLinkSelect = QStringLiteral(
    "SELECT l.module_id AS ModuleID, l.journal_type_id AS JournalTypeID, l.data_row_id AS DataRowID, "
    "l.patient_id AS PatientID FROM case_links l JOIN ");

// The case versions one read covers, as "<table> c ON ... WHERE ...": the part tables join it
// by case id and version.
struct VersionSelection {
    // Placed after case_plans c in each of the five statements, either as a WHERE alone or as a
    // JOIN followed by one. It may use c and what it joins itself, but not a part table, whose
    // alias differs from statement to statement.
    QString from;
    // Values for the placeholders in from, by name without the colon.
    QVariantHash bindings;
};

// A set with the fields and no rows, the shape a client needs to start a new case.
FacadeDataSet EmptySet(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& def : fields)
        rows->AddFieldDef(def);
    return rows;
}

// Runs one statement and returns its rows in the given fields.
FacadeDataSet Select(CallContext& context, const QString& statement, const QVariantHash& bindings, const QList<FieldDef>& fields)
{
    SqlQuery query(context.Db(), statement);
    // One set of bindings serves several statements, so a name is bound just where it occurs. The
    // test is a plain text search: a key must not be the beginning of another placeholder's name.
    for (auto binding = bindings.cbegin(); binding != bindings.cend(); ++binding)
        if (statement.contains(QLatin1Char(':') + binding.key()))
            query.Bind(binding.key(), binding.value());
    return ExecToDataSet(query, fields);
}

// Ties a part table to its plan row by case id and version, then adds the selection. For the alias
// o it starts "case_plans c ON c.case_id = o.case_id AND c.version = o.version".
QString Joined(const VersionSelection& selection, const QString& alias)
{
    // The alias is filled in before the selection is added, so a percent sign in the selection
    // would not be taken for a marker.
    return QStringLiteral("case_plans c ON c.case_id = %1.case_id AND c.version = %1.version ").arg(alias) + selection.from;
}

// Reads the five parts with the same selection, so they cover the same versions. The caller must
// have checked the rights. Plan rows are sorted by start date and name but the parts by case id,
// so occasions and activities have to be matched by case id, not by order.
CaseRecordsets ReadVersions(CallContext& context, const VersionSelection& selection)
{
    return {Select(context,
                   QStringLiteral("SELECT ") + kCaseColumns + QStringLiteral(" FROM case_plans c ") + selection.from +
                       QStringLiteral(" ORDER BY c.start_date, c.name, c.case_id"),
                   selection.bindings, CaseFields()),
            Select(context,
                   kOccasionSelect + Joined(selection, QStringLiteral("o")) + QStringLiteral(" ORDER BY o.case_id, o.sort_order"),
                   selection.bindings, OccasionFields()),
            Select(context,
                   kActivitySelect + Joined(selection, QStringLiteral("a")) +
                       QStringLiteral(" ORDER BY a.case_id, a.sort_order_occ, a.sort_order"),
                   selection.bindings, ActivityFields()),
            Select(context,
                   kCareProviderSelect + Joined(selection, QStringLiteral("p")) +
                       QStringLiteral(" ORDER BY p.case_id, p.user_data_id"),
                   selection.bindings, CareProviderFields()),
            Select(context,
                   kLinkSelect + Joined(selection, QStringLiteral("l")) + QStringLiteral(" ORDER BY l.case_id, l.position"),
                   selection.bindings, LinkFields())};
}

// What has to be known of a stored case before it may be read or changed.
struct StoredHead {
    int newestVersion = 0;
    // The unit that owns the case; a save from another unit is refused.
    int unitId = 0;
    // Comes from the newest plan row, as case_heads has no casebook type of its own.
    int journalTypeId = 0;
};

// Empty for an unknown id, and also when the head has no plan row for its newest version, because
// the two are joined.
std::optional<StoredHead> FindHead(CallContext& context, const QString& caseGuid)
{
    SqlQuery head(context.Db(), QStringLiteral("SELECT h.newest_version, h.unit_id, c.journal_type_id FROM case_heads h "
                                               "JOIN case_plans c ON c.case_id = h.case_id AND "
                                               "c.version = h.newest_version WHERE h.case_id = :id"));
    head.Bind(QStringLiteral("id"), caseGuid).Exec();
    if (!head.Next())
        return std::nullopt;
    return StoredHead{head.Value(0).toInt(), head.Value(1).toInt(), head.Value(2).toInt()};
}

// The gate for reads by case id: an unknown case gives kCaseNotFoundCode, and for a known one read
// access to its casebook type is required.
StoredHead ReadableHead(CallContext& context, const QString& caseGuid)
{
    const std::optional<StoredHead> head = FindHead(context, caseGuid);
    if (!head)
        throw FacadeError(kCaseNotFoundCode);
    RequireJournalTypeAccess(context, head->journalTypeId, JournalAccess::Read);
    return *head;
}

// Passes a null field on as an invalid QVariant, so that the column becomes null and not 0 or an
// empty date.
QVariant ValueOrNull(const DataSet& rows, const QString& field)
{
    const Field& value = rows.FieldByName(field);
    return value.IsNull() ? QVariant() : value.Value();
}

// Reads a null field as an empty string, so callers can trim and measure the text without a test
// of their own.
QString TextOf(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).IsNull() ? QString() : rows.FieldByName(field).AsString();
}

// Reads the status of the current row and lets through just the four listed values; the column is
// a plain SMALLINT and would take others.
int CheckedStatus(const DataSet& rows)
{
    const int status = rows.FieldByName(kStatus).AsInteger();
    if (status != csActive && status != csPending && status != csEnded && status != csDeviation)
        throw FacadeError(kCaseStatusCode);
    return status;
}

// Trimmed before it is measured, so blanks around a name of 100 characters do not make it too
// long. The trimmed text is what gets stored.
QString CheckedName(const DataSet& rows)
{
    const QString name = TextOf(rows, kName).trimmed();
    if (name.size() > kNameSize)
        throw FacadeProtocolError(QStringLiteral("A name of a case has at most 100 characters"));
    return name;
}

// The foreign key would also stop an unknown patient, but as a database error; this gives the
// client a code of its own.
void RequirePatient(CallContext& context, int patientId)
{
    if (SqlQuery(context.Db(), QStringLiteral("SELECT patient_id FROM patients WHERE patient_id = :id"))
            .Bind(QStringLiteral("id"), patientId)
            .ExecScalar()
            .isNull())
        throw FacadeError(kCasePatientNotFoundCode);
}

// The foreign key on type just demands that the term exists. This demands that it is in the list
// of case types as well.
void RequireListedType(CallContext& context, const QVariant& type)
{
    // A case may be without a type.
    if (type.isNull())
        return;
    if (SqlQuery(context.Db(), QStringLiteral("SELECT term_id FROM term_list_entries WHERE list_id = :list AND term_id = :term"))
            .Bind(QStringLiteral("list"), kCaseTypeTermList)
            .Bind(QStringLiteral("term"), type)
            .ExecScalar()
            .isNull())
        throw FacadeError(kCaseTypeNotListedCode);
}

// The next version of the case, locking its head: 1 for a new case; 941 when the version read
// is no longer the newest, 948 for a case of another unit.
int ClaimNextVersion(CallContext& context, const QString& caseGuid, int versionRead, bool isNew)
{
    const int unitId = context.ScopeUnitId();
    // The version read plays no part for a new case. The head has to be inserted now, because the
    // plan row that follows refers to it.
    if (isNew) {
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO case_heads (case_id, newest_version, unit_id) "
                                              "VALUES (:id, 1, :unit)"))
            .Bind(QStringLiteral("id"), caseGuid)
            .Bind(QStringLiteral("unit"), unitId)
            .Exec();
        return 1;
    }
    const std::optional<StoredHead> head = FindHead(context, caseGuid);
    if (!head)
        throw FacadeError(kCaseNotFoundCode);
    // Tested before the claim, so another unit's attempt does not touch the head.
    if (head->unitId != unitId)
        throw FacadeError(kCaseOfAnotherUnitCode);
    // Covers the casebook type the case is stored in; InsertCaseRow checks the one it is saved to.
    // Moving a case between types therefore takes write access to both.
    RequireJournalTypeAccess(context, head->journalTypeId, JournalAccess::Write);
    // Comparing and raising the number in one statement decides between simultaneous saves. If two
    // users both read version 3, the first update sets 4, and the second finds no row with 3 and
    // changes nothing.
    SqlQuery claim(context.Db(), QStringLiteral("UPDATE case_heads SET newest_version = :next "
                                                "WHERE case_id = :id AND newest_version = :read"));
    claim.Bind(QStringLiteral("next"), versionRead + 1)
        .Bind(QStringLiteral("id"), caseGuid)
        .Bind(QStringLiteral("read"), versionRead)
        .Exec();
    // The head was found above, so no changed row means that the version read is not the newest.
    if (claim.RowsAffected() != 1)
        throw FacadeError(kStaleCaseVersionCode);
    return versionRead + 1;
}

// Inserts the plan row of the claimed version. It must come before the other parts, which refer to
// it. Unit and creator are taken from the session, whatever the client sent.
void InsertCaseRow(CallContext& context, const QString& caseGuid, int version, DataSet& caseRow)
{
    const int journalTypeId = caseRow.FieldByName(kJournalTypeID).AsInteger();
    // For a new case this is the one check of write access, since ClaimNextVersion returns early.
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Write);
    const int patientId = caseRow.FieldByName(kPatientID).AsInteger();
    RequirePatient(context, patientId);
    // A case without a type may come with type 0.
    const QVariant type = caseRow.FieldByName(kType).AsInteger() > 0 ? QVariant(caseRow.FieldByName(kType).AsInteger())
                                                                     : QVariant();
    RequireListedType(context, type);
    // A creation time sent with the row is stored as it is, so a client that sends it back
    // unchanged keeps it from version to version. A null one becomes the current time.
    const QVariant created = caseRow.FieldByName(kCreated).IsNull() ? QVariant(Now()) : caseRow.FieldByName(kCreated).Value();
    // The comment column is TEXT and sets no length, so the limit has to be applied here.
    RequireStoredWithinLimits({TextOf(caseRow, kComment)});
    SqlQuery(context.Db(),
             QStringLiteral("INSERT INTO case_plans (case_id, version, name, type, status, start_date, end_date, comment, "
                            "diagnose_data_row_id, health_issue_data_row_id, patient_id, journal_type_id, unit_id, "
                            "created_by, created, deleted) VALUES (:id, :version, :name, :type, :status, :start, :end, "
                            ":comment, :diagnose, :issue, :patient, :journalType, :unit, :createdBy, :created, :deleted)"))
        .Bind(QStringLiteral("id"), caseGuid)
        .Bind(QStringLiteral("version"), version)
        .Bind(QStringLiteral("name"), CheckedName(caseRow))
        .Bind(QStringLiteral("type"), type)
        .Bind(QStringLiteral("status"), CheckedStatus(caseRow))
        .Bind(QStringLiteral("start"), ValueOrNull(caseRow, kStartDate))
        .Bind(QStringLiteral("end"), ValueOrNull(caseRow, kEndDate))
        .Bind(QStringLiteral("comment"), TextOf(caseRow, kComment))
        .Bind(QStringLiteral("diagnose"), ValueOrNull(caseRow, kDiagnoseDataRowID))
        .Bind(QStringLiteral("issue"),
              caseRow.FieldByName(kDiagnoseDataRowID).IsNull() ? ValueOrNull(caseRow, kHealthIssueDataRowID) : QVariant())
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("journalType"), journalTypeId)
        .Bind(QStringLiteral("unit"), context.CurrentSession().unitId)
        .Bind(QStringLiteral("createdBy"), context.CurrentSession().userDataId)
        .Bind(QStringLiteral("created"), created)
        .Bind(QStringLiteral("deleted"),
              caseRow.FieldByName(kDeleted).IsNull() ? false : caseRow.FieldByName(kDeleted).AsBoolean())
        .Exec();
}

// Occasions numbered 0, 1, 2 ... without gaps; their sort orders.
QSet<int> InsertOccasions(CallContext& context, const QString& caseGuid, int version, DataSet& occasions)
{
    // Handed on to InsertActivities, which uses it to refuse activities of an occasion that is not
    // in this save.
    QSet<int> sortOrders;
    for (occasions.First(); !occasions.Eof(); occasions.Next()) {
        const int sortOrder = occasions.FieldByName(kSortOrder).AsInteger();
        // With n rows, n different numbers from 0 to n - 1 must be exactly 0, 1 ... n - 1,
        // whatever order the rows come in. Three rows numbered 2, 0, 1 pass; 0, 1, 3 fail because
        // 3 is not below 3.
        if (sortOrder < 0 || sortOrder >= occasions.RecordCount() || sortOrders.contains(sortOrder))
            throw FacadeError(kCaseSortOrderCode);
        sortOrders.insert(sortOrder);
        RequireStoredWithinLimits({TextOf(occasions, kComment)});
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO case_occasions (case_id, version, sort_order, name, status, "
                                              "deviation, date_of_occasion, comment) VALUES (:id, :version, :sort, "
                                              ":name, :status, :deviation, :date, :comment)"))
            .Bind(QStringLiteral("id"), caseGuid)
            .Bind(QStringLiteral("version"), version)
            .Bind(QStringLiteral("sort"), sortOrder)
            .Bind(QStringLiteral("name"), CheckedName(occasions))
            .Bind(QStringLiteral("status"), CheckedStatus(occasions))
            .Bind(QStringLiteral("deviation"),
                  !occasions.FieldByName(kDeviation).IsNull() && occasions.FieldByName(kDeviation).AsBoolean())
            .Bind(QStringLiteral("date"), ValueOrNull(occasions, kDateOfOccasion))
            .Bind(QStringLiteral("comment"), TextOf(occasions, kComment))
            .Exec();
    }
    return sortOrders;
}

// Inserts the activities, each under one of the occasions just stored. Within an occasion they
// must be numbered from 0 without gaps, but the rows of different occasions may come mixed.
void InsertActivities(CallContext& context, const QString& caseGuid, int version, DataSet& activities, const QSet<int>& occasions)
{
    // The numbers taken so far, by the sort order of the occasion.
    QHash<int, QSet<int>> sortOrdersOfOccasion;
    for (activities.First(); !activities.Eof(); activities.Next()) {
        const int occasion = activities.FieldByName(kSortOrderOcc).AsInteger();
        // Tested before the insert, so that the client gets a code instead of a foreign key error.
        if (!occasions.contains(occasion))
            throw FacadeError(kActivityWithoutOccasionCode);
        const int sortOrder = activities.FieldByName(kSortOrder).AsInteger();
        QSet<int>& taken = sortOrdersOfOccasion[occasion];
        // An upper bound cannot be tested yet, because the number of activities in this occasion
        // is known after the last row.
        if (sortOrder < 0 || taken.contains(sortOrder))
            throw FacadeError(kCaseSortOrderCode);
        taken.insert(sortOrder);
        RequireStoredWithinLimits({TextOf(activities, kModule), TextOf(activities, kComment)});
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO case_activities (case_id, version, sort_order_occ, sort_order, "
                                              "name, module, status, deviation, date_of_activity, comment) VALUES "
                                              "(:id, :version, :occasion, :sort, :name, :module, :status, :deviation, "
                                              ":date, :comment)"))
            .Bind(QStringLiteral("id"), caseGuid)
            .Bind(QStringLiteral("version"), version)
            .Bind(QStringLiteral("occasion"), occasion)
            .Bind(QStringLiteral("sort"), sortOrder)
            .Bind(QStringLiteral("name"), CheckedName(activities))
            .Bind(QStringLiteral("module"), TextOf(activities, kModule))
            .Bind(QStringLiteral("status"), CheckedStatus(activities))
            .Bind(QStringLiteral("deviation"),
                  !activities.FieldByName(kDeviation).IsNull() && activities.FieldByName(kDeviation).AsBoolean())
            .Bind(QStringLiteral("date"), ValueOrNull(activities, kDateOfActivity))
            .Bind(QStringLiteral("comment"), TextOf(activities, kComment))
            .Exec();
    }
    // Now the sizes are final, and the numbers are known to be different and not negative, so one
    // at or above the size means a gap. An occasion with activities 0 and 2 has size 2 and is
    // refused for the 2.
    for (auto occasion = sortOrdersOfOccasion.cbegin(); occasion != sortOrdersOfOccasion.cend(); ++occasion)
        for (const int sortOrder : occasion.value())
            if (sortOrder >= occasion.value().size())
                throw FacadeError(kCaseSortOrderCode);
}

// Stores each care provider once. The whole list has to be sent with each save, as nothing is
// carried over from the version before.
void InsertCareProviders(CallContext& context, const QString& caseGuid, int version, DataSet& careProviders)
{
    QSet<int> listed;
    for (careProviders.First(); !careProviders.Eof(); careProviders.Next()) {
        const int userDataId = careProviders.FieldByName(kUserDataID).AsInteger();
        // A repeated user is skipped rather than refused; a second row would break the primary
        // key.
        if (listed.contains(userDataId))
            continue;
        if (SqlQuery(context.Db(), QStringLiteral("SELECT user_data_id FROM user_data WHERE user_data_id = :id"))
                .Bind(QStringLiteral("id"), userDataId)
                .ExecScalar()
                .isNull())
            throw FacadeError(kCareProviderNotFoundCode);
        listed.insert(userDataId);
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO case_care_providers (case_id, version, user_data_id) "
                                              "VALUES (:id, :version, :user)"))
            .Bind(QStringLiteral("id"), caseGuid)
            .Bind(QStringLiteral("version"), version)
            .Bind(QStringLiteral("user"), userDataId)
            .Exec();
    }
}

// A link names a casebook the unit reads and, for a row, the row's own module.
void InsertLinks(CallContext& context, const QString& caseGuid, int version, DataSet& links)
{
    // Links are numbered from 1 in the order they are sent, and ReadVersions sorts by that number,
    // so they come back in the same order.
    int position = 0;
    for (links.First(); !links.Eof(); links.Next()) {
        const int journalTypeId = links.FieldByName(kJournalTypeID).AsInteger();
        // Read access is enough here, since the link just points to the casebook and changes
        // nothing in it.
        RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO case_links (case_id, version, position, module_id, "
                                              "journal_type_id, data_row_id, patient_id) VALUES (:id, :version, "
                                              ":position, :module, :journalType, :row, :patient)"))
            .Bind(QStringLiteral("id"), caseGuid)
            .Bind(QStringLiteral("version"), version)
            .Bind(QStringLiteral("position"), ++position)
            .Bind(QStringLiteral("module"), links.FieldByName(kModuleID).AsInteger())
            .Bind(QStringLiteral("journalType"), journalTypeId)
            .Bind(QStringLiteral("row"), ValueOrNull(links, kDataRowID))
            .Bind(QStringLiteral("patient"), ValueOrNull(links, kPatientID))
            .Exec();
    }
}

} // namespace

// The order of the sets has to match the one in ReadVersions, as both fill the same CaseRecordsets
// by position.
CaseRecordsets CaseVersions::Empty()
{
    return {EmptySet(CaseFields()), EmptySet(OccasionFields()), EmptySet(ActivityFields()), EmptySet(CareProviderFields()),
            EmptySet(LinkFields())};
}

// A version that is marked deleted is returned as well, with its Deleted field set.
CaseRecordsets CaseVersions::Get(CallContext& context, const QString& caseGuid, int version)
{
    const StoredHead head = ReadableHead(context, caseGuid);
    // Without this, a number outside 1 to the newest version would give five empty sets instead of
    // an error.
    if (version < 1 || version > head.newestVersion)
        throw FacadeError(kCaseNotFoundCode);
    return ReadVersions(context, {QStringLiteral("WHERE c.case_id = :id AND c.version = :version"),
                                  {{QStringLiteral("id"), caseGuid}, {QStringLiteral("version"), version}}});
}

// Looks up the newest number and leaves the rest to Get, which reads and checks the head again.
CaseRecordsets CaseVersions::Newest(CallContext& context, const QString& caseGuid)
{
    return Get(context, caseGuid, ReadableHead(context, caseGuid).newestVersion);
}

// Returns the plan rows alone, oldest version first and deleted ones included, without occasions
// or other parts.
FacadeDataSet CaseVersions::Versions(CallContext& context, const QString& caseGuid)
{
    // Called for its checks; the head itself is not needed.
    ReadableHead(context, caseGuid);
    return Select(context,
                  QStringLiteral("SELECT ") + kCaseColumns +
                      QStringLiteral(" FROM case_plans c WHERE c.case_id = :id ORDER BY c.version"),
                  {{QStringLiteral("id"), caseGuid}}, CaseFields());
}

// The join to the head picks the newest version before the filters apply. A case whose version 2
// is deleted is thus left out entirely, although its version 1 is not, and a case counts for the
// patient and casebook type of its newest version.
CaseRecordsets CaseVersions::OfPatient(CallContext& context, int patientId, int journalTypeId)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    return ReadVersions(context, {QStringLiteral("JOIN case_heads h ON h.case_id = c.case_id AND h.newest_version = c.version "
                                                 "WHERE c.patient_id = :patient AND c.journal_type_id = :journalType "
                                                 "AND c.deleted = FALSE"),
                                  {{QStringLiteral("patient"), patientId}, {QStringLiteral("journalType"), journalTypeId}}});
}

// Stores one case and returns its new version number, which the client needs for its next save. A
// case without an id is new and gets one here.
int CaseVersions::Save(CallContext& context, DataSet& caseRow, DataSet& occasions, DataSet& activities, DataSet& careProviders,
                       DataSet& links)
{
    if (caseRow.RecordCount() != 1)
        throw FacadeError(kOneCaseAtATimeCode);
    // The fields are read from the current row, so the cursor has to stand on the single row
    // first.
    caseRow.First();
    const QString given = TextOf(caseRow, kCaseId).trimmed();
    const bool isNew = given.isEmpty();
    // Both branches give capitals and braces, because the id is compared as text with the stored
    // one. A given id in small letters or without braces therefore still finds its case.
    const QString caseGuid = isNew ? QUuid::createUuid().toString(QUuid::WithBraces).toUpper()
                                   : QUuid::fromString(given).toString(QUuid::WithBraces).toUpper();
    // Text that is no GUID parses to a null QUuid and is refused before the id is used.
    if (!isNew && QUuid::fromString(given).isNull())
        throw FacadeError(kCaseNotFoundCode);
    // Comes first: it settles who may write this version and provides the head that the rows below
    // depend on.
    const int version = ClaimNextVersion(context, caseGuid, caseRow.FieldByName(kVersion).AsInteger(), isNew);
    InsertCaseRow(context, caseGuid, version, caseRow);
    // The inner call is finished before InsertActivities starts, so the occasions are stored when
    // the activities that refer to them arrive.
    InsertActivities(context, caseGuid, version, activities, InsertOccasions(context, caseGuid, version, occasions));
    InsertCareProviders(context, caseGuid, version, careProviders);
    InsertLinks(context, caseGuid, version, links);
    return version;
}

} // namespace qor
