/*
 * Answers the health issue co-class's own calls and binds each one to its operation and to the
 * kind of caller it is open to. Discontinuing goes through one shared description that pairs the
 * two engines, the tracking lists come from the tracking code, and the lists of types, schools,
 * years and classes are plain selects run through ReadRows. Schools and classes are held to the
 * session's unit, the first by refusing another unit, the second by a condition in the select.
 */
#include "HealthIssueFacadeOperations.h"

#include "AdminHealthIssuesOperations.h"
#include "CallContext.h"
#include "DataRowDiscontinuation.h"
#include "Dispatcher.h"
#include "HealthIssueFacade.h"
#include "HealthIssueEngines.h"
#include "HealthIssueQueries.h"
#include "HealthIssueTracking.h"

namespace qor {

namespace {

using namespace HealthIssueFacade;
using namespace HealthIssueFacade::Fields;

// Built on first use and kept, since it only names things: the two engines, the field by which a
// discontinuation refers to its issue, the fields that mark the issue as cancelled, and the error
// codes. The tracking lists show an issue only while its cancel row ID is null.
const DataRowDiscontinuation& HealthIssueDiscontinuation()
{
    static const DataRowDiscontinuation how{.rows = HealthIssueEngine(),
                                            .discontinuations = HealthIssueDiscontinuationEngine(),
                                            .discontinuedRowField = HealthIssueDiscontinuationFields::kHealthIssueID,
                                            .discontinuationCommentField = HealthIssueDiscontinuationFields::kComment,
                                            .cancelDataRowIDField = kCancelDataRowID,
                                            .canceledByField = kCanceledBy,
                                            .canceledDateField = kCanceledDate,
                                            .commentField = kComment,
                                            .discontinuedAlreadyCode = kHealthIssueDiscontinuedCode,
                                            .careProviderNotInUnitCode = kCareProviderNotInUnitCode};
    return how;
}

void Discontinue(CallContext& context, int dataRowId, int version, int userId, const QDateTime& dataDate, const QString& comment,
                 const QString& endDate)
{
    // The end date goes along as a name and value pair under kEndDate, because the shared
    // description has no entry for it.
    HealthIssueDiscontinuation().Discontinue(context, dataRowId, version, userId, dataDate, comment, {}, {{kEndDate, endDate}});
}

FacadeDataSet IssueTypes(CallContext& context)
{
    // Inactive types are returned too, with Active telling them apart. The term ID settles equal
    // sort orders, so the order is the same on each call.
    return ReadRows(context,
                    QStringLiteral("SELECT t.term_id AS TermID, m.term_name AS TermName, t.active AS Active "
                                   "FROM health_issue_types t JOIN terms m ON m.term_id = t.term_id "
                                   "ORDER BY t.sort_order, t.term_id"),
                    IssueTypeFields());
}

FacadeDataSet Schools(CallContext& context, int unitId)
{
    // RequireSessionUnit runs while the bindings are built, so a unit other than the session's is
    // refused before the select is executed.
    return ReadRows(context,
                    QStringLiteral("SELECT active AS Active, school_id AS AddressID, name AS Name FROM health_schools "
                                   "WHERE unit_id = :unit ORDER BY name, school_id"),
                    SchoolFields(), {{QStringLiteral("unit"), RequireSessionUnit(context, unitId)}});
}

FacadeDataSet SchoolYears(CallContext& context)
{
    return ReadRows(context,
                    QStringLiteral("SELECT school_year_id AS SchoolYearId, name AS Name FROM health_school_years "
                                   "ORDER BY start_date DESC, school_year_id DESC"),
                    SchoolYearFields());
}

// Only the schools of the session's unit answer.
FacadeDataSet Classes(CallContext& context, int schoolYearId, int schoolId)
{
    // The unit comes from the context and not from the caller, so a school of another unit gives
    // an empty list, not an error.
    return ReadRows(context,
                    QStringLiteral("SELECT c.class_id AS ClassId, k.name AS Name FROM health_school_classes c "
                                   "JOIN school_classes k ON k.class_id = c.class_id "
                                   "JOIN health_schools s ON s.school_id = c.school_id "
                                   "WHERE c.school_year_id = :year AND c.school_id = :school AND s.unit_id = :unit "
                                   "ORDER BY k.name, c.class_id"),
                    ClassFields(),
                    {{QStringLiteral("year"), schoolYearId},
                     {QStringLiteral("school"), schoolId},
                     {QStringLiteral("unit"), context.ScopeUnitId()}});
}

} // namespace

void RegisterHealthIssueFacades(Dispatcher& dispatcher)
{
    // Issue types and school years take no unit and hold nothing of one, so they are open to any
    // user; the others work on a unit's data.
    dispatcher.Register(DiscontinueHealthIssue, FacadeCaller::UnitData, Discontinue);
    dispatcher.Register(GetTrackingRows, FacadeCaller::UnitData, TrackingRows);
    dispatcher.Register(GetIssueTypes, FacadeCaller::AnyUser, IssueTypes);
    dispatcher.Register(GetClasses, FacadeCaller::UnitData, Classes);
    dispatcher.Register(GetSchoolYears, FacadeCaller::AnyUser, SchoolYears);
    dispatcher.Register(GetSchools, FacadeCaller::UnitData, Schools);
    dispatcher.Register(GetUnitMiniRows, FacadeCaller::UnitData, UnitMiniRows);
    RegisterAdminHealthIssuesFacade(dispatcher);
}

} // namespace qor
