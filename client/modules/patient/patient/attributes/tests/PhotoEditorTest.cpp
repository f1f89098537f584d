/*
 * Drives the picture editor frame through its own child controls, mouse events and key handler,
 * and checks the resulting geometry, pixels and texts. A loaded picture becomes a working copy;
 * zoom, turning, gamma and saturation produce a shown picture from it, and the crop is cut where a
 * fixed rectangle lies over that picture. The tests share one fixture holding the editor and
 * hand-driven timers, so delayed rendering is tested without waiting. A picture must be loaded
 * before the other steps, and the zoom slider renders on mouse release, not on a value change.
 */
#include "ChildControls.h"
#include "Error.h"
#include "ManualTimers.h"
#include "ufrmPatPictureEdit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

// The printers sit in Qt's namespace because GoogleTest finds PrintTo by argument-dependent
// lookup; elsewhere a failed size or point comparison could print as raw bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QSize& size, std::ostream* os)
{
    *os << size.width() << " x " << size.height();
}
inline void PrintTo(const QPoint& point, std::ostream* os)
{
    *os << "(" << point.x() << ", " << point.y() << ")";
}
QT_END_NAMESPACE

namespace qor::test {
namespace {

// A picture whose pixels tell where they are.
QImage PositionPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB888);
    // Red and green hold the coordinates modulo 256, blue holds the two quotients. Pixel (291,
    // 269) gets red 35, green 13 and blue 1 * 16 + 1 = 17. Colours are unique as long as both
    // sides are at most 4096.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + (y / 256)));
    return picture;
}

// GoogleTest builds a new fixture for each test, so zoom, turn and colour settings don't carry
// over from one test to the next.
class PhotoEditorTest : public testing::Test {
protected:
    template <typename T>
    T& Control(const char* name) const
    {
        // The test:: qualifier is needed: a plain Control would find this member template and not
        // the free function from the helper header.
        return *test::Control<T>(editor, name);
    }

    QLabel& ImageEdit() const { return Control<QLabel>("ImageEdit"); }
    QWidget& ClipRect() const { return Control<QWidget>("ShapeClipRect"); }
    QSlider& TrackZoom() const { return Control<QSlider>("TrackZoom"); }

    // Releasing the mouse over the track bar renders the zoom.
    void ZoomTo(int percent)
    {
        TrackZoom().setValue(percent);
        QTest::mouseRelease(&TrackZoom(), Qt::LeftButton);
    }

    void SendMouse(QEvent::Type type, const QPoint& position) const
    {
        // Qt's buttons argument is the state after the event, so a release reports no button as
        // held while a press or move reports the left one.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(position), ImageEdit().mapToGlobal(QPointF(position)), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(&ImageEdit(), &event);
    }

    // Declared before the editor, so it is constructed first and destroyed last; the tests count
    // and advance the editor's timers through it.
    ManualTimers timers;
    TFramePatPictureEdit editor;
};

// One load: the picture's size, the size expected for the working copy, and the text expected in
// the size label.
struct WorkingCopyCase {
    QSize picture;
    QSize working;
    const char* sizeText;
};

class PhotoEditorLoadTest : public PhotoEditorTest, public testing::WithParamInterface<WorkingCopyCase> {};

