/*
 * Reads and saves groups as three recordsets, the groups, their patients and their users, tied
 * together by the group id. The group reads differ just in a condition and its bindings, which
 * GroupsWhere turns into three queries; the empty recordsets for a new group share the same field
 * lists and so the same layout. A save checks its row, settles the group id, writes the columns
 * and then replaces both member lists. Membership of the unit is checked before a group is read or
 * written. Categories, casebooks and planner resources are read here as well.
 */
#include "GroupRecords.h"

#include "CallContext.h"
#include "DataSet.h"
#include "FacadeError.h"
#include "GroupRows.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

#include <QSet>

namespace qor {

namespace {

using namespace GroupFacade::Fields;
using GroupFacade::GroupRecordsets;

// These fields stand for the aliases of the first query in GroupsWhere. A new column has to be
// added in both places, and in WriteGroup if it is to be stored.
QList<FieldDef> GroupFields()
{
    return {IntegerField(kGrGroupId),  IntegerField(kUnitId),   TextField(kName, 200),        IntegerField(kCategoryId),
            DateTimeField(kStartDate), DateTimeField(kEndDate), IntegerField(kJournalTypeId), IntegerField(kContactTypeId),
            MemoField(kComment),       BooleanField(kDeleted)};
}

// One row per membership, not per patient: a patient in two of the selected groups comes twice,
// told apart by the group id.
QList<FieldDef> PatientMemberFields()
{
    return {IntegerField(kGrGroupId),  IntegerField(kPatientId),       TextField(kName, 200),
            DateTimeField(kBirthDate), TextField(kCodeNumberType, 10), TextField(kCodeNumber, 40)};
}

QList<FieldDef> UserMemberFields()
{
    return {IntegerField(kGrGroupId), IntegerField(kUserId), TextField(kName, 200)};
}

// The groups the condition selects, with the members of those groups. The condition is a
// fixed text of this file over the alias g; only its bindings come from the caller.
GroupRecordsets GroupsWhere(CallContext& context, const QString& condition, const QVariantHash& bindings)
{
    // The same bindings go into each of the three queries. That works because the condition occurs
    // in each of them, directly or inside groupIds.
    const auto run = [&](const QString& sql, const QList<FieldDef>& fields) {
        SqlQuery query(context.Db(), sql);
        for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
            query.Bind(binding.key(), binding.value());
        return ExecToDataSet(query, fields);
    };
    // Members are found by repeating the condition as a subquery, so a condition that selects no
    // group gives empty member sets. For one group it reads (SELECT g.gr_group_id FROM gr_groups g
    // WHERE g.gr_group_id = :group).
    const QString groupIds = QStringLiteral("(SELECT g.gr_group_id FROM gr_groups g WHERE %1)").arg(condition);
    return {run(QStringLiteral("SELECT g.gr_group_id AS GrGroupId, g.unit_id AS UnitId, g.name AS Name, "
                               "g.category_id AS CategoryId, g.start_date AS StartDate, g.end_date AS EndDate, "
                               "g.journal_type_id AS JournalTypeId, g.contact_type_id AS ContactTypeId, "
                               "g.comment AS Comment, g.deleted AS Deleted FROM gr_groups g WHERE %1 "
                               "ORDER BY g.name, g.gr_group_id")
                    .arg(condition),
                GroupFields()),
            run(QStringLiteral("SELECT m.gr_group_id AS GrGroupId, p.patient_id AS PatientId, p.name AS Name, "
                               "p.birth_date AS BirthDate, p.code_number_type AS CodeNumberType, "
                               "p.code_number AS CodeNumber FROM gr_group_patients m "
                               "JOIN patients p ON p.patient_id = m.patient_id WHERE m.gr_group_id IN %1 "
                               "ORDER BY m.gr_group_id, p.name, p.patient_id")
                    .arg(groupIds),
                PatientMemberFields()),
            run(QStringLiteral("SELECT m.gr_group_id AS GrGroupId, m.user_id AS UserId, %2 AS Name "
                               "FROM gr_group_users m WHERE m.gr_group_id IN %1 ORDER BY m.gr_group_id, Name, m.user_id")
                    .arg(groupIds, UserNameSql(QStringLiteral("m.user_id"))),
                UserMemberFields())};
}

// End dates are written as bare days, so they must be compared with midnight: a group that ends on
// 2 March, asked for at 15:00 that day, is compared with 2 March 00:00 and still counts as active.
QDateTime StartOfDay(const QDateTime& date)
{
    return date.date().startOfDay();
}

int InsertGroup(CallContext& context, const DataSet& group)
{
    // A row without a positive unit id gets the unit of the session. Membership is tested on the
    // unit chosen, before the insert.
    const int unitId = GroupIdOf(group, kUnitId) > 0 ? GroupIdOf(group, kUnitId) : context.CurrentSession().unitId;
    RequireUnitMember(context, unitId);
    // Stores just enough to get an id. The name is NOT NULL, so an empty text holds its place
    // until WriteGroup fills in the row; deleted takes its default FALSE.
    return SqlQuery(context.Db(), QStringLiteral("INSERT INTO gr_groups (unit_id, name) VALUES (:unit, '') "
                                                 "RETURNING gr_group_id"))
        .Bind(QStringLiteral("unit"), unitId)
        .ExecScalar()
        .toInt();
}

// Sets the stored columns except the unit, so a group stays in the unit it was created in even if
// the row names another. An optional field that is null or absent from the recordset does not keep
// the old value: its column becomes NULL, or FALSE for the deleted flag.
void WriteGroup(CallContext& context, int groupId, const DataSet& group)
{
    // An id of 0 or below means none and is stored as NULL.
    const auto optionalId = [&](const QString& field) {
        const int id = GroupIdOf(group, field);
        return id > 0 ? QVariant(id) : QVariant();
    };
    // Drops the time of day: 2 March 15:00 is stored as 2 March. FieldByName is reached only when
    // GroupValueOf has found the field with a value.
    const auto optionalDay = [&](const QString& field) {
        const QVariant value = GroupValueOf(group, field);
        return value.isNull() ? QVariant() : QVariant(group.FieldByName(field).AsDateTime().date());
    };
    const QString comment = GroupValueOf(group, kComment).toString();
    // The column is TEXT and sets no length of its own, so the comment is checked here, before the
    // update.
    RequireStoredWithinLimits({comment});
    SqlQuery(context.Db(), QStringLiteral("UPDATE gr_groups SET name = :name, category_id = :category, "
                                          "start_date = :start, end_date = :end, journal_type_id = :journal, "
                                          "contact_type_id = :contact, comment = :comment, deleted = :deleted "
                                          "WHERE gr_group_id = :id"))
        .Bind(QStringLiteral("name"), group.FieldByName(kName).AsString())
        .Bind(QStringLiteral("category"), optionalId(kCategoryId))
        .Bind(QStringLiteral("start"), optionalDay(kStartDate))
        .Bind(QStringLiteral("end"), optionalDay(kEndDate))
        .Bind(QStringLiteral("journal"), optionalId(kJournalTypeId))
        .Bind(QStringLiteral("contact"), optionalId(kContactTypeId))
        .Bind(QStringLiteral("comment"), comment.isEmpty() ? QVariant() : QVariant(comment))
        .Bind(QStringLiteral("deleted"), GroupValueOf(group, kDeleted).toBool())
        .Bind(QStringLiteral("id"), groupId)
        .Exec();
}

// Replaces the group's members of one kind by the ids of the rows, each once.
void ReplaceMembers(CallContext& context, int groupId, const QString& table, const QString& column, const QString& field,
                    DataSet& rows)
{
    // The old members go first, so an empty recordset leaves the group with none. Table and column
    // are put into the SQL as text and must be fixed names, as the literals from SaveGroupRecord
    // are.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM %1 WHERE gr_group_id = :id").arg(table))
        .Bind(QStringLiteral("id"), groupId)
        .Exec();
    QSet<int> added;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int id = GroupIdOf(rows, field);
        // Group and member form the table's primary key, so a second insert of the same id would
        // fail. Rows with the ids 5, 5, 0 and 7 give two inserts, 5 and 7.
        if (id <= 0 || added.contains(id))
            continue;
        added.insert(id);
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO %1 (gr_group_id, %2) VALUES (:group, :member)").arg(table, column))
            .Bind(QStringLiteral("group"), groupId)
            .Bind(QStringLiteral("member"), id)
            .Exec();
    }
}

} // namespace

