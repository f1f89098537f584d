/*
 * Checks the free functions behind the image frame, which need no widget. One group decides how an
 * image is stored: format, compression and quality follow from a mode and from what was loaded.
 * The other group is view arithmetic for zoom, rotation and crop rectangles. Inputs are literal
 * values, so a failure points at a rule and not at frame state.
 */
#include "ImageStoredFormat.h"
#include "ImageViewMath.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The mode is a plain int so that a row can also pass a value with no named mode, as the row with
// 7 does.
struct StoredCase {
    int mode;
    ImageFileInfo loaded;
    TStoredImageFormat want;
};

class StoredImageFormatTest : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredImageFormatTest, FollowsTheModeAndTheLoadedFile)
{
    const StoredCase& c = GetParam();
    const TStoredImageFormat got = StoredImageFormat(c.mode, c.loaded);
    EXPECT_EQ(got.format, c.want.format);
    EXPECT_EQ(got.compression, c.want.compression);
    EXPECT_EQ(got.quality, c.want.quality);
}

// A loaded TIFF keeps its compression and quality, even JPEG at 70. JPEG goes from 95 to 98, PNG
// from 80 to 95, and the unknown mode 7 falls back to an uncompressed BMP.
INSTANTIATE_TEST_SUITE_P(
    Modes, StoredImageFormatTest,
    testing::Values(StoredCase{imScannedDocument, {iffTiff, icCcittGroup4, 95}, {iffTiff, icCcittGroup4, 95}},
                    StoredCase{imScannedDocument, {iffTiff, icPackBits, 95}, {iffTiff, icPackBits, 95}},
                    StoredCase{imScannedPicture, {iffJpeg, icJpeg, 95}, {iffJpeg, icJpeg, 98}},
                    StoredCase{imPictureFile, {iffPng, icNone, 80}, {iffPng, icNone, 95}},
                    StoredCase{imPictureFile, {iffTiff, icJpeg, 70}, {iffTiff, icJpeg, 70}},
                    StoredCase{imStoredImage, {iffJpeg, icJpeg, 95}, {iffJpeg, icJpeg, 98}},
                    StoredCase{imStoredImage, {iffTiff, icPackBits, 60}, {iffTiff, icPackBits, 60}},
                    StoredCase{7, {iffJpeg, icJpeg, 95}, {iffBmp, icNone, 95}}));

TEST(AsLoadedFileInfoTest, TakesCriAsTiffAndWritesModifiedHuffmanAsGroup4)
{
    EXPECT_EQ(AsLoadedFileInfo({iffCri, icPackBits, 95}).format, iffTiff);
    for (int huffman : {int(icCcittHuffman), int(icCcittHuffmanWordAligned)}) {
        const ImageFileInfo info = AsLoadedFileInfo({iffTiff, huffman, 95});
        EXPECT_EQ(info.compression, icCcittGroup4) << huffman;
    }
    EXPECT_EQ(AsLoadedFileInfo({iffTiff, icPackBits, 95}).compression, icPackBits);
    // The replacement is tied to TIFF: the same Huffman value on a BMP passes through unchanged.
    EXPECT_EQ(AsLoadedFileInfo({iffBmp, icCcittHuffman, 95}).compression, icCcittHuffman);
}

TEST(ScannedImageCompressionTest, GivesGroup4ToBlackAndWhiteDocumentsAndJpegToPictures)
{
    const QImage mono(8, 8, QImage::Format_Mono);
    const QImage grey(8, 8, QImage::Format_Grayscale8);
    const QImage colour(8, 8, QImage::Format_RGB888);
    EXPECT_EQ(ScannedImageCompression(imScannedDocument, mono), icCcittGroup4);
    EXPECT_EQ(ScannedImageCompression(imScannedDocument, grey), icPackBits);
    EXPECT_EQ(ScannedImageCompression(imScannedDocument, colour), icPackBits);
    EXPECT_EQ(ScannedImageCompression(imScannedPicture, mono), icJpeg);
    EXPECT_EQ(ScannedImageCompression(imScannedPicture, colour), icJpeg);
}

