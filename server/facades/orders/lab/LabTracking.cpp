/*
 * Answers the lists that show lab orders and results side by side or per unit, and keeps the marks
 * that take an order out of tracking. The queries on orders and results share one FROM and WHERE
 * fragment, NewestOf, to which each adds its columns in front and its conditions and order behind.
 * Casebook lists check the right to the journal type, unit lists the membership of the unit, and
 * the message queries the right to read the row.
 */
#include "LabTracking.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataRowAccess.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FieldDefBuilders.h"
#include "LabRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor::LabTracking {

namespace {

using namespace LabFacade;
using namespace LabFacade::Fields;
using namespace FieldDefBuilders;

const QString kDataDate = QStringLiteral("DataDate");
const QString kSignedBy = QStringLiteral("SignedBy");

// The newest version (v) of each row of a lab table the viewer sees, with its laboratory (a),
// its patient (p) and the further joins given.
QString NewestOf(const QString& table, const QString& joins = QString())
{
    // The text ends inside the WHERE clause with a blank, so callers go on with "AND ..." and must
    // bind :viewer. Further joins must end with a blank too, since WHERE follows at once. A row
    // whose newest version is deleted vanishes altogether instead of showing an older version, and
    // a private row is seen only by the unit that has it. The left join keeps rows without a
    // laboratory.
    return QStringLiteral("FROM data_rows d JOIN %1 v ON v.data_row_id = d.data_row_id AND v.version = d.newest_version "
                          "LEFT JOIN lab_addresses a ON a.data_row_id = v.data_row_id "
                          "JOIN patients p ON p.patient_id = v.patient_id %2"
                          "WHERE NOT v.deleted AND (NOT v.is_private OR v.unit_id = :viewer) ")
        .arg(table, joins);
}

// Placeholders for BindCasebook, which binds :patient and :type together with the :viewer of
// NewestOf.
const QString kCasebook = QStringLiteral("AND v.patient_id = :patient AND v.journal_type_id = :type ");
// The status of the newest result of the order v.
const QString kNewestResultStatus = QStringLiteral(
    "(SELECT r.m_status FROM data_rows rd JOIN lab_results r ON r.data_row_id = rd.data_row_id "
    "AND r.version = rd.newest_version WHERE r.m_orderdatarowid = v.data_row_id AND NOT r.deleted "
    "ORDER BY r.data_date DESC, r.data_row_id DESC LIMIT 1)");
// The user whose data id owns v.
const QString kOwnerUser = QStringLiteral("(SELECT o.user_id FROM user_data o WHERE o.user_data_id = v.owned_by)");
// Ends with a comma, so a caller must add at least one column of its own. TrackingHead declares
// the same fields in the same order; a change to one needs the same change in the other.
const QString kTrackingHeadColumns = QStringLiteral(
    "SELECT v.data_row_id AS DataRowID, v.version AS Version, v.journal_type_id AS JournalTypeID, "
    "v.owned_by AS OwnedBy, v.data_date AS DataDate, v.signed_by AS SignedBy, "
    "v.first_signed_version AS FirstSignedVersion, v.m_priority AS Priority, a.address_id AS AddressId, "
    "a.name AS AddressName, p.patient_id AS PatientID, p.name AS PatientName, p.code_number AS CodeNumber, "
    "p.code_number_type AS CodeNumberType, p.birth_date AS BirthDate, ");

QList<FieldDef> TrackingHead()
{
    return {Integer(kDataRowID),
            Integer(kVersion),
            Integer(QStringLiteral("JournalTypeID")),
            Integer(QStringLiteral("OwnedBy")),
            Moment(kDataDate),
            Integer(kSignedBy),
            Integer(QStringLiteral("FirstSignedVersion")),
            Text(kPriority, kPrioritySize),
            Integer(kAddressID),
            Text(kAddressName, kNameSize),
            Integer(kPatientID),
            Text(kPatientName, 200),
            Text(kCodeNumber, 40),
            Text(kCodeNumberType, 10),
            Moment(kBirthDate)};
}

// The fields after the head match the columns OrdersToTrack adds to kTrackingHeadColumns.
QList<FieldDef> TrackedOrderFields()
{
    return TrackingHead() + QList<FieldDef>{Moment(kRequestedSampleTime), Text(kResultStatus, kStatusSize), Integer(kReferredBy),
                                            Integer(kReplyTo)};
}

// The fields after the head match the columns ResultsToTrack adds to kTrackingHeadColumns.
QList<FieldDef> TrackedResultFields()
{
    return TrackingHead() + QList<FieldDef>{Text(kStatus, kStatusSize), Flag(kPathologicalResult)};
}

// Appends to the end of the text, so it has to get the complete statement including ORDER BY; the
// limit then keeps the newest rows. With 20 the text ends in " LIMIT 20", with 0 it stays as it
// is.
QString Limited(QString select, int maxRows)
{
    if (maxRows < 0)
        throw FacadeProtocolError(QStringLiteral("maxRows must not be negative"));
    if (maxRows > 0)
        select += QStringLiteral(" LIMIT %1").arg(maxRows);
    return select;
}

SqlQuery& BindCasebook(SqlQuery& query, const CallContext& context, int patientId, int journalTypeId)
{
    return query.Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("viewer"), context.CurrentSession().unitId);
}

