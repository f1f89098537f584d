#pragma once

#include <QDateTime>
#include <QList>

namespace qor {

struct FacadeSession;

// The sums of a session's article lines (ten-thousandths).
struct TSessionSums {
    int TrArticleCount = 0;
    int TrMainCount = 0;
    qint64 SubFee = 0;
    qint64 SubTax = 0;
};

// The session's sums of one payment kind (0 every kind), one user (user id, 0 every user) and the
// articles listed (empty: every article); sums are left as they are for a session id of 0 or less.
void GetSessionSums(const FacadeSession& session, int trSessionId, int paymentKind, int userId, const QList<int>& ecArticleIds,
                    TSessionSums& sums);
// The fee of those lines; 0 for session id 0.
qint64 GetSessionSubFee(const FacadeSession& session, int trSessionId, int paymentKind, int userId,
                        const QList<int>& ecArticleIds);

// The sums of the lines of the receipts from fromDate to toDate (both included) of the cash
// registers the user works at, of one payment kind and one user as above (callers pass 0 and 0)
// and of the articles listed.
void GetPeriodSums(const FacadeSession& session, int paymentKind, int userId, const QList<int>& ecArticleIds,
                   const QDateTime& fromDate, const QDateTime& toDate, TSessionSums& sums);

} // namespace qor
