/*
 * Collects what the session's user did with a patient on one calendar day, as rows of a time and a
 * name sorted by time. Both functions first refuse a user or unit other than the session's.
 * Bookings are filtered and sorted by the database, while contacts come from the contact engine
 * for the whole journal type and are narrowed to the day here.
 */
#include "DayEntries.h"

#include "CallContext.h"
#include "ContactFacade.h"
#include "ContactRows.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "GrowthFacade.h"
#include "QueryToDataSet.h"
#include "Session.h"
#include "SqlQuery.h"

#include <QMap>

namespace qor {

namespace {

using namespace GrowthFacade;

// The entries are the caller's own at the session's unit.
void RequireSessionUserAndUnit(const CallContext& context, int userId, int unitId)
{
    // Either mismatch alone is enough to refuse.
    if (context.CurrentSession().userId != userId || context.ScopeUnitId() != unitId)
        throw FacadeError(kOtherUserCode);
}

// Local midnight of the day: 16:00 on 2 March gives 00:00 on 2 March.
QDateTime DayStart(const QDateTime& date)
{
    return QDateTime(date.toLocalTime().date(), QTime(0, 0));
}

} // namespace

std::unique_ptr<DataSet> DayBookings(CallContext& context, int userId, int unitId, int patientId, const QDateTime& date)
{
    RequireSessionUserAndUnit(context, userId, unitId);
    // The name is the booking's description or, if that is empty or null, its code's name. The
    // left join keeps bookings without a code, whose name may end up empty.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT i.app_start AS DataDate, COALESCE(NULLIF(i.description, ''), c.name, '') AS Name "
                                  "FROM tm_items i JOIN tm_item_patients p ON p.tm_item_id = i.tm_item_id "
                                  "LEFT JOIN tm_codes c ON c.tm_code_id = i.tm_code_id "
                                  "WHERE i.user_id = :user AND i.unit_id = :unit AND p.patient_id = :patient "
                                  "AND i.deleted = FALSE AND i.cancel_type IS NULL "
                                  "AND i.app_start >= :from AND i.app_start < :to ORDER BY i.app_start"));
    const QDateTime from = DayStart(date);
    // The range is half open: for 2 March it takes 00:00 up to, but not including, 00:00 on 3
    // March.
    query.Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("from"), from)
        .Bind(QStringLiteral("to"), from.addDays(1));
    return ExecToDataSet(query, DayEntryFields());
}

std::unique_ptr<DataSet> DayContacts(CallContext& context, int userId, int unitId, int patientId, const QDateTime& date,
                                     int journalTypeId)
{
    RequireSessionUserAndUnit(context, userId, unitId);
    const std::unique_ptr<DataSet> contacts = ContactEngine().GetDataRows(context, patientId, journalTypeId);
    const QDate day = date.toLocalTime().date();
    // Sorts by time as it fills; a multimap, so that contacts at the same moment are all kept.
    QMultiMap<QDateTime, QString> ofDay;
    for (contacts->First(); !contacts->Eof(); contacts->Next()) {
        const QDateTime dataDate = contacts->FieldByName(Fields::kDataDate).AsDateTime();
        if (dataDate.date() == day)
            ofDay.insert(dataDate, contacts->FieldByName(ContactFacade::Fields::kName).AsString());
    }
    auto result = std::make_unique<DataSet>();
    for (const FieldDef& def : DayEntryFields())
        result->AddFieldDef(def);
    for (auto entry = ofDay.cbegin(); entry != ofDay.cend(); ++entry) {
        result->Append();
        result->FieldByName(Fields::kDataDate).SetAsDateTime(entry.key());
        result->FieldByName(Fields::kName).SetAsString(entry.value());
        result->Post();
    }
    // Appending left the cursor on the last row; the caller starts at the first.
    result->First();
    return result;
}

} // namespace qor
