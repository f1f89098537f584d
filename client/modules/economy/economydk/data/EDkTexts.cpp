/*
 * Formats and parses the short texts of the economy module: yes/no, periods, rounded amounts,
 * specialities and article keys. Most functions are pure, though some take month names and
 * separators from the default locale. Speciality texts and article keys are written by one
 * function and read back by others, so the two sides have to change together. SpecialityTypeOf and
 * SpecialityNrOf share MarksOf to agree on where the type ends and the name begins.
 */
#include "EDkTexts.h"

#include "DataError.h"
#include "DateUtils.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace qor::economydk {

namespace {

// Positions that divide a speciality text into type, number and name. In "A-12, North" dash is 1
// and comma is 4.
struct SpecialityMarks {
    qsizetype dash;  // -1 without a "-"
    qsizetype comma; // the end of the text without a ", "
};

SpecialityMarks MarksOf(const QString& text)
{
    const qsizetype comma = text.indexOf(QStringLiteral(", "));
    return {text.indexOf(QLatin1Char('-')), comma < 0 ? text.size() : comma};
}

bool DashBeforeName(const SpecialityMarks& marks)
{
    // A dash after the comma belongs to the name: "12, North-East" has no type part, so its type
    // is SPC and its number 12.
    return marks.dash >= 0 && marks.dash < marks.comma;
}

const QString kArticleNrName = QStringLiteral("ArticleNr");
const QString kInconvenienceCodeName = QStringLiteral("InconvenienceCode");
const QString kSpecialityTypeName = QStringLiteral("SpecialityType");
const QString kSpecialityNrName = QStringLiteral("SpecialityNr");

QString KeyPart(const QString& name, const QString& value)
{
    return name + QLatin1Char('|') + value;
}

constexpr int kKeyValueLength = 255;

QString CapitalFirst(const QString& text)
{
    // Also lowers the rest, whatever case the locale's month name comes in.
    return text.left(1).toUpper() + text.mid(1).toLower();
}

} // namespace

