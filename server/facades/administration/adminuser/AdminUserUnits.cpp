/*
 * Lists the units and changes who belongs to them and who administers them. Each change first
 * checks that the caller administers the unit, then reads the stored membership and returns
 * quietly when there is nothing to change. Otherwise it writes user_units and records one admin
 * event, so the events match real changes.
 */
#include "AdminEvents.h"
#include "AdminUserFacade.h"
#include "AdminUserStore.h"
#include "CallContext.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace AdminUserFacade;

// The admin event of a user's membership of a unit, added or removed; administrator marks the
// unit administrator part of it.
void RecordMembershipEvent(CallContext& context, AdminEventAction action, int userId, int unitId, bool administrator)
{
    const QString unitName = SqlQuery(context.Db(), QStringLiteral("SELECT name FROM units WHERE unit_id = :unit"))
                                 .Bind(QStringLiteral("unit"), unitId)
                                 .ExecScalar()
                                 .toString();
    // The last value tells the two kinds of event apart: joining as a plain member gives Insert
    // with 0, being made administrator gives Insert with 1.
    RecordAdminEvent(context, QStringLiteral("UUni"), action, unitName, AdminUsers::NameOf(context, userId),
                     administrator ? 1 : 0);
}

void RequireUnitExists(CallContext& context, int unitId)
{
    if (SqlQuery(context.Db(), QStringLiteral("SELECT unit_id FROM units WHERE unit_id = :unit"))
            .Bind(QStringLiteral("unit"), unitId)
            .ExecScalar()
            .isNull())
        throw FacadeError(kUnitNotFoundCode);
}

// The membership's administrator mark; nullopt when the user is no member of the unit.
std::optional<bool> MembershipOf(CallContext& context, int userId, int unitId)
{
    // Three results are possible: no value for a non-member, false for a plain member and true for
    // a unit administrator.
    const QVariant admin = SqlQuery(context.Db(),
                                    QStringLiteral("SELECT unit_admin FROM user_units WHERE user_id = :user AND unit_id = :unit"))
                               .Bind(QStringLiteral("user"), userId)
                               .Bind(QStringLiteral("unit"), unitId)
                               .ExecScalar();
    if (admin.isNull())
        return std::nullopt;
    return admin.toBool();
}

} // namespace

std::unique_ptr<DataSet> AdminUserUnits::Units(CallContext& context)
{
    RequireAdminRights(context);
    SqlQuery query(context.Db(), QStringLiteral("SELECT unit_id AS UnitID, name AS Name FROM units ORDER BY name, unit_id"));
    return ExecToDataSet(query, UnitFields());
}

void AdminUserUnits::AddMember(CallContext& context, int userId, int unitId)
{
    RequireUnitAdministered(context, unitId);
    RequireUnitExists(context, unitId);
    // Called only because it throws for an unknown user; the name is not used here.
    AdminUsers::NameOf(context, userId);
    // This tests whether the optional holds a value, not the mark in it, so a plain member, whose
    // value is false, also counts as present.
    if (MembershipOf(context, userId, unitId))
        return;
    // The insert leaves unit_admin to the column's default; the mark is given separately through
    // SetAdmin.
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO user_units (user_id, unit_id) VALUES (:user, :unit)"))
        .Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("unit"), unitId)
        .Exec();
    RecordMembershipEvent(context, AdminEventAction::Insert, userId, unitId, false);
}

void AdminUserUnits::RemoveMember(CallContext& context, int userId, int unitId)
{
    RequireUnitAdministered(context, unitId);
    RequireUserInReach(context, userId);
    // The mark has to be read before the delete, since the event reports whether an administrator
    // or a plain member left.
    const std::optional<bool> admin = MembershipOf(context, userId, unitId);
    if (!admin)
        return;
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM user_units WHERE user_id = :user AND unit_id = :unit"))
        .Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("unit"), unitId)
        .Exec();
    RecordMembershipEvent(context, AdminEventAction::Delete, userId, unitId, *admin);
}

void AdminUserUnits::SetAdmin(CallContext& context, int userId, int unitId, bool admin)
{
    RequireUnitAdministered(context, unitId);
    RequireUserInReach(context, userId);
    const std::optional<bool> stored = MembershipOf(context, userId, unitId);
    // Taking the mark from a non-member is already fulfilled, so it passes quietly; giving it to
    // one is refused, because there is no row to carry it.
    if (!stored) {
        if (admin)
            throw FacadeError(kUserNotUnitMemberCode);
        return;
    }
    if (*stored == admin)
        return;
    SqlQuery(context.Db(), QStringLiteral("UPDATE user_units SET unit_admin = :admin WHERE user_id = :user AND unit_id = :unit"))
        .Bind(QStringLiteral("admin"), admin)
        .Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("unit"), unitId)
        .Exec();
    // The row is only updated, but the event describes the mark itself: Insert when it is given,
    // Delete when it is taken away.
    RecordMembershipEvent(context, admin ? AdminEventAction::Insert : AdminEventAction::Delete, userId, unitId, true);
}

} // namespace qor
