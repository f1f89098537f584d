#pragma once

#include "RepeatDates.h"
#include "ZVStoredPosForm.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace qor {

class TZVDropDownMonthCalendar;
class TZVMonthCalendar;

// "Add appointment dates": the dates of a repeat series, generated from a rule (daily, weekly on
// weekdays, monthly on ordinal weekdays, yearly) until a count or a date, or picked on a calendar
// (Custom). Generated dates are summarised, then moved into "Dates to add", which the caller
// reads after OK. Each date is shown in the short date format and kept as a date beside its text.
class TRepeatDialog : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TRepeatDialog(QWidget* owner = nullptr);
    ~TRepeatDialog() override;

    // The start of the series; generates nothing by itself.
    void SetStartDate(const QDate& date);
    // The captions of "Dates to add": dates in the short date format.
    QStringList GetDates() const;
    // The dates of "Dates to add", in list order.
    QList<QDate> Dates() const;

    // The dates generated and not yet added, sorted after each generation.
    const QList<QDate>& GeneratedDates() const { return m_generated; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void KindChanged();
    void GenerateDates();
    void UpdateSummary();
    void AddAppointments();
    void AddDate(const QDate& date);
    void DeleteSelected();
    void EndConditionChanged();
    void UpdateOKButton();
    void BeginUpdate() { ++m_updateCount; }
    void EndUpdate() { m_updateCount = std::max(0, m_updateCount - 1); }
    bool IsUpdating() const { return m_updateCount > 0; }
    TRepeatRule CurrentRule() const;
    TRepeatKind Kind() const;

    QGroupBox* m_repeatsType;
    QComboBox* m_kind;
    QComboBox* m_step;
    QListWidget* m_days;
    TZVMonthCalendar* m_calendar;
    QPushButton* m_addSelectedDate;
    QGroupBox* m_howLong;
    TZVDropDownMonthCalendar* m_startDate;
    QRadioButton* m_byCount;
    QSpinBox* m_count;
    QRadioButton* m_byDate;
    TZVDropDownMonthCalendar* m_endDate;
    QPlainTextEdit* m_summary;
    QPushButton* m_addAppointments;
    QListWidget* m_datesToAdd;
    QPushButton* m_deleteSelected;
    QPushButton* m_ok;
    QList<QDate> m_generated;
    int m_updateCount = 0;
    bool m_shownOnce = false;
};

} // namespace qor
