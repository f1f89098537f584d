/*
 * Tests how an acupuncture needle finds a point of the map, keeps its tip, is stored and is
 * painted. Map builds the image data XML with the points; Bound makes a needle that is not free
 * and snaps it, and Reread sends a needle through its item XML and snaps it again to whatever map
 * the context holds then. Settings in m_world.tools have to be in place before a needle is
 * constructed, since the constructor picks them up.
 */
#include "DrawNeedle.h"
#include "DrawTestContext.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace qor {
namespace {

QString Map(const QList<std::tuple<int, int, const char*, int>>& points)
{
    QString needles;
    for (const auto& [x, y, meridian, point] : points)
        needles += QStringLiteral("<Needle><X>%1</X><Y>%2</Y><Meridian>%3</Meridian><Point>%4</Point></Needle>")
                       .arg(x)
                       .arg(y)
                       .arg(QString::fromLatin1(meridian))
                       .arg(point);
    return QStringLiteral("<ImageData><Acupuncture>%1</Acupuncture></ImageData>").arg(needles);
}

class DrawNeedleTest : public ::testing::Test {
protected:
    std::unique_ptr<TDrawNeedle> Bound(const QPointF& at)
    {
        m_world.tools.FreeNeedle = false;
        auto needle = std::make_unique<TDrawNeedle>(at, m_world.context);
        needle->FindNearestPoint(needle->StartPoint(), true);
        return needle;
    }

    std::unique_ptr<TDrawNeedle> Reread(TDrawNeedle& needle)
    {
        needle.BuildItem();
        std::unique_ptr<TDrawGraphic> read = CreateDrawGraphicFromItem(needle.ItemXML(), {}, 0, m_world.context);
        auto* rebuilt = dynamic_cast<TDrawNeedle*>(read.release());
        // Looks the stored meridian and point up in the present map; tests change imageData
        // between write and read to see what a lost or moved point does.
        rebuilt->SnapToPoint();
        return std::unique_ptr<TDrawNeedle>(rebuilt);
    }

