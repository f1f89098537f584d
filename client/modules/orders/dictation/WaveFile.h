#pragma once

#include <QFile>
#include <QString>
#include <QtEndian>

#include <stdexcept>

namespace qor {

// The whole seconds of sound in a PCM WAV file with the plain 44-byte header; 0 for a missing
// or empty file. Throws std::runtime_error for another file. Header-only for the plug-ins.
inline int WaveSeconds(const QString& fileName)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() == 0)
        return 0;
    const QByteArray header = file.read(44);
    if (header.size() < 44 || !header.startsWith("RIFF") || header.mid(8, 8) != "WAVEfmt " || header.mid(36, 4) != "data")
        throw std::runtime_error("The sound file is not a PCM WAV file");
    const quint32 byteRate = qFromLittleEndian<quint32>(header.constData() + 28);
    const quint32 dataBytes = qFromLittleEndian<quint32>(header.constData() + 40);
    return byteRate ? int(dataBytes / byteRate) : 0;
}

} // namespace qor