TEST_P(PhotoEditorLoadTest, ReducesThePictureAndShowsItCentred)
{
    const WorkingCopyCase& c = GetParam();
    // The source is RGB32 on purpose, so the RGB888 check below proves a conversion even when the
    // size stays the same.
    QImage picture(c.picture, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    editor.LoadImage(picture);
    EXPECT_EQ(editor.WorkingImage().size(), c.working);
    EXPECT_EQ(editor.WorkingImage().format(), QImage::Format_RGB888);
    EXPECT_EQ(ImageEdit().size(), c.working);
    // The picture is centred in an area of 340 x 272. A larger picture gets a negative position:
    // 1000 x 750 lands at (-330, -239).
    EXPECT_EQ(ImageEdit().pos(), QPoint((340 - c.working.width()) / 2, (272 - c.working.height()) / 2));
    EXPECT_EQ(Control<QLabel>("LabelSize").text(), QLatin1String(c.sizeText));
    EXPECT_EQ(Control<QLabel>("LabelZoomVale").text(), QStringLiteral("100%"));
}

// The longer side is limited to 1000 and the ratio kept: 1500 x 3000 shrinks by three to 500 x
// 1000. Pictures already within the limit, such as 120 x 90, are not enlarged.
INSTANTIATE_TEST_SUITE_P(Sizes, PhotoEditorLoadTest,
                         testing::Values(WorkingCopyCase{{4000, 3000}, {1000, 750}, "1000x750 pixels 96 dpi"},
                                         WorkingCopyCase{{1500, 3000}, {500, 1000}, "500x1000 pixels 96 dpi"},
                                         WorkingCopyCase{{800, 600}, {800, 600}, "800x600 pixels 96 dpi"},
                                         WorkingCopyCase{{1200, 1200}, {1000, 1000}, "1000x1000 pixels 96 dpi"},
                                         WorkingCopyCase{{120, 90}, {120, 90}, "120x90 pixels 96 dpi"}));

struct ZoomCase {
    int zoom;
    QSize shown;
};

class PhotoEditorZoomTest : public PhotoEditorTest, public testing::WithParamInterface<ZoomCase> {};

TEST_P(PhotoEditorZoomTest, RendersTheZoomOnMouseUpKeepingTheCentre)
{
    editor.LoadImage(PositionPicture(4000, 3000));
    const QPoint centre = ImageEdit().geometry().center();
    TrackZoom().setValue(GetParam().zoom);
    EXPECT_EQ(Control<QLabel>("LabelZoomVale").text(), QString::number(GetParam().zoom) + QLatin1Char('%'));
    EXPECT_EQ(ImageEdit().size(), QSize(1000, 750)) << "a change alone does not render";
    QTest::mouseRelease(&TrackZoom(), Qt::LeftButton);
    EXPECT_EQ(editor.ShownImage().size(), GetParam().shown);
    EXPECT_EQ(ImageEdit().size(), GetParam().shown);
    // Whole-pixel positions and QRect's rounded centre can shift the result slightly, hence the
    // tolerance of one pixel in total.
    EXPECT_LE((ImageEdit().geometry().center() - centre).manhattanLength(), 1);
    // The size label describes the working copy, so zooming leaves it alone.
    EXPECT_EQ(Control<QLabel>("LabelSize").text(), QStringLiteral("1000x750 pixels 96 dpi"));
}

// Scaled sides are cut down to whole pixels: at 55 percent, 750 becomes 412.5 and then 412.
INSTANTIATE_TEST_SUITE_P(Zooms, PhotoEditorZoomTest,
                         testing::Values(ZoomCase{10, {100, 75}}, ZoomCase{200, {2000, 1500}}, ZoomCase{55, {550, 412}},
                                         ZoomCase{100, {1000, 750}}));

struct RotateCase {
    std::vector<const char*> items;
    std::vector<int> types;
};

class PhotoEditorRotateTest : public PhotoEditorTest, public testing::WithParamInterface<RotateCase> {};

TEST_P(PhotoEditorRotateTest, AddsToTheTypeAndStartsAgainAboveSeven)
{
    editor.LoadImage(PositionPicture(30, 20));
    std::vector<int> types;
    for (const char* item : GetParam().items) {
        Control<QAction>(item).trigger();
        types.push_back(editor.RotateFlip());
    }
    EXPECT_EQ(types, GetParam().types);
}

// rotate90 adds 1, Rotate180 adds 2 and Flip adds 4. A sum above seven becomes 0, not the
// remainder of a division by eight: Flip, rotate90, Flip gives 4, 5, and then 9 turns into 0, not
// 1.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PhotoEditorRotateTest,
    testing::Values(RotateCase{{"rotate90", "rotate90", "rotate90", "rotate90"}, {1, 2, 3, 4}},
                    RotateCase{{"Flip", "Flip"}, {4, 0}}, RotateCase{{"Flip", "rotate90", "Flip"}, {4, 5, 0}},
                    RotateCase{{"Flip", "Rotate180", "Rotate180"}, {4, 6, 0}},
                    RotateCase{{"Rotate180", "Rotate180", "Rotate180", "Rotate180", "Rotate180"}, {2, 4, 6, 0, 2}},
                    RotateCase{{"rotate90", "rotate90", "rotate90", "rotate90", "rotate90", "rotate90", "rotate90", "rotate90"},
                               {1, 2, 3, 4, 5, 6, 7, 0}}));

TEST_F(PhotoEditorTest, RotatingRendersTheTurnedPictureAroundItsCentreAndLoadingStartsUnturned)
{
    const QImage picture = PositionPicture(300, 200);
    editor.LoadImage(picture);
    EXPECT_EQ(ImageEdit().pos(), QPoint(20, 36));
    Control<QAction>("rotate90").trigger();
    EXPECT_EQ(editor.ShownImage().size(), QSize(200, 300));
    // Left += (300 - 200) / 2, top -= (300 - 200) / 2.
    EXPECT_EQ(ImageEdit().pos(), QPoint(70, -14));
    // Rotated 90 degrees clockwise: the top left corner goes to the top right.
    EXPECT_EQ(editor.ShownImage().pixel(199, 0), picture.pixel(0, 0));
    // Loading the same picture again shows that the load itself resets the turn, since nothing
    // else has changed.
    editor.LoadImage(picture);
    EXPECT_EQ(editor.RotateFlip(), 0);
    EXPECT_EQ(editor.ShownImage().size(), QSize(300, 200));
}

