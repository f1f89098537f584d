/*
 * Asks for a visit date with a calendar above a note and the buttons. The constructor sets the
 * initial date, and the caller reads the choice through Date once the dialog has been accepted.
 */
#include "EcVisitDateDialog.h"

#include "ZVMonthCalendar.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TFormVisitdate::TFormVisitdate(const QDate& date, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormVisitdate")), m_calendar(new TZVMonthCalendar(this))
{
    setWindowTitle(tr("Visit date"));
    m_calendar->setObjectName(QStringLiteral("MonthCalendar1"));
    m_calendar->SetDate(date);
    auto* note = new QLabel(QStringList{tr("This date will not change the"), tr("date of the transaction, only the "),
                                        tr("date of the actual visit.")}
                                .join(QLatin1Char('\n')),
                            this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating a day in the calendar, as with Return or a double click, accepts the dialog just
    // like OK.
    connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_calendar);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

// Reads the calendar directly, so it also returns a changed date after Cancel; the caller must
// check the dialog's result first.
QDate TFormVisitdate::Date() const
{
    return m_calendar->Date();
}

void TFormVisitdate::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    // Focus goes to the calendar after the base class has handled the show event, so the arrow
    // keys move the date at once.
    m_calendar->setFocus();
}

} // namespace qor
