/*
 * Writes pictures with WriteImageFile, reads the bytes back with ReadImageFile and compares
 * pixels, format, compression and resolution. Page and Colours supply a black and white and a
 * coloured source, and a parameterised test runs them through the format and compression pairs.
 * HuffmanTiff builds a file with libtiff directly, for a compression the round trips do not cover.
 * The last tests expect ImagingError for unreadable bytes and for pictures or formats that cannot
 * be written.
 */
#include "ImageFile.h"
#include "ImagingError.h"
#include "ParamName.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <tiffio.h>

#include <gtest/gtest.h>

#include <vector>

namespace qor {
namespace {

constexpr int k150Dpi = 5906; // dots per metre

// Blocks of 5 x 7 pixels, every third one black along a row or column. With pure black and white
// only, turning the page 1-bit loses nothing, which the lossless comparisons depend on.
QImage Page(int width, int height)
{
    QImage page(width, height, QImage::Format_RGB888);
    page.fill(Qt::white);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x / 5 + y / 7) % 3 == 0)
                page.setPixel(x, y, qRgb(0, 0, 0));
    page.setDotsPerMeterX(k150Dpi);
    page.setDotsPerMeterY(k150Dpi);
    return page;
}

// Red grows with x, green with y and blue with their sum, so swapped channels or shifted rows
// change the pixels.
QImage Colours(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x + y) % 256));
    picture.setDotsPerMeterX(k150Dpi);
    picture.setDotsPerMeterY(k150Dpi);
    return picture;
}

// The reader may return another pixel format than the source had, so both are brought to one
// format before the comparison.
bool SamePixels(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// A 1-bit TIFF with CCITT modified Huffman lines, as older scanners wrote them.
QByteArray HuffmanTiff(const QImage& page)
{
    // The process id keeps test processes that run at the same time from sharing the file.
    const QString path = QDir::temp().filePath(QStringLiteral("qor-huffman-%1.tif").arg(QCoreApplication::applicationPid()));
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    EXPECT_NE(tiff, nullptr);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(page.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(page.height()));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(1));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(1));
    // A 0 bit means white here, so the loop below sets bits for the dark pixels.
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_CCITTRLE);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(page.height()));
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    // One bit per pixel, rounded up to whole bytes: 64 pixels take 8 bytes, 65 would take 9.
    std::vector<uchar> line(size_t((page.width() + 7) / 8));
    for (int y = 0; y < page.height(); ++y) {
        // Bits are only ever added to the line, so it must be cleared or black pixels of the row
        // above would remain. Pixel 10 sets 0x80 >> 2 = 0x20 in byte 1, the leftmost pixel being
        // the highest bit.
        std::fill(line.begin(), line.end(), uchar(0));
        for (int x = 0; x < page.width(); ++x)
            if (grey.constScanLine(y)[x] < 128)
                line[size_t(x / 8)] |= uchar(0x80 >> (x % 8));
        TIFFWriteScanline(tiff, line.data(), uint32_t(y), 0);
    }
    // Closing writes out the remaining data and the directory, so the file can be read only after
    // this.
    TIFFClose(tiff);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.remove();
    return bytes;
}

struct RoundTripCase {
    const char* name;
    int format;
    int compression;
    bool bilevel;
    // What the reader must report, held apart from the compression asked for.
    int wantCompression;
    // False for JPEG, whose pixels come back only approximately and are not compared.
    bool lossless;
    const char* extension;
};

class ImageFileRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(ImageFileRoundTrip, ReadsBackWhatWasWritten)
{
    const RoundTripCase& c = GetParam();
    // With 97 pixels a row fills neither whole bytes at 1 bit nor a multiple of four bytes at 24
    // bits (291), so errors in handling row ends show up.
    const QImage source = c.bilevel ? Page(97, 61).convertToFormat(QImage::Format_Mono) : Colours(97, 61);
    const QByteArray bytes = WriteImageFile(source, c.format, c.compression, 98);
    const ImageFileContent read = ReadImageFile(bytes);
    EXPECT_EQ(read.info.format, c.format == iffGif ? iffPng : c.format);
    EXPECT_EQ(read.info.compression, c.wantCompression);
    ASSERT_EQ(read.image.size(), source.size());
    EXPECT_EQ(read.image.depth() == 1, c.bilevel);
    if (c.lossless) {
        EXPECT_TRUE(SamePixels(read.image, source));
    }
    // The tolerance of 40 dots per metre is about one dot per inch, room for formats that store
    // the resolution in other units and round it.
    EXPECT_NEAR(read.image.dotsPerMeterX(), k150Dpi, 40);
    EXPECT_EQ(ImageFileExtension(c.format), QString::fromLatin1(c.extension));
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageFileRoundTrip,
                         testing::Values(RoundTripCase{"TiffGroup4", iffTiff, icCcittGroup4, true, icCcittGroup4, true, "tif"},
                                         RoundTripCase{"TiffPackBitsColour", iffTiff, icPackBits, false, icPackBits, true, "tif"},
                                         RoundTripCase{"TiffPackBitsBilevel", iffTiff, icPackBits, true, icPackBits, true, "tif"},
                                         RoundTripCase{"Jpeg", iffJpeg, icJpeg, false, icJpeg, false, "jpg"},
                                         RoundTripCase{"Bitmap", iffBmp, icNone, false, icNone, true, "bmp"},
                                         RoundTripCase{"Png", iffPng, icNone, false, icNone, true, "png"},
                                         RoundTripCase{"GifAsPng", iffGif, icNone, false, icNone, true, "png"}),
                         test::ParamName{});

TEST(ImageFileTest, AColourPictureWrittenAsGroup4BecomesBlackAndWhite)
{
    // The source is a 24-bit picture, so the reduction to 1 bit has to happen while writing.
    const ImageFileContent read = ReadImageFile(WriteImageFile(Page(40, 30), iffTiff, icCcittGroup4, 0));
    EXPECT_EQ(read.image.depth(), 1);
    EXPECT_TRUE(SamePixels(read.image, Page(40, 30)));
}

TEST(ImageFileTest, ReportsTheModifiedHuffmanCompressionOfAnOldTiff)
{
    const QImage page = Page(64, 20);
    const ImageFileContent read = ReadImageFile(HuffmanTiff(page));
    EXPECT_EQ(read.info.compression, icCcittHuffman);
    EXPECT_TRUE(SamePixels(read.image, page));
}

TEST(ImageFileTest, RefusesWhatIsNoPictureItCanRead)
{
    // A valid TIFF to cut short: its first 40 bytes still begin like a TIFF but lack most of the
    // file. The other inputs are empty, of an unsupported kind, or a PNG signature followed by
    // garbage.
    const QByteArray tiff = WriteImageFile(Colours(20, 20), iffTiff, icPackBits, 0);
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("CRI\x01 not readable"), tiff.left(40), QByteArray("\x89PNG\r\n\x1A\n broken")})
        EXPECT_THROW(ReadImageFile(bytes), ImagingError) << bytes.left(8).toHex().toStdString();
}

TEST(ImageFileTest, RefusesToWriteANullPictureOrAnUnknownFormat)
{
    EXPECT_THROW(WriteImageFile(QImage(), iffTiff, icPackBits, 0), ImagingError);
    // The picture is valid here, so the format alone causes the refusal.
    EXPECT_THROW(WriteImageFile(Colours(4, 4), iffCri, icNone, 0), ImagingError);
}

} // namespace
} // namespace qor
