/*
 * Shows images in a real frame and checks what the user sees: the chosen zoom, the layout of the
 * tool row, keys, turning, cropping and dragging. Expected zooms are worked out from the size of
 * the scroll area, not fixed, since that size depends on the style and the layout. Most tests load
 * a stored image first; mouse positions equal image pixels where the image is shown at zoom 1. A
 * crop runs through states, from armed by a click to active after the drag, and ends with a
 * question to the user.
 */
#include "ImgFrameFixture.h"
#include "ParamName.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace qor::test {
namespace {

TEST_F(ImgFrameTest, ATallImageFitsTheBoxAndShowsTheHandOnlyWhenLarger)
{
    LoadStored(Page(1000, 2000));
    // This is the viewport size as if no scroll bars were shown, so the expected zoom does not
    // change when bars come and go.
    const QSize viewport = Control<QAbstractScrollArea>("sbImage")->maximumViewportSize();
    EXPECT_DOUBLE_EQ(m_frame.Zoom(), double(viewport.height()) / 2000);
    QWidget* image = Control<QWidget>("imgImage");
    EXPECT_EQ(image->size(), QSize(qRound(1000 * m_frame.Zoom()), qRound(2000 * m_frame.Zoom())));
    // Without a cursor of its own the widget shows its parent's; the hand appears once there is
    // something to drag.
    EXPECT_FALSE(image->testAttribute(Qt::WA_SetCursor));
    m_frame.FullSize();
    EXPECT_EQ(image->size(), QSize(1000, 2000));
    EXPECT_EQ(image->cursor().shape(), Qt::OpenHandCursor);
    EXPECT_EQ(Control<QLabel>("lblZoom")->text(), QStringLiteral("100 %"));
}

TEST_F(ImgFrameTest, ASmallImageShowsAtFullSize)
{
    LoadStored(Page(200, 100));
    // Fitting never enlarges here: a small image stays at 1.0 and not at the larger zoom that
    // would fill the box.
    EXPECT_DOUBLE_EQ(m_frame.Zoom(), 1.0);
    m_frame.ZoomIn();
    m_frame.ZoomIn();
    // Two steps of 0.1 give 1.2 with a rounding error in binary, hence the tolerance; the widget
    // size still comes out as 200 x 1.2 = 240.
    EXPECT_NEAR(m_frame.Zoom(), 1.2, 1e-12);
    EXPECT_EQ(Control<QWidget>("imgImage")->size(), QSize(240, 120));
    EXPECT_EQ(Control<QLabel>("lblZoom")->text(), QStringLiteral("120 %"));
}

TEST_F(ImgFrameTest, AnImageLoadedIntoASmallBoxChoosesItsZoomAgainWhenTheBoxGrowsUntilTheUserZooms)
{
    m_frame.resize(m_frame.minimumSizeHint());
    LoadStored(Page(3000, 600));
    const double inSmallBox = m_frame.Zoom();
    // If the image already fitted at full size, the growth checked below would prove nothing.
    ASSERT_LT(inSmallBox, 1.0) << "fitted into the small box";

    m_frame.resize(1600, 900);
    const QSize viewport = Control<QAbstractScrollArea>("sbImage")->maximumViewportSize();
    EXPECT_GT(m_frame.Zoom(), inSmallBox) << "fitted again into the grown box";
    EXPECT_DOUBLE_EQ(m_frame.Zoom(), std::min(viewport.width() / 3000.0, viewport.height() / 600.0));

    // A zoom made by hand ends the automatic fitting, so shrinking the box afterwards must leave
    // it as it is.
    m_frame.ZoomIn();
    const double chosen = m_frame.Zoom();
    m_frame.resize(m_frame.minimumSizeHint());
    EXPECT_DOUBLE_EQ(m_frame.Zoom(), chosen) << "the user's zoom stays";
}

// The width of the tools shown in one row.
int OneRowWidth(const QWidget& tools)
{
    // Takes direct children alone, so widgets nested in a tool are not counted twice. Spacing and
    // margins are left out, which makes the sum a lower estimate.
    int width = 0;
    for (const QWidget* tool : tools.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (tool->isVisible())
            width += tool->sizeHint().width();
    return width;
}

TEST_F(ImgFrameTest, TheToolRowDoesNotMakeTheFrameWiderThanItsImageBoxNeeds)
{
    LoadStored(Page(200, 100));
    QWidget* tools = Control<QWidget>("pnlTools");
    ASSERT_GT(OneRowWidth(*tools), 400) << "the row of tools is wide";

    EXPECT_LT(m_frame.minimumSizeHint().width(), OneRowWidth(*tools) / 2);
    // resize() does not go below a widget's minimum size, so the width of 300 also shows that no
    // larger minimum is in force.
    m_frame.resize(300, 400);
    EXPECT_EQ(m_frame.width(), 300);
    EXPECT_TRUE(Control<QWidget>("btnFullSize")->isVisible()) << "the first tools stay at hand";
}

TEST_F(ImgFrameTest, EveryToolShowsWholeAboveTheImageWhenTheFrameIsNarrowerThanTheirRow)
{
    // The stand-alone viewer, last as it stays a viewer, opens a third of a 1280-pixel screen wide.
    const struct {
        int mode;
        bool viewer;
    } cases[] = {{imScannedDocument, false}, {imScannedPicture, false}, {imPictureFile, false}, {imStoredImage, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        m_frame.SetViewerMode(c.viewer);
        m_frame.SetMode(c.mode);
        // 1280 / 3 is 426 in whole numbers, less 5 gives 421 pixels.
        m_frame.resize(1280 / 3 - 5, 500);
        // Lets pending layout events run; the geometry read below could otherwise belong to the
        // previous size or mode.
        QCoreApplication::processEvents();
        QWidget* tools = Control<QWidget>("pnlTools");
        ASSERT_GT(OneRowWidth(*tools), m_frame.width()) << "more tools than one row holds";
        const QRect frame = m_frame.rect();
        // Tools and image box have different parents, so each rectangle is mapped into the frame's
        // coordinates before they are compared.
        const QRect image(Control<QWidget>("sbImage")->mapTo(&m_frame, QPoint(0, 0)), Control<QWidget>("sbImage")->size());
        for (const QWidget* tool : tools->findChildren<QWidget*>()) {
            // Hidden widgets keep old geometry and empty ones take no room, so neither says
            // anything about the layout.
            if (!tool->isVisible() || tool->width() == 0)
                continue;
            const QRect area(tool->mapTo(&m_frame, QPoint(0, 0)), tool->size());
            EXPECT_TRUE(frame.contains(area)) << tool->objectName().toStdString();
            EXPECT_LE(area.bottom(), image.top()) << tool->objectName().toStdString();
            // Being inside the frame is not enough, as a squeezed tool would pass that check too.
            EXPECT_GE(tool->width(), tool->minimumSizeHint().width()) << tool->objectName().toStdString();
        }
    }
}

struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    double zoom;
};

class ImgFrameKeyTest : public ImgFrameTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(ImgFrameKeyTest, TheKeyEditZooms)
{
    LoadStored(Page(2000, 2000));
    // Full size and one step out start the test at 0.9, so a key that works moves the zoom to 1.0
    // or 0.8 and an ignored key leaves 0.9.
    m_frame.FullSize();
    m_frame.ZoomOut();
    QTest::keyClick(Control<QWidget>("edtKeys"), Qt::Key(GetParam().key), GetParam().modifiers);
    const double want = GetParam().zoom < 0 ? m_frame.Zoom() : GetParam().zoom;
    EXPECT_NEAR(m_frame.Zoom(), want, 1e-12);
}

// Plus counts with the keypad modifier; the same key without it is ignored.
INSTANTIATE_TEST_SUITE_P(Keys, ImgFrameKeyTest,
                         testing::Values(KeyCase{"KeypadPlus", Qt::Key_Plus, Qt::KeypadModifier, 1.0},
                                         KeyCase{"KeypadMinus", Qt::Key_Minus, Qt::KeypadModifier, 0.8},
                                         KeyCase{"PlainPlusDoesNothing", Qt::Key_Plus, Qt::NoModifier, 0.9},
                                         KeyCase{"FullSize", Qt::Key_Z, Qt::NoModifier, 1.0}),
                         ParamName{});

TEST_F(ImgFrameTest, ArrowKeysScrollByFifteen)
{
    LoadStored(Page(2000, 2000));
    // At full size the 2000 pixels exceed the box, which gives the scroll bars a range to move in.
    m_frame.FullSize();
    QTest::keyClick(Control<QWidget>("edtKeys"), Qt::Key_Down);
    QTest::keyClick(Control<QWidget>("edtKeys"), Qt::Key_Right);
    QTest::keyClick(Control<QWidget>("edtKeys"), Qt::Key_Right);
    auto* box = Control<QAbstractScrollArea>("sbImage");
    EXPECT_EQ(box->verticalScrollBar()->value(), 15);
    EXPECT_EQ(box->horizontalScrollBar()->value(), 30);
}

TEST_F(ImgFrameTest, RotatingAndFlippingTurnThePixelsAndCountInModeThree)
{
    QImage picture = Page(40, 20);
    // One marked corner shows the direction of each operation, which the size alone could not.
    picture.setPixel(0, 0, qRgb(1, 2, 3));
    LoadStored(picture);
    m_frame.RotateImage(90);
    EXPECT_EQ(m_frame.Image().size(), QSize(20, 40));
    // A clockwise quarter turn takes the top left corner to the top right: the new width is 20, so
    // x is 19.
    EXPECT_EQ(m_frame.Image().pixel(19, 0), qRgb(1, 2, 3));
    EXPECT_EQ(m_frame.Rotation(), 90);
    EXPECT_TRUE(m_frame.IsModified());
    EXPECT_TRUE(m_frame.ImageChanged());
    // Three more turns complete 360 degrees, which brings both the angle and the pixels back to
    // the start.
    for (int turn = 0; turn < 3; ++turn)
        m_frame.RotateImage(90);
    EXPECT_EQ(m_frame.Rotation(), 0);
    EXPECT_EQ(m_frame.Image().pixel(0, 0), qRgb(1, 2, 3));
    m_frame.FlipImage();
    EXPECT_TRUE(m_frame.Flipped());
    // The flip swaps top and bottom: row 0 becomes row 19 and the column stays.
    EXPECT_EQ(m_frame.Image().pixel(0, 19), qRgb(1, 2, 3));
}

TEST_F(ImgFrameTest, RotatingAPictureFileDoesNotCountAsAChangeOfAStoredImage)
{
    const QString path = WriteFile(QStringLiteral("a.png"), WriteImageFile(Page(40, 20), iffPng, icNone, 0));
    m_frame.SetMode(imScannedDocument);
    m_frame.SetMode(imPictureFile);
    m_dialogs.AnswerFiles({path});
    m_frame.btnScanClick();
    int changes = 0;
    // Set after the file has been loaded, so that loading does not count and just the rotation
    // could.
    m_frame.SetOnChange([&](bool) { ++changes; });
    m_frame.RotateImage(270);
    EXPECT_EQ(m_frame.Rotation(), 270);
    EXPECT_EQ(changes, 0);
}

TEST_F(ImgFrameTest, ACropDraggedAndConfirmedCutsTheImage)
{
    LoadStored(Page(300, 200));
    m_frame.CropClick();
    EXPECT_TRUE(m_frame.CropArmed());
    EXPECT_EQ(Control<QWidget>("imgImage")->cursor().shape(), Qt::CrossCursor);
    // Dragged from bottom right to top left on purpose: the rectangle is still (10, 20) with 110 -
    // 10 = 100 by 90 - 20 = 70.
    DragOnImage({110, 90}, {10, 20});
    // Releasing the button disarms the crop and leaves the rectangle active, waiting for
    // confirmation.
    EXPECT_FALSE(m_frame.CropArmed());
    EXPECT_TRUE(m_frame.CropActive());
    EXPECT_EQ(m_frame.CropRect(), QRect(10, 20, 100, 70));
    EXPECT_TRUE(m_frame.IsModified());
    m_dialogs.AnswerMessage(mrYes);
    m_frame.CropClick();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to crop this image?"));
    EXPECT_EQ(m_frame.Image().convertToFormat(QImage::Format_RGB32),
              Page(300, 200).copy(10, 20, 100, 70).convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(m_frame.CropActive());
    EXPECT_TRUE(m_frame.CropRect().isEmpty());
    EXPECT_TRUE(m_frame.ImageChanged());
    // The stored size has to be worked out again after the cut, or it would still describe the
    // larger image.
    EXPECT_EQ(m_frame.StoredSize(), Stored().size());
}

TEST_F(ImgFrameTest, ACropAnsweredNoRestoresTheImageAsItWas)
{
    LoadStored(Page(300, 200));
    const QImage before = m_frame.Image();
    m_frame.CropClick();
    DragOnImage({10, 10}, {60, 60});
    m_dialogs.AnswerMessage(mrNo);
    // With a rectangle active, a click on the image raises the question too, not just the crop
    // button.
    QTest::mouseClick(Control<QWidget>("imgImage"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(m_frame.CropActive());
    EXPECT_FALSE(m_frame.CropArmed());
    EXPECT_EQ(m_frame.Image(), before);
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
}

TEST_F(ImgFrameTest, ApplyingACropThatWasNeverDrawnOnlySaysSo)
{
    LoadStored(Page(30, 20));
    m_dialogs.AnswerMessage(mrOk);
    // No drag has taken place, so there is no kept original to cut from; the frame reports that
    // and leaves the image alone.
    m_frame.ApplyCrop();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Original bitmap not assigned"));
    EXPECT_EQ(m_frame.Image().size(), QSize(30, 20));
}

TEST_F(ImgFrameTest, DraggingTheImageMovesTheScrollPositions)
{
    LoadStored(Page(2000, 2000));
    m_frame.FullSize();
    auto* box = Control<QAbstractScrollArea>("sbImage");
    // Starting at 100 leaves room to scroll either way, so a reversed direction would show as 80
    // and 50 and not be hidden by the end of the range.
    box->verticalScrollBar()->setValue(100);
    box->horizontalScrollBar()->setValue(100);
    // The image follows the pointer: 20 to the left and 50 up raise the scroll values to 120 and
    // 150.
    DragOnImage({300, 300}, {280, 250});
    EXPECT_EQ(box->horizontalScrollBar()->value(), 120);
    EXPECT_EQ(box->verticalScrollBar()->value(), 150);
}

} // namespace
} // namespace qor::test
