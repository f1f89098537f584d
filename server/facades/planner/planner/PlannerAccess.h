#pragma once

#include <QSet>
#include <QString>
#include <QVariant>

namespace qor {

class CallContext;

// The planner's own refusals (their texts are in PlannerErrorTexts.cpp).
inline constexpr int kTmItemNotFoundCode = 101;
inline constexpr int kTmItemVersionNotFoundCode = 102;
inline constexpr int kTmItemNotAvailableCode = 103;
inline constexpr int kTmItemAccessDeniedCode = 116;
inline constexpr int kNoPlannerUnitCode = 340;
inline constexpr int kNotOfTheUnitCode = 341;
inline constexpr int kEndsBeforeStartCode = 342;
inline constexpr int kReservationNotFoundCode = 343;
inline constexpr int kWaitingEntryNotFoundCode = 344;
inline constexpr int kTemplatePeriodNotFoundCode = 345;
inline constexpr int kInvalidIdentifierCode = 346;
inline constexpr int kWaitListNotFoundCode = 347;

// Who books: a user of the unit or one of its resources (the server's resource id), never both.
struct PlannerOwner {
    int userId = 0;
    int resourceId = 0;

    bool IsResource() const { return resourceId > 0; }
};

// 244 unless the caller is a member of the unit, then 340 unless the unit has a planner.
void RequirePlannerUnit(const CallContext& context, int unitId);
// 341 unless exactly one of the two is set and it is a member or a resource of the unit.
void RequireOwnerOfUnit(const CallContext& context, int unitId, const PlannerOwner& owner);

// The units the caller is a member of.
QSet<int> CallerUnits(const CallContext& context);
// An item's content is the caller's to read: a member of its unit, and for a private item the
// booked user or the one who made it.
struct ItemReader {
    QSet<int> units;
    int userId = 0;

    bool CanRead(int unitId, bool isPrivate, const QVariant& bookedUserId, int createdBy) const;
};
ItemReader ItemReaderOf(const CallContext& context);

// The id in its brace form; 346 unless the text is a GUID (with or without braces).
QString RequireGuidText(const QString& text);
// The value to store for an optional GUID field: null for null or an empty text, else as
// RequireGuidText.
QVariant OptionalGuid(const QVariant& value);
// A new GUID in its brace form.
QString NewGuidText();
// Whether the text is a GUID in braces.
bool IsGuidText(const QString& text);

} // namespace qor
