/*
 * Turns one bug report into the bytes of an error log file by splitting it into lines, normalising
 * their ends and writing each UTF-16 unit low byte first.
 */
#include "ErrorLogFileEntry.h"

#include <QRegularExpression>
#include <QStringList>

namespace qor {

QByteArray ErrorLogFileEntry(const QString& bugReport)
{
    // CR LF stands first in the pattern, so that it counts as one line end and not two.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = bugReport.split(lineEnd);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // A report of "a", "b" and a final line end gives five lines here, "a", "b" and three empty
    // ones.
    lines << QString() << QString() << QString();
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar unit : text) {
        bytes.append(char(unit.unicode() & 0xFF));
        bytes.append(char(unit.unicode() >> 8));
    }
    return bytes;
}

} // namespace qor
