/*
 * Writes a picture as a single-frame GIF with one global palette. The pixels are first turned into
 * palette indices, by the picture's own colours if they fit and by the colour cube otherwise.
 * LzwData then compresses the indices through CodeWriter, and EncodeGif puts header, palette,
 * image descriptor and the data blocks together in the order the format demands. The palette size
 * decides the table bits, and these decide the starting code size, so the indices must be complete
 * before the header is written.
 */
#include "GifCodec.h"

#include "ImagingError.h"

#include <QHash>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace qor {

namespace {

constexpr int kMaxColours = 256;
constexpr int kMaxSide = 0xFFFF;
constexpr int kCubeSteps = 6;
constexpr int kLastCode = 4095;
constexpr int kMaxCodeSize = 12;
constexpr int kMaxSubBlock = 255;

// A picture as palette indices, rows from the top.
struct IndexedPicture {
    QList<QRgb> palette;
    std::vector<uint8_t> indices;
};

// Rounds to the nearest of the steps 0, 51, ... 255: 25 gives (125 + 127) / 255 = 0, 26 gives 257
// / 255 = 1 and 255 gives 5.
int CubeStep(int channel)
{
    return (channel * (kCubeSteps - 1) + 127) / 255;
}

// The picture's own colours, or nothing when it has more than a palette holds.
bool IndexByOwnColours(const QImage& picture, IndexedPicture& indexed)
{
    QHash<QRgb, int> indexOf;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // The top byte is masked off so that it cannot make two entries of one colour.
            const QRgb colour = line[x] & RGB_MASK;
            auto found = indexOf.constFind(colour);
            if (found == indexOf.constEnd()) {
                // The 257th colour ends the attempt and leaves indexed partly filled;
                // IndexByColourCube clears it before starting over.
                if (indexOf.size() == kMaxColours)
                    return false;
                found = indexOf.insert(colour, int(indexOf.size()));
                indexed.palette.append(colour | ~RGB_MASK);
            }
            indexed.indices.push_back(uint8_t(found.value()));
        }
    }
    return true;
}

void IndexByColourCube(const QImage& picture, IndexedPicture& indexed)
{
    indexed.palette.clear();
    indexed.indices.clear();
    // The nesting order fixes the index of a colour as (r * 6 + g) * 6 + b, the same formula the
    // pixels use below. The 216 entries fit a byte.
    for (int r = 0; r < kCubeSteps; ++r)
        for (int g = 0; g < kCubeSteps; ++g)
            for (int b = 0; b < kCubeSteps; ++b)
                indexed.palette.append(qRgb(r * 51, g * 51, b * 51));
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            indexed.indices.push_back(uint8_t((CubeStep(qRed(line[x])) * kCubeSteps + CubeStep(qGreen(line[x]))) * kCubeSteps +
                                              CubeStep(qBlue(line[x]))));
    }
}