TEST(ImageInfoTextTest, NamesTheSizeTheStoredSizeAndTheRecommendedMaximum)
{
    // 2048 / 1024 gives 2.00 KB; a zero maximum still prints two decimals, with the unit Bytes.
    EXPECT_EQ(ImageInfoText({640, 480}, 2048, 0),
              QStringLiteral("Image dimensions:\r\n640x480 pixels\r\nEstimated filesize: 2.00 KB\r\nReco. maxsize: 0.00 Bytes"));
}

TEST(ImageViewMathTest, FitsByTheSideThatLimits)
{
    // The smaller ratio wins: 800/1000 = 0.8 against 600/2000 = 0.3 here, then 800/4000 = 0.2
    // against 600/1000 = 0.6. An empty image has no ratio and gets 1.0.
    EXPECT_DOUBLE_EQ(FitZoom({800, 600}, {1000, 2000}), 0.3);
    EXPECT_DOUBLE_EQ(FitZoom({800, 600}, {4000, 1000}), 0.2);
    EXPECT_DOUBLE_EQ(FitZoom({800, 600}, {0, 0}), 1.0);
}

TEST(ImageViewMathTest, StepsTheZoomWithinItsLimits)
{
    // A step is 0.1, so 100.05 is cut to 100 and 0.05 is raised to 0.1.
    EXPECT_DOUBLE_EQ(StepZoom(99.95, 1), 100.0);
    EXPECT_DOUBLE_EQ(StepZoom(0.15, -1), 0.1);
    EXPECT_NEAR(StepZoom(1.0, 1), 1.1, 1e-12);
    EXPECT_EQ(ZoomLabelText(0.3), QStringLiteral("30 %"));
    EXPECT_EQ(ZoomLabelText(1.0), QStringLiteral("100 %"));
}

TEST(ImageViewMathTest, AddsRotationsBackToZero)
{
    int rotation = 0;
    for (int turn = 0; turn < 4; ++turn)
        rotation = AddRotation(rotation, 90);
    EXPECT_EQ(rotation, 0);
    EXPECT_EQ(AddRotation(AddRotation(0, 270), 90), 0);
    // 270 + 270 = 540, which wraps to 180.
    EXPECT_EQ(AddRotation(270, 270), 180);
}

TEST(ImageViewMathTest, ScaledImageLargerThanTheBoxWhenEitherSideExceedsIt)
{
    // A side equal to the box still fits; one pixel more does not.
    EXPECT_FALSE(ScaledLargerThanBox({300, 600}, {800, 600}));
    EXPECT_TRUE(ScaledLargerThanBox({300, 601}, {800, 600}));
    EXPECT_TRUE(ScaledLargerThanBox({1000, 2000}, {800, 600}));
}

TEST(ImageViewMathTest, ACropDraggedAnyWayGivesTheSameRectangleInImagePixels)
{
    const QRect want(10, 20, 30, 40);
    // At zoom 2 the view points halve: left 20/2 = 10, top 40/2 = 20, width 60/2 = 30, height 80/2
    // = 40.
    for (const auto& [from, to] : {std::pair{QPoint(20, 40), QPoint(80, 120)}, std::pair{QPoint(80, 120), QPoint(20, 40)},
                                   std::pair{QPoint(80, 40), QPoint(20, 120)}})
        EXPECT_EQ(CropRectBetween(from, to, 2.0, {500, 500}), want);
    // Corners outside the image are pulled to its edges, -10 to 0 and 40 to 30.
    EXPECT_EQ(CropRectBetween({-10, -10}, {40, 40}, 1.0, {30, 30}), QRect(0, 0, 30, 30));
}

} // namespace
} // namespace qor
