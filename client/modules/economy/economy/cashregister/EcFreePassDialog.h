#pragma once

#include "ZVStoredPosForm.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qor {

class TEcAmountEdit;
class TZVDropDownMonthCalendar;

// The free pass (high-cost protection card) of a patient: its number, validity, the limit with
// what the patient has paid towards it, and whether it is issued here. Laid out by Prepare from
// the item's function parameters.
class TFormFreePass final : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kBaseHeight = 140;
    static constexpr int kRowHeight = 50;

    explicit TFormFreePass(QWidget* owner = nullptr);

    // The modes after "NumberMode|" ("N" hides the number; "M" makes it mandatory),
    // "ToDateMode|" ("M": the valid-to date is mandatory) and "ShowFee|" ("N" hides the remaining
    // fee); a limit between "<F>" and "</F>" shows the limit, accumulated and remaining fee.
    void Prepare(const QString& parameters);

    qint64 Limit() const;
    qint64 Fee() const;
    void SetFee(qint64 fee);
    QString Number() const;
    bool NumberShown() const;
    bool LimitShown() const;
    bool FeeShown() const;

    QLineEdit& NumberEdit() const { return *m_number; }
    TEcAmountEdit& AccumulatedEdit() const { return *m_accumulated; }
    TEcAmountEdit& FeeEdit() const { return *m_fee; }
    TZVDropDownMonthCalendar& ValidFromEdit() const { return *m_validFrom; }
    TZVDropDownMonthCalendar& ValidToEdit() const { return *m_validTo; }
    QCheckBox& IssueNewCheck() const { return *m_issueNew; }
    QPushButton& OkButton() const { return *m_ok; }

protected:
    // Entering the accumulated amount takes the default from OK, so Enter there does not close.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // OK's checks; closes with OK when they pass.
    void Confirm();
    void SetNumberRowShown(bool shown);
    void SetLimitRowsShown(bool shown);
    void SetFeeRowShown(bool shown);

    QChar m_numberMode = u'N';
    QChar m_toDateMode = u'V';
    qint64 m_limit = 0;
    QLabel* m_numberLabel;
    QLineEdit* m_number;
    QLabel* m_limitLabel;
    TEcAmountEdit* m_limitEdit;
    QLabel* m_accumulatedLabel;
    TEcAmountEdit* m_accumulated;
    QLabel* m_feeLabel;
    TEcAmountEdit* m_fee;
    QList<QFrame*> m_rules;
    TZVDropDownMonthCalendar* m_validFrom;
    TZVDropDownMonthCalendar* m_validTo;
    QCheckBox* m_issueNew;
    QPushButton* m_ok;
};

} // namespace qor
