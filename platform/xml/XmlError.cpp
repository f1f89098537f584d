#include "XmlError.h"

namespace qor {

namespace {

QString PositionedMessage(const QString& detail, int line)
{
    if (line > 0)
        return QStringLiteral("XML error at line %1: %2").arg(line).arg(detail);
    return QStringLiteral("XML error: %1").arg(detail);
}

} // namespace

XmlError::XmlError(QString detail, int line, int column)
    : Exception(PositionedMessage(detail, line)), m_detail(std::move(detail)), m_line(line), m_column(column)
{
}

} // namespace qor
