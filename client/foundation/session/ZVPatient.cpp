#include "ZVPatient.h"

#include <QRegularExpression>
#include <QStringList>

namespace qor {

namespace {

struct CallNameMark {
    int start = 0; // 0: nothing marked
    int count = 0;
};

int DigitAt(const QString& text, qsizetype index)
{
    if (index >= text.size() || !text.at(index).isDigit())
        return 0;
    return text.at(index).digitValue();
}

CallNameMark ReadMark(const QString& nmark)
{
    const QString mark = nmark.trimmed();
    return {DigitAt(mark, 0), DigitAt(mark, 1)};
}

// The marked run of words, or all given names when the mark picks no word.
QString CallName(const QString& givenNames, const CallNameMark& mark)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = givenNames.split(blanks, Qt::SkipEmptyParts);
    if (mark.start < 1 || mark.start > words.size())
        return givenNames;
    const qsizetype first = mark.start - 1;
    const qsizetype length = qMax(mark.count, 1);
    return words.mid(first, length).join(QLatin1Char(' '));
}

} // namespace

void TZVPatient::Assign(const TZVPerson& other)
{
    if (const auto* patient = dynamic_cast<const TZVPatient*>(&other)) {
        *this = *patient;
        return;
    }
    TZVPerson::Assign(other);
    SplitName();
}

void TZVPatient::SetName(const QString& name)
{
    TZVPerson::SetName(name);
    SplitName();
}

void TZVPatient::SetNMark(const QString& nmark)
{
    m_nmark = nmark;
    SplitName();
}

QString TZVPatient::GetSortName() const
{
    if (m_firstName.isEmpty())
        return m_lastName;
    return m_lastName + QStringLiteral(", ") + m_firstName;
}

void TZVPatient::SplitName()
{
    const QString& name = Name();
    const qsizetype comma = name.indexOf(QLatin1Char(','));
    if (comma < 0) {
        m_lastName = name.trimmed();
        m_firstName.clear();
        return;
    }
    m_lastName = name.left(comma).trimmed();
    m_firstName = CallName(name.mid(comma + 1).trimmed(), ReadMark(m_nmark));
}

} // namespace qor
