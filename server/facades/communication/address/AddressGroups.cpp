/*
 * Reads and changes the address groups, whose kind lies in two nullable columns, user_id and
 * unit_id. The group lists all run through GroupRows, each with its own condition, while changes
 * pass RequireGroupChange before anything is written. SaveGroups takes the owner from the delta's
 * rows; AddToGroup and RemoveFromGroup read it from the database through OwnerOfGroup, so an
 * unknown group ends there with kNoReadAccessCode. A refusal leaves as a FacadeError.
 */
#include "AddressGroups.h"

#include "AddressFacade.h"
#include "AddressRecords.h"
#include "CallContext.h"
#include "DataSet.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

using namespace AddressFacade::Fields;

namespace {

constexpr int kRecordInUseCode = 183;

const EditableTable kGroups = {
    QStringLiteral("address_groups"),
    {
        {QStringLiteral("group_id"), IntegerField(kAddrGrpID)},
        {QStringLiteral("group_name"), TextField(kGroupName, 100), QString()},
        {QStringLiteral("user_id"), IntegerField(kUserID), {}, false, QStringLiteral("users (user_id)")},
        {QStringLiteral("unit_id"), IntegerField(kUnitID), {}, false, QStringLiteral("units (unit_id)")},
    }};

} // namespace

const EditableTable& AddressGroupsTable()
{
    return kGroups;
}

namespace {

struct GroupOwner {
    QVariant userId;
    QVariant unitId;
};

QCborArray GroupRows(CallContext& context, const QString& where, const QVariantHash& bindings)
{
    return QueryRows(
        context,
        QStringLiteral("SELECT %1 FROM address_groups WHERE %2 ORDER BY group_name, group_id").arg(kGroups.SelectList(), where),
        kGroups.Fields(), bindings);
}

// Two null ids stand for a system group, so a group that is not found has to throw here: an empty
// owner would pass for a system group.
GroupOwner OwnerOfGroup(CallContext& context, int groupId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT user_id, unit_id FROM address_groups WHERE group_id = :id"));
    query.Bind(QStringLiteral("id"), groupId).Exec();
    if (!query.Next())
        throw FacadeError(kNoReadAccessCode, QStringLiteral("Address group %1 not found").arg(groupId));
    return {query.Value(0), query.Value(1)};
}

// The user id is tested first and tolerates no unit beside it: an owner of user 5 and unit 2 is
// refused to everyone, user 5 and system administrators included, so SaveGroups stores no such
// mix. A system administrator gets no way into personal groups either.
void RequireGroupChange(const CallContext& context, const GroupOwner& owner)
{
    const Session& session = context.CurrentSession();
    bool allowed = false;
    if (!owner.userId.isNull())
        allowed = owner.userId.toInt() == session.userId && owner.unitId.isNull();
    else if (!owner.unitId.isNull())
        allowed = session.adminLevel == kSystemAdminLevel ||
                  (session.adminLevel == kUnitAdminLevel && owner.unitId.toInt() == session.unitId);
    else
        allowed = session.adminLevel == kSystemAdminLevel;
    if (!allowed)
        throw FacadeError(kAdminRightsRequiredCode);
}

GroupOwner OwnerIn(const DataSet& delta, const QList<QVariant>& values)
{
    return {values[delta.FieldByName(kUserID).Index()], values[delta.FieldByName(kUnitID).Index()]};
}

bool HasMembers(CallContext& context, int groupId)
{
    // One member row is enough to answer; the scalar is null when the select finds none.
    return !SqlQuery(context.Db(), QStringLiteral("SELECT group_id FROM address_group_members WHERE group_id = :id"))
                .Bind(QStringLiteral("id"), groupId)
                .ExecScalar()
                .isNull();
}

} // namespace

QCborArray NewGroupResult(CallContext& context)
{
    // The condition matches no row, so the result carries the fields without data.
    return GroupRows(context, QStringLiteral("1 = 0"), {});
}

QCborArray GroupResult(CallContext& context, int groupId)
{
    return GroupRows(context, QStringLiteral("group_id = :id"), {{QStringLiteral("id"), groupId}});
}

QCborArray SystemGroupsResult(CallContext& context)
{
    return GroupRows(context, QStringLiteral("user_id IS NULL AND unit_id IS NULL"), {});
}

QCborArray UnitGroupsResult(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    return GroupRows(context, QStringLiteral("unit_id = :unit AND user_id IS NULL"), {{QStringLiteral("unit"), unitId}});
}

QCborArray UserGroupsResult(CallContext& context, int userId)
{
    if (userId != context.CurrentSession().userId)
        throw FacadeError(kNoReadAccessCode);
    return GroupRows(context, QStringLiteral("user_id = :user"), {{QStringLiteral("user"), userId}});
}

void RequireGroupReadable(CallContext& context, int groupId)
{
    const GroupOwner owner = OwnerOfGroup(context, groupId);
    // A system group has both ids null, so it passes this test and the next and is readable to
    // every caller.
    if (!owner.userId.isNull() && owner.userId.toInt() != context.CurrentSession().userId)
        throw FacadeError(kNoReadAccessCode);
    if (!owner.unitId.isNull())
        RequireUnitMember(context, owner.unitId.toInt());
}

void SaveGroups(CallContext& context, const DataSet& delta)
{
    for (const DeltaRow& row : delta.DeltaRows()) {
        // An edited row is checked by its stored owner here and by its new owner below. With one
        // check alone, a user could make a unit's group personal, or a personal group a system
        // group.
        if (row.status != RowStatus::New)
            RequireGroupChange(context, OwnerIn(delta, row.originals));
        if (row.status != RowStatus::Deleted)
            RequireGroupChange(context, OwnerIn(delta, row.values));
        // Members are not removed along with their group: address_group_members references it, so
        // they have to be taken out first.
        if (row.status == RowStatus::Deleted && HasMembers(context, row.originals[delta.FieldByName(kAddrGrpID).Index()].toInt()))
            throw FacadeError(kRecordInUseCode);
    }
    // Reached only when every row has passed, so one refused row keeps the whole delta from being
    // written.
    ApplyEditedRows(context.Db(), kGroups, delta);
}

void AddToGroup(CallContext& context, int groupId, int addressId)
{
    RequireGroupChange(context, OwnerOfGroup(context, groupId));
    RequireAddress(context, addressId);
    // Group and address together are the primary key of address_group_members, so a second insert
    // of the pair would fail. Looking first lets a repeated call end without a change.
    const bool member = !SqlQuery(context.Db(), QStringLiteral("SELECT address_id FROM address_group_members "
                                                               "WHERE group_id = :group AND address_id = :address"))
                             .Bind(QStringLiteral("group"), groupId)
                             .Bind(QStringLiteral("address"), addressId)
                             .ExecScalar()
                             .isNull();
    if (!member)
        SqlQuery(context.Db(),
                 QStringLiteral("INSERT INTO address_group_members (group_id, address_id) VALUES (:group, :address)"))
            .Bind(QStringLiteral("group"), groupId)
            .Bind(QStringLiteral("address"), addressId)
            .Exec();
}

void RemoveFromGroup(CallContext& context, int groupId, int addressId)
{
    RequireGroupChange(context, OwnerOfGroup(context, groupId));
    // Needs no look at the membership first: a delete that matches no row is no error.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM address_group_members WHERE group_id = :group AND address_id = :address"))
        .Bind(QStringLiteral("group"), groupId)
        .Bind(QStringLiteral("address"), addressId)
        .Exec();
}

} // namespace qor
