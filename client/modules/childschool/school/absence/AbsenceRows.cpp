/*
 * Helpers that place absences in time and turn their dates and comments into text and back.
 */
#include "AbsenceRows.h"

#include "AbsenceFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "Error.h"
#include "ZVFrameData.h"

#include <QLocale>

namespace qor {

using namespace AbsenceFacade::Fields;

TAbsenceTime AbsenceTimeOf(const QDate& starts, const QDate& ends, const QDate& today)
{
    if (starts > today)
        return TAbsenceTime::Future;
    // The last day still counts: an absence ending today is Current, one that ended yesterday is
    // Previous. A null end means it is open.
    if (!ends.isNull() && ends < today)
        return TAbsenceTime::Previous;
    return TAbsenceTime::Current;
}

TAbsenceTime AbsenceTimeOf(const DataSet& absence, const QDate& today)
{
    const Field& ends = absence.FieldByName(kEndDate);
    return AbsenceTimeOf(absence.FieldByName(kStartDate).AsDateTime().date(), ends.IsNull() ? QDate() : ends.AsDateTime().date(),
                         today);
}

QString CommentLine(const QString& comment)
{
    QString line = comment;
    // Dropping the carriage returns first makes a CR LF pair one blank, not two.
    line.remove(QLatin1Char('\r'));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

QString DayText(const DataSet& absence, const QString& field)
{
    const Field& day = absence.FieldByName(field);
    return day.IsNull() ? QString() : DateToShortStr(false, day.AsDateTime());
}

QString FromToText(const DataSet& absence)
{
    // An open absence ends with the separator.
    return DayText(absence, kStartDate) + QStringLiteral("  -  ") + DayText(absence, kEndDate);
}

QDate ParamDate(const QString& text)
{
    QDate day = QLocale().toDate(text, QLocale::ShortFormat);
    // The locale's short form is tried first, the flexible reading only when that fails.
    if (!day.isValid() && !TryStrToDateFlexible(text, day))
        throw Exception(QStringLiteral("'%1' is not a valid date").arg(text));
    return day;
}

} // namespace qor
