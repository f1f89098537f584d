#pragma once

#include "ZVStoredPosForm.h"

#include <QDate>
#include <utility>

class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace qor {
class TZVParty;
} // namespace qor

namespace qor::economydk {

class TDataSetCombo;
class TEconomyDk;

// Makes the collective bill of an agreement for a month or an ISO week, as the agreement bills
// (monthly or weekly); OK first checks that the agreement's address takes collective bills
// electronically.
class TfrmEconomyDkModal_Collective_Bill : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 125103;

    TfrmEconomyDkModal_Collective_Bill(const TEconomyDk& economy, const TZVParty* party, int agreementId,
                                       QWidget* owner = nullptr);
    ~TfrmEconomyDkModal_Collective_Bill() override;

    // The collective bill made by OK; 0 before.
    int CollectiveBillID() const { return m_collectiveBillId; }

    TDataSetCombo& AgreementCombo() const { return *cbxAgreement; }
    QComboBox& MonthCombo() const { return *cbxMonths; }
    QSpinBox& WeekEdit() const { return *spedWeek; }
    QSpinBox& YearEdit() const { return *spedYear; }
    QLabel& MonthLabel() const { return *lblMonth; }
    QLabel& WeekLabel() const { return *lblWeek; }
    QLabel& DatesLabel() const { return *lblDates; }
    bool Monthly() const;

    void SetReportPeriodFromAgreement();
    // The first and last day of the month, or Monday and Sunday of the week, of the year.
    std::pair<QDate, QDate> GetSelectedDates() const;
    void btnOKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetMonthly(bool monthly);
    void ShowWeekDates();
    // The text of the first check the agreement fails; empty when it passes.
    QString AgreementError() const;

    const TEconomyDk& m_economy;
    int m_collectiveBillId = 0;
    TDataSetCombo* cbxAgreement;
    QComboBox* cbxMonths;
    QSpinBox* spedWeek;
    QSpinBox* spedYear;
    QLabel* lblDates;
    QWidget* pnlRadioButtons;
    QRadioButton* rbMonthly;
    QRadioButton* rbWeekly;
    QLabel* lblMonth;
    QLabel* lblWeek;
};

} // namespace qor::economydk
