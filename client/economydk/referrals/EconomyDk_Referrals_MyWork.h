#pragma once

#include "ReportRunner.h"
#include "ZVSlideFrame.h"

#include <memory>

class QLineEdit;
class QToolButton;

namespace qor {
class TZVDropDownMonthCalendar;
class TZVEconomyDkData;
class TZVTreeList;
class TZVTreeListRow;
class TfrmDataRowPreViewRich;
} // namespace qor

namespace qor::economydk {

class TDataSetCombo;
class TEconomyDk;
class TReferralList;

// The referrals of one of the user's agreements received in a period, of every patient, with
// the focused referral's preview. New, Edit and View open the referral editor and view; Delete
// and Print act on the checked referrals, else on the focused one.
class TfrmEconomyDkMyWorkReferrals : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 125012;

    explicit TfrmEconomyDkMyWorkReferrals(TZVEconomyDkData& module, QWidget* owner = nullptr);
    ~TfrmEconomyDkMyWorkReferrals() override;

    QString GetSettingsPrefix() const override { return QStringLiteral("MyWorkReferrals"); }
    void InitializeFrame() override;
    void RefreshData() override;
    // The checked referrals, else the list, as "EconomyDk_Referral_List_MyWork".
    void Print() override;
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

    void LoadAgreements();
    void RefreshList();
    void UpdateButtons();
    void NewReferral();
    void EditReferral();
    void ViewReferral();
    void DeleteReferrals();

    // The focused row's referral; -1 without one.
    int FocusedReferralID() const;
    TZVTreeList& List() const { return *m_list; }
    TDataSetCombo& AgreementCombo() const { return *cbxAgreement; }
    QLineEdit& SpecialityEdit() const { return *edtSpeciality; }
    TZVDropDownMonthCalendar& DateFromEdit() const { return *edtDateFrom; }
    TZVDropDownMonthCalendar& DateToEdit() const { return *edtDateTo; }

protected:
    void DoModuleNotify(int value) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;
    void DoDataRowChanged(TModuleID, int) override {}
    void DoDataRowSigned(TModuleID, int) override {}
    void DoDataRowAdded(TModuleID, int) override {}

private:
    TEconomyDk& GetEconomyDk() const;
    void BuildToolBar();
    void BuildSelection();
    void AgreementChanged(bool refresh);
    void FillList();
    void ShowPreview();
    std::unique_ptr<TReferralList> SelectedReferrals() const;
    QList<TZVTreeListRow*> CheckedRows() const;
    void RunCommand(TModuleCommand kind, TViewState viewState, int referralId);

    TZVEconomyDkData& m_module;
    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    QWidget* m_selection;
    TReportRunner m_reportRunner;
    QToolButton* btnNew = nullptr;
    QToolButton* btnEdit = nullptr;
    QToolButton* btnView = nullptr;
    QToolButton* btnDelete = nullptr;
    TDataSetCombo* cbxAgreement = nullptr;
    QLineEdit* edtSpeciality = nullptr;
    TZVDropDownMonthCalendar* edtDateFrom = nullptr;
    TZVDropDownMonthCalendar* edtDateTo = nullptr;
};

} // namespace qor::economydk
