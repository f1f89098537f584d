/*
 * Provides the data row engine for certificates and registers the two facade calls that go beyond
 * it. The receiver list comes from code shared with prescriptions, while the sent messages are
 * queried here.
 */
#include "SickLists.h"

#include "CallContext.h"
#include "DataRowAccess.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "PrescriptionLookups.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor {

using namespace SickListFacade;

// Built on the first call and shared from then on.
const DataRowEngine& SickListEngine()
{
    static const DataRowEngine engine(SickListModule());
    return engine;
}

namespace SickLists {

FacadeDataSet SentMessages(CallContext& context, int dataRowId)
{
    // The row is fetched for its access check and to see that it exists; its content is not used.
    // This must come before the query, which checks no access itself.
    if (SickListEngine().GetDataRow(context, dataRowId)->IsEmpty())
        throw DataRowNotFound();
    // The message id settles the order of messages sent at the same time.
    SqlQuery query(context.Db(), QStringLiteral("SELECT version AS Version, sent AS MsgCreated FROM out_messages "
                                                "WHERE data_row_id = :id AND state = 'S' AND co_class = :coClass "
                                                "ORDER BY sent, message_id"));
    query.Bind(QStringLiteral("id"), dataRowId).Bind(QStringLiteral("coClass"), QString::fromLatin1(kCoClass.name));
    return ExecToDataSet(query, SentMessageFields());
}

} // namespace SickLists

void RegisterSickListFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(GetReceiverAddresses, FacadeCaller::AnyUser, PrescriptionLookups::MessageReceivers);
    dispatcher.Register(GetSentMessages, FacadeCaller::UnitData, SickLists::SentMessages);
}

} // namespace qor