TEST_F(PhotoEditorTest, GammaAndSaturationActOnAFreshCopyAndAreSkippedAt100)
{
    QImage picture(40, 30, QImage::Format_RGB888);
    picture.fill(qRgb(200, 100, 50));
    editor.LoadImage(picture);
    auto& gamma = Control<QSpinBox>("SpinGamma");
    auto& saturation = Control<QSpinBox>("SpinSaturation");
    EXPECT_EQ(gamma.minimum(), 50);
    EXPECT_EQ(gamma.maximum(), 200);
    EXPECT_EQ(gamma.singleStep(), 5);
    EXPECT_EQ(saturation.value(), 100);

    gamma.setValue(200);
    // Gamma 200 squares each channel on a scale of 0 to 1: 200 gives 255 * (200 / 255)^2 = 157,
    // 100 gives 39 and 50 gives 10. The change renders at once, with no mouse release.
    EXPECT_EQ(editor.ShownImage().pixel(5, 5), qRgb(157, 39, 10));
    saturation.setValue(50);
    // Gamma first, then saturation on the darkened pixel.
    EXPECT_EQ(editor.ShownImage().pixel(5, 5), qRgb(115, 56, 42));
    gamma.setValue(100);
    saturation.setValue(100);
    // Exact equality is possible because rendering starts from the working copy; adjusting the
    // previous result again would have kept its rounding losses.
    EXPECT_EQ(editor.ShownImage(), editor.WorkingImage());
}

TEST_F(PhotoEditorTest, TheSpinEditsTakeArrowsButNoTyping)
{
    editor.LoadImage(PositionPicture(40, 30));
    auto& gamma = Control<QSpinBox>("SpinGamma");
    gamma.setFocus();
    QTest::keyClicks(&gamma, "75");
    EXPECT_EQ(gamma.value(), 100);
    QTest::keyClick(&gamma, Qt::Key_Up);
    EXPECT_EQ(gamma.value(), 105);
}

TEST_F(PhotoEditorTest, ArrowKeysMoveThePictureByTwoWithoutRendering)
{
    editor.LoadImage(PositionPicture(100, 80));
    const QPoint start = ImageEdit().pos();
    // The offsets are measured from the start and add up over the keys, so the first Down returns
    // to (0, 0) and the second reaches (0, 2). Key_A stands for a key that must not move the
    // picture.
    const struct {
        Qt::Key key;
        QPoint moved;
    } steps[] = {{Qt::Key_Left, {-2, 0}}, {Qt::Key_Up, {-2, -2}}, {Qt::Key_Right, {0, -2}},
                 {Qt::Key_Down, {0, 0}},  {Qt::Key_Down, {0, 2}}, {Qt::Key_A, {0, 2}}};
    for (const auto& step : steps) {
        editor.HandleKey(step.key);
        EXPECT_EQ(ImageEdit().pos() - start, step.moved) << step.key;
    }
    EXPECT_EQ(timers.ActiveCount(), 0);
}

TEST_F(PhotoEditorTest, KeypadZoomRendersOnce300MillisecondsAfterTheLastKey)
{
    editor.LoadImage(PositionPicture(400, 300));
    editor.HandleKey(Qt::Key_Plus);
    EXPECT_EQ(TrackZoom().value(), 102);
    timers.Advance(200);
    editor.HandleKey(Qt::Key_Plus);
    // The second key restarts the delay. The first key's 300 milliseconds run out during this
    // step, at 499 in total, yet nothing may render until 500.
    timers.Advance(299);
    EXPECT_EQ(editor.ShownImage().size(), QSize(400, 300));
    timers.Advance(1);
    // Both keys are rendered together: two steps of 2 percent make 104, so 400 x 300 becomes 416 x
    // 312.
    EXPECT_EQ(editor.ShownImage().size(), QSize(416, 312));
    EXPECT_EQ(timers.ActiveCount(), 0);

    editor.HandleKey(Qt::Key_Minus);
    timers.Advance(300);
    EXPECT_EQ(TrackZoom().value(), 102);
    EXPECT_EQ(editor.ShownImage().size(), QSize(408, 306));
}

