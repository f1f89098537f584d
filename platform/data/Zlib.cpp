#include "Zlib.h"

#include "DataError.h"

#include <algorithm>
#include <limits>
#include <zlib.h>

namespace qor {

namespace {

constexpr qsizetype kChunk = 64 * 1024;

// Ends the inflate stream however the decompression leaves.
class Inflater {
public:
    Inflater()
    {
        if (inflateInit(&m_stream) != Z_OK)
            throw DataError(QStringLiteral("Cannot start zlib decompression"));
    }
    ~Inflater() { inflateEnd(&m_stream); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    z_stream& Stream() { return m_stream; }

private:
    z_stream m_stream{};
};

[[noreturn]] void FailCorrupt()
{
    throw DataError(QStringLiteral("Corrupt compressed data"));
}

} // namespace

QByteArray ZlibCompress(const QByteArray& data)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray compressed(qsizetype(size), Qt::Uninitialized);
    const int result = compress2(reinterpret_cast<Bytef*>(compressed.data()), &size,
                                 reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()), Z_DEFAULT_COMPRESSION);
    if (result != Z_OK)
        throw DataError(QStringLiteral("zlib compression failed (%1)").arg(result));
    compressed.resize(qsizetype(size));
    return compressed;
}

QByteArray ZlibDecompress(const QByteArray& data, qint64 maxOutputSize)
{
    Inflater inflater;
    z_stream& stream = inflater.Stream();
    QByteArray output;
    char chunk[kChunk];
    qsizetype consumed = 0;
    for (;;) {
        if (stream.avail_in == 0 && consumed < data.size()) {
            const auto piece = std::min<qsizetype>(data.size() - consumed, std::numeric_limits<uInt>::max());
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData() + consumed));
            stream.avail_in = uInt(piece);
            consumed += piece;
        }
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = uInt(kChunk);
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            FailCorrupt(); // includes a stream that ends early: no progress without more input
        const qsizetype produced = kChunk - qsizetype(stream.avail_out);
        if (output.size() + produced > maxOutputSize)
            throw DataError(QStringLiteral("Decompressed data larger than %1 bytes").arg(maxOutputSize));
        output.append(chunk, produced);
        if (result == Z_STREAM_END)
            break;
    }
    if (stream.avail_in != 0 || consumed != data.size())
        FailCorrupt(); // bytes after the end of the stream
    return output;
}

} // namespace qor
