/*
 * Holds name=value lines in m_lines between loading and saving a compressed blob, and gives access
 * to the one named HelpURL while lines with other names pass through unchanged.
 */
#include "SystemSettingFrameset.h"

#include "Zlib.h"

namespace qor {

namespace {

const QString kHelpURL = QStringLiteral("HelpURL");

} // namespace

void TSystemSettingFrameset::LoadFromBlob(const QByteArray& blob)
{
    m_lines.clear();
    if (blob.isEmpty())
        return;
    for (QString line : QString::fromUtf8(ZlibDecompress(blob)).split(QLatin1Char('\n'))) {
        // Accepts both kinds of line end; the empty piece after the last break is dropped below.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.isEmpty())
            m_lines.append(line);
    }
}

QByteArray TSystemSettingFrameset::SaveToBlob() const
{
    QByteArray text;
    for (const QString& line : m_lines)
        text += line.toUtf8() + "\r\n";
    return ZlibCompress(text);
}

void TSystemSettingFrameset::SetHelpURL(const QString& value)
{
    SetValue(kHelpURL, value);
}

QString TSystemSettingFrameset::GetHelpURL() const
{
    return Value(kHelpURL);
}

QString TSystemSettingFrameset::Value(const QString& name) const
{
    const QString prefix = name + QLatin1Char('=');
    for (const QString& line : m_lines) {
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    }
    return {};
}

void TSystemSettingFrameset::SetValue(const QString& name, const QString& value)
{
    const QString prefix = name + QLatin1Char('=');
    for (QString& line : m_lines) {
        if (line.startsWith(prefix, Qt::CaseInsensitive)) {
            // Replaces the line in place, so the order of the others stays.
            line = prefix + value;
            return;
        }
    }
    m_lines.append(prefix + value);
}

} // namespace qor
