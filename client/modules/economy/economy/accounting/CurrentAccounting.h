#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace qor {

class DataSet;
struct FacadeSession;

// The balance of a cash register session; amounts in ten-thousandths.
struct TCurrentAccounting {
    int EcCashRegID = 0;
    QString EcCashRegName;
    int TrSessionID = 0;
    qint64 CashRegTotal = 0;    // CashTotal + IncomingBalance + DepositsAndCorrections + ChangeAmount
    qint64 AccumulatedCash = 0; // CashTotal + IncomingBalance + DepositsAndCorrections
    qint64 CardTotal = 0;
    qint64 CardVAT = 0;
    qint64 InvoiceTotal = 0;
    qint64 InvoiceVAT = 0;
    qint64 InvoiceBasisTotal = 0;
    qint64 MyCash = 0;
    qint64 MyCard = 0;
    qint64 CashTotal = 0;
    qint64 CashVAT = 0;
    qint64 DepositsAndCorrections = 0; // events 3 to 5
    qint64 ChangeAmount = 0;           // events above 100
    qint64 IncomingBalance = 0;        // events 2
    int CancelledInSession = 0;
    int CancelledInOtherSession = 0;
    int CancelledByOtherSession = 0;
    int RefundCount = 0;
    qint64 RefundedAmount = 0;
    qint64 RefundedVAT = 0;
    QDate FirstPaymentDate;
    QDate LastPaymentDate;
    int FirstNumber = 0;
    int LastNumber = 0;
    QList<int> Users; // who has an event, in order of first appearance
};

// The payment sums of a session: fee and tax per payment type of every user, and the cash and
// card fees of the logged-in user.
struct TSessionPayments {
    struct Sum {
        qint64 fee = 0;
        qint64 tax = 0;
    };
    Sum cash;
    Sum card;
    Sum invoice;
    Sum invoiceBasis;
    qint64 myCash = 0;
    qint64 myCard = 0;
};

// The event list of the cash counting: EventDate, EventDescr, Amount, UserName, EventType, UserId.
void AddEventListFields(DataSet& events);
// The name of the user of a user id.
using UserNameOfId = std::function<QString(int userId)>;
// Fills the event list from the session's stored events (GetSessionEvents rows): events 1, 7 and 8
// show no amount, each event its caption and its user's name.
void FillEventList(DataSet& stored, const UserNameOfId& userName, DataSet& events);
// The balance of the event list and the payments: Users, the event sums and the totals.
void ApplyBalance(DataSet& events, const TSessionPayments& payments, TCurrentAccounting& accounting);
// The payments of the session, the logged-in user's by userId; all 0 for session 0.
TSessionPayments LoadSessionPayments(const FacadeSession& session, int trSessionId, int userId);

// The session's cancellations (in the session, in it of other sessions' receipts, of its receipts
// in other sessions) and its refunds, their count and the amount and VAT paid back; 0 for session 0.
void LoadCancelRefundTotals(const FacadeSession& session, TCurrentAccounting& accounting);

// The session's first and last receipt numbers and payment dates; 0 and no dates without receipts.
void LoadTransactionRange(const FacadeSession& session, TCurrentAccounting& accounting);

} // namespace qor
