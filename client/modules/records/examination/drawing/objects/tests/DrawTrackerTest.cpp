/*
 * Checks how the tracker drags, resizes, turns, nudges and paints a selected drawing object. A
 * test creates an object in the fixture's context, adds its points, finishes and selects it, then
 * attaches a tracker at a pointer position, which settles the hit and the drag mode. DragTo or
 * Nudge then changes the tracker's outline, and the test reads that outline. The object keeps its
 * old shape until ApplyPath hands it the outline, so several drags can start from the same object.
 * Painting is judged by drawing the tracker alone on white and counting the marks.
 */
#include "DrawTestContext.h"
#include "DrawTracker.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace qor {
namespace {

class DrawTrackerTest : public ::testing::Test {
protected:
    // A finished, selected box from (20, 20) to (100, 60). The expected numbers in the tests are
    // worked out from these corners, so changing them here breaks those tests.
    std::unique_ptr<TDrawGraphic> Box()
    {
        std::unique_ptr<TDrawGraphic> box = CreateDrawGraphicAt(6, {20, 20}, m_world.context);
        box->AddPoint({100, 60});
        box->SetFinished(true);
        box->Select(true);
        return box;
    }

    // The context points to the tools inside this member and its callbacks hold its address, so it
    // has to stay in place while objects use it. As a fixture member it outlives the objects local
    // to a test.
    test::TDrawTestContext m_world;
};

// The tracker alone, painted on white.
QImage Painted(const TDrawTracker& tracker)
{
    // An opaque image, so half transparent paint shows up as a lighter grey. Marks beyond 240 by
    // 120 pixels are lost, so objects have to lie within that size.
    QImage image(240, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    tracker.Paint(painter);
    return image;
}

// The pixels in area that are not white, and the darkest grey among them.
struct Marks {
    int count = 0;
    int darkest = 255;
};

Marks MarksIn(const QImage& image, const QRectF& area)
{
    Marks marks;
    // Rounded outwards, so a pixel only partly covered by the area counts too. Cutting it to the
    // image keeps pixel() in range, and an area wholly outside gives no marks and a darkest grey
    // of 255.
    const QRect pixels = area.toAlignedRect() & image.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            if (grey < 250) {
                ++marks.count;
                marks.darkest = std::min(marks.darkest, grey);
            }
        }
    return marks;
}

TEST_F(DrawTrackerTest, HandlesAreNumberedClockwiseAndChooseTheDragMode)
{
    // The right edge is at 100 and the bottom at 60. Handle 0 is the top left corner, 3 the middle
    // of the right edge, 6 the bottom left corner, and 8 stands for the centre.
    const QRectF bounds(20, 20, 80, 40);
    EXPECT_EQ(TDrawTracker::HandlePoint(bounds, 0), QPointF(20, 20));
    EXPECT_EQ(TDrawTracker::HandlePoint(bounds, 3), QPointF(100, 40));
    EXPECT_EQ(TDrawTracker::HandlePoint(bounds, 6), QPointF(20, 60));
    EXPECT_EQ(TDrawTracker::HandlePoint(bounds, 8), QPointF(60, 40));
    std::unique_ptr<TDrawGraphic> box = Box();
    TDrawTracker tracker;
    tracker.Attach(*box, {50, 30});
    // The point (21, 41) lies one pixel off handle 7 at (20, 40) both ways and still has to hit
    // it. The centre counts as inside, not as a handle to resize with.
    const struct {
        QPointF at;
        int hit;
        TDrawTracker::DragMode mode;
    } cases[] = {{{100, 60}, 4, TDrawTracker::DragMode::Resize},
                 {{21, 41}, 7, TDrawTracker::DragMode::Resize},
                 {{60, 40}, TDrawTracker::kInside, TDrawTracker::DragMode::Move},
                 {{50, 30}, TDrawTracker::kInside, TDrawTracker::DragMode::Move},
                 {{150, 150}, TDrawTracker::kNoHit, TDrawTracker::DragMode::None}};
    for (const auto& c : cases) {
        // TestHit comes before Mode, because the mode follows the last point tested and not only
        // the point given to Attach.
        EXPECT_EQ(tracker.TestHit(c.at), c.hit) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(tracker.Mode(), c.mode);
    }
    TDrawTracker readOnly(true);
    readOnly.Attach(*box, {100, 60});
    EXPECT_EQ(readOnly.Hit(), TDrawTracker::kInside) << "no handles when read-only";
    EXPECT_EQ(readOnly.Mode(), TDrawTracker::DragMode::None);
}

TEST_F(DrawTrackerTest, MovingResizingAndNudgingChangeTheOutlineTheObjectTakesOver)
{
    std::unique_ptr<TDrawGraphic> box = Box();
    TDrawTracker tracker;
    tracker.Attach(*box, {50, 30});
    // From (50, 30) to (60, 50) is 10 across and 20 down, which takes the top left corner from
    // (20, 20) to (30, 40).
    tracker.DragTo({60, 50});
    EXPECT_TRUE(tracker.Changed());
    EXPECT_EQ(tracker.Outline().boundingRect(), QRectF(30, 40, 80, 40));
    box->ApplyPath(tracker.Outline());
    EXPECT_EQ(box->StartPoint(), QPointF(30, 40));

    // After ApplyPath the box spans (30, 40) to (110, 80), so handle 4 is now at (110, 80). The
    // resizes below are not applied, and each Attach starts again from this box.
    tracker.Attach(*box, {110, 80});
    ASSERT_EQ(tracker.Hit(), 4);
    tracker.DragTo({150, 100});
    EXPECT_EQ(tracker.Outline().boundingRect(), QRectF(30, 40, 120, 60)) << "the top left corner stays";
    tracker.Attach(*box, {30, 60});
    ASSERT_EQ(tracker.Hit(), 7);
    // Handle 7 moves the left edge from 30 to 10 while the right edge stays at 110, which makes
    // the width 100. The pointer's move up to 0 has no effect on the height.
    tracker.DragTo({10, 0});
    EXPECT_EQ(tracker.Outline().boundingRect(), QRectF(10, 40, 100, 40)) << "a side handle scales across only";
    tracker.Attach(*box, {110, 80});
    ASSERT_EQ(tracker.Hit(), 4);
    // The anchor is the top left corner (30, 40). With the pointer at x 10 the box spans 10 to 30,
    // so it now lies to the left of the anchor.
    tracker.DragTo({10, 60});
    EXPECT_EQ(tracker.Outline().boundingRect(), QRectF(10, 40, 20, 20)) << "a box follows the pointer past the anchor";

    std::unique_ptr<TDrawGraphic> free = CreateDrawGraphicAt(int(GraphicType::FreeArea), {30, 40}, m_world.context);
    for (const QPointF& point : {QPointF(110, 40), QPointF(110, 80), QPointF(30, 80)})
        free->AddPoint(point);
    free->SetFinished(true);
    free->Select(true);
    tracker.Attach(*free, {110, 80});
    ASSERT_EQ(tracker.Hit(), 4);
    // The same drag as for the box above: the width is again the distance from 30 to 10, but the
    // area stays to the right of the anchor, from 30 to 50.
    tracker.DragTo({10, 60});
    EXPECT_EQ(tracker.Outline().boundingRect(), QRectF(30, 40, 20, 20))
        << "a free area past the anchor shrinks on its side, not mirrored";

    tracker.Attach(*box, {50, 50});
    // Keys 39 and 40 move the outline 3 pixels right and 3 down, from (30, 40) to (33, 43). Key 65
    // is no arrow and must leave it there.
    tracker.Nudge(39);
    tracker.Nudge(40);
    EXPECT_EQ(tracker.Outline().boundingRect().topLeft(), QPointF(33, 43));
    tracker.Nudge(65);
    EXPECT_EQ(tracker.Outline().boundingRect().topLeft(), QPointF(33, 43));
}

TEST_F(DrawTrackerTest, ALineHandleMovesTheNearerEndToThePointer)
{
    std::unique_ptr<TDrawGraphic> line = CreateDrawGraphicAt(int(GraphicType::PenLine), {20, 60}, m_world.context);
    line->AddPoint({100, 20});
    line->SetFinished(true);
    line->Select(true);
    // The last case grabs the middle of the top edge, (60, 20). It is 40 pixels from the end (100,
    // 20) and about 57 from the start (20, 60), so the end moves.
    const struct {
        QPointF grab;
        QPointF to;
        QPointF start;
        QPointF end;
    } cases[] = {{{100, 20}, {140, 80}, {20, 60}, {140, 80}},
                 {{20, 60}, {120, 0}, {120, 0}, {100, 20}},
                 {{60, 20}, {90, 10}, {20, 60}, {90, 10}}};
    for (const auto& c : cases) {
        TDrawTracker tracker;
        tracker.Attach(*line, c.grab);
        ASSERT_EQ(tracker.Mode(), TDrawTracker::DragMode::Resize) << c.grab.x() << "," << c.grab.y();
        tracker.DragTo(c.to);
        // Stops the test before elementAt is asked for a point that the path lacks.
        ASSERT_GE(tracker.Outline().elementCount(), 2);
        EXPECT_EQ(QPointF(tracker.Outline().elementAt(0)), c.start) << c.grab.x() << "," << c.grab.y();
        EXPECT_EQ(QPointF(tracker.Outline().elementAt(1)), c.end) << c.grab.x() << "," << c.grab.y();
    }
}

TEST_F(DrawTrackerTest, CtrlOnAHandleTurnsEveryShapeWithThePointer)
{
    std::unique_ptr<TDrawGraphic> line = CreateDrawGraphicAt(int(GraphicType::PenLine), {20, 40}, m_world.context);
    line->AddPoint({100, 40});
    line->SetFinished(true);
    line->Select(true);
    TDrawTracker tracker;
    tracker.Attach(*line, {100, 40}, true);
    ASSERT_EQ(tracker.Mode(), TDrawTracker::DragMode::Rotate);
    // From the right of the centre (60, 40) to above it: a quarter turn anticlockwise.
    tracker.DragTo({60, 0});
    // The start (20, 40) lies 40 left of the centre and goes to 40 below it, (60, 80); the end
    // goes from the right to 40 above it, (60, 0).
    ASSERT_GE(tracker.Outline().elementCount(), 2);
    const QPointF start = tracker.Outline().elementAt(0);
    const QPointF end = tracker.Outline().elementAt(1);
    EXPECT_NEAR(start.x(), 60, 1e-9);
    EXPECT_NEAR(start.y(), 80, 1e-9);
    EXPECT_NEAR(end.x(), 60, 1e-9);
    EXPECT_NEAR(end.y(), 0, 1e-9);
    tracker.DragTo({100, 40});
    EXPECT_NEAR(QPointF(tracker.Outline().elementAt(1)).y(), 40, 1e-9) << "back at the grab point, back as it was";
    line->ApplyPath(tracker.Outline());
    EXPECT_NEAR(line->EndPoint().x(), 100, 1e-9);

    std::unique_ptr<TDrawGraphic> free = CreateDrawGraphicAt(int(GraphicType::FreeArea), {30, 40}, m_world.context);
    for (const QPointF& point : {QPointF(110, 40), QPointF(110, 80), QPointF(30, 80)})
        free->AddPoint(point);
    free->SetFinished(true);
    free->Select(true);
    tracker.Attach(*free, {110, 80}, true);
    ASSERT_EQ(tracker.Mode(), TDrawTracker::DragMode::Rotate);
    // Half a turn about (70, 60).
    tracker.DragTo({30, 40});
    // Half a turn leaves the bounding box as it was, so the box alone can't prove that anything
    // turned. The first point does: it goes from (30, 40) to (110, 80).
    const QRectF turned = tracker.Outline().boundingRect();
    EXPECT_NEAR(turned.left(), 30, 1e-9);
    EXPECT_NEAR(turned.width(), 80, 1e-9);
    EXPECT_NEAR(QPointF(tracker.Outline().elementAt(0)).x(), 110, 1e-9) << "the first point went to the far corner";

    // A pen box and an area ellipse over (20, 20) to (100, 60) a quarter turn about (60, 40).
    for (const GraphicType type : {GraphicType::PenRectangle, GraphicType::AreaEllipse}) {
        std::unique_ptr<TDrawGraphic> shape = CreateDrawGraphicAt(int(type), {20, 20}, m_world.context);
        shape->AddPoint({100, 60});
        shape->SetFinished(true);
        shape->Select(true);
        tracker.Attach(*shape, {100, 40}, true);
        ASSERT_EQ(tracker.Mode(), TDrawTracker::DragMode::Rotate) << int(type);
        tracker.DragTo({60, 0});
        // The 80 by 40 shape becomes 40 by 80 about the same centre (60, 40), so its left edge is
        // at 60 - 20 = 40 and its top at 40 - 40 = 0.
        const QRectF upright = tracker.Outline().boundingRect();
        EXPECT_NEAR(upright.left(), 40, 1e-6) << int(type);
        EXPECT_NEAR(upright.top(), 0, 1e-6) << int(type);
        EXPECT_NEAR(upright.width(), 40, 1e-6) << int(type);
        EXPECT_NEAR(upright.height(), 80, 1e-6) << int(type);
        tracker.Attach(*shape, {50, 30}, true);
        EXPECT_EQ(tracker.Mode(), TDrawTracker::DragMode::Move) << "inside, Ctrl still moves";
    }
}

TEST_F(DrawTrackerTest, ATextGetsABaselineHandleAFrameWhileTypedAndAGhostWhileDragged)
{
    std::unique_ptr<TDrawGraphic> object = CreateDrawGraphicAt(int(GraphicType::Text), {40, 30}, m_world.context);
    auto& text = dynamic_cast<TDrawText&>(*object);
    text.SetText(QStringLiteral("Hello"));
    // The size depends on the font, so the areas below are derived from the measured box. The two
    // checks that follow keep them usable: with a width over 12, lineEnd starts more than 7 pixels
    // from the left, apart from the handle.
    const QRectF box = text.Path().boundingRect();
    ASSERT_GT(box.width(), 12);
    ASSERT_GT(box.height(), 8);
    // Everything above the handle, which reaches 3 pixels above the baseline.
    const QRectF above(box.left() - 2, box.top() - 2, box.width() + 4, box.height() - 4);
    const QRectF topEdge(box.left() + 2, box.top() - 1, box.width() - 4, 2);
    const QRectF handleOnly(box.left() - 3.5, box.bottom() - 1, 2, 2);
    const QRectF lineEnd(box.right() - 5, box.bottom() - 1, 3, 2);

    TDrawTracker tracker;
    tracker.Attach(text, box.center());
    ASSERT_TRUE(text.Editing());
    EXPECT_GT(MarksIn(Painted(tracker), topEdge).count, 0) << "a frame while the text is typed";

    // Key 13 ends the typing. The tracker is attached again before it is painted, now to a text
    // that is no longer edited.
    text.EditKey(13);
    tracker.Attach(text, box.center());
    QImage image = Painted(tracker);
    EXPECT_EQ(MarksIn(image, above).count, 0) << "no box, no outline, no frame once typed";
    EXPECT_GT(MarksIn(image, handleOnly).count, 0) << "the handle at the start of the baseline";
    EXPECT_GT(MarksIn(image, lineEnd).count, 0) << "the line along the baseline";

    tracker.DragTo(box.center() + QPointF(100, 0));
    image = Painted(tracker);
    const Marks ghost = MarksIn(image, above);
    EXPECT_GT(ghost.count, 0) << "the text where it was grabbed";
    // Read as ARGB, the tools' colour 0xFF0000FF has a grey of 39 when opaque and about 147 at
    // half strength over white, so 100 tells the two apart.
    EXPECT_GT(ghost.darkest, 100) << "half transparent";
    EXPECT_GT(MarksIn(image, lineEnd.translated(100, 0)).count, 0) << "the baseline follows the pointer";
    EXPECT_TRUE(tracker.Bounds().contains(box)) << "the ghost lies within what the tracker repaints";

    TDrawTracker readOnly(true);
    readOnly.Attach(text, box.center());
    EXPECT_EQ(MarksIn(Painted(readOnly), QRectF(0, 0, 240, 120)).count, 0);
}

TEST_F(DrawTrackerTest, CtrlWithAnArrowScalesAndANudgeOutOfThePictureIsTakenBack)
{
    // The box spans (20, 20) to (100, 60); a narrow one (20, 20) to (26, 60).
    std::unique_ptr<TDrawGraphic> box = Box();
    std::unique_ptr<TDrawGraphic> narrow = CreateDrawGraphicAt(6, {20, 20}, m_world.context);
    narrow->AddPoint({26, 60});
    narrow->SetFinished(true);
    narrow->Select(true);
    const QRectF picture(0, 0, 300, 200);
    // The box gains or loses 3 pixels along the key's axis, as in 80 to 77 or 83. The narrow one,
    // 6 wide, is expected at 7.8 for both keys, which is 6 times 1.3.
    const struct {
        TDrawGraphic* object;
        int key;
        QRectF after;
    } cases[] = {
        {box.get(), 37, QRectF(20, 20, 77, 40)},     {box.get(), 39, QRectF(20, 20, 83, 40)},
        {box.get(), 38, QRectF(20, 20, 80, 37)},     {box.get(), 40, QRectF(20, 20, 80, 43)},
        {narrow.get(), 37, QRectF(20, 20, 7.8, 40)}, {narrow.get(), 39, QRectF(20, 20, 7.8, 40)},
    };
    for (const auto& c : cases) {
        TDrawTracker tracker;
        tracker.Attach(*c.object, c.object->StartPoint());
        tracker.Nudge(c.key, true, picture);
        const QRectF after = tracker.Outline().boundingRect();
        EXPECT_NEAR(after.width(), c.after.width(), 0.01) << c.key;
        EXPECT_NEAR(after.height(), c.after.height(), 0.01) << c.key;
        EXPECT_EQ(after.topLeft(), c.after.topLeft()) << "scaled from the top left";
    }

    // Moved until its left edge lies 4 pixels inside the picture's right edge.
    TDrawTracker tracker;
    tracker.Attach(*box, {50, 30});
    // A drag is not held within the picture: 276 to the right puts the left edge at 296.
    tracker.DragTo({326, 30});
    ASSERT_EQ(tracker.Outline().boundingRect().left(), 296);
    // A step of 3 would put the left edge at 299, one pixel short of the picture's edge at 300,
    // and that is already taken back.
    tracker.Nudge(39, false, picture);
    EXPECT_EQ(tracker.Outline().boundingRect().left(), 296) << "further right leaves the picture";
    tracker.Nudge(37, false, picture);
    EXPECT_EQ(tracker.Outline().boundingRect().left(), 293) << "back to the left is taken";
}

} // namespace
} // namespace qor