// Codes packed from the lowest bit up, as GIF data holds them.
class CodeWriter {
public:
    // Fewer than 8 bits are left over from the call before, so with a code of at most 12 bits no
    // more than 19 are pending. The code must fit in size bits, or it would spoil the next one.
    void Put(int code, int size)
    {
        m_pending |= quint32(code) << m_bits;
        m_bits += size;
        while (m_bits >= 8) {
            m_bytes.append(char(m_pending & 0xFF));
            m_pending >>= 8;
            m_bits -= 8;
        }
    }
    // Pads the last byte with zero bits; called once, after the last code.
    QByteArray Finish()
    {
        if (m_bits > 0)
            m_bytes.append(char(m_pending & 0xFF));
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_pending = 0;
    int m_bits = 0;
};

// The LZW code stream; the code size grows as the reader's table does, and a full table starts
// again after a clear code.
QByteArray LzwData(const std::vector<uint8_t>& indices, int minCodeSize)
{
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    CodeWriter out;
    std::unordered_map<quint32, int> table;
    int codeSize = minCodeSize + 1;
    int lastCode = endCode;
    out.Put(clearCode, codeSize);
    int current = indices.front();
    for (size_t i = 1; i < indices.size(); ++i) {
        // The code of the string so far and the next index; the index takes the low 8 bits, so no
        // two pairs share a key.
        const quint32 key = (quint32(current) << 8) | indices[i];
        if (const auto found = table.find(key); found != table.end()) {
            current = found->second;
            continue;
        }
        out.Put(current, codeSize);
        table.emplace(key, ++lastCode);
        // The reader's table lags one entry behind this one, so both switch to wider codes at the
        // same point.
        if (lastCode >= (1 << codeSize))
            ++codeSize;
        if (lastCode == kLastCode) {
            // The clear code still goes out in the old size, as the reader resets its own after
            // reading it.
            out.Put(clearCode, codeSize);
            table.clear();
            codeSize = minCodeSize + 1;
            lastCode = endCode;
        }
        current = indices[i];
    }
    out.Put(current, codeSize);
    // The reader adds one more entry after the last code before it reads the end code.
    if (lastCode + 1 >= (1 << codeSize) && codeSize < kMaxCodeSize)
        ++codeSize;
    out.Put(endCode, codeSize);
    return out.Finish();
}

void AppendWord(QByteArray& bytes, int value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

} // namespace

QByteArray EncodeGif(const QImage& image)
{
    if (image.isNull())
        throw ImagingError(QStringLiteral("There is no picture to write"));
    if (image.width() > kMaxSide || image.height() > kMaxSide)
        throw ImagingError(QStringLiteral("A GIF picture is at most %1 pixels wide and high").arg(kMaxSide));
    const QImage picture = image.convertToFormat(QImage::Format_RGB32);
    IndexedPicture indexed;
    if (!IndexByOwnColours(picture, indexed))
        IndexByColourCube(picture, indexed);
    int tableBits = 1;
    // Finds the smallest power of two that holds the palette: 3 colours take 2 bits, the 216 of
    // the cube take 8.
    while ((1 << tableBits) < indexed.palette.size())
        ++tableBits;
    // GIF demands a code size of at least 2, even for a palette of two entries.
    const int minCodeSize = std::max(2, tableBits);

    QByteArray bytes("GIF89a");
    AppendWord(bytes, picture.width());
    AppendWord(bytes, picture.height());
    // The top bit announces a global palette, and the low three bits give its size as tableBits -
    // 1; the cube gives 0xF7.
    bytes.append(char(0x80 | ((tableBits - 1) << 4) | (tableBits - 1)));
    bytes.append(char(0));
    bytes.append(char(0));
    // The reader expects a full power of two of entries, so the rest is filled with black that no
    // pixel refers to.
    for (int entry = 0; entry < (1 << tableBits); ++entry) {
        const QRgb colour = entry < indexed.palette.size() ? indexed.palette[entry] : qRgb(0, 0, 0);
        bytes.append(char(qRed(colour)));
        bytes.append(char(qGreen(colour)));
        bytes.append(char(qBlue(colour)));
    }
    bytes.append(char(0x2C));
    AppendWord(bytes, 0);
    AppendWord(bytes, 0);
    AppendWord(bytes, picture.width());
    AppendWord(bytes, picture.height());
    bytes.append(char(0));
    bytes.append(char(minCodeSize));
    const QByteArray data = LzwData(indexed.indices, minCodeSize);
    // Each block is preceded by its length in one byte: 600 bytes become blocks of 255, 255 and
    // 90. The zero length after the loop ends the data.
    for (qsizetype at = 0; at < data.size(); at += kMaxSubBlock) {
        const QByteArray block = data.mid(at, kMaxSubBlock);
        bytes.append(char(block.size()));
        bytes.append(block);
    }
    bytes.append(char(0));
    bytes.append(char(0x3B));
    return bytes;
}

} // namespace qor
