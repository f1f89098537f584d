#pragma once

#include "FacadeSession.h"

#include <QtGlobal>

namespace qor {

// The summation a view shows, as the server stores it.
struct TSummationHead {
    int TrSummationID = 0;
    int EcModuleID = 0;
    int EcSummationTypeID = 0;
    int SummationCashRegID = 0; // 0: every cash register of the module
};

// The cash and non-cash totals of a summation's sessions, amounts in ten-thousandths.
struct TSummationTotals {
    qint64 OpeningCash = 0;
    qint64 CashRegistrations = 0;
    qint64 CardRegistrations = 0;
    qint64 InvoiceTotal = 0;
    qint64 InvoiceBasisTotal = 0;
    qint64 Refunded = 0;
    qint64 VatCard = 0;
    qint64 VatCash = 0;
    qint64 VatInvoices = 0;
    qint64 VatRefunds = 0;
    qint64 Deposits = 0;
    qint64 CorrectedDifference = 0;
    int CancellationCount = 0;
    qint64 ClosingCash = 0;
};

// The totals of the summation: payments by payment type, refunds and cancellations, deposits and
// corrections of its cash events, and the opening cash of its cash registers (the incoming balance
// of each register's first session in it); the closing cash is the opening cash with the cash
// payments, deposits and corrections.
TSummationTotals ComputeSummationTotals(const FacadeSession& facade, const TSummationHead& head);

} // namespace qor
