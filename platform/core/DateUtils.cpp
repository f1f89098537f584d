#include "DateUtils.h"

#include "Clock.h"
#include "Error.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace qor {

namespace {

constexpr qint64 kMSecsPerDay = 86'400'000;
constexpr double kDaysPerMeanMonth = kDaysPerMeanYear / 12;
constexpr QDate kOleEpoch = QDate::fromJulianDay(2'415'019);  // 1899-12-30
constexpr QDate kFirstDate = QDate::fromJulianDay(1'757'585); // 0100-01-01
constexpr QDate kLastDate = QDate::fromJulianDay(5'373'484);  // 9999-12-31

bool IsRepresentable(const QDate& date)
{
    return date >= kFirstDate && date <= kLastDate;
}

Exception OutOfRange(const QString& what)
{
    return Exception(
        QStringLiteral("%1 is not between %2 and %3.").arg(what, DateToXMLDate(kFirstDate), DateToXMLDate(kLastDate)));
}

QDateTime LocalOrEmpty(const QDateTime& value)
{
    return value.isValid() ? value.toLocalTime() : EmptyDate();
}

// --- Flexible date input -------------------------------------------------------------------------

enum class DatePart { Day, Month, Year };
using DateOrder = std::array<DatePart, 3>;

std::optional<DatePart> PartOfFormatLetter(QChar letter)
{
    switch (letter.unicode()) {
    case u'd':
        return DatePart::Day;
    case u'M':
        return DatePart::Month;
    case u'y':
        return DatePart::Year;
    default:
        return std::nullopt;
    }
}

// The order in which day, month and year first appear in a date format. Qt's short date formats
// hold all three letters, none of them inside quoted text.
DateOrder OrderOfDateFormat(const QString& format)
{
    std::array<qsizetype, 3> firstPosition = {-1, -1, -1};
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (const auto part = PartOfFormatLetter(format[i])) {
            qsizetype& position = firstPosition[std::size_t(*part)];
            if (position < 0)
                position = i;
        }
    }
    DateOrder order = {DatePart::Day, DatePart::Month, DatePart::Year};
    std::sort(order.begin(), order.end(),
              [&](DatePart a, DatePart b) { return firstPosition[std::size_t(a)] < firstPosition[std::size_t(b)]; });
    return order;
}

bool IsDateSeparator(QChar ch)
{
    return ch == u'-' || ch == u'/' || ch == u'\\' || ch == u'.' || ch == u' ';
}

bool IsAsciiDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

bool IsAllAsciiDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

DateOrder DefaultDateOrder()
{
    return OrderOfDateFormat(QLocale().dateFormat(QLocale::ShortFormat));
}

// Every run of "y" outside quoted text becomes "yyyy".
QString WithFourDigitYear(const QString& format)
{
    QString widened;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'\'')
            quoted = !quoted;
        if (quoted || format[i] != u'y') {
            widened += format[i];
            continue;
        }
        while (i + 1 < format.size() && format[i + 1] == u'y')
            ++i;
        widened += QLatin1String("yyyy");
    }
    return widened;
}

// The month the default locale names so, in full or abbreviated, ignoring case.
std::optional<int> MonthOfName(QStringView name)
{
    const QLocale locale;
    for (int month = 1; month <= 12; ++month) {
        for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            if (name.compare(locale.monthName(month, format), Qt::CaseInsensitive) == 0 ||
                name.compare(locale.standaloneMonthName(month, format), Qt::CaseInsensitive) == 0)
                return month;
        }
    }
    return std::nullopt;
}

using DateFields = std::array<QStringView, 3>; // in the order of the typed text

std::optional<DateFields> SplitAtSeparators(QStringView text)
{
    DateFields fields;
    std::size_t count = 0;
    qsizetype fieldStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !IsDateSeparator(text[i]))
            continue;
        if (count == fields.size())
            return std::nullopt;
        fields[count++] = text.sliced(fieldStart, i - fieldStart);
        fieldStart = i + 1;
    }
    if (count != fields.size())
        return std::nullopt;
    return fields;
}

