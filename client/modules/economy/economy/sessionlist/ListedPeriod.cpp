/*
 * Walks the loaded list's data sets to find the period they cover and to replace Null links by 0.
 * Both functions move the cursor of the data sets passed in and do not restore it, so a caller
 * that needs its current row must keep it itself.
 */
#include "ListedPeriod.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"

namespace qor {

using namespace EcClientFacade::Fields;

QDateTime LargestListDate()
{
    return {QDate(9999, 12, 31), QTime(23, 59, 59)};
}

QDateTime EmptyListDate()
{
    return {QDate(100, 1, 1), QTime(0, 0)};
}

TListedPeriod ListedPeriod(DataSet& transactions, DataSet& lines)
{
    TListedPeriod period;
    // The period starts with its bounds reversed, so the first dated line replaces both of them.
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const Field& date = lines.FieldByName(kArticleDate);
        if (date.IsNull())
            continue;
        period.firstArticleDate = std::min(period.firstArticleDate, date.AsDateTime());
        period.lastArticleDate = std::max(period.lastArticleDate, date.AsDateTime());
    }
    if (!transactions.IsEmpty()) {
        transactions.First();
        period.fromDate = transactions.FieldByName(kTrDate).AsDateTime();
        transactions.Last();
        period.toDate = transactions.FieldByName(kTrDate).AsDateTime();
    }
    return period;
}

void ZeroNullLinks(DataSet& transactions)
{
    const QString zeroed[] = {kCancellationTypeIDCanceled, kCancellationTypeIDCanceledBy, kRefundTypeIDRefunded,
                              kRefundTypeIDRefundedBy, kEcPaymentTypeID};
    for (transactions.First(); !transactions.Eof(); transactions.Next()) {
        for (const QString& name : zeroed) {
            Field& field = transactions.FieldByName(name);
            if (!field.IsNull())
                continue;
            // Edit mode is entered at the first Null field and kept for the others, so a row is
            // posted once, and a row without Null is not posted at all.
            if (transactions.State() == DataSetState::Browse)
                transactions.Edit();
            field.SetAsInteger(0);
        }
        if (transactions.State() != DataSetState::Browse)
            transactions.Post();
    }
}

} // namespace qor
