/*
 * Fetches the totals of one cash session through the economy facade and hands the money out as raw
 * currency integers, free of rounding. GetSessionSubFee runs the same query and keeps one figure.
 */
#include "EconomySums.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "FacadeProxy.h"

namespace qor {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

void GetSessionSums(const FacadeSession& session, int trSessionId, int paymentKind, int userId,
                    const QList<int>& ecArticleIds, TSessionSums& sums)
{
    // Without a session no call is made and sums keeps what the caller had in it.
    if (trSessionId <= 0)
        return;
    const FacadeDataSet row =
        FacadeProxy::Call(session, EcClientFacade::GetSessionSums, trSessionId, paymentKind, userId, ecArticleIds);
    row->First();
    sums = {row->FieldByName(kTrArticleCount).AsInteger(), row->FieldByName(kTrMainCount).AsInteger(),
            row->FieldByName(kSubFee).AsCurrencyRaw(), row->FieldByName(kSubTax).AsCurrencyRaw()};
}

qint64 GetSessionSubFee(const FacadeSession& session, int trSessionId, int paymentKind, int userId,
                        const QList<int>& ecArticleIds)
{
    TSessionSums sums;
    // The qor:: prefix is needed: the using directive also brings in
    // EcClientFacade::GetSessionSums, which would make the bare name ambiguous.
    qor::GetSessionSums(session, trSessionId, paymentKind, userId, ecArticleIds, sums);
    return sums.SubFee;
}

} // namespace qor
