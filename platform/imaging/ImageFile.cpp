/*
 * Reads and writes picture files held in memory, choosing the codec by the leading bytes when
 * reading and by the given format when writing. TIFF goes through libtiff, which works on a
 * MemoryFile by way of the client procedures; JPEG goes to its own codec and the rest to Qt.
 * TiffFile owns the libtiff handle and turns libtiff's messages into the ImagingError raised.
 * Reading returns the picture together with its format, compression and quality.
 */
#include "ImageFile.h"

#include "ImagingError.h"
#include "JpegCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace qor {

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kMetresPerCentimetre = 0.01;

// The length is passed in because the TIFF signatures contain a zero byte, at which a string
// comparison would stop.
bool StartsWith(const QByteArray& bytes, const char* magic, int length)
{
    return bytes.size() >= length && std::memcmp(bytes.constData(), magic, size_t(length)) == 0;
}

// The two TIFF signatures stand for the two byte orders. A result of iffDetect means that no
// signature matched, and ReadImageFile turns it into an error.
int FormatOfBytes(const QByteArray& bytes)
{
    if (StartsWith(bytes, "II*\0", 4) || StartsWith(bytes, "MM\0*", 4))
        return iffTiff;
    if (StartsWith(bytes, "\xFF\xD8\xFF", 3))
        return iffJpeg;
    if (StartsWith(bytes, "BM", 2))
        return iffBmp;
    if (StartsWith(bytes, "\x89PNG\r\n\x1A\n", 8))
        return iffPng;
    if (StartsWith(bytes, "GIF87a", 6) || StartsWith(bytes, "GIF89a", 6))
        return iffGif;
    return iffDetect;
}

// --- TIFF in memory through libtiff's client procedures. ---

struct MemoryFile {
    QByteArray bytes;
    qint64 position = 0;
};

tmsize_t ReadProc(thandle_t handle, void* data, tmsize_t size)
{
    auto& file = *static_cast<MemoryFile*>(handle);
    // A position past the end makes the difference negative, which the clamp turns into a read of
    // 0 bytes. Near the end the count is short: 10 bytes asked for at 95 of 100 give 5.
    const qint64 count = std::clamp<qint64>(file.bytes.size() - file.position, 0, size);
    std::memcpy(data, file.bytes.constData() + file.position, size_t(count));
    file.position += count;
    return tmsize_t(count);
}

tmsize_t WriteProc(thandle_t handle, void* data, tmsize_t size)
{
    auto& file = *static_cast<MemoryFile*>(handle);
    const qint64 end = file.position + size;
    // Grows the bytes but never cuts them, because libtiff goes back to fill in offsets in what it
    // has already written.
    if (end > file.bytes.size())
        file.bytes.resize(end);
    std::memcpy(file.bytes.data() + file.position, data, size_t(size));
    file.position = end;
    return size;
}

toff_t SeekProc(thandle_t handle, toff_t offset, int whence)
{
    auto& file = *static_cast<MemoryFile*>(handle);
    qint64 base = 0;
    if (whence == SEEK_CUR)
        base = file.position;
    else if (whence == SEEK_END)
        base = file.bytes.size();
    // toff_t is unsigned, so a backward step arrives as a huge number; the cast to qint64 makes it
    // negative again. The position may lie past the end, but not before the start.
    file.position = std::max<qint64>(0, base + qint64(offset));
    return toff_t(file.position);
}

// Nothing to release here: the bytes belong to the caller, who still needs them after TIFFClose.
int CloseProc(thandle_t)
{
    return 0;
}
toff_t SizeProc(thandle_t handle)
{
    return toff_t(static_cast<MemoryFile*>(handle)->bytes.size());
}
// Returning 0 tells libtiff that the file cannot be mapped, so it uses ReadProc.
int MapProc(thandle_t, void**, toff_t*)
{
    return 0;
}
void UnmapProc(thandle_t, void*, toff_t) {}

