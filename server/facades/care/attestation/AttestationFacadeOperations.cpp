/*
 * Serves the lists of journal entries that wait for a signature, the counts shown for them, and
 * the signing itself. The lists differ only in an SQL condition on owner, writer and unit, and one
 * reader runs them over all data-row modules. The counts are made by walking through those same
 * lists, so a count agrees with its list. Signing finds the module that keeps the row and hands
 * over to that module's engine. The handlers share one Worklists object, built at registration and
 * constant from then on.
 */
#include "AttestationFacadeOperations.h"

#include "AttestationFacade.h"
#include "CallContext.h"
#include "DataRowEngine.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "JournalEntryLists.h"
#include "LayoutRows.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

#include <map>
#include <memory>

namespace qor {

namespace {

using namespace AttestationFacade;
using namespace AttestationFacade::Fields;

// Unsigned, not drafts; "me" is the caller's user, whichever of its data ids a row names.
const QString kWaiting = QStringLiteral("v.signed_by IS NULL AND NOT v.draft AND ");
// In these conditions ou is the user of the owner and cu the user of the writer. The strings are
// built at start-up in the order they stand, so kWaiting has to come first.
const QString kOwnCondition = kWaiting + QStringLiteral("ou.user_id = :me AND cu.user_id = :me");
const QString kContrasignCondition = kWaiting + QStringLiteral("ou.user_id = :me AND cu.user_id <> :me");
// Takes in both lists above: what the caller wrote and what others wrote for him.
const QString kOwnedByMe = kWaiting + QStringLiteral("ou.user_id = :me");
// The null test keeps entries whose owner has no user, since a comparison with null alone would
// drop them. The brackets hold the OR together; without them it would let in signed entries and
// drafts.
const QString kSignForOthersCondition = kWaiting +
                                        QStringLiteral("v.unit_id = :viewer AND (ou.user_id IS NULL OR ou.user_id <> :me)");

// Joins the reader that lists entries of all modules with one engine per module for signing. Both
// are built from the same module list.
class Worklists {
public:
    explicit Worklists(const QList<DataRowModule>& modules) : m_entries(modules)
    {
        for (const DataRowModule& module : modules)
            m_engines.emplace(module.table, std::make_shared<DataRowEngine>(module));
    }

    // Only :me is bound here; :viewer, which one of the conditions uses, is left to Read. A
    // condition that names any further parameter needs its own binding.
    std::unique_ptr<DataSet> List(CallContext& context, const QString& condition) const
    {
        return m_entries.Read(context, condition,
                              [&](SqlQuery& query) { query.Bind(QStringLiteral("me"), context.CurrentSession().userId); });
    }

