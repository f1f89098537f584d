/*
 * Keeps two image size limits as name=value lines and packs them into a zlib-compressed blob.
 * Loading fills m_lines, the getters parse a number out of it at each call, and the setters
 * rewrite single lines, so lines with other names survive a load and save. Each setter also
 * adjusts the other limit where the two would contradict each other.
 */
#include "SystemSettingDocument.h"

#include "Zlib.h"

namespace qor {

namespace {

const QString kSizeMaxLimit = QStringLiteral("SizeMaxLimit");
const QString kSizeWarningThreshold = QStringLiteral("SizeWarningThreshold");

// The setting holds two short lines; more is no setting of ours.
constexpr qint64 kMaxSettingText = 64 * 1024;

} // namespace

void TSystemSettingDocument::LoadFromBlob(const QByteArray& blob)
{
    // Cleared first, so an empty blob or a failed decompression leaves no lines of an earlier
    // load.
    m_lines.clear();
    if (blob.isEmpty())
        return;
    for (QString line : QString::fromUtf8(ZlibDecompress(blob, kMaxSettingText)).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.isEmpty())
            m_lines.append(line);
    }
}

QByteArray TSystemSettingDocument::SaveToBlob() const
{
    return ZlibCompress((m_lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

qint64 TSystemSettingDocument::GetSizeWarningThreshold() const
{
    return Number(kSizeWarningThreshold, kDefaultWarningThreshold);
}

void TSystemSettingDocument::SetSizeWarningThreshold(qint64 value)
{
    const qint64 maximum = GetSizeMaxLimit();
    // With a maximum of 4000000, a value of 5000000 raises both. A maximum of 0 means no limit and
    // stays.
    if (maximum > 0 && maximum < value)
        SetValue(kSizeMaxLimit, value);
    SetValue(kSizeWarningThreshold, value);
}

qint64 TSystemSettingDocument::GetSizeMaxLimit() const
{
    return Number(kSizeMaxLimit, 0);
}

void TSystemSettingDocument::SetSizeMaxLimit(qint64 value)
{
    // The default counts too: on an empty setting, a maximum of 1000000 is below 3145728, so a
    // threshold line of 1000000 is written.
    if (value > 0 && value < GetSizeWarningThreshold())
        SetValue(kSizeWarningThreshold, value);
    SetValue(kSizeMaxLimit, value);
}

qint64 TSystemSettingDocument::Number(const QString& name, qint64 missing) const
{
    const QString prefix = name + QLatin1Char('=');
    for (const QString& line : m_lines) {
        if (!line.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        bool number = false;
        const qint64 value = line.mid(prefix.size()).trimmed().toLongLong(&number);
        // The first matching line decides, even when damaged: "1.5e6" gives the missing value.
        return number ? value : missing;
    }
    return missing;
}

void TSystemSettingDocument::SetValue(const QString& name, qint64 value)
{
    const QString line = name + QLatin1Char('=') + QString::number(value);
    for (QString& stored : m_lines) {
        if (stored.startsWith(name + QLatin1Char('='), Qt::CaseInsensitive)) {
            stored = line;
            return;
        }
    }
    m_lines.append(line);
}

} // namespace qor
