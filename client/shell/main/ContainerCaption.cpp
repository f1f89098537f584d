/*
 * Composes the texts the main window shows for a party, from the party, the login user and a date
 * given as today. ContainerCaptionOf splits into "My work" and a casebook, each with its own text
 * helper, and both helpers share WorkingDateSuffix. WorkingDateText works separately for the
 * drop-down. Nothing is stored here, and passing today in keeps the results independent of the
 * clock.
 */
#include "ContainerCaption.h"

#include "DateUtils.h"
#include "ZVParty.h"
#include "ZVPatient.h"
#include "ZVPerson.h"

#include <QLocale>

namespace qor {

namespace {

QString ShortDate(const QDate& date)
{
    return DateToShortStr(date);
}

QString RightTrimmed(const QString& text)
{
    // Only the end is trimmed; leading blanks stay. Text of nothing but blanks becomes empty.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

QString WorkingDateSuffix(const TZVParty& party, const QDate& today)
{
    const QDate date = party.GetDataDate().date();
    return date == today ? QString() : QStringLiteral("  [") + ShortDate(date) + QLatin1Char(']');
}

QString MyWorkText(const TZVParty& party, const TZVPerson& loginUser, const QDate& today)
{
    QString text = loginUser.Title();
    if (!text.isEmpty())
        text += QLatin1Char(' ');
    const TZVPerson& careLiable = party.CareLiable();
    // People are compared by ID, not by name. A user titled "Dr" standing in for Berg, titled
    // "RN", gives "Dr  (for Berg, RN)", with two blanks because the title has already added one.
    if (careLiable.ID() != loginUser.ID()) {
        text += QStringLiteral(" (for ") + careLiable.Name();
        if (!careLiable.Title().isEmpty())
            text += QStringLiteral(", ") + careLiable.Title();
        text += QLatin1Char(')');
    }
    return text + WorkingDateSuffix(party, today);
}

QString PatientText(const TZVParty& party, const QDate& today)
{
    const TZVPatient& patient = party.Patient();
    // A deceased patient's text has no code number, age or working date. Without a usable date of
    // death the placeholder is replaced by nothing, leaving the bare words.
    if (patient.Deceased()) {
        const QDateTime died = patient.DeceasedDate();
        return QString::fromUtf8(kPatientDeceasedText)
            .replace(QLatin1String("%s"), died.isValid() && !IsEmptyDate(died) ? ShortDate(died.date()) : QString());
    }
    return patient.GetDisplayCodeNumber() + QLatin1Char(' ') + patient.GetAgeText() + WorkingDateSuffix(party, today);
}

} // namespace

TContainerCaption ContainerCaptionOf(const TZVParty& party, bool myWork, const TZVPerson& loginUser, const QString& unitName,
                                     const QString& casebookName, const QDate& today)
{
    TContainerCaption caption;
    if (myWork) {
        caption.Title = QStringLiteral("Qor:") + loginUser.Name();
        caption.Name = loginUser.Name();
        caption.Text = MyWorkText(party, loginUser, today);
        caption.Wrap = unitName;
        // Returns before the patient is read, so ShowPrivate stays false and CasebookPanel empty.
        return caption;
    }
    const TZVPatient& patient = party.Patient();
    caption.Title = QStringLiteral("Qor:") + loginUser.Name() + QStringLiteral("  ") + patient.Name();
    caption.Name = patient.GetSortName();
    caption.ShowPrivate = patient.isPrivate;
    caption.Text = PatientText(party, today);
    caption.Wrap = RightTrimmed(casebookName);
    // The panel gets the name as passed in, with any trailing blanks that Wrap has lost.
    caption.CasebookPanel = casebookName;
    return caption;
}

QString WorkingDateText(const TZVParty& party, const TZVPerson& loginUser, const QDate& today)
{
    const QDateTime date = party.GetDataDate();
    const bool timeShown = party.UseTime() && party.TimeNotified();
    const TZVPerson& careLiable = party.CareLiable();
    // One difference is enough to show the text: today's date with the login user as care provider
    // still yields text when a notified time is in use.
    if (date.date() == today && careLiable.ID() == loginUser.ID() && !timeShown)
        return {};
    QString text = ShortDate(date.date());
    if (timeShown)
        text += QLatin1Char(' ') + TimeToShortStr(date.time());
    return text + QStringLiteral("  ") + careLiable.Name();
}

} // namespace qor