// Digits only: two-digit day and month, the year taking the rest (2 or 4 digits).
std::optional<DateFields> SplitDigits(QStringView text, const DateOrder& order)
{
    if (!IsAllAsciiDigits(text) || (text.size() != 6 && text.size() != 8))
        return std::nullopt;
    const qsizetype yearWidth = text.size() - 4;
    DateFields fields;
    qsizetype position = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const qsizetype width = order[i] == DatePart::Year ? yearWidth : 2;
        fields[i] = text.sliced(position, width);
        position += width;
    }
    return fields;
}

int YearOfTwoDigits(int twoDigitYear)
{
    const int windowStart = Today().year() - 80;
    const int year = windowStart - windowStart % 100 + twoDigitYear;
    return year < windowStart ? year + 100 : year;
}

std::optional<int> NumberOfField(QStringView field, DatePart part)
{
    if (part == DatePart::Month && !field.isEmpty() && !IsAsciiDigit(field.front()))
        return MonthOfName(field);
    const qsizetype width = field.size();
    const bool widthFits = part == DatePart::Year ? (width == 2 || width == 4) : (width == 1 || width == 2);
    if (!widthFits || !IsAllAsciiDigits(field))
        return std::nullopt;
    const int number = field.toInt();
    return part == DatePart::Year && width == 2 ? YearOfTwoDigits(number) : number;
}

std::optional<QDate> DateOfFields(const DateFields& fields, const DateOrder& order)
{
    std::array<int, 3> numbers{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto number = NumberOfField(fields[i], order[i]);
        if (!number)
            return std::nullopt;
        numbers[std::size_t(order[i])] = *number;
    }
    const QDate date(numbers[std::size_t(DatePart::Year)], numbers[std::size_t(DatePart::Month)],
                     numbers[std::size_t(DatePart::Day)]);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// The six digits a date shown in the short format was read from: two for each field, in the order
// of the locale; none when the year is not the one its last two digits give.
std::optional<QString> SixDigitsOf(const QDate& date, const DateOrder& order)
{
    const int twoDigitYear = date.year() % 100;
    if (YearOfTwoDigits(twoDigitYear) != date.year())
        return std::nullopt;
    QString digits;
    for (const DatePart part : order) {
        const int number = part == DatePart::Day ? date.day() : part == DatePart::Month ? date.month() : twoDigitYear;
        digits += QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    }
    return digits;
}

// --- Age -----------------------------------------------------------------------------------------

struct AgeUnitLetters {
    QChar years = u'y';
    QChar months = u'm';
    QChar weeks = u'w';
    QChar days = u'd';
};

constexpr AgeUnitLetters kAgeUnits;

QString AgeText(qint64 major, QChar majorUnit, qint64 minor, QChar minorUnit)
{
    return QStringLiteral("%1%2 %3%4").arg(major).arg(majorUnit).arg(minor).arg(minorUnit);
}

// Whole calendar months from birth to date; addMonths ends at the month end where the day is missing.
int WholeMonthsBetween(const QDate& birth, const QDate& date)
{
    const int months = (date.year() - birth.year()) * 12 + (date.month() - birth.month());
    return birth.addMonths(months) > date ? months - 1 : months;
}

std::optional<QDateTime> DateTimeOfOleDate(double value)
{
    const double dayPart = std::trunc(value);
    const bool dayInRange = std::isfinite(value) && dayPart >= double(kOleEpoch.daysTo(kFirstDate)) &&
                            dayPart <= double(kOleEpoch.daysTo(kLastDate));
    if (!dayInRange)
        return std::nullopt;
    qint64 days = qint64(dayPart);
    qint64 msOfDay = std::llround(std::abs(value - dayPart) * double(kMSecsPerDay));
    if (msOfDay == kMSecsPerDay) { // rounded up to the next midnight
        ++days;
        msOfDay = 0;
    }
    const QDate date = kOleEpoch.addDays(days);
    if (!IsRepresentable(date))
        return std::nullopt;
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(msOfDay)));
}

} // namespace

