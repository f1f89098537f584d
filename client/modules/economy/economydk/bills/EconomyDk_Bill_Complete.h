#pragma once

#include "ZVStoredPosForm.h"

#include <QDate>

namespace qor {
class TZVDropDownMonthCalendar;
}

namespace qor::economydk {

// "Complete Bill": the date on which bills are completed, not before the latest date of their
// article lines.
class TfrmEconomyDk_Bill_Complete : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TfrmEconomyDk_Bill_Complete(QWidget* owner = nullptr);

    void SetMinDate(const QDate& date) { m_minDate = date; }
    QDate GetMinDate() const { return m_minDate; }
    void SetCompletionDate(const QDate& date);
    // A null date when the date text is empty or no complete date.
    QDate GetCompletionDate() const;
    TZVDropDownMonthCalendar& DateEdit() const { return *edtDate; }

    // Checks the date text: empty, or a date not before the earliest one. A refused text is
    // reset to the earliest date, the reason shown and the date edit focused.
    bool edtDatePropertiesValidate();
    // Closes with OK when the date passes the check.
    void btnOKClick();

private:
    void Refuse(const QString& message);

    QDate m_minDate;
    TZVDropDownMonthCalendar* edtDate;
};

} // namespace qor::economydk
