/*
 * Expands a short dosage code into a readable dosage text. GetDosageText compares the code with
 * the patterns by shape and takes the mask of the first match. Filled puts the code's amounts into
 * the # placeholders of that mask and has its bracketed groups kept or dropped, and WithForms then
 * writes the preparation form in singular or plural.
 */
#include "ZVDosCode.h"

#include "DataSet.h"
#include "DataSetField.h"

#include <QStringList>

#include <algorithm>

namespace qor {

namespace {

bool IsFraction(QChar c)
{
    return c == u'¼' || c == u'½' || c == u'¾';
}
bool IsAmount(QChar c)
{
    return (c >= u'0' && c <= u'9') || IsFraction(c);
}

// The blank inside a mask word; one already in a pattern text separates words as well.
constexpr QChar BlankMark = u'¤';

// The whole number the text starts with; 0 for a fraction or no digit.
int LeadingWholeNumber(const QString& text)
{
    qsizetype digits = 0;
    while (digits < text.size() && text[digits] >= u'0' && text[digits] <= u'9')
        ++digits;
    // toInt gives 0 for an empty text and also for a number too large for int.
    return text.left(digits).toInt();
}

// A word of digits and fractions only whose leading number is above 1.
bool IsPluralAmount(const QString& word)
{
    // 12 is plural; 1½ is not, since its leading number is 1, and neither is ½, which has none.
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), IsAmount) && LeadingWholeNumber(word) > 1;
}

} // namespace

TZVDosCode::TZVDosCode(QString formSingular, QString formPlural, QString shortCode, const QString& shortDosage, QString maskText)
    : TZVDosCode(std::move(formSingular), std::move(formPlural), std::move(shortCode),
                 {{shortDosage.trimmed(), std::move(maskText)}})
{
}

TZVDosCode::TZVDosCode(QString formSingular, QString formPlural, QString shortCode, QList<Pattern> patterns)
    : m_formSingular(std::move(formSingular)), m_formPlural(std::move(formPlural)), m_shortCode(std::move(shortCode)),
      m_patterns(std::move(patterns))
{
}

TZVDosCode TZVDosCode::CreateFromPatterns(const QString& form, DataSet& patterns, const QString& shortCode,
                                          const QString& formPlural)
{
    QList<Pattern> list;
    // Row order is kept and matters, because GetDosageText stops at the first pattern that fits.
    for (patterns.First(); !patterns.Eof(); patterns.Next())
        list.append({patterns.FieldByName(QStringLiteral("ShortDosage")).AsString().trimmed(),
                     patterns.FieldByName(QStringLiteral("MaskText")).AsString()});
    return TZVDosCode(form, formPlural, shortCode, std::move(list));
}

QString TZVDosCode::ShapeOf(const QString& text)
{
    // Digits count singly: 1x2 becomes #x#, but 10x2 becomes ##x# and needs a pattern of its own.
    QString shape = text;
    for (QChar& c : shape)
        if (IsAmount(c))
            c = u'#';
    return shape;
}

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

// The code 1x3 with the mask "# at a time, # times" gives "1 at a time, 3 times".
QString TZVDosCode::Filled(const QString& mask) const
{
    QString amounts;
    for (const QChar c : m_shortCode)
        if (IsAmount(c))
            amounts.append(c);
    // Each amount fills the first placeholder left, which is the first of the first word with one.
    QString filled = mask;
    qsizetype searchFrom = 0;
    for (const QChar amount : amounts) {
        const qsizetype hash = filled.indexOf(u'#', searchFrom);
        // Amounts beyond the last placeholder are left out; placeholders beyond the last amount
        // stay as #.
        if (hash < 0)
            break;
        filled[hash] = amount;
        searchFrom = hash + 1;
    }
    filled.replace(BlankMark, u' ');
    return WithoutDroppedGroups(mask, filled);
}

// Both texts must agree position by position, since a group found in filled is looked up at the
// same place in mask. Filled keeps to this by replacing single characters only.
QString TZVDosCode::WithoutDroppedGroups(const QString& mask, const QString& filled)
{
    QString result;
    qsizetype pos = 0;
    while (pos < filled.size()) {
        if (filled[pos] != u'[') {
            result += filled[pos++];
            continue;
        }
        qsizetype close = pos;
        // Counting the depth lets a group contain others; the first placeholder of the outer group
        // decides for all of it.
        for (int depth = 0; close < filled.size(); ++close) {
            depth += filled[close] == u'[' ? 1 : filled[close] == u']' ? -1 : 0;
            if (depth == 0)
                break;
        }
        const bool closed = close < filled.size();
        const qsizetype groupEnd = closed ? close + 1 : filled.size();
        const qsizetype firstHash = mask.mid(pos, groupEnd - pos).indexOf(u'#');
        // A group without a placeholder is copied with its brackets. One whose first placeholder
        // received 1 to 9 loses just the brackets, and one that received 0, a fraction or nothing
        // is dropped whole.
        if (firstHash < 0)
            result += filled.mid(pos, groupEnd - pos);
        else if (LeadingWholeNumber(filled.mid(pos + firstHash, 1)) > 0)
            result += filled.mid(pos + 1, groupEnd - pos - (closed ? 2 : 1));
        pos = groupEnd;
    }
    return result;
}

QString TZVDosCode::WithForms(const QString& filled) const
{
    QStringList words = filled.split(u' ');
    bool plural = false;
    for (QString& word : words) {
        if (word == QLatin1String("<form>")) {
            word = plural ? m_formPlural : m_formSingular;
            plural = false;
        } else if (IsPluralAmount(word)) {
            // Stays set across the words that follow, until the next form word uses and clears it.
            plural = true;
        }
    }
    QString text = words.join(u' ');
    // The text ends with exactly one blank, however many the mask left there.
    while (text.endsWith(u' '))
        text.chop(1);
    return text + u' ';
}

} // namespace qor
