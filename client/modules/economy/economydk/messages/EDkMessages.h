#pragma once

#include "EconomyDk.h"

#include <QDate>
#include <QString>

// The bodies of the electronic messages of the Danish economy: a collective bill
// ("QorEconomyDkCollectiveBill") and an invoice ("QorEconomyDkInvoice"), each the markup of a
// "QorMessage" root with only its Body. The datasets stay the caller's: the builders move their
// current rows and leave their filters off.
namespace qor::economydk {

// agreement: positioned on the bills' agreement. One Bill per bill, in the bills' order, with the
// patient's groups, its reimbursed lines and its article categories.
QString BuildCollectiveBillMessage(const TAgreements& agreement, TCollectiveBillDataBills& bills,
                                   TPatientArticleSet& patientArticles, TArticleCategoryCountBills& categoryCounts);

struct TInvoiceMessageInput {
    const TAgreements& agreement;
    const TInvoiceSet& invoice;
    TInvoiceDataBills& bills;
    TPatientArticleSet& patientArticles;
    TEconomyDk::TOrganizationCodeSystems receiver;
    QString requisitionNumber;
    // Null for none.
    QDate requisitionDate;
};
// The invoice with the bill at the bills' current row, its reimbursed lines, without groups and
// categories.
QString BuildInvoiceMessage(const TInvoiceMessageInput& input);

} // namespace qor::economydk
