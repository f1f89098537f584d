/*
 * Joins the dates of two pickers with fixed times of day into the From and To of a log query. The
 * pickers are children of the parent widget, so the range must not be used after that widget is
 * gone.
 */
#include "LogDateRange.h"

#include "Clock.h"
#include "MessageDialogs.h"
#include "ZVDateEdit.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>

namespace qor {

namespace {

QDateEdit* MakePicker(QWidget* parent, const char* name)
{
    auto* picker = new TZVDateEdit(parent);
    picker->setObjectName(QLatin1String(name));
    picker->setCalendarPopup(true);
    return picker;
}

} // namespace

TLogDateRange::TLogDateRange(QWidget* parent, QTime fromTime, QTime toTime)
    : m_from(MakePicker(parent, "dtpFrom")), m_to(MakePicker(parent, "dtpTo")), m_fromTime(fromTime), m_toTime(toTime)
{
}

// Takes two rows and two columns: called with 0, 4 it puts the caption at 0, 4, From at 0, 5 and
// To at 1, 5.
void TLogDateRange::AddTo(QGridLayout& grid, int row, int column, const QString& caption) const
{
    auto* label = new QLabel(caption, m_from->parentWidget());
    label->setBuddy(m_from);
    grid.addWidget(label, row, column);
    grid.addWidget(m_from, row, column + 1);
    grid.addWidget(m_to, row + 1, column + 1);
}

void TLogDateRange::SetDaysUpToToday(int daysBack)
{
    const QDate today = Now().date();
    m_from->setDate(today.addDays(-daysBack));
    m_to->setDate(today);
}

QDateTime TLogDateRange::From() const
{
    return QDateTime(m_from->date(), m_fromTime);
}

QDateTime TLogDateRange::To() const
{
    return QDateTime(m_to->date(), m_toTime);
}

bool TLogDateRange::CheckOrder() const
{
    // The times count too: with 10:11:48 and 10:11:55 the same day in both pickers passes, while
    // From one day after To fails.
    if (From() <= To())
        return true;
    ShowMessageDlg(QCoreApplication::translate("TLogDateRange", "Not a valid date."), MsgDlgType::mtCustom, mbOK);
    return false;
}

} // namespace qor