// Named placeholders :status0, :status1, ... for the statuses between the commas of ",CO,ACO,X,".
QStringList StatusesOf(const QString& statusList)
{
    // Answers the statuses themselves; TrackedOrders makes the placeholders from their positions.
    // The framing commas give empty parts, which are skipped, so ",CO,ACO,X," becomes CO, ACO and
    // X.
    QStringList statuses;
    for (const QString& status : statusList.split(u',', Qt::SkipEmptyParts))
        statuses << status.trimmed();
    return statuses;
}

// The columns given of the unit's tracked orders (v) whose newest result's status is none or
// not listed.
FacadeDataSet TrackedOrders(CallContext& context, int unitId, const QString& statusList, const QString& columns,
                            const QList<FieldDef>& fields)
{
    RequireUnitMember(context, unitId);
    const QStringList statuses = StatusesOf(statusList);
    // One placeholder per status, so the caller's texts are bound as values and never become part
    // of the SQL.
    QStringList marks;
    for (int i = 0; i < int(statuses.size()); ++i)
        marks << QStringLiteral(":status%1").arg(i);
    // An order without a result has a null status, and null NOT IN (...) is not true in SQL, so
    // COALESCE turns it into '' to keep the order in the list. With CO, ACO and X listed, an order
    // whose newest result is CO drops out, while one with another status or no result stays. An
    // empty list has no filter at all, as "NOT IN ()" is no portable SQL.
    const QString statusFilter =
        marks.isEmpty() ? QString()
                        : QStringLiteral("AND COALESCE(%1, '') NOT IN (%2) ").arg(kNewestResultStatus, marks.join(u','));
    // Tracked means signed at least once and without a mark in lab_tracking_removed. An order that
    // was signed and then modified still counts, because first_signed_version is what is tested.
    SqlQuery query(context.Db(), columns + NewestOf(QStringLiteral("lab_orders")) +
                                     QStringLiteral("AND v.unit_id = :unit AND v.first_signed_version IS NOT NULL "
                                                    "AND NOT EXISTS (SELECT 1 FROM lab_tracking_removed t "
                                                    "WHERE t.data_row_id = v.data_row_id) ") +
                                     statusFilter + QStringLiteral("ORDER BY v.data_date DESC, v.data_row_id DESC"));
    query.Bind(QStringLiteral("unit"), unitId).Bind(QStringLiteral("viewer"), context.CurrentSession().unitId);
    // The names must be numbered as in the marks above, from status0 on.
    for (int i = 0; i < int(statuses.size()); ++i)
        query.Bind(QStringLiteral("status%1").arg(i), statuses[i]);
    return ExecToDataSet(query, fields);
}

// The columns given of the unit's results (v) dated in [from, to].
FacadeDataSet UnitResults(CallContext& context, int unitId, const QDate& from, const QDate& to, const QString& columns,
                          const QList<FieldDef>& fields)
{
    RequireUnitMember(context, unitId);
    // The end is exclusive and lies at the start of the day after to, so the whole last day counts
    // whatever its times. From 3 March to 3 March covers midnight of the 3rd up to, but not
    // including, midnight of the 4th.
    SqlQuery query(context.Db(), columns + NewestOf(QStringLiteral("lab_results")) +
                                     QStringLiteral("AND v.unit_id = :unit AND v.data_date >= :from AND v.data_date < :to "
                                                    "ORDER BY v.data_date DESC, v.data_row_id DESC"));
    query.Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("viewer"), context.CurrentSession().unitId)
        .Bind(QStringLiteral("from"), WallClockMs(from.startOfDay()))
        .Bind(QStringLiteral("to"), WallClockMs(to.addDays(1).startOfDay()));
    return ExecToDataSet(query, fields);
}

} // namespace