QString YesNoText(bool value)
{
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

bool YesNoToBool(const QString& text)
{
    if (text.compare(QStringLiteral("Yes"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QStringLiteral("No"), Qt::CaseInsensitive) == 0)
        return false;
    throw DataError(QStringLiteral("Can not convert \"%1\" to boolean!").arg(text));
}

bool HasWildcard(const QString& text)
{
    return text.contains(QLatin1Char('%')) || text.contains(QLatin1Char('_'));
}

bool TextsFilled(const QStringList& texts, bool all)
{
    const auto filled = [](const QString& text) { return !text.isEmpty(); };
    // The two differ for an empty list: all_of gives true, any_of false.
    return all ? std::all_of(texts.begin(), texts.end(), filled) : std::any_of(texts.begin(), texts.end(), filled);
}

QString AppendIfNotEmpty(const QString& text, const QString& suffix)
{
    return text.isEmpty() ? text : text + suffix;
}

QString FirstCharText(const QString& text)
{
    return text.left(1);
}

QString CodeCharText(QChar code)
{
    return code.isNull() ? QString() : QString(code);
}

int IndexOfText(const QString& text, const QStringList& values)
{
    for (int index = 0; index < values.size(); ++index)
        if (values[index].compare(text, Qt::CaseInsensitive) == 0)
            return index;
    return -1;
}

QString PeriodText(bool withYear, bool longMonthName, bool longWeekWord, const QDate& from, const QDate& to)
{
    const QString year = QStringLiteral(" %1");
    // The last day is derived from the first, so month length and leap years need no table: 1
    // February 2026 plus a month less a day is 28 February.
    if (from.day() == 1 && to == from.addMonths(1).addDays(-1)) {
        const QString month = CapitalFirst(
            QLocale().monthName(from.month(), longMonthName ? QLocale::LongFormat : QLocale::ShortFormat));
        return withYear ? month + year.arg(from.year()) : month;
    }
    if (from.dayOfWeek() == Qt::Monday && to == from.addDays(6)) {
        const int week = from.weekNumber();
        const QString text = (longWeekWord ? QCoreApplication::translate("EDkTexts", "Week ")
                                           : QCoreApplication::translate("EDkTexts", "w")) +
                             QString::number(week);
        // Week 1 may begin in December: 29 December 2025 to 4 January 2026 is week 1 of 2026, the
        // year of its Sunday. A last week running into January keeps the year of its Monday.
        return withYear ? text + year.arg(week == 1 ? to.year() : from.year()) : text;
    }
    if (from == QDate(from.year(), 1, 1) && to == QDate(from.year(), 12, 31))
        return QString::number(from.year());
    return {};
}

std::pair<QDate, QDate> WeekBounds(int year, int week)
{
    // The Thursday of week 1 lies in the year's first days: 4 January is always in week 1.
    const QDate fourth(year, 1, 4);
    // Steps back from 4 January to its Monday, then forward by whole weeks. In 2026 that day is a
    // Sunday, so week 1 starts six days earlier, on 29 December 2025.
    const QDate monday = fourth.addDays(1 - fourth.dayOfWeek() + 7 * (week - 1));
    int weekYear = 0;
    // Asks the calendar to confirm the result. Week 53 of 2025 would start on 29 December 2025,
    // which is week 1 of 2026, so the pair returned is invalid.
    if (week < 1 || monday.weekNumber(&weekYear) != week || weekYear != year)
        return {};
    return {monday, monday.addDays(6)};
}

QString FixedText(int decimals, double value)
{
    QLocale locale;
    // Adds to the locale's own options instead of replacing them.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

qint64 RoundMoney(qint64 raw)
{
    constexpr qint64 kStep = 100; // ten-thousandths per hundredth
    const qint64 quotient = raw / kStep;
    const qint64 remainder = raw % kStep;
    const qint64 twice = 2 * (remainder < 0 ? -remainder : remainder);
    const qint64 away = remainder < 0 ? -1 : 1;
    // An exact half goes to the even hundredth: 12250 has quotient 122 and becomes 12200, while
    // 12350 has 123 and becomes 12400. Division truncates toward zero, so negative amounts step by
    // -1 and mirror this: -12350 becomes -12400.
    const bool up = twice > kStep || (twice == kStep && quotient % 2 != 0);
    return (quotient + (up ? away : 0)) * kStep;
}

QString KeyValue(const QString& name, const QString& line)
{
    const QString prefix = name + QLatin1Char('|');
    return line.startsWith(prefix, Qt::CaseInsensitive) ? line.mid(prefix.size(), kKeyValueLength) : QString();
}

QString SpecialityText(const QString& specialityType, const QString& specialityNr)
{
    if (specialityType.isEmpty() && specialityNr.isEmpty())
        return {};
    if (specialityType == kSpecialityTypeSpc)
        return specialityNr;
    return specialityType + QLatin1Char('-') + specialityNr;
}

QString SpecialityTypeOf(const QString& text)
{
    // Keeps an empty text from becoming type SPC, so that two empty parts survive being written
    // and read back.
    if (text.isEmpty())
        return {};
    const SpecialityMarks marks = MarksOf(text);
    return DashBeforeName(marks) ? text.left(marks.dash).trimmed() : kSpecialityTypeSpc;
}

QString SpecialityNrOf(const QString& text)
{
    const SpecialityMarks marks = MarksOf(text);
    const qsizetype from = DashBeforeName(marks) ? marks.dash + 1 : 0;
    return text.mid(from, marks.comma - from).trimmed();
}

// ParseArticleKey depends on this order and on there being exactly four parts, so a value must not
// contain ":".
QString ArticleKeyText(const ArticleKey& key)
{
    return QStringList{KeyPart(kArticleNrName, QString::number(key.articleNr)),
                       KeyPart(kInconvenienceCodeName, key.inconvenienceCode), KeyPart(kSpecialityTypeName, key.specialityType),
                       KeyPart(kSpecialityNrName, key.specialityNr)}
        .join(QLatin1Char(':'));
}

ArticleKey ParseArticleKey(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    // A wrong number of parts gives the default key, whereas four parts with a bad article number
    // throw below.
    if (parts.size() != 4)
        return {};
    bool isNumber = false;
    // If the first part carries another name, KeyValue is empty, the conversion fails and
    // DataError follows. A wrong name in the other parts merely leaves that value empty.
    const QString articleNr = KeyValue(kArticleNrName, parts[0]);
    const int number = articleNr.toInt(&isNumber);
    if (!isNumber)
        throw DataError(QStringLiteral("'%1' is not a valid integer value").arg(articleNr));
    return {number, KeyValue(kInconvenienceCodeName, parts[1]), KeyValue(kSpecialityTypeName, parts[2]),
            KeyValue(kSpecialityNrName, parts[3])};
}

QString ShortDateText(const QDateTime& moment)
{
    return DateToShortStr(false, moment);
}

} // namespace qor::economydk
