/*
 * Edits a date as text, with m_value as the date taken and the text derived from it by ShownText.
 * Typed text goes through TakeText, a day picked in the calendar through SelectDate, and both end
 * in TakeValue, which stores the date, rewrites the text and then reports the change. Until typed
 * text is taken, text and m_value may differ, and GetDate then answers from the text. The calendar
 * is made on first use, so code that touches m_calendar has to allow for null.
 */
#include "ZVDropDownMonthCalendar.h"

#include "Clock.h"
#include "DateUtils.h"
#include "ZVMonthCalendar.h"
#include "ZVfrmPopUp.h"

#include <QAction>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

namespace qor {

namespace {

// Alt must be the only modifier: Ctrl+Alt+Down does not match.
bool IsAltKey(const QKeyEvent& event, Qt::Key key)
{
    return event.key() == key && event.modifiers() == Qt::AltModifier;
}

// The calendar's range when it is made.
const QDate kFirstDate(1900, 1, 1);
const QDate kLastDate(9999, 12, 31);

} // namespace

TZVCustomDropDownMonthCalendar::TZVCustomDropDownMonthCalendar(QWidget* parent)
    : QLineEdit(parent), m_popUp(new TZVfrmPopUp(this, 1))
{
    m_popUp->SetAutoSize(true);
    QAction* dropDown = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    connect(dropDown, &QAction::triggered, this, &TZVCustomDropDownMonthCalendar::DropDown);
    connect(this, &QLineEdit::textChanged, this, &TZVCustomDropDownMonthCalendar::OnChange);
    connect(this, &QLineEdit::editingFinished, this, &TZVCustomDropDownMonthCalendar::TakeText);
    connect(m_popUp, &TZVfrmPopUp::OnPopHide, this, &TZVCustomDropDownMonthCalendar::PopUpHidden);

    // Also fills m_lastDate, so SetAllowEmpty(false) has a date to go back to from the start.
    SetDate(Today());
}

QSize TZVCustomDropDownMonthCalendar::minimumSizeHint() const
{
    // The line edit's own hint has room for one widest character beside its margins and button.
    QSize size = QLineEdit::minimumSizeHint();
    int widest = 0;
    // Every month has a day 28, and trying all twelve covers formats that write month names of
    // different widths.
    for (int month = 1; month <= 12; ++month)
        widest = std::max(widest, fontMetrics().horizontalAdvance(DateToShortStr(QDate(2000, month, 28))));
    constexpr int kCursorRoom = 2;
    // Swaps the one widest character in the hint for a whole date: with a date of 80 pixels and a
    // maxWidth of 20 the hint grows by 62.
    size.rwidth() += widest + kCursorRoom - fontMetrics().maxWidth();
    return size;
}

TZVCustomMonthCalendar* TZVCustomDropDownMonthCalendar::Calendar() const
{
    // A form of several date edits makes no calendar it does not open.
    if (!m_calendar)
        const_cast<TZVCustomDropDownMonthCalendar*>(this)->MakeCalendar();
    return m_calendar;
}

// The range is set before the date because the selection is held within it. With no value the
// calendar keeps its own initial selection.
void TZVCustomDropDownMonthCalendar::MakeCalendar()
{
    m_calendar = new TZVCustomMonthCalendar;
    m_calendar->setObjectName(QStringLiteral("Calendar"));
    m_calendar->setDateRange(kFirstDate, kLastDate);
    if (m_value.isValid())
        m_calendar->setSelectedDate(m_value);
    m_popUp->SetContent(m_calendar);
    // Key presses go to the calendar's focus proxy, not to the calendar itself, so Alt+Up has to
    // be caught there.
    m_calendar->focusProxy()->installEventFilter(this);
    connect(m_calendar, &QCalendarWidget::activated, this, &TZVCustomDropDownMonthCalendar::SelectDate);
    connect(m_calendar, &QCalendarWidget::clicked, this, &TZVCustomDropDownMonthCalendar::SelectDate);
    // Closes without a result, so OnPopUpClose reports that no date was chosen.
    connect(m_calendar, &TZVCustomMonthCalendar::OnCancel, m_popUp, &TZVfrmPopUp::HidePopUp);
}

// Text not yet taken is parsed on the spot, without OnValidate and without changing m_value; text
// that does not parse gives a null date.
QDate TZVCustomDropDownMonthCalendar::GetDate() const
{
    if (text() == ShownText())
        return m_value;
    QDate typed;
    return TryStrToDateFlexible(text(), typed) ? Clamped(typed) : QDate();
}

void TZVCustomDropDownMonthCalendar::SetDate(const QDate& date)
{
    TakeValue(date.isValid() ? Clamped(date) : QDate());
    // A calendar not made yet needs no update, as MakeCalendar starts it on m_value.
    if (m_value.isValid() && m_calendar)
        m_calendar->setSelectedDate(m_value);
}

bool TZVCustomDropDownMonthCalendar::IsDateEmpty() const
{
    return GetDate().isNull();
}

void TZVCustomDropDownMonthCalendar::Clear()
{
    TakeValue(QDate());
}

// m_lastDate survives emptying: with 5 March shown, true empties the edit and a following false
// brings 5 March back. The flag is consulted for typed text only; SetDate with a null date and
// Clear empty the value whatever it says.
void TZVCustomDropDownMonthCalendar::SetAllowEmpty(bool value)
{
    m_allowEmpty = value;
    SetDate(value ? QDate() : m_lastDate);
}

bool TZVCustomDropDownMonthCalendar::IsDroppedDown() const
{
    return m_popUp->isVisible();
}

void TZVCustomDropDownMonthCalendar::DropDown()
{
    if (IsDroppedDown())
        return;
    const QDate shown = GetDate();
    // Only moves the selection; the edit's value stays as it is until a date is clicked or
    // activated.
    Calendar()->setSelectedDate(shown.isValid() ? shown : Clamped(Today()));
    emit OnInitPopUp();
    m_popUp->ShowAt(QPoint(0, 0), height());
}

void TZVCustomDropDownMonthCalendar::CloseUp()
{
    m_popUp->HidePopUp();
}

void TZVCustomDropDownMonthCalendar::keyPressEvent(QKeyEvent* event)
{
    if (IsAltKey(*event, Qt::Key_Down)) {
        DropDown();
        return;
    }
    if (IsAltKey(*event, Qt::Key_Up)) {
        CloseUp();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool TZVCustomDropDownMonthCalendar::eventFilter(QObject* object, QEvent* event)
{
    // The type test must come first, since the cast is valid for key events only. Returning true
    // keeps the key from also moving the calendar's selection.
    if (event->type() == QEvent::KeyPress && IsAltKey(*static_cast<QKeyEvent*>(event), Qt::Key_Up)) {
        CloseUp();
        return true;
    }
    return QLineEdit::eventFilter(object, event);
}

// Editing can finish with nothing typed, hence the early return, which also skips OnValidate. The
// handler runs before parsing because it may rewrite the text. A refused text, one that does not
// parse, or an empty one without m_allowEmpty ends in ShowValue, which restores the text of
// m_value.
void TZVCustomDropDownMonthCalendar::TakeText()
{
    if (text() == ShownText())
        return;
    QString displayValue = text();
    bool error = false;
    if (m_onValidate)
        m_onValidate(displayValue, error);
    QDate typed;
    if (!error && displayValue.trimmed().isEmpty() && m_allowEmpty)
        TakeValue(QDate());
    else if (!error && TryStrToDateFlexible(displayValue, typed))
        SetDate(typed);
    else
        ShowValue();
}

// The text is rewritten even for an unchanged date, which turns another spelling of the same day
// into the short format. m_value is set before ShowValue, which reads it, and the signal comes
// last so that handlers find value and text in step.
void TZVCustomDropDownMonthCalendar::TakeValue(const QDate& date)
{
    const bool changed = date != m_value;
    m_value = date;
    if (date.isValid())
        m_lastDate = date;
    ShowValue();
    if (changed)
        emit OnEditValueChanged();
}

void TZVCustomDropDownMonthCalendar::ShowValue()
{
    setText(ShownText());
}

// The date is taken before the pop-up closes, so handlers of the close events already read the new
// one.
void TZVCustomDropDownMonthCalendar::SelectDate(const QDate& date)
{
    SetDate(date);
    m_popUp->CloseWithResult(kPopUpResultOk);
}

void TZVCustomDropDownMonthCalendar::PopUpHidden()
{
    emit OnCloseUp();
    emit OnPopUpClose(this, m_popUp->ModalResult() == kPopUpResultOk);
}

// Follows the calendar's present range once there is a calendar, else the creation range:
// 1850-06-01 becomes 1900-01-01. Pass valid dates only; a null date sorts before all others and
// would come out as the first date.
QDate TZVCustomDropDownMonthCalendar::Clamped(const QDate& date) const
{
    if (!m_calendar)
        return std::clamp(date, kFirstDate, kLastDate);
    return std::clamp(date, m_calendar->minimumDate(), m_calendar->maximumDate());
}

QString TZVCustomDropDownMonthCalendar::ShownText() const
{
    return m_value.isValid() ? DateToShortStr(false, QDateTime(m_value, QTime(0, 0))) : QString();
}

} // namespace qor
