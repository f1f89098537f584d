/*
 * Builds the title and note that a plan item shows from a row of an appointment list.
 * FillPlanItemText reads the row, and for a single patient it copies the row's columns into a
 * temporary TZVPatient so that PlanItemPatientTitle can serve both list rows and full patient
 * records. The settings come in as a small struct and the date as a parameter, so the functions
 * keep no state between calls.
 */
#include "PlannerItemTexts.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "PlannerSettings.h"
#include "PlannerTextHelpers.h"
#include "SPPlanItem.h"
#include "ZVPatient.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace qor {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("Planner", text);
}

QString OneLine(QString text)
{
    // Compiled once on the first call. The class matches one character at a time, so "a\r\nb"
    // becomes "a  b" with two blanks.
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n\\v\\f\\x{2028}\\x{2029}]"));
    return text.replace(breaks, QStringLiteral(" "));
}

QString TextOf(const DataSet& row, const char* field)
{
    const Field* found = row.FindField(QString::fromLatin1(field));
    return found ? found->AsString() : QString();
}

bool HasBirthDate(const TZVPatient& patient)
{
    return !patient.BirthDateText().isEmpty();
}

// A non-empty result brings its own leading blank, which follows the ", " the title has already
// added. For choice 2, a death notice comes before the home phone, and that before the mobile
// phone. A patient built by PatientOfRow gets just the mobile number filled in.
QString CodeDisplay(const TZVPatient& patient, int patCodeDisplay)
{
    switch (patCodeDisplay) {
    case 0:
        return u' ' + patient.GetDisplayCodeNumber();
    case 1:
        return u' ' + (HasBirthDate(patient) ? patient.BirthDateText() : patient.GetDisplayCodeNumber());
    case 2:
        if (patient.Deceased())
            return u' ' + Tr("Decesed");
        if (!patient.homePhone.isEmpty())
            return u' ' + patient.homePhone;
        if (!patient.mobilePhone.isEmpty())
            return u' ' + patient.mobilePhone;
        return QString();
    default:
        return QString();
    }
}

QString AgeText(const TZVPatient& patient, const QDate& today)
{
    // The age is derived from the number of days since birth, not by comparing month and day.
    const int years = WholeMeanYears(double(patient.BirthDate().date().daysTo(today)));
    return years == 1 ? Tr("1 year") : Tr("%s years").replace(QLatin1String("%s"), QString::number(years));
}

TZVPatient PatientOfRow(const DataSet& row)
{
    TZVPatient patient;
    patient.SetName(TextOf(row, "PatientName"));
    patient.SetNMark(TextOf(row, "NMark"));
    patient.SetCodeNumber(TextOf(row, "CodeNumber"));
    patient.SetCodeNumberType(TextOf(row, "CodeNumberType"));
    // A missing or null birth date leaves the new patient's default untouched.
    if (const Field* birth = row.FindField(QStringLiteral("BirthDate")); birth && !birth->IsNull())
        patient.SetBirthDate(birth->AsDateTime());
    if (const Field* interpreter = row.FindField(QStringLiteral("InterpreterNeeded")))
        patient.interpreterNeeded = interpreter->AsBoolean();
    patient.mobilePhone = TextOf(row, "MobilePhone");
    return patient;
}

} // namespace

TPlanItemTextSettings PlanItemTextSettingsOf(const TZVPlannerSettings& settings)
{
    // The values are matched by position, so their order must follow the member order of
    // TPlanItemTextSettings; two swapped booleans would still compile.
    return {settings.GetPatCodeDisplay(), settings.GetShowPatAge(), settings.GetAppWhy(), settings.GetAppShowToDO()};
}

QString PlanItemPatientTitle(const TZVPatient& patient, const TPlanItemTextSettings& settings, const QDate& today)
{
    QString title = FormatCallName(patient) + QStringLiteral(", ") + CodeDisplay(patient, settings.patCodeDisplay);
    // Without a birth date there is nothing to count from, so the age is left out even when the
    // setting asks for it.
    if (settings.showPatAge && HasBirthDate(patient))
        title += QStringLiteral(", ") + AgeText(patient, today);
    return title;
}

void FillPlanItemText(TSPPlanItem& item, const DataSet& row, const TPlanItemTextSettings& settings, const QDate& today)
{
    const int patientCount = row.FieldByName("PatientCount").AsInteger();
    const QString why = OneLine(TextOf(row, "Why"));
    const QString toDo = OneLine(TextOf(row, "ToDo"));
    // Line breaks are already blanks here, so a text made of nothing but breaks and blanks counts
    // as empty.
    const bool showToDo = settings.appShowToDo && !toDo.trimmed().isEmpty();
    // Without patients the reason becomes the title whatever appWhy says, and NoteText is written
    // only when there is a to-do text to show.
    if (patientCount == 0) {
        item.InfoText = why;
        if (showToDo)
            item.NoteText = toDo;
        return;
    }
    item.InfoText = patientCount == 1 ? PlanItemPatientTitle(PatientOfRow(row), settings, today)
                                      : QString::number(patientCount) + u' ' + Tr("Patients");
    QString text = settings.appWhy ? why : QString();
    // The to-do text goes on a second line below the reason: "Pain" and "X-ray" give
    // "Pain\r\nX-ray". A row whose Description is "Tentative" shows no to-do text here.
    if (TextOf(row, "Description") != QLatin1String("Tentative") && showToDo)
        text += QStringLiteral("\r\n") + toDo;
    item.NoteText = text;
}

} // namespace qor
