/*
 * Asks the economy facade for sums of article lines and copies the first row of the answer into a
 * TSessionSums. The session and period calls share the row reader, and the fee call goes through
 * the session call, so it takes over its check of the session id.
 */
#include "EconomySums.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "FacadeProxy.h"

namespace qor {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

namespace {

TSessionSums SumsOf(DataSet& row)
{
    row.First();
    // The values fill the struct by position. Fee and tax have the same type, so swapping them
    // would still compile.
    return {row.FieldByName(kTrArticleCount).AsInteger(), row.FieldByName(kTrMainCount).AsInteger(),
            row.FieldByName(kSubFee).AsCurrencyRaw(), row.FieldByName(kSubTax).AsCurrencyRaw()};
}

} // namespace

void GetSessionSums(const FacadeSession& session, int trSessionId, int paymentKind, int userId, const QList<int>& ecArticleIds,
                    TSessionSums& sums)
{
    if (trSessionId <= 0)
        return;
    sums = SumsOf(*FacadeProxy::Call(session, EcClientFacade::GetSessionSums, trSessionId, paymentKind, userId, ecArticleIds));
}

void GetPeriodSums(const FacadeSession& session, int paymentKind, int userId, const QList<int>& ecArticleIds,
                   const QDateTime& fromDate, const QDateTime& toDate, TSessionSums& sums)
{
    sums = SumsOf(
        *FacadeProxy::Call(session, EcClientFacade::GetPeriodSums, fromDate, toDate, paymentKind, userId, ecArticleIds));
}

qint64 GetSessionSubFee(const FacadeSession& session, int trSessionId, int paymentKind, int userId,
                        const QList<int>& ecArticleIds)
{
    TSessionSums sums;
    // The qualifier is needed because the using directive also brings in the facade's
    // GetSessionSums. For an id of 0 the struct keeps its initial zeros, hence the fee of 0.
    qor::GetSessionSums(session, trSessionId, paymentKind, userId, ecArticleIds, sums);
    return sums.SubFee;
}

} // namespace qor
