/*
 * Converts pictures to JPEG bytes and back through libjpeg. EncodeJpeg and DecodeJpeg check the
 * input, own the C++ objects and buffers and throw the ImagingError, while Compress and Decompress
 * make the library calls in the order libjpeg requires and answer only true or false. A JpegErrors
 * on the caller's stack accompanies each operation: a libjpeg error leaves its text there and
 * jumps back, and the caller puts that text into the exception.
 */
#include "JpegCodec.h"

#include "ImagingError.h"

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace qor {

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kMetresPerCentimetre = 0.01;
constexpr UINT8 kDensityDotsPerInch = 1;
constexpr UINT8 kDensityDotsPerCentimetre = 2;

// libjpeg reports errors by calling error_exit, which must not return: it jumps back to the
// setjmp of the running operation. The operations below hold no C++ objects of their own, so
// the jump skips no destructor.
struct JpegErrors {
    // Has to stay the first member, because JumpOnError casts a pointer to it back to the whole
    // struct.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpOnError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Takes the place of libjpeg's printing handler, so damage the library can recover from neither
// writes to stderr nor stops the operation.
void SilenceWarning(j_common_ptr, int) {}

void InstallErrors(jpeg_error_mgr*& err, JpegErrors& errors)
{
    // jpeg_std_error fills in every handler, so the two replacements below must follow it.
    err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JumpOnError;
    errors.manager.emit_message = SilenceWarning;
    errors.message[0] = '\0';
}

UINT16 DotsPerInch(int dotsPerMetre)
{
    // 5906 dots per metre give 150.01, stored as 150.
    return UINT16(std::lround(dotsPerMetre * kMetresPerInch));
}

bool Compress(const QImage& rgb, int quality, JpegErrors& errors, unsigned char** buffer, unsigned long* size)
{
    jpeg_compress_struct info;
    InstallErrors(info.err, errors);
    // setjmp answers 0 when first called and 1 after an error, so this branch cleans up whichever
    // step below failed.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // With a null buffer and size 0 libjpeg allocates the memory itself; EncodeJpeg frees it.
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space and reset the density, so the colour space is set
    // before this call, and the quality and density after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.density_unit = kDensityDotsPerInch;
    info.X_density = DotsPerInch(rgb.dotsPerMeterX());
    info.Y_density = DotsPerInch(rgb.dotsPerMeterY());
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg reads width times 3 bytes from the row, so the padding at the end of a QImage
        // line does not matter.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

int DotsPerMetre(UINT8 unit, UINT16 density)
{
    // 150 dots per inch become 5906 per metre, 59 per centimetre become 5900. Other units carry no
    // absolute resolution and give 0.
    if (unit == kDensityDotsPerInch)
        return int(std::lround(density / kMetresPerInch));
    if (unit == kDensityDotsPerCentimetre)
        return int(std::lround(density / kMetresPerCentimetre));
    return 0;
}

// image is the caller's, so the jump leaves it intact.
bool Decompress(const QByteArray& bytes, JpegErrors& errors, QImage* image)
{
    jpeg_decompress_struct info;
    InstallErrors(info.err, errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Must come between reading the header, which picks a default, and starting the decompression.
    // Grey files are thereby expanded to three components, as the RGB888 rows need.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    *image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    // A result of 0 skips both setters, and the picture keeps the resolution Qt gave it.
    if (const int dotsPerMetreX = DotsPerMetre(info.density_unit, info.X_density)) {
        image->setDotsPerMeterX(dotsPerMetreX);
        image->setDotsPerMeterY(DotsPerMetre(info.density_unit, info.Y_density));
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QByteArray EncodeJpeg(const QImage& image, int quality)
{
    if (image.isNull())
        throw ImagingError(QStringLiteral("There is no picture to store as JPEG"));
    if (quality < 1 || quality > 100)
        throw ImagingError(QStringLiteral("The JPEG quality %1 is not within 1..100").arg(quality));
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    JpegErrors errors;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool written = Compress(rgb, quality, errors, &buffer, &size);
    // The bytes are copied before the buffer is freed, and the buffer is freed before the throw,
    // so neither outcome leaks it.
    const QByteArray bytes = written ? QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size)) : QByteArray();
    std::free(buffer);
    if (!written)
        throw ImagingError(
            QStringLiteral("The picture could not be stored as JPEG: %1").arg(QString::fromLocal8Bit(errors.message)));
    return bytes;
}

QImage DecodeJpeg(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        throw ImagingError(QStringLiteral("The picture is no JPEG picture: it is empty"));
    JpegErrors errors;
    QImage image;
    if (!Decompress(bytes, errors, &image))
        throw ImagingError(QStringLiteral("The picture is no JPEG picture: %1").arg(QString::fromLocal8Bit(errors.message)));
    return image;
}

} // namespace qor
