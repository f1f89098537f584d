/*
 * Runs EncodeJpeg and DecodeJpeg on synthetic gradients: a round trip within a colour tolerance,
 * the effect of quality on size, and input that must raise ImagingError. JPEG is lossy, so decoded
 * colours are compared with some slack.
 */
#include "ImagingError.h"
#include "ImagingTestSupport.h"
#include "JpegCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace qor {
namespace {

// Red grows with x and green with y, both below 255 because x < width: at width 180, x = 90 gives
// 90 * 255 / 180 = 127.
QImage Gradient(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
    return picture;
}

TEST(JpegCodecTest, WritesAJpegFileThatReadsBackCloseToThePicture)
{
    QImage picture = Gradient(180, 240);
    picture.setDotsPerMeterX(3780); // 96 dpi
    picture.setDotsPerMeterY(3780);
    const QByteArray bytes = EncodeJpeg(picture);
    ASSERT_GE(bytes.size(), 4);
    // JPEG data opens with FF D8 and the FF of the next marker, and closes with FF D9.
    EXPECT_EQ(bytes.left(3), QByteArray("\xFF\xD8\xFF"));
    EXPECT_EQ(bytes.right(2), QByteArray("\xFF\xD9"));
    const QImage decoded = DecodeJpeg(bytes);
    ASSERT_EQ(decoded.size(), QSize(180, 240));
    EXPECT_EQ(decoded.format(), QImage::Format_RGB888);
    EXPECT_EQ(decoded.dotsPerMeterX(), 3780);
    for (const QPoint& point : {QPoint(10, 10), QPoint(90, 120), QPoint(170, 230)}) {
        const QRgb want = picture.pixel(point);
        const QRgb got = decoded.pixel(point);
        // The three channel differences are summed, so an error of 4 in each channel still passes.
        EXPECT_LE(std::abs(qRed(want) - qRed(got)) + std::abs(qGreen(want) - qGreen(got)) + std::abs(qBlue(want) - qBlue(got)),
                  12)
            << point.x() << "," << point.y();
    }
}

TEST(JpegCodecTest, ALowerQualityGivesFewerBytes)
{
    const QImage picture = Gradient(200, 200);
    EXPECT_LT(EncodeJpeg(picture, 20).size(), EncodeJpeg(picture, kPhotoJpegQuality).size());
    EXPECT_LT(EncodeJpeg(picture, kPhotoJpegQuality).size(), EncodeJpeg(picture, 100).size());
}

TEST(JpegCodecTest, RefusesWhatItCannotWriteOrRead)
{
    EXPECT_THROW(EncodeJpeg(QImage()), ImagingError);
    // 0 and 101 are refused although the picture is valid; 100 is accepted in the test above.
    EXPECT_THROW(EncodeJpeg(Gradient(2, 2), 0), ImagingError);
    EXPECT_THROW(EncodeJpeg(Gradient(2, 2), 101), ImagingError);
    EXPECT_THROW(DecodeJpeg(QByteArray()), ImagingError);
    EXPECT_THROW(DecodeJpeg(QByteArray("not a picture at all")), ImagingError);
    // Twenty bytes keep the opening marker but end before the pixel data.
    const QByteArray truncated = EncodeJpeg(Gradient(64, 64)).left(20);
    EXPECT_THROW(DecodeJpeg(truncated), ImagingError);
}

} // namespace
} // namespace qor
