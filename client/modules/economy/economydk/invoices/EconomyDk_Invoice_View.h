#pragma once

#include "ReportRunner.h"
#include "EDkViewFrame.h"

namespace qor {
class TZVEconomyDkData;
} // namespace qor

namespace qor::economydk {

// One invoice read-only in its full preview; its bills open from their links.
class TfrmEconomyDkViewInvoice : public TEDkViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 125011;

    explicit TfrmEconomyDkViewInvoice(TZVEconomyDkData& module, QWidget* owner = nullptr);

    void InitializeFrame() override;
    void Print() override;
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

    int InvoiceID() const { return m_invoiceId; }

private:
    TZVEconomyDkData& m_module;
    TReportRunner m_reportRunner;
    int m_invoiceId = 0;
};

} // namespace qor::economydk
