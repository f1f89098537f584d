#include "IntSrvQuery.h"

#include "IntSrvLink.h"

#include <QRegularExpression>
#include <stdexcept>

namespace qor {

QString TIntSrvQuery::ParamText() const
{
    QString text;
    for (const QString& line : m_params)
        text += line + QStringLiteral("\r\n");
    return text;
}

FacadeDataSet TIntSrvQuery::Execute(IIntSrvLink& link) const
{
    return link.ExecuteQuery(m_queryId, m_queryName, ParamText());
}

QUuid GuidInBraces(const QString& text)
{
    static const QRegularExpression braced(
        QStringLiteral("^\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}$"));
    if (!braced.match(text).hasMatch())
        throw std::invalid_argument("The query id is not a GUID in braces.");
    return QUuid::fromString(text);
}

} // namespace qor
