#pragma once

#include <QDateTime>

class QDateEdit;
class QGridLayout;
class QWidget;

namespace qor {

// The From and To pickers of a log view. They show dates only; their values carry the time of
// day each was given, which only the date part of a change replaces.
class TLogDateRange {
public:
    TLogDateRange(QWidget* parent, QTime fromTime, QTime toTime);

    QDateEdit& FromEdit() const { return *m_from; }
    QDateEdit& ToEdit() const { return *m_to; }

    // The caption in the grid's cell, From beside it and To below From.
    void AddTo(QGridLayout& grid, int row, int column, const QString& caption) const;
    // From = today - daysBack, To = today.
    void SetDaysUpToToday(int daysBack);
    QDateTime From() const;
    QDateTime To() const;
    // False, after showing "Not a valid date.", when From is later than To.
    bool CheckOrder() const;

private:
    QDateEdit* m_from;
    QDateEdit* m_to;
    QTime m_fromTime;
    QTime m_toTime;
};

} // namespace qor
