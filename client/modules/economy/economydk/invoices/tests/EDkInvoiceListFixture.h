#pragma once

#include "EDkCasebookTest.h"
#include "EconomyDk.h"
#include "EconomyDk_Invoices_MyWork.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <memory>

namespace qor::test {

// Märta's invoices under Region in Anna's casebook and the My work invoice list over them.
class EDkInvoiceListFixture : public EDkCasebookTest {
protected:
    using Invoices = economydk::TfrmEconomyDkMyWorkInvoices;

    // Märta's invoice under Region by Anna, dated on the day, with the bills; its id.
    int SaveRegionInvoice(const QList<int>& billIds, const QDate& date)
    {
        using economydk::TInvoiceSet;
        const economydk::TEconomyDk economy = Anna();
        auto invoice = economy.NewInvoice();
        invoice->Rows().Append();
        invoice->Set(TInvoiceSet::AgreementID, m_region);
        invoice->Set(TInvoiceSet::PatientID, m_marta);
        invoice->Set(TInvoiceSet::InvoiceDate, date.startOfDay());
        invoice->Set(TInvoiceSet::Responsible, m_annaDataId);
        invoice->Rows().Post();
        auto bills = economy.NewInvoiceBills();
        for (const int billId : billIds) {
            bills->Rows().Append();
            bills->Set(economydk::TInvoiceBills::EDkBillID, billId);
            bills->Rows().Post();
        }
        return economy.SaveInvoice(*invoice, bills.get());
    }

    std::unique_ptr<Invoices> OpenList()
    {
        auto frame = std::make_unique<Invoices>(*m_module);
        Start(*frame, TViewState::vsNone);
        return frame;
    }

    // The invoices of the list's rows, first to last.
    static QList<int> Listed(const Invoices& frame)
    {
        QList<int> ids;
        for (int index = 0; index < frame.List().GetRowCount(); ++index)
            ids << frame.List().GetRow(index)->GetCell(Invoices::colInvoiceID)->GetText().toInt();
        return ids;
    }
};

} // namespace qor::test
