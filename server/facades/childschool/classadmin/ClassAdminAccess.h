#pragma once

#include <QString>
#include <QVariant>

namespace qor {

class CallContext;
class DeltaReader;
struct DeltaRow;

// Who may read and write what of the class administration. A class is kept by one unit: its
// class, attendances, contacts and notes are open to the members of that unit. Schools and
// school years are shared by all; keeping them needs an admin level.

// The clause "<column> IN (units of the caller)"; binds nothing but :caller (CallerBinding).
QString CallerUnitsClause(const QString& unitColumn);
// The caller's user id for :caller; what it chooses are the caller's own rows or those of his
// units, so it notes the check (CallContext::NoteRightsChecked).
QVariant CallerBinding(const CallContext& context);
// The rows of a delta, each checked on its own; an empty delta changes nothing and needs no right.
const QList<DeltaRow>& RowsToCheck(const CallContext& context, const DeltaReader& rows);

// kNoSuchClassCode for a class that is not stored, 244 unless the caller is a member of its unit.
void RequireClassAccess(const CallContext& context, const QVariant& classId);
// 244 for a stored class of a unit the caller is no member of; a class not stored passes.
void RequireClassReadable(const CallContext& context, const QVariant& classId);
// kNoSuchSchoolCode unless the address is a school (active or not).
void RequireSchool(const CallContext& context, const QVariant& addressId);
void RequireSchoolYear(const CallContext& context, const QVariant& schoolYearId);
void RequirePupil(const CallContext& context, const QVariant& patientId);
// kNoSuchPersonCode unless the person is one of the address register.
void RequirePerson(const CallContext& context, const QVariant& personId);
// 244 unless the pupil attends or attended a class of one of the caller's units.
void RequirePupilOfCaller(const CallContext& context, const QVariant& patientId);

} // namespace qor