    void Sign(CallContext& context, int dataRowId, int version) const
    {
        const DataRowModule* module = m_entries.ModuleOfRow(context, dataRowId);
        if (!module) {
            // No module claims the row. The lookup in data_rows tells the two reasons apart: the
            // row does not exist, or it belongs to a module that is not in this worklist.
            const bool exists = SqlQuery(context.Db(), QStringLiteral("SELECT COUNT(*) FROM data_rows WHERE data_row_id = :id"))
                                    .Bind(QStringLiteral("id"), dataRowId)
                                    .ExecScalar()
                                    .toInt() > 0;
            if (!exists)
                throw FacadeError(kDataRowNotFoundCode);
            throw FacadeError(kEntryNotSignableHereCode);
        }
        // The lookup can not miss, because the constructor made an engine for the table of every
        // module the reader knows.
        m_engines.at(module->table)->SignDataRow(context, dataRowId, version);
    }

private:
    JournalEntryLists m_entries;
    std::map<QString, std::shared_ptr<const DataRowEngine>> m_engines;
};

// The entries of a worklist counted per user (the writer or the owner), with their date range.
std::unique_ptr<DataSet> CountsPerUser(CallContext& context, DataSet& entries, const QString& userDataField)
{
    struct Count {
        int total = 0;
        QDateTime from;
        QDateTime to;
    };
    std::map<int, Count> counts;
    // Entries name a data id, and a user can have several, so the counts are kept per user. This
    // map spares a query for each repeated id: entries with data ids 11, 12 and 11, all of user 5,
    // take two lookups and give one row with a count of 3.
    std::map<int, int> userOfDataId;
    for (entries.First(); !entries.Eof(); entries.Next()) {
        const int dataId = entries.FieldByName(userDataField).AsInteger();
        auto user = userOfDataId.find(dataId);
        if (user == userOfDataId.end())
            user = userOfDataId
                       .emplace(dataId, SqlQuery(context.Db(), QStringLiteral("SELECT user_id FROM user_data "
                                                                              "WHERE user_data_id = :id"))
                                            .Bind(QStringLiteral("id"), dataId)
                                            .ExecScalar()
                                            .toInt())
                       .first;
        // A data id for which no user is found converts to 0, so such entries are counted together
        // under user 0.
        Count& count = counts[user->second];
        const QDateTime date = entries.FieldByName(kDataDate).AsDateTime();
        ++count.total;
        // An invalid date means that none has been seen yet, so the first entry sets both ends.
        // Entries of 3, 1 and 7 May give a range from 1 to 7 May, whatever order they come in.
        if (!count.from.isValid() || date < count.from)
            count.from = date;
        if (!count.to.isValid() || date > count.to)
            count.to = date;
    }
    std::unique_ptr<DataSet> result = LayoutRowsToDataSet(
        {IntegerField(kSignForID), IntegerField(kSignCount), DateTimeField(kFromDate), DateTimeField(kToDate)}, {});
    // The map is sorted, so the rows come out by ascending user id.
    for (const auto& [userId, count] : counts) {
        result->Append();
        result->FieldByName(kSignForID).SetAsInteger(userId);
        result->FieldByName(kSignCount).SetAsInteger(count.total);
        result->FieldByName(kFromDate).SetAsDateTime(count.from);
        result->FieldByName(kToDate).SetAsDateTime(count.to);
        result->Post();
    }
    // Appending leaves the cursor on the last row; readers expect to start at the first.
    result->First();
    return result;
}

// Per casebook type of the caller's own entries: all of them and those written by others.
std::unique_ptr<DataSet> OwnCounts(const Worklists& lists, CallContext& context)
{
    struct Count {
        QString name;
        int total = 0;
        int byOthers = 0;
    };
    std::map<int, Count> counts;
    // The member pointer chooses which counter a pass raises, so one loop serves both lists. A
    // type gets its line the first time an entry of it turns up; types with nothing waiting do not
    // appear.
    const auto add = [&](DataSet& entries, int Count::*counter) {
        for (entries.First(); !entries.Eof(); entries.Next()) {
            Count& count = counts[entries.FieldByName(kJournalTypeID).AsInteger()];
            count.name = entries.FieldByName(kJournalTypeName).AsString();
            ++(count.*counter);
        }
    };
    // The first pass counts all entries the caller owns, the second only those that others wrote,
    // which are among the first. Three of his own and two by others give a total of 5 and byOthers
    // of 2, so the two numbers must not be added up.
    add(*lists.List(context, kOwnedByMe), &Count::total);
    add(*lists.List(context, kContrasignCondition), &Count::byOthers);
    std::unique_ptr<DataSet> result =
        LayoutRowsToDataSet({TextField(kJournalTypeName, 200), IntegerField(kSignCount), IntegerField(kCreatedByOther)}, {});
    // Rows are ordered by the journal type's id, although the result carries only its name.
    for (const auto& [journalTypeId, count] : counts) {
        result->Append();
        result->FieldByName(kJournalTypeName).SetAsString(count.name);
        result->FieldByName(kSignCount).SetAsInteger(count.total);
        result->FieldByName(kCreatedByOther).SetAsInteger(count.byOthers);
        result->Post();
    }
    result->First();
    return result;
}

std::unique_ptr<DataSet> JournalTypeAccess(CallContext& context, int unitId)
{
    // The unit comes from the caller and need not be the session's, so membership is checked
    // before anything is read.
    RequireUnitMember(context, unitId);
    // The %1 is filled with an SQL expression built from fixed names, not with user input; it
    // brings in the :user parameter that is bound below. Inactive journal types and those the unit
    // has no access to are left out.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT a.journal_type_id AS JournalTypeID, %1 AS AccessType "
                                  "FROM journal_type_access a JOIN journal_types t ON t.journal_type_id = a.journal_type_id "
                                  "WHERE a.unit_id = :unit AND a.access_level > 0 AND t.active ORDER BY a.journal_type_id")
                       .arg(UserJournalTypeAccessSql(QStringLiteral("a"), QStringLiteral(":user"))));
    query.Bind(QStringLiteral("unit"), unitId).Bind(QStringLiteral("user"), context.CurrentSession().userId);
    return ExecToDataSet(query, {IntegerField(kJournalTypeID), IntegerField(kAccessType)});
}

} // namespace

void RegisterAttestationFacade(Dispatcher& dispatcher, const QList<DataRowModule>& modules)
{
    // Each handler holds a share of the lists, which therefore live as long as the last handler
    // does.
    const auto lists = std::make_shared<const Worklists>(modules);
    dispatcher.Register(SignDataRow, FacadeCaller::UnitData,
                        [lists](CallContext& context, int dataRowId, int version) { lists->Sign(context, dataRowId, version); });
    dispatcher.Register(GetOwnUnsigned, FacadeCaller::UnitData,
                        [lists](CallContext& context) { return lists->List(context, kOwnCondition); });
    dispatcher.Register(GetToContrasign, FacadeCaller::UnitData,
                        [lists](CallContext& context) { return lists->List(context, kContrasignCondition); });
    dispatcher.Register(GetToSignForOthers, FacadeCaller::UnitData,
                        [lists](CallContext& context) { return lists->List(context, kSignForOthersCondition); });
    dispatcher.Register(GetJournalTypeAccess, FacadeCaller::UnitData, JournalTypeAccess);
    dispatcher.Register(GetOwnCounts, FacadeCaller::UnitData,
                        [lists](CallContext& context) { return OwnCounts(*lists, context); });
    // Grouped by writer, because the owner of every entry in this list is the caller himself.
    dispatcher.Register(GetContrasignCounts, FacadeCaller::UnitData, [lists](CallContext& context) {
        return CountsPerUser(context, *lists->List(context, kContrasignCondition), kCreatedBy);
    });
    // Grouped by owner, as the question here is for whom the caller could sign.
    dispatcher.Register(GetSignForCounts, FacadeCaller::UnitData, [lists](CallContext& context) {
        return CountsPerUser(context, *lists->List(context, kSignForOthersCondition), kOwnedBy);
    });
}

} // namespace qor
