#include "GifCodec.h"
#include "ImageFile.h"
#include "ImagingError.h"
#include "ImagingTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace qor {
namespace {

// Pixels from a fixed pseudo-random sequence, each one of the colours given.
QImage ScatteredPicture(int width, int height, const QList<QRgb>& colours, quint32 seed)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            picture.setPixel(x, y, colours[int((seed >> 16) % quint32(colours.size()))]);
        }
    return picture;
}

QImage Decoded(const QByteArray& bytes)
{
    const ImageFileContent content = ReadImageFile(bytes);
    EXPECT_EQ(content.info.format, iffGif);
    return content.image.convertToFormat(QImage::Format_RGB32);
}

// The pixels that differ from the expected colour of the source pixel, at most a few listed.
template <typename Expected>
QString Mismatches(const QImage& source, const QImage& decoded, Expected expected)
{
    if (decoded.size() != source.size())
        return QStringLiteral("size %1 x %2").arg(decoded.width()).arg(decoded.height());
    QStringList wrong;
    for (int y = 0; y < source.height() && wrong.size() < 5; ++y)
        for (int x = 0; x < source.width() && wrong.size() < 5; ++x)
            if ((decoded.pixel(x, y) & RGB_MASK) != (expected(source.pixel(x, y)) & RGB_MASK))
                wrong << QStringLiteral("(%1, %2)").arg(x).arg(y);
    return wrong.join(u' ');
}

// Follows the code stream as a strict reader does (code sizes growing with its table) and answers
// whether the end code comes right after the last pixel, at the size the reader then reads.
bool EndCodeFollowsTheLastPixel(const QByteArray& gif, int pixels)
{
    qsizetype at = 13 + 3 * (qsizetype(1) << ((uchar(gif[10]) & 7) + 1)) + 10;
    const int minCodeSize = uchar(gif[at++]);
    QByteArray data;
    while (at < gif.size() && uchar(gif[at]) != 0) {
        const int count = uchar(gif[at]);
        data += gif.mid(at + 1, count);
        at += count + 1;
    }
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    std::vector<int> length(4096, 1);
    int size = minCodeSize + 1;
    int next = endCode + 1;
    int previous = -1;
    int decoded = 0;
    qsizetype bit = 0;
    while (bit + size <= data.size() * 8) {
        int code = 0;
        for (int i = 0; i < size; ++i, ++bit)
            code |= ((uchar(data[bit / 8]) >> (bit % 8)) & 1) << i;
        if (code == clearCode) {
            size = minCodeSize + 1;
            next = endCode + 1;
            previous = -1;
            continue;
        }
        if (code == endCode || decoded >= pixels)
            return code == endCode && decoded == pixels;
        int codeLength = 1;
        if (previous >= 0) {
            codeLength = code < next ? length[code] : length[previous] + 1;
            if (next < 4096)
                length[next++] = length[previous] + 1;
        }
        decoded += codeLength;
        previous = code;
        if (next >= (1 << size) && size < 12)
            ++size;
    }
    return false;
}

QRgb Same(QRgb colour)
{
    return colour;
}

QRgb NearestOfTheCube(QRgb colour)
{
    const auto step = [](int channel) { return qRound(channel / 51.0) * 51; };
    return qRgb(step(qRed(colour)), step(qGreen(colour)), step(qBlue(colour)));
}

TEST(GifCodecTest, AFileOfFewColoursReadsBackPixelForPixel)
{
    const QList<QRgb> colours = {qRgb(0, 0, 0), qRgb(250, 240, 230), qRgb(200, 30, 30), qRgb(17, 99, 201)};
    const QImage picture = ScatteredPicture(300, 200, colours, 7);
    const QByteArray bytes = EncodeGif(picture);
    EXPECT_EQ(bytes.left(6), QByteArray("GIF89a"));
    EXPECT_EQ(bytes.right(1), QByteArray("\x3B"));
    EXPECT_EQ(Mismatches(picture, Decoded(bytes), Same).toStdString(), "");
}

// Short rows end the code stream at every code size the reader reaches, also where it widens
// its codes just before the end code.
TEST(GifCodecTest, EveryLengthOfCodeStreamEndsWhereTheReaderExpects)
{
    const QList<QRgb> fourColours = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 0, 255)};
    for (int width = 1; width <= 400; ++width) {
        const QImage picture = ScatteredPicture(width, 1, fourColours, quint32(width));
        const QByteArray bytes = EncodeGif(picture);
        ASSERT_EQ(Mismatches(picture, Decoded(bytes), Same).toStdString(), "") << width << " pixels";
        ASSERT_TRUE(EndCodeFollowsTheLastPixel(bytes, width)) << width << " pixels";
    }
    const QImage single(1, 1, QImage::Format_RGB32);
    EXPECT_EQ(Decoded(EncodeGif(single)).size(), QSize(1, 1));
}

TEST(GifCodecTest, APictureOfMoreColoursTakesTheNearestColoursOfTheCube)
{
    const QImage picture = test::NumberedPicture(25, 25);
    EXPECT_EQ(Mismatches(picture, Decoded(EncodeGif(picture)), NearestOfTheCube).toStdString(), "");
}

// Many codes: the table fills up and starts again after clear codes, with a palette of exactly
// 256 colours kept as they are and with one colour more mapped to the cube.
TEST(GifCodecTest, LargePicturesReadBackWithAFullPaletteAndBeyond)
{
    const auto colours = [](int count) {
        QList<QRgb> list;
        for (int i = 0; i < count; ++i)
            list << qRgb(i % 256, i / 2, (i * 13) % 256);
        return list;
    };
    const QImage full = ScatteredPicture(400, 300, colours(256), 3);
    const QByteArray bytes = EncodeGif(full);
    EXPECT_EQ(Mismatches(full, Decoded(bytes), Same).toStdString(), "");
    EXPECT_TRUE(EndCodeFollowsTheLastPixel(bytes, 400 * 300));
    const QImage beyond = ScatteredPicture(400, 300, colours(257), 3);
    EXPECT_EQ(Mismatches(beyond, Decoded(EncodeGif(beyond)), NearestOfTheCube).toStdString(), "");
}

TEST(GifCodecTest, ANullPictureIsRefused)
{
    EXPECT_THROW(EncodeGif(QImage()), ImagingError);
}

} // namespace
} // namespace qor
