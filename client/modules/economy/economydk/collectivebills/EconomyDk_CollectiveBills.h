#pragma once

#include "EDkOverviewFrame.h"
#include "ReportRunner.h"

#include <memory>

class QToolButton;

namespace qor::economydk {

class TAgreements;
class TCollectiveBillSet;

// The collective bills of one of the user's agreements, the latest period first; View opens
// the focused one, Print prints the checked ones or the list.
class TfrmEconomyDkCollectiveBills : public TfrmEconomyDkOverview {
    Q_OBJECT

public:
    enum TColumn { colPeriod, colFromDate, colToDate, colAgreement, colCreated, colCreatedBy, colId, colFill };
    static constexpr int kHelpContext = 125016;

    explicit TfrmEconomyDkCollectiveBills(TZVEconomyDkData& module, QWidget* owner = nullptr);
    ~TfrmEconomyDkCollectiveBills() override;

    QString GetSettingsPrefix() const override { return QStringLiteral("CollectiveBills"); }
    void InitializeFrame() override;
    void Print() override;
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }
    void UpdateButtons() override;

protected:
    void FillList() override;
    void ShowPreview() override {}
    void OpenFocused() override;
    void DoModuleNotify(int value) override;

private:
    std::unique_ptr<TAgreements> m_agreements;
    std::unique_ptr<TCollectiveBillSet> m_collectiveBills;
    TReportRunner m_reportRunner;
    QToolButton* btnView = nullptr;
};

} // namespace qor::economydk
