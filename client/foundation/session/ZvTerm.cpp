#include "ZvTerm.h"

#include <utility>

namespace qor {

TermInputKind TermInputKindFromText(const QString& inputType)
{
    if (inputType.isEmpty())
        return TermInputKind::None;
    switch (inputType.at(0).unicode()) {
    case u'T':
        return TermInputKind::Text;
    case u'R':
        return TermInputKind::RegExp;
    case u'M':
        return TermInputKind::MultipleChoice;
    case u'S':
        return TermInputKind::SingleChoice;
    case u'N':
        return TermInputKind::Number;
    case u'D':
        return TermInputKind::Date;
    default:
        return TermInputKind::None;
    }
}

TzvTerm::TzvTerm(int termId, QString termName) : termId(termId), termName(std::move(termName)) {}

void TzvTerm::SetValuesLoader(TermValuesLoader loader)
{
    m_loadValues = std::move(loader);
}

const std::vector<TzvTerm>& TzvTerm::GetValues()
{
    if (!m_values)
        m_values = m_loadValues ? m_loadValues(termId) : std::vector<TzvTerm>();
    return *m_values;
}

const TzvTerm* TzvTerm::FindValue(const QString& name)
{
    for (const TzvTerm& value : GetValues()) {
        if (value.termName.compare(name, Qt::CaseInsensitive) == 0)
            return &value;
    }
    return nullptr;
}

QStringList TzvTerm::ValueNames()
{
    QStringList names;
    for (const TzvTerm& value : GetValues())
        names.append(value.termName);
    return names;
}

bool TzvTerm::HasValueName(const QString& name)
{
    return FindValue(name) != nullptr;
}

std::vector<TzvTerm> TzvTerm::ValuesNamed(const QStringList& names)
{
    std::vector<TzvTerm> found;
    for (const QString& name : names) {
        if (const TzvTerm* value = FindValue(name))
            found.push_back(*value);
    }
    return found;
}

QStringList TzvTerm::UnknownValueNames(const QStringList& names)
{
    QStringList unknown;
    for (const QString& name : names) {
        if (!FindValue(name))
            unknown.append(name);
    }
    return unknown;
}

} // namespace qor
