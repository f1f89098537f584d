/*
 * Decides whether a text may be the value of a term, branching on the term's input kind. Choices
 * are settled by the term's own value names and skip the length limit, while other values must fit
 * it before their kind is checked.
 */
#include "TermValues.h"

#include "DateUtils.h"
#include "ZvTerm.h"

#include <QRegularExpression>

namespace qor {

namespace {

bool MatchesWhole(const QString& value, const QString& mask)
{
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(mask));
    return pattern.isValid() && pattern.match(value).hasMatch();
}

bool NamesValues(const QString& value, TzvTerm& term)
{
    // The split keeps blanks and empty parts, so "Pollen, Nuts" looks up " Nuts" with its blank,
    // and an empty value looks up one empty name.
    for (const QString& name : value.split(QLatin1Char(','))) {
        if (!term.HasValueName(name))
            return false;
    }
    return true;
}

bool IsValidText(const QString& value, TzvTerm& term, const QLocale& locale)
{
    switch (term.inputKind) {
    case TermInputKind::Text:
        return true;
    case TermInputKind::RegExp:
        return MatchesWhole(value, term.regExp);
    case TermInputKind::Number:
        return MatchesWhole(value, NumericMask(locale));
    case TermInputKind::Date: {
        QDate date;
        return TryStrToDateFlexible(value, date);
    }
    default:
        return false;
    }
}

} // namespace

QString NumericMask(const QLocale& locale)
{
    // Without the escape a "." separator would match any character, and "1x5" would pass as a
    // number.
    return QStringLiteral("[+-]?[0-9]+%1?[0-9]*").arg(QRegularExpression::escape(locale.decimalPoint()));
}

bool IsValidTermValue(const QString& value, TzvTerm& term, const QLocale& locale)
{
    switch (term.inputKind) {
    case TermInputKind::None:
        return false;
    case TermInputKind::MultipleChoice:
        return NamesValues(value, term);
    case TermInputKind::SingleChoice:
        return term.HasValueName(value);
    default:
        return value.size() <= kMaxTermValueLength && IsValidText(value, term, locale);
    }
}

} // namespace qor
