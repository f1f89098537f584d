/*
 * Answers the worklist calls of the follow-up: watched documents, documents to sign and documents
 * with open marks, as lists or as counts. The document lists share one SELECT, which ReadDocuments
 * completes with a condition and an order and binds to the caller's unit and user, so reading
 * rights are applied in the query itself. The counts tally the rows of such a query in memory and
 * so see the same documents the caller may read. Functions that take a unit check the caller's
 * membership before they query. RegisterDocWatchFacade ties the functions to the facade's
 * operations.
 */
#include "DocumentTracking.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "Documents.h"
#include "FacadeErrors.h"
#include "LayoutRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

#include <functional>
#include <map>

namespace qor {

namespace {

using namespace DocWatchFacade;
using namespace DocWatchFacade::Fields;
using namespace DocumentTracking;

// The newest, not deleted version of each document the reader may read at the viewer's unit, with its
// follow-up, receiver names, patient and the owner's user id.
const QString kSelectDocuments = QStringLiteral(
    "SELECT v.data_row_id AS DataRowID, v.version AS Version, v.journal_type_id AS JournalTypeID, "
    "v.patient_id AS PatientId, v.owned_by AS Ownedby, v.signed_by AS Signedby, "
    "v.first_signed_version AS FirstSignedVersion, w.user_data_id AS UserId, v.draft AS Draft, "
    "v.data_date AS DataDate, w.done_before AS DoneBefore, w.watch_from AS WatchFrom, pt.birth_date AS BirthDate, "
    "v.m_docname AS DocName, a.name AS AddressName, p.name AS PersonName, pt.name AS PatientName, "
    "pt.code_number AS CodeNumber, pt.code_number_type AS CodeNumberType, v.m_type AS Type, w.comment AS Comment, "
    "v.m_direction AS Direction, ou.user_id AS OwnedbyUserId, COALESCE(v.m_confirmed, FALSE) AS Confirmed, "
    "COALESCE(v.m_tbconfirmed, FALSE) AS TBConfirmed, COALESCE(v.m_tbvalidated, FALSE) AS TBValidated, "
    "COALESCE(v.m_tbanswered, FALSE) AS TBAnswered, v.m_validated AS Validated, v.m_vprio AS VPrio "
    "FROM data_rows d JOIN document_rows v ON v.data_row_id = d.data_row_id AND v.version = d.newest_version "
    "JOIN journal_type_access j ON j.unit_id = :viewer AND j.journal_type_id = v.journal_type_id "
    "AND %1 >= 1 "
    "LEFT JOIN document_watch w ON w.data_row_id = v.data_row_id "
    "LEFT JOIN document_receivers a ON a.data_row_id = v.data_row_id AND a.version = v.version AND a.kind = 'A' "
    "LEFT JOIN document_receivers p ON p.data_row_id = v.data_row_id AND p.version = v.version AND p.kind = 'P' "
    "LEFT JOIN patients pt ON pt.patient_id = v.patient_id "
    "LEFT JOIN user_data ou ON ou.user_data_id = v.owned_by "
    "WHERE NOT v.deleted AND (NOT v.is_private OR v.unit_id = :viewer) AND ");

// The LEFT JOIN leaves w.data_row_id null for a document without a follow-up, so this test keeps
// the documents that have one.
const QString kWatched = QStringLiteral("w.data_row_id IS NOT NULL AND v.unit_id = :unit");
// IS NULL gives false before true, so follow-ups with a due date lead, the earliest first, and
// those without one come last. The closing data_row_id settles ties, so that a LIMIT cuts the list
// at a definite place.
const QString kDueFirst = QStringLiteral(" ORDER BY w.done_before IS NULL, w.done_before, v.data_date, v.data_row_id");
const QString kLimit = QStringLiteral(" LIMIT :limit");
// Ends in AND, so a condition on the owner has to follow.
const QString kUnsigned = QStringLiteral("v.signed_by IS NULL AND NOT v.draft AND ");
const QString kNewestFirst = QStringLiteral(" ORDER BY v.data_date DESC, v.data_row_id DESC");
// An incoming document ('I') is pending while a validation, confirmation or answer is asked for
// and still open, an outgoing one ('O') while a confirmation or answer is. COALESCE makes a null
// mark count as false: TBConfirmed true with Confirmed null is pending, while TBConfirmed null
// asks for nothing. The brackets around the two directions keep the OR from bypassing the unit
// test and the rights conditions before it.
const QString kPending = QStringLiteral(
    "v.unit_id = :unit AND ((v.m_direction = 'I' AND ((COALESCE(v.m_tbvalidated, FALSE) AND v.m_validated = 'U') "
    "OR (COALESCE(v.m_tbconfirmed, FALSE) AND NOT COALESCE(v.m_confirmed, FALSE)) "
    "OR (COALESCE(v.m_tbanswered, FALSE) AND NOT COALESCE(v.m_answered, FALSE)))) "
    "OR (v.m_direction = 'O' AND ((COALESCE(v.m_tbconfirmed, FALSE) AND NOT COALESCE(v.m_confirmed, FALSE)) "
    "OR (COALESCE(v.m_tbanswered, FALSE) AND NOT COALESCE(v.m_answered, FALSE)))))");

// Gives the WHERE part for WatchList. The text for Tracker contains :tracker, which then has to be
// bound; the texts for the other two filters do not.
QString WatchCondition(TTrackerFilter filter)
{
    switch (filter) {
    case TTrackerFilter::Tracker:
        return kWatched + QStringLiteral(" AND w.user_data_id = :tracker");
    case TTrackerFilter::NoTracker:
        return kWatched + QStringLiteral(" AND w.user_data_id IS NULL");
    case TTrackerFilter::Any:
        break;
    }
    return kWatched;
}

// Each of the three texts compares the owner with :me, so SignList can bind it without looking at
// signFor.
QString SignCondition(TSignFor signFor)
{
    switch (signFor) {
    case TSignFor::Countersign:
        return kUnsigned + QStringLiteral("v.owned_by = :me AND v.created_by <> :me");
    case TSignFor::Others:
        // In SQL a comparison with null is not true, so documents without an owner need a test of
        // their own to be listed. The brackets hold the OR together against the ANDs before it.
        return kUnsigned + QStringLiteral("(v.owned_by IS NULL OR v.owned_by <> :me)");
    case TSignFor::Myself:
        break;
    }
    return kUnsigned + QStringLiteral("v.owned_by = :me AND v.created_by = :me");
}

// The documents of the condition (with its order) the caller may read at his unit; bind sets the
// condition's parameters.
FacadeDataSet ReadDocuments(CallContext& context, const QString& conditionAndOrder, const QList<FieldDef>& fields,
                            const std::function<void(SqlQuery&)>& bind)
{
    // The access expression replaces %1 before the condition is appended, so arg does not touch
    // the condition's text. The SELECT ends in AND, hence the condition cannot be empty; it may
    // carry ORDER BY and LIMIT at its end.
    SqlQuery query(context.Db(), kSelectDocuments.arg(UserJournalTypeAccessSql(QStringLiteral("j"), QStringLiteral(":reader"))) +
                                     conditionAndOrder);
    // The SELECT uses :viewer twice: for the unit's access to the journal type and for private
    // documents, which must belong to that unit.
    query.Bind(QStringLiteral("viewer"), context.ScopeUnitId()).Bind(QStringLiteral("reader"), context.CurrentSession().userId);
    bind(query);
    return ExecToDataSet(query, fields);
}

// Drops the time of day, so that callers compare calendar days. A null field gives an invalid
// date, which in Qt sorts before the valid ones, so a caller has to test for it where null can
// occur.
QDate DateOf(const Field& field)
{
    return field.IsNull() ? QDate() : field.AsDateTime().date();
}

// Rows of (key, counts...) in the order of the keys.
template <typename Key>
FacadeDataSet CountRows(const QList<FieldDef>& fields, const std::map<Key, QList<int>>& counts)
{
    // std::map runs through its keys in ascending order, which fixes the order of the rows. A list
    // of counts needs one number for each field that follows the key in the layout.
    QList<LayoutValues> rows;
    for (const auto& [key, values] : counts) {
        LayoutValues row{QVariant::fromValue(key)};
        for (const int value : values)
            row << value;
        rows << row;
    }
    return LayoutRowsToDataSet(fields, rows);
}

} // namespace

namespace DocumentTracking {

// Fetches the document through the same path as a normal read but without the attachments'
// contents, and drops the follow-up that comes with it.
WatchDocument GetWatchDocument(CallContext& context, int dataRowId)
{
    auto [document, attachments, address, person, watch] = Documents::GetDocument(context, dataRowId, false);
    // Has to be read before the document is moved into the result. An empty recordset gives
    // version 0.
    const int version = document->IsEmpty() ? 0 : document->FieldByName(kVersion).AsInteger();
    return {std::move(document), std::move(attachments), std::move(address), std::move(person), version};
}

// A maxRows of 0 passes the check and gives an empty list. Since the follow-ups due first lead, a
// small limit cuts off the later ones and those without a due date.
FacadeDataSet WatchList(CallContext& context, int unitId, int maxRows, TTrackerFilter filter, int trackerId)
{
    if (maxRows < 0)
        throw FacadeProtocolError(QStringLiteral("The row limit must not be negative"));
    RequireUnitMember(context, unitId);
    return ReadDocuments(context, WatchCondition(filter) + kDueFirst + kLimit, WatchListFields(), [&](SqlQuery& query) {
        query.Bind(QStringLiteral("unit"), unitId).Bind(QStringLiteral("limit"), maxRows);
        // The :tracker parameter stands in the text of this one filter, so it is bound for that
        // filter alone.
        if (filter == TTrackerFilter::Tracker)
            query.Bind(QStringLiteral("tracker"), trackerId);
    });
}

// A user can have several user_data rows, and the subselect keeps the one with the highest id: a
// user with rows 5 and 9 is listed as 9. Users who are not active stay in the list and are told
// apart by the Active column.
FacadeDataSet Trackers(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT d.user_data_id AS UserId, d.name AS Name, u.active AS Active "
                                                "FROM user_data d JOIN users u ON u.user_id = d.user_id "
                                                "JOIN user_units m ON m.user_id = u.user_id WHERE m.unit_id = :unit "
                                                "AND d.user_data_id = (SELECT MAX(n.user_data_id) FROM user_data n "
                                                "WHERE n.user_id = d.user_id) ORDER BY d.name, d.user_data_id"));
    query.Bind(QStringLiteral("unit"), unitId);
    return ExecToDataSet(query, TrackerFields());
}

