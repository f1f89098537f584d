#pragma once

#include <QDateTime>

namespace qor {

class DataSet;

// The largest date (9999-12-31 23:59:59) and the empty date (0100-01-01) the list starts from.
QDateTime LargestListDate();
QDateTime EmptyListDate();

// The period a loaded list shows: the TrDate of its first and of its last transaction row as
// delivered (invalid without rows), and the earliest and latest ArticleDate of its lines (the
// largest and the empty date without dated lines).
struct TListedPeriod {
    QDateTime fromDate;
    QDateTime toDate;
    QDateTime firstArticleDate = LargestListDate();
    QDateTime lastArticleDate = EmptyListDate();
};
TListedPeriod ListedPeriod(DataSet& transactions, DataSet& lines);

// Sets a Null refund or cancellation link and a Null EcPaymentTypeID of every row to 0, so that
// the status texts and the payment item's name apply to each row.
void ZeroNullLinks(DataSet& transactions);

} // namespace qor
