/*
 * Turns the raw manipulation resource into text: LoadTalonManipulationLines reads the bytes,
 * DecodeTalonManipulationText picks the encoding by the leading mark and splits the lines, and
 * TalonManipulationEntryLine turns one line into a list entry.
 */
#include "TalonManipulationLines.h"

#include "Error.h"

#include <QFile>
#include <QRegularExpression>

namespace qor {

namespace {

constexpr char kLittleEndianMark[] = "\xFF\xFE";
constexpr char kBigEndianMark[] = "\xFE\xFF";
constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

QString DecodeUtf16(QByteArray units, bool bigEndian)
{
    if (bigEndian)
        for (qsizetype at = 0; at + 1 < units.size(); at += 2)
            std::swap(units[at], units[at + 1]);
    // Leaves out the two mark bytes, and the division drops an odd last byte: 7 bytes give 2
    // characters.
    const qsizetype count = (units.size() - 2) / 2;
    return QString(reinterpret_cast<const QChar*>(units.constData() + 2), count);
}

bool IsControlOrBlank(QChar character)
{
    return character.isSpace() || character.category() == QChar::Other_Control;
}

// Also strips control characters that QString::trimmed would keep, such as a NUL.
QString TrimmedOfControls(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsControlOrBlank(text[first]))
        ++first;
    while (last > first && IsControlOrBlank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

} // namespace

QStringList DecodeTalonManipulationText(const QByteArray& bytes)
{
    QString text;
    if (bytes.startsWith(kLittleEndianMark))
        text = DecodeUtf16(bytes, false);
    else if (bytes.startsWith(kBigEndianMark))
        text = DecodeUtf16(bytes, true);
    else if (bytes.startsWith(kUtf8Mark))
        text = QString::fromUtf8(bytes.mid(3));
    else
        text = QString::fromLocal8Bit(bytes);
    if (text.isEmpty())
        return {};
    // The pair comes first in the pattern, so CR LF counts as one break, not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    // A closing line break leaves an empty last piece; only that one is removed, and blank lines
    // before it stay.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool LoadTalonManipulationLines(QStringList& target, const QString& path)
{
    QFile resource(path);
    if (!resource.exists())
        throw Exception(QStringLiteral("Resource QorTalonManipulations not found"));
    if (!resource.open(QIODevice::ReadOnly))
        return false;
    // Lines that were read stay in target even when the check below returns false.
    target << DecodeTalonManipulationText(resource.readAll());
    return resource.error() == QFileDevice::NoError;
}

QString TalonManipulationEntryLine(const QString& resourceLine)
{
    const qsizetype tab = resourceLine.indexOf(u'\t');
    if (tab < 0)
        return TrimmedOfControls(resourceLine) + u'=';
    return TrimmedOfControls(resourceLine.mid(tab + 1)) + u'=' + TrimmedOfControls(resourceLine.left(tab));
}

} // namespace qor
