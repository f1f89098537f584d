/*
 * Answers the draft worklist and its two counts from one shared reader of journal entries. The
 * three operations differ only in the SQL condition they pass to Drafts, which checks unit
 * membership before reading; the counts are the number of rows that such a read returns.
 */
#include "DraftFacadeOperations.h"

#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "DraftFacade.h"
#include "FacadeError.h"
#include "JournalEntryLists.h"
#include "LayoutRows.h"
#include "LookupRows.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

#include <memory>

namespace qor {

namespace {

using namespace DraftFacade;
using namespace DraftFacade::Fields;

// Must stay above the conditions built from it, since these strings are initialised in the order
// they are written. It ends in AND, so a condition has to follow.
const QString kUnitDrafts = QStringLiteral("v.draft AND v.unit_id = :unit AND ");
const QString kMineCondition = kUnitDrafts + QStringLiteral("(ou.user_id = :me OR cu.user_id = :me)");
const QString kWrittenCondition = kUnitDrafts + QStringLiteral("cu.user_id = :me");
const QString kOwnedCondition = kUnitDrafts + QStringLiteral("ou.user_id = :me");

std::unique_ptr<DataSet> Drafts(const JournalEntryLists& entries, CallContext& context, int unitId, const QString& condition)
{
    RequireUnitMember(context, unitId);
    return entries.Read(
        context, condition,
        [&](SqlQuery& query) {
            // Both names are bound for each read, so a new condition should use :unit and :me as
            // well.
            query.Bind(QStringLiteral("unit"), unitId).Bind(QStringLiteral("me"), context.CurrentSession().userId);
        },
        true);
}

std::unique_ptr<DataSet> CountOf(const DataSet& drafts)
{
    std::unique_ptr<DataSet> result = LayoutRowsToDataSet({IntegerField(kDraftCount)}, {});
    result->Append();
    result->FieldByName(kDraftCount).SetAsInteger(drafts.RecordCount());
    result->Post();
    return result;
}

// An unknown id yields no user, which toInt turns into 0 for the comparison.
bool IsOwnDataId(CallContext& context, int userDataId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT user_id FROM user_data WHERE user_data_id = :id"))
               .Bind(QStringLiteral("id"), userDataId)
               .ExecScalar()
               .toInt() == context.CurrentSession().userId;
}

} // namespace

void RegisterDraftFacade(Dispatcher& dispatcher, const QList<DataRowModule>& modules)
{
    // Each handler's lambda holds a copy of the pointer, which keeps the reader alive after this
    // function returns.
    const auto entries = std::make_shared<const JournalEntryLists>(modules);
    dispatcher.Register(GetDrafts, FacadeCaller::UnitData, [entries](CallContext& context, int unitId) {
        return Drafts(*entries, context, unitId, kMineCondition);
    });
    dispatcher.Register(GetWrittenDraftCount, FacadeCaller::UnitData,
                        [entries](CallContext& context, int unitId, int userDataId) {
                            if (!IsOwnDataId(context, userDataId))
                                throw FacadeError(kOtherUsersDraftCountCode);
                            // The user data id serves only the check above; the count itself goes
                            // by the session's user.
                            return CountOf(*Drafts(*entries, context, unitId, kWrittenCondition));
                        });
    dispatcher.Register(GetMyDraftCount, FacadeCaller::UnitData, [entries](CallContext& context, int unitId) {
        return CountOf(*Drafts(*entries, context, unitId, kOwnedCondition));
    });
}

} // namespace qor