// libtiff's messages go to the error raised, not to stderr.
thread_local QString tiffMessage;

// Each message replaces the one before, so the error carries the last. Text beyond 511 characters
// is cut off.
void TiffErrorHandler(const char*, const char* format, va_list arguments)
{
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    tiffMessage = QString::fromLocal8Bit(text);
}

void TiffWarningHandler(const char*, const char*, va_list) {}

// Closes the handle on every way out, including an ImagingError thrown while reading or writing.
class TiffFile {
public:
    TiffFile(MemoryFile& file, const char* mode)
    {
        TIFFSetErrorHandler(TiffErrorHandler);
        TIFFSetWarningHandler(TiffWarningHandler);
        // Drops the message of an earlier file on this thread, which Fail would otherwise add to a
        // new error.
        tiffMessage.clear();
        m_tiff = TIFFClientOpen("memory", mode, &file, ReadProc, WriteProc, SeekProc, CloseProc, SizeProc, MapProc, UnmapProc);
        // Throwing from the constructor keeps the destructor from running, so TIFFClose does not
        // get a null handle.
        if (!m_tiff)
            Fail(QStringLiteral("The TIFF file cannot be opened"));
    }
    ~TiffFile() { TIFFClose(m_tiff); }
    TiffFile(const TiffFile&) = delete;
    TiffFile& operator=(const TiffFile&) = delete;

    TIFF* get() const { return m_tiff; }

    [[noreturn]] static void Fail(const QString& what)
    {
        throw ImagingError(tiffMessage.isEmpty() ? what : what + QStringLiteral(": ") + tiffMessage);
    }

private:
    TIFF* m_tiff = nullptr;
};

// Compressions without a value of their own are reported as icNone; both deflate codes and both
// JPEG codes share one value each.
int CompressionOfTiff(uint16_t compression)
{
    switch (compression) {
    case COMPRESSION_NONE:
        return icNone;
    case COMPRESSION_LZW:
        return icLzw;
    case COMPRESSION_PACKBITS:
        return icPackBits;
    case COMPRESSION_CCITTRLE:
        return icCcittHuffman;
    case COMPRESSION_CCITTRLEW:
        return icCcittHuffmanWordAligned;
    case COMPRESSION_CCITTFAX3:
        return icCcittGroup3;
    case COMPRESSION_CCITTFAX4:
        return icCcittGroup4;
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_DEFLATE:
        return icDeflate;
    case COMPRESSION_JPEG:
    case COMPRESSION_OJPEG:
        return icJpeg;
    default:
        return icNone;
    }
}

// 300 dots per inch give 300 / 0.0254 = 11811 after rounding. Any unit other than centimetres
// counts as inches, and 0 means that there is no usable resolution.
int DotsPerMetre(float resolution, uint16_t unit)
{
    if (resolution <= 0.0f)
        return 0;
    const double metres = unit == RESUNIT_CENTIMETER ? kMetresPerCentimetre : kMetresPerInch;
    return int(std::lround(resolution / metres));
}

