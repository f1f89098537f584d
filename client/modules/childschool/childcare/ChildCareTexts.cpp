/*
 * Turns fields of child care records into display text and decides whether a period covers a day.
 */
#include "ChildCareTexts.h"

#include "ChildCareFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "CodeNumberHandler.h"
#include "DateUtils.h"

namespace qor {

using namespace ChildCareFacade::Fields;

bool IsCurrentRecord(const DataSet& record, const QDate& day)
{
    const QDate start = record.FieldByName(kStartDate).AsDateTime().date();
    const Field& end = record.FieldByName(kEndDate);
    if (end.IsNull())
        return start <= day;
    // Both ends count, and times are dropped: a period ending on 31 March at 00:00 still runs on
    // 31 March.
    return start <= day && day <= end.AsDateTime().date();
}

QString DateText(const Field& field)
{
    if (field.IsNull() || IsEmptyDate(field.AsDateTime()) || !field.AsDateTime().isValid())
        return {};
    return DateToShortStr(false, field.AsDateTime());
}

QString PeriodText(const DataSet& record)
{
    QString text = DateText(record.FieldByName(kStartDate));
    // An open period shows its start alone, without a trailing dash.
    if (const QString end = DateText(record.FieldByName(kEndDate)); !end.isEmpty())
        text += QStringLiteral(" - ") + end;
    return text;
}

QString CarePlaceName(const DataSet& record)
{
    const Field& place = record.FieldByName(kChildCareName);
    return place.IsNull() ? record.FieldByName(kName).AsString() : place.AsString();
}

QString ChildCodeNumber(const DataSet& record)
{
    return FormatCodeNumber(record.FieldByName(kCodeNumber).AsString(), record.FieldByName(kCodeNumberType).AsString(),
                            record.FieldByName(kBirthDate).AsDateTime());
}

QString ResponsibleText(const DataSet& record)
{
    // The empty check matters because chopped must not be asked to remove more characters than
    // there are. "AB;" gives "AB", and an empty text stays empty.
    return record.FieldByName(kUserStr).AsString().chopped(record.FieldByName(kUserStr).AsString().isEmpty() ? 0 : 1);
}

QString OneLine(QString text)
{
    // Removing the carriage return first makes "a\r\nb" into "a b" with a single blank.
    return text.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace qor
