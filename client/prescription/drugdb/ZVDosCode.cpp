/*
 * Turns a short dosage code into a readable dosage text. GetDosageText reduces the code to its
 * shape, takes the first pattern of the same shape, lets Filled put the code's amounts into the
 * pattern's mask, and has WithForms replace each form placeholder by the singular or plural name.
 */
#include "ZVDosCode.h"

#include "DataSet.h"
#include "DataSetField.h"

#include <QRegularExpression>

namespace qor {

namespace {

bool IsFraction(QChar c) { return c == u'¼' || c == u'½' || c == u'¾'; }
bool IsAmount(QChar c) { return (c >= u'0' && c <= u'9') || IsFraction(c); }

// A word of digits and fractions only whose leading number is above 1.
bool IsPluralAmount(const QString& word)
{
    if (word.isEmpty() || !std::all_of(word.begin(), word.end(), IsAmount))
        return false;
    qsizetype digits = 0;
    while (digits < word.size() && word[digits].isDigit())
        ++digits;
    return digits > 0 && word.left(digits).toInt() > 1;
}

} // namespace

TZVDosCode::TZVDosCode(QString formSingular, QString formPlural, QString shortCode, const QString& shortDosage,
                       QString maskText)
    : TZVDosCode(std::move(formSingular), std::move(formPlural), std::move(shortCode),
                 {{shortDosage.trimmed(), std::move(maskText)}})
{
}

TZVDosCode::TZVDosCode(QString formSingular, QString formPlural, QString shortCode, QList<Pattern> patterns)
    : m_formSingular(std::move(formSingular)), m_formPlural(std::move(formPlural)), m_shortCode(std::move(shortCode)),
      m_patterns(std::move(patterns))
{
}

// Walks the whole data set from its first row and keeps the row order, which decides between
// patterns of equal shape.
TZVDosCode TZVDosCode::CreateFromPatterns(const QString& form, DataSet& patterns, const QString& shortCode,
                                          const QString& formPlural)
{
    QList<Pattern> list;
    for (patterns.First(); !patterns.Eof(); patterns.Next())
        list.append({patterns.FieldByName(QStringLiteral("ShortDosage")).AsString().trimmed(),
                     patterns.FieldByName(QStringLiteral("MaskText")).AsString()});
    return TZVDosCode(form, formPlural, shortCode, std::move(list));
}

// Each digit or fraction becomes one '#', so "2x½" has the shape "#x#" while "10x1" has "##x#" and
// needs a pattern of its own.
QString TZVDosCode::ShapeOf(const QString& text)
{
    QString shape = text;
    for (QChar& c : shape)
        if (IsAmount(c))
            c = u'#';
    return shape;
}

// Without both form names the result is a notice instead of a dosage; when no pattern has the
// code's shape it is empty.
QString TZVDosCode::GetDosageText() const
{
    if (m_formSingular.isEmpty() || m_formPlural.isEmpty())
        return QStringLiteral("Preparation form missing...");
    const QString shape = ShapeOf(m_shortCode);
    for (const Pattern& pattern : m_patterns)
        if (ShapeOf(pattern.shortDosage) == shape)
            return WithForms(Filled(pattern.maskText));
    return {};
}

// Replaces each '#' in the mask by the next amount of the code. A part in square brackets is
// optional: with amounts 0 and 1, "[# morning ]# evening" becomes "1 evening".
QString TZVDosCode::Filled(const QString& mask) const
{
    QString amounts;
    for (const QChar c : m_shortCode)
        if (IsAmount(c))
            amounts.append(c);
    qsizetype next = 0;
    QString result;
    QString group;
    bool inGroup = false;
    bool groupHasHash = false;
    QChar groupFirstAmount;
    for (const QChar c : mask) {
        if (c == u'[' && !inGroup) {
            inGroup = true;
            groupHasHash = false;
            groupFirstAmount = QChar();
            group.clear();
            continue;
        }
        if (c == u']' && inGroup) {
            inGroup = false;
            // Brackets without a '#' are ordinary text and keep their brackets. Other groups stay
            // only if their first amount is a digit from 1 to 9; a dropped group has still used up
            // its amounts, so later ones keep their places.
            if (!groupHasHash)
                result += u'[' + group + u']';
            else if (groupFirstAmount >= u'1' && groupFirstAmount <= u'9')
                result += group;
            continue;
        }
        QString piece(c);
        if (c == u'#') {
            // When the amounts run out, the remaining '#' become nothing.
            piece = next < amounts.size() ? QString(amounts[next++]) : QString();
            if (inGroup && !groupHasHash) {
                groupHasHash = true;
                groupFirstAmount = piece.isEmpty() ? QChar() : piece[0];
            }
        }
        (inGroup ? group : result) += piece;
    }
    // A bracket that is never closed is put back as plain text.
    if (inGroup)
        result += u'[' + group;
    return result;
}

// The placeholder must stand as a word of its own to be replaced. Runs of blanks shrink to one,
// and the text ends with a blank.
QString TZVDosCode::WithForms(const QString& filled) const
{
    static const QRegularExpression blanks(QStringLiteral(" +"));
    QString text;
    bool plural = false;
    for (const QString& word : filled.split(blanks, Qt::SkipEmptyParts)) {
        if (word == QLatin1String("<form>")) {
            text += (plural ? m_formPlural : m_formSingular) + u' ';
            plural = false;
            continue;
        }
        // One plural amount is enough until the next placeholder: "1 - 2 <form>" takes the plural,
        // and the flag then starts afresh.
        plural = plural || IsPluralAmount(word);
        text += word + u' ';
    }
    return text;
}

} // namespace qor