TEST_F(PhotoEditorTest, KeypadZoomStaysWithinTheTrackBar)
{
    editor.LoadImage(PositionPicture(100, 100));
    TrackZoom().setValue(11);
    // A step of 2 from 11 would reach 9, so the value stops at the minimum of 10 and the second
    // key leaves it there. At the top, 199 stops at 200 in the same way.
    editor.HandleKey(Qt::Key_Minus);
    editor.HandleKey(Qt::Key_Minus);
    EXPECT_EQ(TrackZoom().value(), 10);
    TrackZoom().setValue(199);
    editor.HandleKey(Qt::Key_Plus);
    EXPECT_EQ(TrackZoom().value(), 200);
}

TEST_F(PhotoEditorTest, DraggingMovesThePictureWithTheSizeAllCursor)
{
    editor.LoadImage(PositionPicture(200, 150));
    const QPoint start = ImageEdit().pos();
    SendMouse(QEvent::MouseButtonPress, QPoint(10, 10));
    // An assertion that ends the test, because the next line dereferences the cursor.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::SizeAllCursor);
    SendMouse(QEvent::MouseMove, QPoint(30, 25));
    EXPECT_EQ(ImageEdit().pos() - start, QPoint(20, 15));
    // The pointer is now at (10, 10) of the moved picture again.
    SendMouse(QEvent::MouseMove, QPoint(13, 9));
    EXPECT_EQ(ImageEdit().pos() - start, QPoint(23, 14));
    SendMouse(QEvent::MouseButtonRelease, QPoint(10, 10));
    EXPECT_EQ(ImageEdit().pos() - start, QPoint(23, 14));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // This move still carries the left button flag, so the editor has to stop dragging because of
    // the release and not because of the flags.
    SendMouse(QEvent::MouseMove, QPoint(50, 50));
    EXPECT_EQ(ImageEdit().pos() - start, QPoint(23, 14)) << "no dragging after the release";
}

TEST_F(PhotoEditorTest, ShowWithClipCentresTheCropRectangleAndShowsTheEditor)
{
    editor.LoadImage(PositionPicture(400, 300));
    EXPECT_TRUE(editor.isHidden());
    editor.ShowWithClip(180, 240);
    // Centred in the same 340 x 272 area: (340 - 180) / 2 = 80 and (272 - 240) / 2 = 16.
    EXPECT_EQ(ClipRect().geometry(), QRect(80, 16, 180, 240));
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(ClipRect().isEnabled());
    // The rectangle lies over the picture, so mouse events have to pass through it for dragging to
    // work there.
    EXPECT_TRUE(ClipRect().testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(PhotoEditorTest, CropCopiesThePictureUnderTheRectangle)
{
    // Both sides are below 1000 and the zoom stays at 100, so the crop can be compared with the
    // source pixel by pixel.
    const QImage picture = PositionPicture(400, 300);
    editor.LoadImage(picture);
    editor.ShowWithClip(180, 240);
    editor.HandleKey(Qt::Key_Left);
    const QImage clipped = editor.GetClippedBitmap();
    ASSERT_EQ(clipped.size(), QSize(180, 240));
    // The picture's (0, 0) sits at (-32, -14) in the panel; the rectangle's left top at (80, 16).
    const QPoint offset = ClipRect().pos() - ImageEdit().pos();
    EXPECT_EQ(offset, QPoint(112, 30));
    for (const QPoint& point : {QPoint(0, 0), QPoint(179, 239), QPoint(90, 17)})
        EXPECT_EQ(clipped.pixel(point), picture.pixel(point + offset)) << point.x() << "," << point.y();
}

TEST_F(PhotoEditorTest, CropOfAPictureDraggedAwayKeepsItsSizeAndIsWhiteWhereUncovered)
{
    editor.LoadImage(PositionPicture(200, 200));
    editor.ShowWithClip(180, 240);
    SendMouse(QEvent::MouseButtonPress, QPoint(0, 0));
    SendMouse(QEvent::MouseButtonRelease, QPoint(500, 0));
    const QImage clipped = editor.GetClippedBitmap();
    // The crop takes its size from the rectangle: it is 240 high although the picture has only 200
    // rows.
    ASSERT_EQ(clipped.size(), QSize(180, 240));
    EXPECT_EQ(clipped.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(clipped.pixel(179, 239), qRgb(255, 255, 255));
}

TEST_F(PhotoEditorTest, ClearImageEmptiesThePictureAndResetsTheZoom)
{
    editor.LoadImage(PositionPicture(100, 100));
    ZoomTo(150);
    editor.ClearImage();
    EXPECT_EQ(TrackZoom().value(), 100);
    EXPECT_TRUE(editor.WorkingImage().isNull());
    EXPECT_TRUE(editor.ShownImage().isNull());
    EXPECT_TRUE(ImageEdit().pixmap().isNull());
    // With no picture loaded, this call must leave the shown picture null.
    editor.EditImage();
    EXPECT_TRUE(editor.ShownImage().isNull());
}

} // namespace
} // namespace qor::test
