#pragma once

#include <QByteArray>

namespace qor {

// Larger output is refused, so that a small corrupt or hostile input cannot exhaust memory.
inline constexpr qint64 kZlibDefaultOutputLimit = qint64(512) * 1024 * 1024;

// zlib format (RFC 1950: header, deflate data, Adler-32) at the default level.
QByteArray ZlibCompress(const QByteArray& data);
// Throws DataError for anything but one complete zlib stream, or for output beyond maxOutputSize.
QByteArray ZlibDecompress(const QByteArray& data, qint64 maxOutputSize = kZlibDefaultOutputLimit);

} // namespace qor