double DateTimeToOleDate(const QDateTime& value)
{
    if (!value.isValid())
        return kEmptyDate;
    const QDateTime local = value.toLocalTime();
    if (!IsRepresentable(local.date()))
        throw OutOfRange(QStringLiteral("The date %1").arg(local.date().toString(Qt::ISODate)));
    const qint64 days = kOleEpoch.daysTo(local.date());
    const double timeOfDay = double(local.time().msecsSinceStartOfDay()) / double(kMSecsPerDay);
    return days >= 0 ? double(days) + timeOfDay : double(days) - timeOfDay;
}

QDateTime OleDateToDateTime(double value)
{
    const auto dateTime = DateTimeOfOleDate(value);
    if (!dateTime)
        throw OutOfRange(QStringLiteral("The date value %1").arg(QString::number(value, 'g', 17)));
    return *dateTime;
}

QDateTime EmptyDate()
{
    return QDateTime(kFirstDate, QTime(0, 0));
}

bool IsEmptyDate(const QDateTime& value)
{
    if (!value.isValid())
        return true;
    const QDateTime local = value.toLocalTime();
    return local.date() == kFirstDate && local.time() == QTime(0, 0);
}

QString DateTimeToXMLDateTime(const QDateTime& value)
{
    return QLocale::c().toString(LocalOrEmpty(value), u"yyyy-MM-dd'T'HH:mm:ss.zzz");
}

QString DateToXMLDate(const QDate& value)
{
    return QLocale::c().toString(value.isValid() ? value : kFirstDate, u"yyyy-MM-dd");
}

QString DateToXMLDate(const QDateTime& value)
{
    return DateToXMLDate(LocalOrEmpty(value).date());
}

QDateTime XMLDateTimeToDateTime(const QString& text)
{
    static const QRegularExpression kPattern(
        QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})(?:T([0-9]{2}):([0-9]{2})(?::([0-9]{2})(?:\\.([0-9]+))?)?)?$"));
    QString written = text.trimmed();
    // The zone is dropped on purpose: the clock time is taken as written, and peers rely on that.
    if (const qsizetype timeStart = written.indexOf(u'T'); timeStart >= 0) {
        qsizetype zoneStart = written.indexOf(u'-', timeStart);
        if (zoneStart < 0)
            zoneStart = written.indexOf(u'+', timeStart);
        if (zoneStart < 0)
            zoneStart = written.indexOf(u'Z', timeStart);
        if (zoneStart >= 0)
            written.truncate(zoneStart);
    }
    if (const QRegularExpressionMatch match = kPattern.match(written); match.hasMatch()) {
        const auto number = [&](int group) { return match.capturedView(group).toInt(); };
        const int milliseconds = match.capturedView(7).left(3).toString().leftJustified(3, u'0').toInt();
        const QDate date(number(1), number(2), number(3));
        const QTime time(number(4), number(5), number(6), milliseconds);
        if (date.isValid() && time.isValid())
            return QDateTime(date, time);
    }
    throw Exception(QStringLiteral("\"%1\" is not a valid XML date or date-time.").arg(text));
}

bool TryStrToDateFlexible(const QString& text, QDate& date)
{
    const QString trimmed = text.trimmed();
    const DateOrder order = DefaultDateOrder();
    const bool hasSeparator = std::any_of(trimmed.begin(), trimmed.end(), IsDateSeparator);
    const auto fields = hasSeparator ? SplitAtSeparators(trimmed) : SplitDigits(trimmed, order);
    const auto parsed = fields ? DateOfFields(*fields, order) : std::nullopt;
    if (!parsed)
        return false;
    date = *parsed;
    return true;
}

QDate StrToDateFlexible(const QString& text)
{
    QDate date;
    return TryStrToDateFlexible(text, date) ? date : QDate();
}

