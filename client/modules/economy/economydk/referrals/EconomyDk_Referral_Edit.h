#pragma once

#include "EDkTypedDataSets.h"
#include "ZVToolFrame.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace qor {
class TZVDropDownMonthCalendar;
class TZVEconomyDkData;
class TZVPatientAddressCard;
} // namespace qor

namespace qor::economydk {

class TDataSetCombo;
class TEconomyDk;

// A referral of a patient to one of the user's agreements: a new one (vsNew, for the casebook's
// patient or one the user picks) or a stored one (vsEdit). Save is offered while the input
// holds; a save stores the referral and tells the module's lists.
class TfrmEconomyDkEditReferral : public TZVToolFrame {
    Q_OBJECT

public:
    static constexpr int kEditHelpContext = 125013;
    static constexpr int kNewHelpContext = 125014;
    static constexpr int kTypeTextLength = 350;
    // The referral type whose referrals carry a short description of their own.
    static constexpr auto kTypeWithText = QLatin1StringView("9");

    explicit TfrmEconomyDkEditReferral(TZVEconomyDkData& module, QWidget* owner = nullptr);
    ~TfrmEconomyDkEditReferral() override;

    void InitializeFrame() override;
    bool Save() override;
    bool MarkModified() override;
    void ClearModified() override;
    void DoWorkForChanged(const TZVParty*) override {}

    void AgreementChanged();
    void ReferralTypeChanged();
    void UpdateSaveButton();
    // Whether the input may be saved, by the rules of UpdateSaveButton.
    bool InputHolds() const;

    int ReferralID() const { return m_referralId; }
    int PatientID() const { return m_patientId; }
    bool Closing() const { return m_closing; }
    QToolButton& SaveButton() const { return *btnSave; }
    TZVDropDownMonthCalendar& ReceivedEdit() const { return *edtReceived; }
    TDataSetCombo& AgreementCombo() const { return *cbxAgreement; }
    TDataSetCombo& ReferralTypeCombo() const { return *cbxReferralType; }
    QPlainTextEdit& ReferralTypeTextEdit() const { return *edtReferralTypeText; }
    QLineEdit& SpecialityToEdit() const { return *edtSpecialityTo; }
    TZVDropDownMonthCalendar& ReferralDateEdit() const { return *edtReferralDate; }
    QLineEdit& AgreementNrEdit() const { return *edtAgreementNr; }
    QLineEdit& CareliableEdit() const { return *edtCareliable; }
    QComboBox& SpecialityFromCombo() const { return *cbxSpecialityFrom; }
    QPlainTextEdit& SummaryEdit() const { return *edtSummary; }

private:
    TEconomyDk& GetEconomyDk() const;
    void BuildControls();
    void ApplyCommand(const QString& commandText);
    void LoadReferral();
    void NewReferral();
    void ReloadReferralTypes();
    void UpdateTypeText();
    void DataChange();
    void CloseWithoutReferral();
    void WriteReferral();

    TZVEconomyDkData& m_module;
    QToolButton* btnAvbryt;
    QToolButton* btnSave;
    TZVPatientAddressCard* m_patientAddressCard;
    TZVDropDownMonthCalendar* edtReceived;
    TDataSetCombo* cbxAgreement;
    TDataSetCombo* cbxReferralType;
    QLabel* lblReferralTypeText;
    QPlainTextEdit* edtReferralTypeText;
    QLineEdit* edtSpecialityTo;
    TZVDropDownMonthCalendar* edtReferralDate;
    QLineEdit* edtAgreementNr;
    QLineEdit* edtCareliable;
    QComboBox* cbxSpecialityFrom;
    QPlainTextEdit* edtSummary;

    std::unique_ptr<TReferrals> m_referral;
    int m_referralId = 0;
    int m_patientId = 0;
    int m_selectedTypeId = 0;
    bool m_loading = false;
    bool m_closing = false;
};

} // namespace qor::economydk