// The data row id is the primary key, so an order has at most one mark, and the mark holds for the
// order as a whole, not for one version.
QString TrackingTableStatement()
{
    return QStringLiteral("CREATE TABLE lab_tracking_removed (data_row_id INTEGER PRIMARY KEY REFERENCES data_rows "
                          "(data_row_id), removed_by INTEGER NOT NULL REFERENCES user_data (user_data_id), "
                          "removed_at BIGINT NOT NULL)");
}

// Orders and results come from two selects joined by UNION ALL. Order and limit apply to the
// union, so maxRows counts both kinds together: with 10, the ten newest events may all be results.
FacadeDataSet RecentEvents(CallContext& context, int patientId, int journalTypeId, int maxRows)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // The same columns serve both selects, as a union needs; %1 becomes 0 for orders and 1 for
    // results.
    const QString columns = QStringLiteral("SELECT v.data_row_id AS DataRowID, v.data_date AS DataDate, "
                                           "v.m_priority AS Priority, %1 AS IsResult, a.name AS AddressName, "
                                           "a.address1 AS Address1 ");
    SqlQuery query(context.Db(),
                   Limited(columns.arg(0) + NewestOf(QStringLiteral("lab_orders")) + kCasebook + QStringLiteral("UNION ALL ") +
                               columns.arg(1) + NewestOf(QStringLiteral("lab_results")) + kCasebook +
                               QStringLiteral("ORDER BY DataDate DESC, DataRowID DESC"),
                           maxRows));
    // Both halves of the union use the same named placeholders, so each name is bound once for the
    // two.
    BindCasebook(query, context, patientId, journalTypeId);
    return ExecToDataSet(query, RecentEventFields());
}

// Gives one row per analysis line, so maxRows limits lines and can cut a result in the middle.
FacadeDataSet RecentResults(CallContext& context, int patientId, int journalTypeId, int maxRows)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // Lines and groups are joined by version as well as by row, otherwise those of older versions
    // would appear too. A result without lines gives no row, while a line whose group is not found
    // stays with a null SampleTime.
    const QString lines = QStringLiteral(
        "JOIN lab_result_lines l ON l.data_row_id = v.data_row_id AND l.version = v.version "
        "LEFT JOIN lab_result_groups g ON g.data_row_id = l.data_row_id AND g.version = l.version "
        "AND g.c_groupid = l.c_groupid ");
    SqlQuery query(context.Db(),
                   Limited(QStringLiteral("SELECT v.data_row_id AS DataRowID, g.c_sampletime AS SampleTime, "
                                          "l.c_resultextid AS ResultExtId, l.c_analysis AS Analysis, l.c_result AS Result, "
                                          "l.c_unit AS Unit, l.c_pathological AS Pathological ") +
                               NewestOf(QStringLiteral("lab_results"), lines) + kCasebook +
                               QStringLiteral("ORDER BY SampleTime DESC, DataRowID DESC, l.c_lineno"),
                           maxRows));
    BindCasebook(query, context, patientId, journalTypeId);
    return ExecToDataSet(query, RecentResultFields());
}

// The selection is TrackedOrders'; only the columns are added here. The status of the newest
// result is both shown as ResultStatus and used there for the filter.
FacadeDataSet OrdersToTrack(CallContext& context, int unitId, const QString& statusList)
{
    return TrackedOrders(context, unitId, statusList,
                         kTrackingHeadColumns + QStringLiteral("v.m_requestedsampletime AS RequestedSampleTime, "
                                                               "%1 AS ResultStatus, v.m_referredby AS ReferredBy, "
                                                               "v.m_replyto AS ReplyTo ")
                                                    .arg(kNewestResultStatus),
                         TrackedOrderFields());
}

