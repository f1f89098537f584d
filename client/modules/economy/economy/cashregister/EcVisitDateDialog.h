#pragma once

#include "ZVStoredPosForm.h"

#include <QDate>

namespace qor {

class TZVMonthCalendar;

// "Visit date": the day of the actual visit chosen in a month calendar, which has the focus; a
// double click on a day (or Enter) chooses it.
class TFormVisitdate final : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormVisitdate(const QDate& date, QWidget* owner = nullptr);

    QDate Date() const;
    TZVMonthCalendar& Calendar() const { return *m_calendar; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TZVMonthCalendar* m_calendar;
};

} // namespace qor
