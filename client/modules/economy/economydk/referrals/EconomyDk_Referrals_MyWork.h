#pragma once

#include "EDkOverviewFrame.h"
#include "ReportRunner.h"

#include <memory>

class QToolButton;

namespace qor {
class TZVDropDownMonthCalendar;
} // namespace qor

namespace qor::economydk {

class TReferralList;

// The referrals of one of the user's agreements received in a period, of every patient, with
// the focused referral's preview. New, Edit and View open the referral editor and view; Delete
// and Print act on the checked referrals, else on the focused one.
class TfrmEconomyDkMyWorkReferrals : public TfrmEconomyDkOverview {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 125012;

    explicit TfrmEconomyDkMyWorkReferrals(TZVEconomyDkData& module, QWidget* owner = nullptr);
    ~TfrmEconomyDkMyWorkReferrals() override;

    QString GetSettingsPrefix() const override { return QStringLiteral("MyWorkReferrals"); }
    void InitializeFrame() override;
    // The checked referrals, else the list, as "EconomyDk_Referral_List_MyWork".
    void Print() override;
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }
    void UpdateButtons() override;

    void NewReferral();
    void EditReferral();
    void ViewReferral();
    void DeleteReferrals();

    TZVDropDownMonthCalendar& DateFromEdit() const { return *edtDateFrom; }
    TZVDropDownMonthCalendar& DateToEdit() const { return *edtDateTo; }

protected:
    void FillList() override;
    void ShowPreview() override;
    void OpenFocused() override { ViewReferral(); }
    void DoModuleNotify(int value) override;

private:
    std::unique_ptr<TReferralList> SelectedReferrals() const;
    void RunCommand(TModuleCommand kind, TViewState viewState, int referralId);

    TReportRunner m_reportRunner;
    QToolButton* btnNew = nullptr;
    QToolButton* btnEdit = nullptr;
    QToolButton* btnView = nullptr;
    QToolButton* btnDelete = nullptr;
    TZVDropDownMonthCalendar* edtDateFrom = nullptr;
    TZVDropDownMonthCalendar* edtDateTo = nullptr;
};

} // namespace qor::economydk