// There is no unit to check membership of. The condition relates the documents to the caller's
// user data id, and the shared SELECT keeps them to those his unit and he may read.
FacadeDataSet SignList(CallContext& context, TSignFor signFor)
{
    return ReadDocuments(context, SignCondition(signFor) + kNewestFirst, WatchListFields(),
                         [&](SqlQuery& query) { query.Bind(QStringLiteral("me"), context.CurrentSession().userDataId); });
}

// Groups the unit's follow-ups by direction and counts those begun and those due. No limit
// applies, so the numbers can exceed the rows of a WatchList cut by maxRows.
FacadeDataSet WatchCounts(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    const FacadeDataSet list = ReadDocuments(context, kWatched, WatchListFields(),
                                             [&](SqlQuery& query) { query.Bind(QStringLiteral("unit"), unitId); });
    const QDate today = Today();
    std::map<QString, QList<int>> counts;
    for (list->First(); !list->Eof(); list->Next()) {
        // try_emplace inserts {0, 0} for a new direction and otherwise hands back the entry
        // already there, so running counts are not reset. It stands before the date tests, so a
        // direction whose follow-ups have not begun still gets a row of zeros.
        QList<int>& count = counts.try_emplace(list->FieldByName(kDirection).AsString(), QList<int>{0, 0}).first->second;
        if (DateOf(list->FieldByName(kWatchFrom)) <= today)
            ++count[0];
        // The two counts are independent: if today is 10 May, a follow-up that starts on 12 May
        // and was due on 9 May adds nothing to the first and 1 to the second. One due on 10 May
        // counts as well. Without isValid a follow-up with no due date would count as due, because
        // the invalid date compares as earlier than today.
        const QDate due = DateOf(list->FieldByName(kDoneBefore));
        if (due.isValid() && due <= today)
            ++count[1];
    }
    return CountRows(WatchCountFields(), counts);
}

