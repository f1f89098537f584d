/*
 * Chooses the printed form by the type a value is stored as; the format then selects a length, a
 * part of a date and time, or a number of decimals. A token that does not suit the type is not an
 * error: a number with "date:long" prints as if it had no format.
 */
#include "ReportValueFormat.h"

#include <QDateTime>

namespace qor {

namespace {

// Anything that does not end in ":long", an empty format included, means short.
QLocale::FormatType LengthOf(const QString& format)
{
    return format.endsWith(QStringLiteral(":long")) ? QLocale::LongFormat : QLocale::ShortFormat;
}

QString FormatDateTime(const QDateTime& value, const QString& format, const QLocale& locale)
{
    if (format.startsWith(QStringLiteral("date:")))
        return locale.toString(value.date(), LengthOf(format));
    if (format.startsWith(QStringLiteral("time:")))
        return locale.toString(value.time(), LengthOf(format));
    return locale.toString(value, LengthOf(format));
}

// "number:0.00" gives two decimals; -1 when the format names none.
int DecimalsOf(const QString& format)
{
    if (!format.startsWith(QStringLiteral("number:")))
        return -1;
    // In "number:0.00" the point is at index 8 of 11 characters, which leaves 11 - 8 - 1 = 2.
    // Without a point, as in "number:0", there are no decimals.
    const qsizetype point = format.indexOf(u'.');
    return point < 0 ? 0 : int(format.size() - point - 1);
}

// A number without a format is printed as it is stored (years, ids, counts): no group separators.
QLocale Ungrouped(QLocale locale)
{
    // Added to the options the locale already has, on a copy, so the caller's locale keeps its
    // grouping.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QString FormatReportValue(const QVariant& value, const QString& format, const QLocale& locale)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return locale.toString(value.toDate(), LengthOf(format));
    case QMetaType::QTime:
        return locale.toString(value.toTime(), LengthOf(format));
    case QMetaType::QDateTime:
        return FormatDateTime(value.toDateTime(), format, locale);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float: {
        const int decimals = DecimalsOf(format);
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3.
        return decimals < 0 ? Ungrouped(locale).toString(value.toDouble(), 'g', 15)
                            : locale.toString(value.toDouble(), 'f', decimals);
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const int decimals = DecimalsOf(format);
        return decimals < 0 ? Ungrouped(locale).toString(value.toLongLong()) : locale.toString(value.toDouble(), 'f', decimals);
    }
    default:
        return value.toString();
    }
}

} // namespace qor