ImageFileContent ReadTiff(const QByteArray& bytes)
{
    MemoryFile file{bytes, 0};
    const TiffFile tiff(file, "rm");
    // Starting at 0 lets a file without the size tags fail the check below.
    uint32_t width = 0;
    uint32_t height = 0;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    // The product is taken in 64 bits and checked before the raster is allocated, so a broken
    // header cannot ask for huge memory.
    if (width == 0 || height == 0 || qint64(width) * height > kMaxImagePixels)
        throw ImagingError(QStringLiteral("The TIFF picture has no size or is too large"));
    std::vector<uint32_t> raster(size_t(width) * height);
    // libtiff expands palettes, grey and the other layouts it supports to RGBA here, and the
    // orientation argument puts the top row first.
    if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, raster.data(), ORIENTATION_TOPLEFT, 0))
        TiffFile::Fail(QStringLiteral("The TIFF picture cannot be read"));

    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (uint32_t y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        const uint32_t* source = raster.data() + size_t(y) * width;
        // libtiff packs red in the lowest byte and QRgb has blue there, so the pixels are rebuilt
        // rather than copied. Alpha is dropped.
        for (uint32_t x = 0; x < width; ++x)
            line[x] = qRgb(int(TIFFGetR(source[x])), int(TIFFGetG(source[x])), int(TIFFGetB(source[x])));
    }
    uint16_t bitsPerSample = 1;
    uint16_t samplesPerPixel = 1;
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_BITSPERSAMPLE, &bitsPerSample);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, &samplesPerPixel);
    // The raster has lost the depth, so it is asked for again to give a bilevel file back as a
    // 1-bit image. Thresholding avoids dither patterns.
    if (bitsPerSample == 1 && samplesPerPixel == 1)
        image = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);

    float xResolution = 0.0f;
    float yResolution = 0.0f;
    uint16_t unit = RESUNIT_INCH;
    TIFFGetField(tiff.get(), TIFFTAG_XRESOLUTION, &xResolution);
    TIFFGetField(tiff.get(), TIFFTAG_YRESOLUTION, &yResolution);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_RESOLUTIONUNIT, &unit);
    // Without a resolution in the file the image keeps the one QImage gave it.
    if (const int x = DotsPerMetre(xResolution, unit); x > 0)
        image.setDotsPerMeterX(x);
    if (const int y = DotsPerMetre(yResolution, unit); y > 0)
        image.setDotsPerMeterY(y);

    uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_COMPRESSION, &compression);
    ImageFileInfo info{iffTiff, CompressionOfTiff(compression), kDefaultImageQuality};
    // The quality tag belongs to libtiff's JPEG codec, so other compressions keep the default
    // quality.
    if (compression == COMPRESSION_JPEG) {
        int quality = 0;
        if (TIFFGetField(tiff.get(), TIFFTAG_JPEGQUALITY, &quality) && quality > 0)
            info.quality = quality;
    }
    return {image, info};
}

float DotsPerInch(int dotsPerMetre)
{
    return float(dotsPerMetre * kMetresPerInch);
}

// One line of a 1-bit TIFF: bit set for black (min-is-white), most significant bit first.
void PackBlackBits(const QImage& grey, int y, std::vector<uchar>& line)
{
    std::fill(line.begin(), line.end(), uchar(0));
    const uchar* source = grey.constScanLine(y);
    for (int x = 0; x < grey.width(); ++x)
        if (source[x] < 128)
            line[size_t(x / 8)] |= uchar(0x80 >> (x % 8));
}

QByteArray WriteTiff(const QImage& picture, int compression)
{
    MemoryFile file;
    {
        const TiffFile tiff(file, "w");
        TIFF* t = tiff.get();
        // Asking for Group 4 makes any picture black and white, as that compression knows nothing
        // else. A 1-bit picture stays bilevel whatever is asked for.
        const bool bilevel = compression == icCcittGroup4 || picture.depth() == 1;
        const QImage image = bilevel ? picture.convertToFormat(QImage::Format_Grayscale8)
                                     : picture.convertToFormat(QImage::Format_RGB888);
        TIFFSetField(t, TIFFTAG_IMAGEWIDTH, uint32_t(image.width()));
        TIFFSetField(t, TIFFTAG_IMAGELENGTH, uint32_t(image.height()));
        TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
        TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        TIFFSetField(t, TIFFTAG_XRESOLUTION, DotsPerInch(picture.dotsPerMeterX()));
        TIFFSetField(t, TIFFTAG_YRESOLUTION, DotsPerInch(picture.dotsPerMeterY()));
        if (bilevel) {
            TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, uint16_t(1));
            TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, uint16_t(1));
            TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
            // Other requests, such as LZW, become Group 4 here, and PackBits in the colour branch
            // below.
            TIFFSetField(t, TIFFTAG_COMPRESSION,
                         compression == icPackBits ? COMPRESSION_PACKBITS
                         : compression == icNone   ? COMPRESSION_NONE
                                                   : COMPRESSION_CCITTFAX4);
        } else {
            TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
            TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, uint16_t(3));
            TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
            TIFFSetField(t, TIFFTAG_COMPRESSION, compression == icNone ? COMPRESSION_NONE : COMPRESSION_PACKBITS);
        }
        // Comes after the size, sample and compression fields, since libtiff works out the strip
        // height from them. All fields must be set before the first scanline is written.
        TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(t, 0));
        std::vector<uchar> line(size_t((image.width() + 7) / 8));
        for (int y = 0; y < image.height(); ++y) {
            void* row = nullptr;
            if (bilevel) {
                PackBlackBits(image, y, line);
                row = line.data();
            } else {
                // TIFFWriteScanline takes a non-const pointer, hence the cast.
                row = const_cast<uchar*>(image.constScanLine(y));
            }
            if (TIFFWriteScanline(t, row, uint32_t(y), 0) < 0)
                TiffFile::Fail(QStringLiteral("The TIFF picture cannot be written"));
        }
    }
    return file.bytes;
}

