/*
 * Implements the name=value list as plain text lines that are split again at each access. Lookups
 * scan from the front, so the first match wins when names or values repeat. AssignFrom takes lines
 * unchecked, which is why the split helpers also accept lines without a separator.
 */
#include "NameValue.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace qor {

namespace {

constexpr QChar kSeparator = u'=';

QString NameOf(const QString& line)
{
    // Only the first separator splits: "a=b=c" has the name "a" and the value "b=c". A line
    // without one is all name, with an empty value.
    const qsizetype at = line.indexOf(kSeparator);
    return at < 0 ? line : line.left(at);
}

QString ValueOf(const QString& line)
{
    const qsizetype at = line.indexOf(kSeparator);
    return at < 0 ? QString() : line.mid(at + 1);
}

class TNameValue final : public INameValue {
public:
    void SetValue(const QString& name, const QString& value) override
    {
        const qsizetype at = IndexOfName(name);
        if (value.isEmpty()) {
            if (at >= 0)
                m_lines.removeAt(at);
            return;
        }
        // Replacing keeps the line's position but takes the spelling of the new name, which may
        // differ in case.
        const QString line = name + kSeparator + value;
        if (at >= 0)
            m_lines[at] = line;
        else
            m_lines << line;
    }

    QString GetValue(const QString& name) const override
    {
        const qsizetype at = IndexOfName(name);
        return at < 0 ? QString() : ValueOf(m_lines[at]);
    }

    QString FindName(const QString& value) const override
    {
        // An empty value finds the first line that has nothing after its separator or no separator
        // at all.
        for (const QString& line : m_lines)
            if (ValueOf(line) == value)
                return NameOf(line);
        return QString();
    }

    void AddNamesTo(QStringList& strings) const override
    {
        for (const QString& line : m_lines)
            strings << NameOf(line);
    }

    void AddValuesTo(QStringList& strings) const override
    {
        for (const QString& line : m_lines)
            strings << ValueOf(line);
    }

    void AddLinesTo(QStringList& strings) const override { strings << m_lines; }

    void AssignFrom(const QStringList& strings) override { m_lines = strings; }

    void Sort() override
    {
        QCollator collator{QLocale()};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // Stable, so lines that differ only in what the collator ignores, such as case, keep their
        // relative order.
        std::stable_sort(m_lines.begin(), m_lines.end(),
                         [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    }

private:
    qsizetype IndexOfName(const QString& name) const
    {
        for (qsizetype i = 0; i < m_lines.size(); ++i)
            if (NameOf(m_lines[i]).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    QStringList m_lines;
};

} // namespace

INameValuePtr CoNameValue::Create()
{
    return std::make_shared<TNameValue>();
}

} // namespace qor
