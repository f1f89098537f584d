#include "TextBuffer.h"

#include <QRegularExpression>

namespace qor {

QList<std::pair<QString, QString>> NameValueLines(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n"));
    QList<std::pair<QString, QString>> lines;
    for (const QString& line : text.split(lineBreak, Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            lines.append({line, QString()});
        else
            lines.append({line.left(equals), line.mid(equals + 1)});
    }
    return lines;
}

} // namespace qor