// --- The other formats through Qt's readers and writers. ---

ImageFileContent ReadWithQt(const QByteArray& bytes, int format)
{
    QBuffer buffer;
    // The data has to be set before opening, as QBuffer ignores setData while open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // The size comes from the header, so a picture that is too large is refused before it is
    // decoded. Where the reader cannot tell the size, this check is passed over.
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxImagePixels)
        throw ImagingError(QStringLiteral("The picture is too large"));
    QImage image = reader.read();
    if (image.isNull())
        throw ImagingError(reader.errorString());
    // Brings the 1-bit formats to one bit order, most significant bit first.
    if (image.depth() == 1)
        image = image.convertToFormat(QImage::Format_Mono);
    return {image, {format, icNone, kDefaultImageQuality}};
}

QByteArray WriteWithQt(const QImage& image, const char* qtFormat)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, qtFormat);
    if (!writer.write(image))
        throw ImagingError(writer.errorString());
    return bytes;
}

} // namespace

ImageFileContent ReadImageFile(const QByteArray& bytes)
{
    const int format = FormatOfBytes(bytes);
    if (format == iffDetect)
        throw ImagingError(QStringLiteral("Unknown image format"));
    if (format == iffTiff)
        return ReadTiff(bytes);
    if (format == iffJpeg)
        return {DecodeJpeg(bytes), {iffJpeg, icJpeg, kDefaultImageQuality}};
    return ReadWithQt(bytes, format);
}

// A GIF request yields PNG bytes, and ImageFileExtension answers "png" for it; the two must change
// together. Compression matters to TIFF alone, and quality, held to 1..100, to JPEG alone.
QByteArray WriteImageFile(const QImage& image, int format, int compression, int quality)
{
    if (image.isNull())
        throw ImagingError(QStringLiteral("There is no picture to write"));
    switch (format) {
    case iffTiff:
        return WriteTiff(image, compression);
    case iffJpeg:
        return EncodeJpeg(image, std::clamp(quality, 1, 100));
    case iffBmp:
        return WriteWithQt(image, "bmp");
    case iffPng:
    case iffGif:
        return WriteWithQt(image, "png");
    default:
        throw ImagingError(QStringLiteral("Pictures of format %1 cannot be written").arg(format));
    }
}

// An unknown format gives an empty string instead of the error that WriteImageFile throws.
QString ImageFileExtension(int format)
{
    switch (format) {
    case iffTiff:
        return QStringLiteral("tif");
    case iffJpeg:
        return QStringLiteral("jpg");
    case iffBmp:
        return QStringLiteral("bmp");
    case iffPng:
    case iffGif:
        return QStringLiteral("png");
    default:
        return {};
    }
}

} // namespace qor
