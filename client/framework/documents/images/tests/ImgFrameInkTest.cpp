/*
 * Draws ink on a frame with simulated mouse input and checks what becomes of it when the image is
 * printed, replaced, cropped, turned or reloaded. The shared set-up gives every test a white page
 * with collecting ink, so a stroke is the usual first step. Ink and image are kept apart: a stroke
 * marks the frame modified but leaves the stored pixels alone, and the two are merged for
 * printing. Tests that reload ink build a second frame and hand it the ink document as text.
 */
#include "ImgFrameFixture.h"
#include "InkOverlay.h"

#include <QToolButton>

namespace qor::test {
namespace {

const TInkAuthor kAnna{QStringLiteral("Anna"), QStringLiteral("Ward 1")};

// A frame in the edit state with ink on, showing a white page.
class ImgFrameInkTest : public ImgFrameTest {
protected:
    // The base set-up has to run first, and ink is started before the page is loaded so that the
    // page arrives in a frame that already has its overlay.
    void SetUp() override
    {
        ImgFrameTest::SetUp();
        m_frame.InitInk(TViewState::vsEdit, TImgInkSettings(), kAnna);
        QImage white(200, 100, QImage::Format_RGB32);
        white.fill(Qt::white);
        LoadStored(white);
    }

    // Points are in overlay coordinates. Ink() is used without a check, so the frame must have ink
    // when this is called.
    void DrawStroke(QPoint from, QPoint to)
    {
        TInkOverlay* overlay = m_frame.Ink()->Overlay();
        QTest::mousePress(overlay, Qt::LeftButton, {}, from);
        QTest::mouseMove(overlay, to);
        QTest::mouseRelease(overlay, Qt::LeftButton, {}, to);
    }
};

TEST_F(ImgFrameInkTest, DrawingMarksTheFrameModifiedAndTheLeftButtonNoLongerPans)
{
    ASSERT_TRUE(m_frame.HasInk());
    EXPECT_TRUE(m_frame.Ink()->Overlay()->Collecting());
    DrawStroke({10, 50}, {190, 50});
    EXPECT_TRUE(m_frame.IsModified());
    EXPECT_FALSE(m_frame.ImageChanged());
    EXPECT_FALSE(m_frame.GetInkDocument().isEmpty());
}

TEST_F(ImgFrameInkTest, ThePrintedBitmapCarriesTheInk)
{
    // A width of 5 makes the line at y = 50 cover the tested pixel with room to spare, while y =
    // 10 stays well clear of it.
    m_frame.Ink()->SetPenWidth(5);
    DrawStroke({10, 50}, {190, 50});
    const ImageFileContent printed = ReadImageFile(
        m_frame.GetImageDataSet()->FieldByName(QStringLiteral("Attachment")).AsBytes());
    EXPECT_EQ(printed.image.pixel(100, 50), qRgb(0, 0, 0));
    EXPECT_EQ(printed.image.pixel(100, 10), qRgb(255, 255, 255));
    // The stored image itself stays without ink.
    EXPECT_EQ(ReadImageFile(Stored()).image.pixel(100, 50), qRgb(255, 255, 255));
}

struct ReplaceCase {
    ModalResult answer;
    bool replaced;
};

class ImgFrameInkReplaceTest : public ImgFrameInkTest, public testing::WithParamInterface<ReplaceCase> {};

TEST_P(ImgFrameInkReplaceTest, ANewImageAsksBeforeDeletingTheInk)
{
    DrawStroke({10, 50}, {190, 50});
    m_frame.SetMode(imPictureFile);
    m_dialogs.AnswerMessage(GetParam().answer);
    // Cancel stops before the file dialog opens, so a file answer queued for that case would be
    // left over and fail AllAnswersUsed below.
    if (GetParam().replaced)
        m_dialogs.AnswerFiles({});
    m_frame.btnScanClick();
    EXPECT_EQ(m_dialogs.Calls().front().text, QStringLiteral("Changing image deletes all drawn ink"));
    EXPECT_EQ(m_dialogs.Calls().front().buttons, mbOKCancel);
    // After OK the strokes are gone even though the file dialog hands back no file.
    EXPECT_EQ(m_frame.Ink()->HasStrokes(), !GetParam().replaced);
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
}

INSTANTIATE_TEST_SUITE_P(Answers, ImgFrameInkReplaceTest, testing::Values(ReplaceCase{mrCancel, false}, ReplaceCase{mrOk, true}));

TEST_F(ImgFrameInkTest, CroppingCutsTheInkWithTheImage)
{
    DrawStroke({10, 50}, {190, 50});
    // The first click arms the crop and suspends collecting, so the drag marks a rectangle and
    // adds no stroke. The second click asks, cuts, and turns collecting on again.
    m_frame.CropClick();
    EXPECT_FALSE(m_frame.Ink()->Overlay()->Collecting());
    DragOnImage({100, 40}, {150, 60});
    m_dialogs.AnswerMessage(mrYes);
    m_frame.CropClick();
    EXPECT_EQ(m_frame.Image().size(), QSize(50, 20));
    EXPECT_TRUE(m_frame.Ink()->Overlay()->Collecting());
    ASSERT_EQ(m_frame.Ink()->Ink().Count(), 1);
    const TInkStroke& stroke = m_frame.Ink()->Ink().Strokes().front();
    // The stroke moves with the cut: y 50 minus the crop top 40 gives 10. Bounding boxes are in
    // ink units, hence the division, and the half pixel allows for rounding.
    EXPECT_NEAR(stroke.BoundingBox().top() / kInkUnitsPerPixel, 10, 0.5);
    EXPECT_LE(stroke.BoundingBox().right() / kInkUnitsPerPixel, 50.5);
    EXPECT_GE(stroke.BoundingBox().left(), 0);
    // The cut image holds no ink pixels of the working copy.
    EXPECT_EQ(m_frame.Image().pixel(25, 10), qRgb(255, 255, 255));
}

TEST_F(ImgFrameInkTest, StoredInkComesBackOnTheInkFrame)
{
    DrawStroke({10, 50}, {190, 50});
    const QString saved = m_frame.GetInkDocument();
    TZVImgFrame reader;
    // In the view state the pen and crop tools are hidden, yet the document must come back
    // character for character.
    reader.InitInk(TViewState::vsView, TImgInkSettings(), kAnna);
    reader.SetMode(imStoredImage);
    reader.SetInkDocument(saved);
    EXPECT_EQ(reader.Ink()->Ink().Count(), 1);
    EXPECT_FALSE(reader.findChild<QWidget*>(QStringLiteral("btnInkPen"))->isVisibleTo(&reader));
    EXPECT_FALSE(reader.findChild<QWidget*>(QStringLiteral("btnCrop"))->isVisibleTo(&reader));
    EXPECT_EQ(reader.GetInkDocument(), saved);
}

TEST_F(ImgFrameInkTest, InkThatCannotBeReadIsKeptAndProtectsTheImage)
{
    const QString foreign = QStringLiteral("<DrawDoc><Scale>1</Scale><Ink>Zm9yZWlnbg==</Ink></DrawDoc>");
    TZVImgFrame reader;
    reader.InitInk(TViewState::vsEdit, TImgInkSettings(), kAnna);
    reader.SetMode(imStoredImage);
    // The answer is queued ahead, because the message is raised inside one of the calls that
    // follow.
    m_dialogs.AnswerMessage(mrOk);
    reader.SetInkDocument(foreign);
    const QByteArray png = WriteImageFile(Page(30, 30), iffPng, icNone, 0);
    reader.LoadImage(&png);
    EXPECT_FALSE(reader.HasInk());
    EXPECT_TRUE(m_dialogs.Calls().back().text.startsWith(QStringLiteral("Image contains ink.")));
    for (const char* tool : {"btnRotateLeft", "btnFlip", "btnCrop"})
        EXPECT_FALSE(reader.findChild<QToolButton*>(QLatin1String(tool))->isEnabled()) << tool;
    // The unreadable text is handed back unchanged, so saving the record does not lose the ink.
    // The editing tools stay disabled meanwhile, since turned or cut pixels would no longer match
    // it.
    EXPECT_EQ(reader.GetInkDocument(), foreign);
}

TEST_F(ImgFrameInkTest, RotatingTheImageTurnsTheInkView)
{
    // The ink view has to follow each turn and flip, or strokes would lie over the wrong part of
    // the picture.
    m_frame.RotateImage(90);
    EXPECT_EQ(m_frame.Ink()->Rotation(), 90);
    m_frame.FlipImage();
    EXPECT_TRUE(m_frame.Ink()->Flipped());
}

} // namespace
} // namespace qor::test