GroupRecordsets NewGroupRecordsets()
{
    // Builds a dataset from its field list alone, without a query, which is why no context is
    // needed.
    const auto empty = [](const QList<FieldDef>& fields) {
        auto rows = std::make_unique<DataSet>();
        for (const FieldDef& field : fields)
            rows->AddFieldDef(field);
        return rows;
    };
    return {empty(GroupFields()), empty(PatientMemberFields()), empty(UserMemberFields())};
}

GroupRecordsets GroupRecordsetsOf(CallContext& context, int groupId)
{
    // Checked first, so an unknown group gives an error and not three empty sets.
    RequireGroupAccess(context, groupId);
    return GroupsWhere(context, QStringLiteral("g.gr_group_id = :group"), {{QStringLiteral("group"), groupId}});
}

GroupRecordsets ActiveGroupRecordsets(CallContext& context, int unitId, const QDateTime& date)
{
    RequireUnitMember(context, unitId);
    // The counterpart of the condition in FinishedGroupRecordsets: for the same unit and day, a
    // group that is not deleted is in one of the two lists and never in both. The missing end date
    // must be named, since NULL >= :day is not true in SQL.
    return GroupsWhere(context,
                       QStringLiteral("g.unit_id = :unit AND g.deleted = FALSE AND (g.end_date IS NULL OR g.end_date >= :day)"),
                       {{QStringLiteral("unit"), unitId}, {QStringLiteral("day"), StartOfDay(date)}});
}