FacadeDataSet ResultsToTrack(CallContext& context, int unitId, const QDate& from, const QDate& to)
{
    // PathologicalResult is true as soon as one line of the newest version is marked pathological;
    // lines of older versions do not count.
    return UnitResults(context, unitId, from, to,
                       kTrackingHeadColumns + QStringLiteral("v.m_status AS Status, EXISTS (SELECT 1 FROM lab_result_lines l "
                                                             "WHERE l.data_row_id = v.data_row_id AND l.version = v.version "
                                                             "AND l.c_pathological) AS PathologicalResult "),
                       TrackedResultFields());
}

// The caller needs the right to read the order and to write its journal type. The version must be
// the newest, so someone looking at an outdated order cannot end its tracking. The mark carries no
// version, so the order stays out of the lists when it gets further versions.
void RemoveFromTracking(CallContext& context, int dataRowId, int version)
{
    const DataRowValues order = LabRows::ReadableOrder(context, dataRowId);
    RequireJournalTypeAccess(context, IntOf(order, DataRowColumn::JournalTypeID), JournalAccess::Write);
    if (IntOf(order, DataRowColumn::Version) != version)
        throw FacadeError(kNotLatestVersionCode, QStringLiteral("Not the newest version"));
    // Deleting first lets the call be repeated: a second insert for the same order would break the
    // primary key. The mark then names the last user and time.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM lab_tracking_removed WHERE data_row_id = :id"))
        .Bind(QStringLiteral("id"), dataRowId)
        .Exec();
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO lab_tracking_removed (data_row_id, removed_by, removed_at) "
                                          "VALUES (:id, :by, :at)"))
        .Bind(QStringLiteral("id"), dataRowId)
        .Bind(QStringLiteral("by"), context.CurrentSession().userDataId)
        .Bind(QStringLiteral("at"), WallClockMs(Now()))
        .Exec();
}

// One row per visible result of the day, with no grouping, so a user appears as often as there are
// results. Passing the day as both ends covers exactly that day. UserID is null if no user belongs
// to the owner.
FacadeDataSet ResultsOfDay(CallContext& context, int unitId, const QDate& day)
{
    return UnitResults(context, unitId, day, day, QStringLiteral("SELECT %1 AS UserID, v.signed_by AS SignedBy ").arg(kOwnerUser),
                       {Integer(kUserID), Integer(kSignedBy)});
}

// Follows the same selection as OrdersToTrack, so both agree on which orders are open; it gives
// one row per order with just the owner's user and the newest result's status.
FacadeDataSet OpenOrders(CallContext& context, int unitId, const QString& statusList)
{
    return TrackedOrders(context, unitId, statusList,
                         QStringLiteral("SELECT %1 AS UserID, %2 AS ResultStatus ").arg(kOwnerUser, kNewestResultStatus),
                         {Integer(kUserID), Text(kResultStatus, kStatusSize)});
}

FacadeDataSet SentMessages(CallContext& context, int dataRowId)
{
    // Called for its checks: it throws for a row that is neither order nor result or that the
    // caller may not read. Whether it is a result does not matter here.
    LabRows::IsResultRow(context, dataRowId);
    // Messages of other classes for the same data row are left out by co_class. message_id settles
    // the order of messages sent at the same moment.
    SqlQuery query(context.Db(), QStringLiteral("SELECT version AS Version, sent AS MsgCreated FROM out_messages "
                                                "WHERE data_row_id = :id AND state = 'S' AND co_class = :coClass "
                                                "ORDER BY sent, message_id"));
    query.Bind(QStringLiteral("id"), dataRowId).Bind(QStringLiteral("coClass"), QString::fromLatin1(kCoClass.name));
    return ExecToDataSet(query, SentMessageFields());
}

// Counts the entries of this class for the row, after the same check as in SentMessages; 0 if
// there are none.
int ToSendEntries(CallContext& context, int dataRowId)
{
    LabRows::IsResultRow(context, dataRowId);
    return SqlQuery(context.Db(), QStringLiteral("SELECT COUNT(*) FROM to_send_list WHERE data_row_id = :id "
                                                 "AND co_class = :coClass"))
        .Bind(QStringLiteral("id"), dataRowId)
        .Bind(QStringLiteral("coClass"), QString::fromLatin1(kCoClass.name))
        .ExecScalar()
        .toInt();
}

} // namespace qor::LabTracking