    test::TDrawTestContext m_world;
};

TEST_F(DrawNeedleTest, ABoundNeedleSnapsToTheNearestPointAndTheFirstOnATie)
{
    m_world.imageData = Map({{100, 50, "LI", 4}, {100, 150, "ST", 36}, {300, 300, "LR", 3}});
    // The start point lies 10 pixels up and left of the press, so the search begins at (100, 100):
    // 50 pixels from LI 4 and 50 from ST 36. The first in the map has to win.
    std::unique_ptr<TDrawNeedle> needle = Bound({110, 110});
    EXPECT_EQ(needle->Meridian(), QStringLiteral("LI")) << "(100, 100) lies as far from LI 4 as from ST 36";
    EXPECT_EQ(needle->Point(), 4);
    EXPECT_EQ(needle->StartPoint(), QPointF(100, 50));
    needle->BuildItem();
    EXPECT_EQ(needle->DisplayText(), QStringLiteral("Needle#DRAW#LI 4, Manual, 30 min."));
    EXPECT_TRUE(needle->HitTest({100, 50}));
}

TEST_F(DrawNeedleTest, TurningANeedleKeepsItsTipAndBindingMovesItOntoThePoint)
{
    m_world.imageData = Map({{100, 50, "LI", 4}, {200, 220, "ST", 36}});
    for (const bool large : {false, true}) {
        m_world.tools.LargeNeedles = large;
        m_world.tools.FreeNeedle = true;
        TDrawNeedle needle({60, 60}, m_world.context);
        const QPointF tip = needle.Tip();
        // The directions end with 0 to include the turn from 3 back to 0, and the tip is compared
        // with the first one, so small shifts cannot add up unnoticed.
        for (const int direction : {1, 2, 3, 0}) {
            needle.SetArrowDirection(direction);
            EXPECT_EQ(needle.ArrowDirection(), direction);
            EXPECT_EQ(needle.Tip(), tip) << "large " << large << ", direction " << direction;
        }
        // ST 36 is taken although LI 4 is nearer, so binding goes by name and number, not by
        // distance.
        needle.Bind(QStringLiteral("ST"), 36);
        EXPECT_FALSE(needle.Free());
        EXPECT_EQ(needle.Tip(), QPointF(200, 220)) << "large " << large;
        needle.BuildItem();
        EXPECT_TRUE(needle.DisplayText().startsWith(QStringLiteral("Needle#DRAW#ST 36, ")));
    }
}

TEST_F(DrawNeedleTest, AStoredNeedleFindsItsPointAgainOrKeepsItsPositionWhenTheMapLostIt)
{
    m_world.imageData = Map({{100, 50, "LI", 4}});
    m_world.tools.LargeNeedles = true;
    std::unique_ptr<TDrawNeedle> needle = Bound({110, 60});
    const QPointF corner = needle->StartPoint();
    EXPECT_EQ(needle->ConvertNeedlePoint(corner, false), QPointF(100, 50)) << "the tip is on the point";

    // LI 4 is gone from this map. The needle has to stay where it was and not move to ST 36, the
    // one point left, and a second round trip must not lose the position either.
    m_world.imageData = Map({{200, 200, "ST", 36}});
    std::unique_ptr<TDrawNeedle> reread = Reread(*needle);
    EXPECT_EQ(reread->StartPoint(), corner);
    EXPECT_EQ(Reread(*reread)->StartPoint(), corner) << "also after saving again";
    // The point is back at another place and the needle follows it, which shows that the item kept
    // LI 4 while the map lacked it.
    m_world.imageData = Map({{150, 90, "LI", 4}});
    EXPECT_EQ(Reread(*reread)->ConvertNeedlePoint(Reread(*reread)->StartPoint(), false), QPointF(150, 90));
}

TEST_F(DrawNeedleTest, AFreeNeedleIsWrittenAsFreeAndStoredPointZeroReadsFree)
{
    m_world.tools.FreeNeedle = true;
    TDrawNeedle needle({50, 50}, m_world.context);
    EXPECT_EQ(needle.StartPoint(), QPointF(40, 40));
    std::unique_ptr<TDrawNeedle> read = Reread(needle);
    EXPECT_TRUE(read->Free());
    EXPECT_TRUE(needle.ItemXML().contains(QStringLiteral("Meridian=\"Free\"")));
    EXPECT_TRUE(needle.ItemXML().contains(QStringLiteral("Point=\"0\"")));

    // Point 0 makes the needle free even though a meridian is stored, and on writing LI gives way
    // to Free. Cun is stored with a decimal comma and has to read as 1.5.
    std::unique_ptr<TDrawGraphic> stored = CreateDrawGraphicFromItem(
        QStringLiteral("<DrawItem DrawVersion=\"0\" ItemType=\"20\"><Graphic Color=\"$FF00FFFF\" PointsB64=\"\">"
                       "<Needle Meridian=\"LI\" Point=\"0\" Cun=\"1,5\"/></Graphic></DrawItem>"),
        {}, 0, m_world.context);
    auto& free = static_cast<TDrawNeedle&>(*stored);
    EXPECT_TRUE(free.Free());
    EXPECT_DOUBLE_EQ(free.Cun(), 1.5);
    free.BuildItem();
    EXPECT_TRUE(free.ItemXML().contains(QStringLiteral("DrawVersion=\"1\"")));
    EXPECT_TRUE(free.ItemXML().contains(QStringLiteral("Meridian=\"Free\"")));
}

TEST_F(DrawNeedleTest, TheArrowDirectionTurnsThePictureAndPutsTheTipOnItsSide)
{
    m_world.tools.LargeNeedles = true;
    // The tip sits in the middle of one side of the 56 pixel square: left, top, right, bottom for
    // directions 0 to 3.
    const struct {
        int direction;
        QPointF tip;
    } cases[] = {{0, {0, 28}}, {1, {28, 0}}, {2, {56, 28}}, {3, {28, 56}}};
    for (const auto& c : cases) {
        m_world.tools.ArrowDirection = c.direction;
        TDrawNeedle needle({10, 10}, m_world.context);
        EXPECT_EQ(needle.PictureSize(), QSize(56, 56));
        EXPECT_EQ(needle.ConvertNeedlePoint({0, 0}, false), c.tip) << c.direction;
        // The flag picks the way of the conversion: false goes from corner to tip, true from tip
        // to corner. Direction 1 turns (0, 0) into (28, 0) and back.
        EXPECT_EQ(needle.ConvertNeedlePoint(c.tip, true), QPointF(0, 0)) << c.direction;
    }
}

TEST_F(DrawNeedleTest, TheStimuliChooseTheColourAndThePlacementItsSymbol)
{
    m_world.tools.FreeNeedle = false;
    TDrawNeedle needle({50, 50}, m_world.context);
    needle.SetStimuli(2);
    EXPECT_EQ(needle.StimuliColor(), 0xFFFF0000u);
    QImage canvas(120, 120, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    needle.Paint(painter);
    painter.end();
    const QPointF centre = needle.Path().boundingRect().center();
    EXPECT_EQ(qRed(canvas.pixel(centre.toPoint() + QPoint(3, 0))), 255);
    EXPECT_EQ(qGreen(canvas.pixel(centre.toPoint() + QPoint(3, 0))), 0);
    for (const auto& [placement, symbol] : {std::pair{0, ""}, std::pair{1, "<"}, std::pair{2, ">"}, std::pair{3, "<>"}}) {
        needle.SetPlacement(placement);
        EXPECT_EQ(needle.PlacementSymbol(), QString::fromLatin1(symbol));
    }
}

TEST_F(DrawNeedleTest, TheLabelIsCentredInTheBoxOfTheNeedlePicture)
{
    m_world.tools.LargeNeedles = true;
    for (const bool free : {true, false}) {
        m_world.tools.FreeNeedle = free;
        m_world.imageData = Map({{100, 50, "LI", 4}});
        TDrawNeedle needle({110, 80}, m_world.context);
        needle.FindNearestPoint(needle.StartPoint(), true);
        const QImage cursor = needle.CursorPicture();
        double sumX = 0;
        int count = 0;
        for (int y = 0; y < cursor.height(); ++y)
            for (int x = 0; x < cursor.width(); ++x) {
                const QRgb pixel = cursor.pixel(x, y);
                if (qRed(pixel) > 128 && qBlue(pixel) > 96 && qGreen(pixel) > 96 && qRed(pixel) < 255)
                    sumX += x, ++count;
            }
        // Without enough pixels the mean below would say nothing, and with none it would divide by
        // zero. The expected middle is 12 + 16.5 = 28.5.
        ASSERT_GT(count, 10) << "the label is drawn in its light colour";
        EXPECT_NEAR(sumX / count, 12 + (56 - 23) / 2.0, 2.5) << "the box is 12 pixels in and 33 wide";
    }
}

TEST_F(DrawNeedleTest, ALargeNeedleIsLabelledWhenFreeOrOnAPointAndNotWhenItFoundNone)
{
    m_world.tools.LargeNeedles = true;
    // A free needle is labelled even without a map, a bound one when it found a point; a bound one
    // without a point has to leave the box free of text.
    const struct {
        bool free;
        const char* map;
        bool labelled;
    } cases[] = {{true, "", true}, {false, "LI", true}, {false, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        m_world.tools.FreeNeedle = c.free;
        m_world.imageData = *c.map ? Map({{100, 50, c.map, 4}}) : QString();
        TDrawNeedle needle({110, 80}, m_world.context);
        needle.FindNearestPoint(needle.StartPoint(), true);
        // Stimuli 2 gives pure red, whose qGray is 87, well above the limit of 40, so the count
        // below sees the dark text and not the coloured box.
        needle.SetStimuli(2);
        QImage canvas(300, 300, QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        needle.Paint(painter);
        painter.end();
        // The label box is 12 pixels in and 33 wide; its text is nearly black.
        const QPoint box = needle.StartPoint().toPoint() + QPoint(12, 12);
        int text = 0;
        for (int y = 0; y < 33; ++y)
            for (int x = 0; x < 33; ++x)
                text += qGray(canvas.pixel(box + QPoint(x, y))) < 40;
        EXPECT_EQ(text > 0, c.labelled) << text << " text pixels in the box";
    }
}

TEST_F(DrawNeedleTest, TheNeedleCursorShowsThePointWhateverThePlacement)
{
    m_world.tools.LargeNeedles = true;
    m_world.imageData = Map({{100, 50, "LI", 4}});
    TDrawNeedle needle({110, 80}, m_world.context);
    needle.FindNearestPoint(needle.StartPoint(), true);
    const QImage plain = needle.CursorPicture();
    needle.SetPlacement(3);
    // QImage compares pixel by pixel, so a "<>" from placement 3 would show up anywhere on the
    // cursor.
    EXPECT_EQ(needle.CursorPicture(), plain) << "the placement symbol is drawn on the needle, not on the cursor";
}

} // namespace
} // namespace qor