// Covers the Myself list; documents to countersign or owned by others are not counted here.
FacadeDataSet SignCounts(CallContext& context)
{
    const FacadeDataSet list = SignList(context, TSignFor::Myself);
    std::map<QString, QList<int>> counts;
    for (list->First(); !list->Eof(); list->Next())
        ++counts.try_emplace(list->FieldByName(kDirection).AsString(), QList<int>{0}).first->second[0];
    return CountRows(SignCountFields(), counts);
}

FacadeDataSet StatusList(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    return ReadDocuments(context, kPending + kNewestFirst, StatusListFields(),
                         [&](SqlQuery& query) { query.Bind(QStringLiteral("unit"), unitId); });
}

// Membership of the unit is checked inside StatusList. The kinds become int keys, so the rows come
// out in the order of the enumerators' values.
FacadeDataSet StatusCounts(CallContext& context, int unitId)
{
    const FacadeDataSet list = StatusList(context, unitId);
    const int me = context.CurrentSession().userDataId;
    std::map<int, QList<int>> counts;
    for (list->First(); !list->Eof(); list->Next()) {
        // The shared SELECT returns no answered column, which is why the last argument is a
        // constant.
        const TStatusKind kind =
            StatusKindOf(list->FieldByName(kDirection).AsString(), list->FieldByName(kTBValidated).AsBoolean(),
                         list->FieldByName(kValidated).AsString(), list->FieldByName(kTBConfirmed).AsBoolean(),
                         list->FieldByName(kConfirmed).AsBoolean(), list->FieldByName(kTBAnswered).AsBoolean(), false);
        if (kind == TStatusKind::None)
            continue;
        QList<int>& count = counts.try_emplace(int(kind), QList<int>{0, 0}).first->second;
        ++count[0];
        // Three pending documents of one kind, one of them the caller's, end as 3 and 1. A kind
        // without documents gets no row.
        if (list->FieldByName(kOwnedby).AsInteger() == me)
            ++count[1];
    }
    return CountRows(StatusCountFields(), counts);
}

} // namespace DocumentTracking