GroupRecordsets FinishedGroupRecordsets(CallContext& context, int unitId, const QDateTime& date)
{
    RequireUnitMember(context, unitId);
    // NULL < :day is not true either, so a group without an end date stays out with no test of its
    // own.
    return GroupsWhere(context, QStringLiteral("g.unit_id = :unit AND g.deleted = FALSE AND g.end_date < :day"),
                       {{QStringLiteral("unit"), unitId}, {QStringLiteral("day"), StartOfDay(date)}});
}

GroupRecordsets PatientGroupRecordsets(CallContext& context, int unitId, int patientId)
{
    // The check is on the unit. The patient id just narrows that unit's groups, so the patient's
    // groups in other units do not show.
    RequireUnitMember(context, unitId);
    return GroupsWhere(context,
                       QStringLiteral("g.unit_id = :unit AND g.gr_group_id IN (SELECT gr_group_id FROM gr_group_patients "
                                      "WHERE patient_id = :patient)"),
                       {{QStringLiteral("unit"), unitId}, {QStringLiteral("patient"), patientId}});
}

int SaveGroupRecord(CallContext& context, DataSet& group, DataSet& patients, DataSet& users)
{
    // The row count and the name are checked before the first write, so a refusal here leaves the
    // stored group and its members untouched.
    if (group.RecordCount() != 1)
        throw FacadeError(GroupFacade::kOneGroupRowCode);
    DataSet& row = group;
    row.First();
    if (row.FieldByName(kName).AsString().isEmpty())
        throw FacadeError(GroupFacade::kGroupNameMissingCode);
    // Null becomes 0 and means a new group, whose unit InsertGroup checks. An existing group is
    // checked by its stored unit, not by the one in the row.
    int groupId = GroupIdOf(row, kGrGroupId);
    if (groupId > 0)
        RequireGroupAccess(context, groupId);
    else
        groupId = InsertGroup(context, row);
    WriteGroup(context, groupId, row);
    // Both member tables refer to gr_groups, so the group row has to exist by now.
    ReplaceMembers(context, groupId, QStringLiteral("gr_group_patients"), QStringLiteral("patient_id"), kPatientId, patients);
    ReplaceMembers(context, groupId, QStringLiteral("gr_group_users"), QStringLiteral("user_id"), kUserId, users);
    return groupId;
}

