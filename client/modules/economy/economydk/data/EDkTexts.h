#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The Danish economy's texts: yes/no, periods, money, specialities and article keys.
namespace qor::economydk {

inline const QString kSpecialityTypeSpc = QStringLiteral("SPC");

// "Yes" or "No".
QString YesNoText(bool value);
// "Yes" true, "No" false, without regard to case; DataError "Can not convert "x" to boolean!"
// otherwise.
bool YesNoToBool(const QString& text);
// Whether the text holds "%" or "_".
bool HasWildcard(const QString& text);
// all: whether every text is filled (true for none); otherwise whether any is.
bool TextsFilled(const QStringList& texts, bool all);
QString AppendIfNotEmpty(const QString& text, const QString& suffix);
// The first character as a text; empty for an empty text.
QString FirstCharText(const QString& text);
// The one-character code as a text; empty for character 0 (no code).
QString CodeCharText(QChar code);
// The index of the first value equal to the text without regard to case; -1 for none.
int IndexOfText(const QString& text, const QStringList& values);

// The name of a whole month (long or short, first letter upper case), an ISO week from Monday to
// Sunday ("Week n" or "wn"), or a whole year; empty for any other period. withYear adds the year
// to a month or week (for week 1 the year of its Sunday).
QString PeriodText(bool withYear, bool longMonthName, bool longWeekWord, const QDate& from, const QDate& to);
// Monday and Sunday of the ISO week; an invalid pair for a week the year does not have.
std::pair<QDate, QDate> WeekBounds(int year, int week);

// The date part in the short date format; empty for a null moment.
QString ShortDateText(const QDateTime& moment);

// The value with the decimals, in the locale's decimal separator and without group separators.
QString FixedText(int decimals, double value);

// Ten-thousandths rounded half to even to the currency's decimals (two).
qint64 RoundMoney(qint64 raw);

// The type, "-" and the number; the number alone for the type "SPC"; empty for two empty parts.
QString SpecialityText(const QString& specialityType, const QString& specialityNr);
// The parts of a speciality text, which a picker item may follow with ", " and a name: the type
// before the first "-" (trimmed), "SPC" without a "-" before the first ", ".
QString SpecialityTypeOf(const QString& text);
QString SpecialityNrOf(const QString& text);

struct ArticleKey {
    int articleNr = -1;
    QString inconvenienceCode;
    QString specialityType;
    QString specialityNr;
};
// The text after "name|" when the line starts so (without regard to case), at most 255
// characters; empty otherwise.
QString KeyValue(const QString& name, const QString& line);
// "ArticleNr|n:InconvenienceCode|c:SpecialityType|t:SpecialityNr|s", values as they stand.
QString ArticleKeyText(const ArticleKey& key);
// The key of a text of four parts; articleNr -1 and empty texts otherwise. A part's value is the
// KeyValue of its name. DataError for an article number that is no integer.
ArticleKey ParseArticleKey(const QString& text);

} // namespace qor::economydk
