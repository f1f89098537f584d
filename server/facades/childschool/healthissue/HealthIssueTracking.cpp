/*
 * Lists the health issues a unit is following, in full for the tracking view and in a few columns
 * with a row limit for the small one. Both go through the same select and the same unit check, so
 * they agree on which issues count and differ only in columns and length.
 */
#include "HealthIssueTracking.h"

#include "CallContext.h"
#include "FacadeErrors.h"
#include "HealthIssueFacade.h"
#include "HealthIssueQueries.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <optional>

namespace qor {

namespace {

using namespace HealthIssueFacade;

// The prefixes are the table aliases of TrackingSelect and must change together with them.
// ClassName comes from the class itself, but ClassID, the year and the school come from its link
// to a health school, so they can be null beside a class name.
const QString kTrackingColumns = QStringLiteral(
    "v.data_row_id AS DataRowID, v.version AS Version, v.first_signed_version AS FirstSignedVersion, "
    "v.signed_by AS SignedBy, v.signed_date AS SignedDate, v.owned_by AS OwnedBy, v.patient_id AS PatientID, "
    "v.journal_type_id AS JournalTypeID, v.unit_id AS UnitID, v.data_date AS DataDate, v.use_time AS UseTime, "
    "v.is_private AS Private, v.draft AS Draft, "
    "p.code_number AS CodeNumber, p.name AS PatientName, p.code_number_type AS CodeNumberType, "
    "p.birth_date AS BirthDate, r.name AS ListName, v.m_name AS Name, v.m_healthissueslistid AS HealthIssuesListID, "
    "v.m_issuetypetext AS IssueTypeText, v.m_startdate AS StartDate, v.m_enddate AS EndDate, "
    "v.m_hprivate AS HPrivate, v.m_comment AS Comment, v.m_canceldatarowid AS CancelDataRowID, "
    "sc.name AS ClassName, c.class_id AS ClassID, c.school_year_id AS SchoolYearID, c.school_id AS AddressID");

const QString kUnitMiniColumns = QStringLiteral(
    "v.data_date AS DataDate, p.code_number AS CodeNumber, p.name AS PatientName, r.name AS ListName, "
    "v.m_name AS Name");

// The pupil's newest class is the attendance that started last.
QString TrackingSelect(const QString& columns, const QString& tail)
{
    // Only the newest version of a row counts, and the unit needs at least read access to its
    // casebook type. An issue with any end date is left out, even one still to come, and so is a
    // cancelled one. The left joins keep issues whose pupil has no class. When two attendances
    // started on the same latest day, the higher ID wins: of 11 on day 100 and 12 and 15 on day
    // 200, 15 is taken, so the pupil yields one row.
    return QStringLiteral("SELECT %1 FROM health_issue_rows v "
                          "JOIN data_rows h ON h.data_row_id = v.data_row_id AND h.newest_version = v.version "
                          "JOIN journal_type_access a ON a.unit_id = v.unit_id AND a.journal_type_id = v.journal_type_id "
                          "LEFT JOIN patients p ON p.patient_id = v.patient_id "
                          "LEFT JOIN health_issue_registers r ON r.health_issues_list_id = v.m_healthissueslistid "
                          "LEFT JOIN school_attendance sa ON sa.attendance_id = (SELECT MAX(s2.attendance_id) "
                          "FROM school_attendance s2 WHERE s2.patient_id = v.patient_id AND s2.start_date = "
                          "(SELECT MAX(s3.start_date) FROM school_attendance s3 WHERE s3.patient_id = v.patient_id)) "
                          "LEFT JOIN school_classes sc ON sc.class_id = sa.class_id "
                          "LEFT JOIN health_school_classes c ON c.class_id = sa.class_id "
                          "WHERE v.unit_id = :unit AND NOT v.deleted AND a.access_level >= :read AND v.m_hprivate = :tracked "
                          "AND (v.m_enddate IS NULL OR v.m_enddate = '') AND v.m_canceldatarowid IS NULL "
                          "ORDER BY v.data_date DESC, v.data_row_id DESC%2")
        .arg(columns, tail);
}

// The limit is added after the ordering, so it keeps the newest issues. Its placeholder is in the
// text only when a limit is given, and it is bound under the same condition.
FacadeDataSet Tracked(CallContext& context, int unitId, const QString& columns, const QList<FieldDef>& fields,
                      std::optional<int> limit)
{
    SqlQuery query(context.Db(), TrackingSelect(columns, limit ? QStringLiteral(" LIMIT :limit") : QString()));
    query.Bind(QStringLiteral("unit"), RequireSessionUnit(context, unitId))
        .Bind(QStringLiteral("read"), int(JournalAccess::Read))
        .Bind(QStringLiteral("tracked"), true);
    if (limit)
        query.Bind(QStringLiteral("limit"), *limit);
    return ExecToDataSet(query, fields);
}

} // namespace

FacadeDataSet TrackingRows(CallContext& context, int unitId)
{
    return Tracked(context, unitId, kTrackingColumns, TrackingFields(), std::nullopt);
}

FacadeDataSet UnitMiniRows(CallContext& context, int unitId, int maxRows)
{
    // SQLite reads a negative LIMIT as no limit at all, while PostgreSQL refuses it, so it is
    // turned away here for both. Zero is allowed and gives an empty list.
    if (maxRows < 0)
        throw FacadeProtocolError(QStringLiteral("MaxRows must not be negative"));
    return Tracked(context, unitId, kUnitMiniColumns, UnitMiniFields(), maxRows);
}

} // namespace qor
