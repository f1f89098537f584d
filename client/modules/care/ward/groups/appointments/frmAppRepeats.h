#pragma once

#include "ZVStoredPosForm.h"

#include <QDate>
#include <QStringList>

class QComboBox;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace qor {

class TZVDropDownMonthCalendar;

// Turns a start date, an interval and a number of repeats into a list of dates (short date
// texts) that the group appointment editor makes into further occasions.
class TAppRepeats : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TAppRepeats(QWidget* owner = nullptr);

    void SetStartDate(const QDate& date);
    // The date texts of the list, in list order, and their days.
    QStringList Dates() const;
    QList<QDate> Days() const;

    // "Add dates" and "Delete date".
    void AddDates();
    void DeleteDate();

private:
    void UpdateButtons();

    QComboBox* m_cbType;
    QSpinBox* m_spRepeats;
    TZVDropDownMonthCalendar* m_dpStartDate;
    QListWidget* m_lbDates;
    QPushButton* m_btnAdd;
    QPushButton* m_btnDel;
    QPushButton* m_btnOK;
};

} // namespace qor