bool TryStrToDateWhileTyping(const QString& text, QDate& date)
{
    if (TryStrToDateFlexible(text, date))
        return true;
    const QString trimmed = text.trimmed();
    qsizetype typedDigitsStart = trimmed.size();
    while (typedDigitsStart > 0 && IsAsciiDigit(trimmed[typedDigitsStart - 1]))
        --typedDigitsStart;
    const QLocale locale;
    for (qsizetype shownEnd = typedDigitsStart + 1; shownEnd < trimmed.size(); ++shownEnd) {
        const QString shown = trimmed.left(shownEnd);
        QDate shownDate;
        if (!TryStrToDateFlexible(shown, shownDate) || locale.toString(shownDate, ShortDateFormat()) != shown)
            continue;
        const std::optional<QString> digits = SixDigitsOf(shownDate, DefaultDateOrder());
        return digits && TryStrToDateFlexible(*digits + trimmed.mid(shownEnd), date);
    }
    return false;
}

QString ShortDateFormat()
{
    return WithFourDigitYear(QLocale().dateFormat(QLocale::ShortFormat));
}

QString ShortTimeFormat()
{
    static const QRegularExpression kSeconds(QStringLiteral("[.:]?s+"));
    return QLocale().timeFormat(QLocale::ShortFormat).remove(kSeconds);
}

QString TimeToShortStr(const QTime& value)
{
    return value.isValid() ? QLocale().toString(value, ShortTimeFormat()) : QString();
}

QString TimeToShortStr(const QDateTime& value)
{
    if (IsEmptyDate(value))
        return {};
    return TimeToShortStr(value.toLocalTime().time());
}

QString DateToShortStr(const QDate& value)
{
    return value.isValid() ? QLocale().toString(value, ShortDateFormat()) : QString();
}

QString DateToShortStr(bool withTime, const QDateTime& value)
{
    if (IsEmptyDate(value))
        return {};
    const QDateTime local = value.toLocalTime();
    const QString dateText = DateToShortStr(local.date());
    return withTime ? dateText + u' ' + TimeToShortStr(local.time()) : dateText;
}

QString ShortDateTimeFormat()
{
    return ShortDateFormat() + u' ' + ShortTimeFormat();
}

QString DateTimeToShortStr(const QDateTime& value)
{
    return DateToShortStr(true, value);
}

namespace {

QString LongTimeFormatWithoutZone(const QLocale& locale)
{
    static const QRegularExpression kZoneField(QStringLiteral("\\s*\\bt+\\b"));
    return locale.timeFormat(QLocale::LongFormat).remove(kZoneField).trimmed();
}

} // namespace

QString DateTimeToStr(const QDateTime& value)
{
    const QLocale locale;
    const QDateTime local = value.toLocalTime();
    const QString dateText = locale.toString(local.date(), ShortDateFormat());
    if (local.time() == QTime(0, 0))
        return dateText;
    return dateText + u' ' + locale.toString(local.time(), LongTimeFormatWithoutZone(locale));
}

QString TimeToLongStr(const QTime& value)
{
    const QLocale locale;
    return locale.toString(value, LongTimeFormatWithoutZone(locale));
}

QString FormatAge(const QDateTime& fromDate, const QDateTime& toDate)
{
    if (IsEmptyDate(fromDate) || !toDate.isValid())
        return {};
    const QDate birth = fromDate.toLocalTime().date();
    const QDate date = toDate.toLocalTime().date();
    if (date < birth)
        return {};
    const int months = WholeMonthsBetween(birth, date);
    if (months < 3) {
        const qint64 days = birth.daysTo(date);
        return AgeText(days / 7, kAgeUnits.weeks, days % 7, kAgeUnits.days);
    }
    if (months < 19)
        return AgeText(months, kAgeUnits.months, birth.addMonths(months).daysTo(date) / 7, kAgeUnits.weeks);
    return AgeText(months / 12, kAgeUnits.years, months % 12, kAgeUnits.months);
}

int WholeMeanYears(double days)
{
    return int(std::trunc(days / kDaysPerMeanYear));
}

double MeanMonths(double days)
{
    return days / kDaysPerMeanMonth;
}

int WholeMeanMonths(double days)
{
    return int(std::trunc(MeanMonths(days)));
}

} // namespace qor
