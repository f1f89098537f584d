#include "ZVPerson.h"

#include "Clock.h"
#include "CodeNumberHandler.h"
#include "DateUtils.h"

namespace qor {

namespace {

QString WithoutTrailingBlanks(const QString& text)
{
    qsizetype length = text.size();
    while (length > 0 && text.at(length - 1).isSpace())
        --length;
    return text.left(length);
}

QDateTime DateOrEmpty(const QDateTime& value)
{
    return value.isValid() ? value : EmptyDate();
}

} // namespace

TZVPerson::TZVPerson() : m_birthDate(EmptyDate()), m_deceasedDate(EmptyDate()) {}

void TZVPerson::Assign(const TZVPerson& other)
{
    TZVPerson::operator=(other);
}

void TZVPerson::SetName(const QString& name)
{
    m_name = WithoutTrailingBlanks(name);
}

void TZVPerson::SetTitle(const QString& title)
{
    m_title = WithoutTrailingBlanks(title);
}

void TZVPerson::SetBirthDate(const QDateTime& birthDate)
{
    m_birthDate = DateOrEmpty(birthDate);
}

void TZVPerson::SetDeceasedDate(const QDateTime& deceasedDate)
{
    m_deceasedDate = DateOrEmpty(deceasedDate);
}

bool TZVPerson::HasBirthDate() const
{
    return !IsEmptyDate(m_birthDate) && m_birthDate > EmptyDate();
}

QString TZVPerson::BirthDateText() const
{
    return HasBirthDate() ? DateToShortStr(false, m_birthDate) : QString();
}

QString TZVPerson::GetDisplayCodeNumber() const
{
    return FormatCodeNumber(m_codeNumber, m_codeNumberType, m_birthDate);
}

QString TZVPerson::GetAgeText() const
{
    if (!HasBirthDate())
        return QString();
    const qint64 days = m_birthDate.toLocalTime().date().daysTo(Today());
    if (days < 0)
        return QString();
    const qint64 allMonths = WholeMeanMonths(double(days));
    const qint64 years = allMonths / 12;
    const qint64 months = allMonths % 12;
    const QString yearText = years == 1 ? QStringLiteral(" %1 year ") : QStringLiteral(" %1 years ");
    const QString monthText = months == 1 ? QStringLiteral("and %1 month") : QStringLiteral("and %1 months");
    return yearText.arg(years) + monthText.arg(months);
}

} // namespace qor