FacadeDataSet CategoryRows(CallContext& context)
{
    // The sort order of the list decides, and the name only between entries with the same order.
    SqlQuery query(context.Db(), QStringLiteral("SELECT t.term_id AS TermId, t.term_name AS TermName FROM term_list_entries e "
                                                "JOIN terms t ON t.term_id = e.term_id WHERE e.list_id = :list "
                                                "ORDER BY e.sort_order, t.term_name"));
    query.Bind(QStringLiteral("list"), GroupFacade::kCategoryTermListId);
    return ExecToDataSet(query, {IntegerField(kTermId), TextField(kTermName, 200)});
}

namespace {

// The unit's casebook types in which the caller has at least the access given.
FacadeDataSet CasebooksOfUnit(CallContext& context, int unitId, int minimumLevel, bool withUseTime)
{
    RequireUnitMember(context, unitId);
    // The access row must be the unit's own, and the user's level in it must reach the minimum.
    // The LEFT JOIN keeps a casebook that has no properties row, and COALESCE gives it a use time
    // of FALSE.
    SqlQuery query(context.Db(), QStringLiteral("SELECT t.journal_type_id AS JournalTypeId, t.name AS Name, "
                                                "COALESCE(p.use_time, FALSE) AS UseTime FROM journal_types t "
                                                "JOIN journal_type_access a ON a.journal_type_id = t.journal_type_id "
                                                "LEFT JOIN journal_type_properties p ON p.journal_type_id = t.journal_type_id "
                                                "WHERE a.unit_id = :unit AND %1 >= :level AND t.active = TRUE "
                                                "ORDER BY t.name")
                                     .arg(UserJournalTypeAccessSql(QStringLiteral("a"), QStringLiteral(":user"))));
    // The user is bound although the text above shows no such name: the placeholder is handed to
    // UserJournalTypeAccessSql, which builds it into the condition.
    query.Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("level"), minimumLevel)
        .Bind(QStringLiteral("user"), context.CurrentSession().userId);
    // The use time is selected either way and becomes a field only when asked for.
    QList<FieldDef> fields{IntegerField(kJournalTypeId), TextField(kName, 200)};
    if (withUseTime)
        fields << BooleanField(kUseTime);
    return ExecToDataSet(query, fields);
}

} // namespace

FacadeDataSet UnitCasebookRows(CallContext& context, int unitId)
{
    return CasebooksOfUnit(context, unitId, int(JournalAccess::Read), false);
}

FacadeDataSet UserCasebookRows(CallContext& context, int, int, int unitId)
{
    // The first two ids are ignored: the list is worked out for the user of the session, whatever
    // user id the call names.
    return CasebooksOfUnit(context, unitId, int(JournalAccess::Write), true);
}

FacadeDataSet ResourceRows(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    // Inactive resources are listed too, with the Active field to tell them apart.
    SqlQuery query(context.Db(), QStringLiteral("SELECT tm_resource_id AS TMResourceId, name AS Name, active AS Active "
                                                "FROM tm_resources WHERE unit_id = :unit ORDER BY name"));
    query.Bind(QStringLiteral("unit"), unitId);
    return ExecToDataSet(query, {IntegerField(kTMResourceId), TextField(kName, 100), BooleanField(kActive)});
}

} // namespace qor