void RegisterDocWatchFacade(Dispatcher& dispatcher)
{
    // The operation and the function that serves it have the same name, and both namespaces are in
    // use here, so each is written with its namespace; the bare name would be ambiguous.
    dispatcher.Register(DocWatchFacade::GetWatchDocument, FacadeCaller::UnitData, DocumentTracking::GetWatchDocument);
    dispatcher.Register(GetTrackerWatchList, FacadeCaller::UnitData,
                        [](CallContext& context, int unitId, int maxRows, int userId) {
                            return WatchList(context, unitId, maxRows, TTrackerFilter::Tracker, userId);
                        });
    // The 0 fills the trackerId parameter, which WatchList does not read for this filter or for
    // NoTracker.
    dispatcher.Register(GetUnitWatchList, FacadeCaller::UnitData, [](CallContext& context, int unitId, int maxRows) {
        return WatchList(context, unitId, maxRows, TTrackerFilter::Any, 0);
    });
    dispatcher.Register(GetUntrackedWatchList, FacadeCaller::UnitData, [](CallContext& context, int unitId, int maxRows) {
        return WatchList(context, unitId, maxRows, TTrackerFilter::NoTracker, 0);
    });
    dispatcher.Register(GetTrackers, FacadeCaller::UnitData, DocumentTracking::Trackers);
    // Signing goes directly to the document engine, with the version the caller names.
    dispatcher.Register(SignWatchDocument, FacadeCaller::UnitData, [](CallContext& context, int dataRowId, int version) {
        DocumentEngine().SignDataRow(context, dataRowId, version);
    });
    dispatcher.Register(GetSignList, FacadeCaller::UnitData,
                        [](CallContext& context) { return SignList(context, TSignFor::Myself); });
    dispatcher.Register(GetCountersignList, FacadeCaller::UnitData,
                        [](CallContext& context) { return SignList(context, TSignFor::Countersign); });
    dispatcher.Register(GetSignForOthersList, FacadeCaller::UnitData,
                        [](CallContext& context) { return SignList(context, TSignFor::Others); });
    dispatcher.Register(GetWatchCounts, FacadeCaller::UnitData, DocumentTracking::WatchCounts);
    dispatcher.Register(GetSignCounts, FacadeCaller::UnitData, DocumentTracking::SignCounts);
    dispatcher.Register(GetStatusList, FacadeCaller::UnitData,
                        [](CallContext& context, int unitId, int reserved1, int reserved2) {
                            // A value other than 0 is refused, not ignored, before any document is
                            // read.
                            if (reserved1 != 0 || reserved2 != 0)
                                throw FacadeProtocolError(QStringLiteral("The status list takes 0 for its further arguments"));
                            return StatusList(context, unitId);
                        });
    dispatcher.Register(GetStatusCounts, FacadeCaller::UnitData, DocumentTracking::StatusCounts);
}

} // namespace qor
