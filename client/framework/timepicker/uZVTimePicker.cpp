/*
 * Holds the same time in three places: a day fraction in m_time, the text in the box, and the
 * selection in the popup panel. SetTime passes a value to the panel and, through UpdateText, to
 * the text. Typed text comes back through DoValidate when focus leaves or Enter is pressed, a
 * picked entry through AcceptSelection. The popup's scale is built on first opening and kept until
 * the interval changes.
 */
#include "uZVTimePicker.h"

#include "PlannerTime.h"
#include "ZVfrmPopUp.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QTime>
#include <cmath>

namespace qor {

namespace {

constexpr double kNoon = 0.5;

// The character between hours and minutes in the locale's short time format (":" or ".").
QString TimeSeparator()
{
    // Captures what stands between the hour letters and the first m: "h:mm AP" gives ":", "HH.mm"
    // gives ".".
    static const QRegularExpression kBetween(QStringLiteral("[Hh]+([^Hhm]+)m"));
    const QRegularExpressionMatch match = kBetween.match(ShortTimeFormat());
    return match.hasMatch() ? match.captured(1) : QStringLiteral(":");
}

// Takes what the picker shows: the locale's separator, on a 12- or 24-hour clock.
QRegularExpression TimeMask()
{
    // Escaped because a bare "." would match any character.
    const QString separator = QRegularExpression::escape(TimeSeparator());
    if (LocaleUsesTwelveHours())
        return QRegularExpression(QStringLiteral("(0?[1-9]|1[012])%1[0-5]\\d (AM|PM)").arg(separator));
    return QRegularExpression(QStringLiteral("(0?\\d|1\\d|2[0-3])%1[0-5]\\d").arg(separator));
}

double TimeOfDay(double time)
{
    // Drops whole days: 2.25 gives 0.25, and 1440 / 1440.0 = 1.0 gives 0.
    return time - std::floor(time);
}

} // namespace

std::optional<double> TextToTimeOfDay(const QString& text)
{
    const QString trimmed = text.trimmed();
    QTime time = QLocale().toTime(trimmed, ShortTimeFormat());
    // The locale's format has been tried first; the loop stops at the first format that fits.
    // "18:30" gives 66600000 ms, so about 0.7708.
    for (const char* format : {"H:mm", "H:mm:ss", "h:mm AP", "h:mm ap"}) {
        if (time.isValid())
            break;
        time = QTime::fromString(trimmed, QLatin1String(format));
    }
    if (!time.isValid())
        return std::nullopt;
    return time.msecsSinceStartOfDay() / 86400000.0;
}

TZVCustomTimePicker::TZVCustomTimePicker(QWidget* parent) : TZVEditDropDown(parent), FMainPanel(new TZVMainPanel)
{
    setValidator(new QRegularExpressionValidator(TimeMask(), this));
    resize(73, sizeHint().height());
    PopUpForm()->SetAutoSize(true);
    PopUpForm()->setMinimumWidth(96);
    PopUpForm()->SetContent(FMainPanel);
    FMainPanel->SetInterval(m_interval);
    connect(this, &TZVEditDropDown::OnDropDown, this, &TZVCustomTimePicker::DoPopup);
    connect(this, &TZVEditDropDown::OnCloseUp, FMainPanel, &TZVMainPanel::SetReady);
    connect(FMainPanel, &TZVMainPanel::AcceptRequested, this, &TZVCustomTimePicker::AcceptSelection);
    connect(FMainPanel, &TZVMainPanel::CloseRequested, this, &TZVCustomTimePicker::ClosePopup);
    UpdateText();
}

void TZVCustomTimePicker::SetMinutesPerInterval(TZVMinutesPerInterval interval)
{
    m_interval = interval;
    FMainPanel->SetInterval(interval);
    m_scaleBuilt = false;
}

void TZVCustomTimePicker::SetTime(double time)
{
    m_time = time;
    FMainPanel->SetTime(time);
    UpdateText();
}

void TZVCustomTimePicker::UpdateText()
{
    // SetTime calls back into this method, but noon is not 0, so the second pass ends the
    // recursion.
    if (!m_allowBlank && m_time == 0) {
        SetTime(kNoon);
        return;
    }
    if (m_time != 0)
        setText(ShortTimeText(MinuteOfDay(m_time)));
}

QString TZVCustomTimePicker::DoValidate(QString typed)
{
    // Clearing the box brings back the last time, or noon if there was none.
    if (!m_allowBlank && typed.isEmpty()) {
        UpdateText();
        typed = text();
    }
    const std::optional<double> time = TextToTimeOfDay(typed);
    QString shown;
    if (m_allowBlank) {
        SetTime(time.value_or(0));
        // Built from the parsed value, not m_time: midnight parses to 0, for which UpdateText
        // writes nothing, yet its text must stay.
        if (time)
            shown = ShortTimeText(MinuteOfDay(*time));
    } else {
        SetTime(time.value_or(kNoon));
        shown = ShortTimeText(MinuteOfDay(m_time));
    }
    setText(shown);
    return shown;
}

void TZVCustomTimePicker::DoPopup()
{
    FMainPanel->SetReady();
    if (!m_scaleBuilt) {
        FMainPanel->BuildTimeScale();
        m_scaleBuilt = true;
    }
    // Reads the text rather than m_time, so typing not yet validated decides which entry is
    // selected.
    FMainPanel->SetTime(TextToTimeOfDay(text()).value_or(kNoon));
    FMainPanel->SelectByMinute();
    FMainPanel->ShowSelection();
}

void TZVCustomTimePicker::AcceptSelection()
{
    ClosePopup();
    if (FMainPanel->TimeList().Count() == 0)
        return;
    const TTimeRec& entry = FMainPanel->TimeList().Item(FMainPanel->SelectedIndex());
    // Minute 990 gives 0.6875.
    SetTime(TimeOfDay(entry.Minute / 1440.0));
    setText(entry.Text);
}

void TZVCustomTimePicker::focusOutEvent(QFocusEvent* event)
{
    TZVEditDropDown::focusOutEvent(event);
    // Opening the popup also takes the focus; the text is not checked while the user is still
    // picking.
    if (event->reason() != Qt::PopupFocusReason && !IsDroppedDown())
        DoValidate(text());
}

void TZVCustomTimePicker::keyPressEvent(QKeyEvent* event)
{
    // Checked before the base class handles the key, so that it finds the corrected text.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !IsDroppedDown())
        DoValidate(text());
    TZVEditDropDown::keyPressEvent(event);
}

} // namespace qor
