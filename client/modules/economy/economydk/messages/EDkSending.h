#pragma once

#include "EconomyDk.h"

#include <QDate>

// Sending the Danish economy's messages through the server's billing service.
namespace qor::economydk {

// Sends the collective bill's message to the agreement's address from the agreement's unit (read
// afresh); the outbox id the server answers.
int SendCollectiveBill(const TEconomyDk& economy, const TAgreements& agreement, const QString& messageXml);

struct TInvoiceSending {
    int invoiceId = 0;
    int agreementId = 0;
    // -1 or 0 for none.
    int receiverPersonId = -1;
    // Null for none.
    QDate requisitionDate;
    QString requisitionNumber;
};
// Builds the invoice's message, sends it to the invoice's address from the agreement's unit about
// its patient, then stamps the invoice sent now. A refusal raises and leaves it unstamped.
void SendInvoice(const TEconomyDk& economy, const TInvoiceSending& sending);

} // namespace qor::economydk
