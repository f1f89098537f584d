/*
 * Holds the access checks and the GUID handling that the planner's facades share. The Require
 * functions return normally when the caller may go on and throw a coded error otherwise, so they
 * belong before the work they guard. Ids pass through one normal form, upper case in braces, which
 * lets the rest of the planner compare them as plain text.
 */
#include "PlannerAccess.h"

#include "CallContext.h"
#include "FacadeError.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <QRegularExpression>
#include <QUuid>

namespace qor {

void RequirePlannerUnit(const CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    // Membership is tested first, so an outsider gets the same refusal whether or not the unit has
    // a planner.
    const QVariant planner = SqlQuery(context.Db(), QStringLiteral("SELECT unit_id FROM tm_planner_units WHERE unit_id = :unit"))
                                 .Bind(QStringLiteral("unit"), unitId)
                                 .ExecScalar();
    if (planner.isNull())
        throw FacadeError(kNoPlannerUnitCode);
}

void RequireOwnerOfUnit(const CallContext& context, int unitId, const PlannerOwner& owner)
{
    // True when both ids are set or neither is. User 5 with resource 0 passes, while 5 with 3 and
    // 0 with 0 are refused.
    if ((owner.userId > 0) == owner.IsResource())
        throw FacadeError(kNotOfTheUnitCode);
    // The unit is part of the resource query, so a resource of another unit is refused just like
    // an unknown one. Whether the resource is active plays no part.
    const bool belongs = owner.IsResource()
                             ? !SqlQuery(context.Db(), QStringLiteral("SELECT tm_resource_id FROM tm_resources "
                                                                      "WHERE tm_resource_id = :id AND unit_id = :unit"))
                                    .Bind(QStringLiteral("id"), owner.resourceId)
                                    .Bind(QStringLiteral("unit"), unitId)
                                    .ExecScalar()
                                    .isNull()
                             : IsUnitMember(context.Db(), owner.userId, unitId);
    if (!belongs)
        throw FacadeError(kNotOfTheUnitCode);
}

QSet<int> CallerUnits(const CallContext& context)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT unit_id FROM user_units WHERE user_id = :user"));
    query.Bind(QStringLiteral("user"), context.CurrentSession().userId).Exec();
    QSet<int> units;
    while (query.Next())
        units.insert(query.Value(0).toInt());
    return units;
}

// For a private item booked for user 7 and made by user 9, those two may read it and user 8 of the
// same unit may not. The null test matters because a null user converts to 0.
bool ItemReader::CanRead(int unitId, bool isPrivate, const QVariant& bookedUserId, int createdBy) const
{
    if (!units.contains(unitId))
        return false;
    return !isPrivate || createdBy == userId || (!bookedUserId.isNull() && bookedUserId.toInt() == userId);
}

// Loads the units once, so a long list of items can be tested without a query per row. Make a new
// reader for each call, as it does not notice later changes in membership.
ItemReader ItemReaderOf(const CallContext& context)
{
    // Whoever reads items through the reader reads only what it lets through.
    context.NoteRightsChecked();
    return {CallerUnits(context), context.CurrentSession().userId};
}

namespace {

// A GUID with or without its braces.
bool IsGuid(const QString& text)
{
    // Either brace may be missing on its own here, so callers that need both must test for that.
    static const QRegularExpression guid(QStringLiteral("^\\{?[0-9A-Fa-f]{8}(-[0-9A-Fa-f]{4}){3}-[0-9A-Fa-f]{12}\\}?$"));
    return guid.match(text).hasMatch();
}

} // namespace

bool IsGuidText(const QString& text)
{
    // With both braces the text has 38 characters; with one it has 37 and fails.
    return text.size() == 38 && text.startsWith(u'{') && IsGuid(text);
}

QString RequireGuidText(const QString& text)
{
    if (!IsGuid(text))
        throw FacadeError(kInvalidIdentifierCode);
    // QUuid writes lower case, so the text is raised afterwards to match the stored ids.
    return QUuid::fromString(text).toString(QUuid::WithBraces).toUpper();
}

QVariant OptionalGuid(const QVariant& value)
{
    // Only null and empty text count as absent. Other text that is no GUID raises 346 instead of
    // being dropped.
    if (value.isNull() || value.toString().isEmpty())
        return QVariant();
    return RequireGuidText(value.toString());
}

QString NewGuidText()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

} // namespace qor
