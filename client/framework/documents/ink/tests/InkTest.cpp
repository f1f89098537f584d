/*
 * Checks the ink model, the view transform and the DrawDoc text without any widgets. The ink tests
 * cover stroke numbering, the base64 round trip, cutting at a rectangle and finding a stroke near
 * a point. The transform tests run one table of cases through a single mapping, and the DrawDoc
 * tests compare written text literally and read back variants that must be accepted or refused.
 */
#include "DrawDoc.h"
#include "Ink.h"
#include "ParamName.h"
#include "XmlError.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Leaves the id, colour, width and marker flag at their defaults; AddStroke returns the id given.
TInkStroke Line(QPointF from, QPointF to)
{
    TInkStroke stroke;
    stroke.points = QPolygonF({from, to});
    return stroke;
}

TEST(InkTest, NumbersStrokesOnFromTheHighestEverGiven)
{
    TInk ink;
    EXPECT_EQ(ink.AddStroke(Line({0, 0}, {10, 10})), 1);
    EXPECT_EQ(ink.AddStroke(Line({0, 0}, {10, 10})), 2);
    EXPECT_TRUE(ink.DeleteStroke(2));
    EXPECT_FALSE(ink.DeleteStroke(2));
    // Deleting the highest id does not free it: the next stroke is 3, not 2. Layers refer to
    // strokes by id, so a reused number could put a new stroke into an old layer.
    EXPECT_EQ(ink.AddStroke(Line({0, 0}, {10, 10})), 3);
    ink.Clear();
    EXPECT_EQ(ink.Count(), 0);
}

TEST(InkTest, ReadsBackItsTextWithIdsColoursAndPoints)
{
    TInk ink;
    TInkStroke marker = Line({1.5, 2.5}, {300, 400});
    marker.color = QColor(255, 255, 0);
    marker.width = 530;
    marker.marker = true;
    ink.AddStroke(Line({0, 0}, {5, 5}));
    ink.AddStroke(marker);
    // With stroke 1 deleted, the remaining stroke sits at position 0 but has id 2. The text must
    // therefore carry the ids; numbering by position on reading would give 1.
    ink.DeleteStroke(1);
    TInk read;
    ASSERT_TRUE(read.FromBase64(ink.ToBase64()));
    ASSERT_EQ(read.Count(), 1);
    const TInkStroke& stroke = read.Strokes().front();
    EXPECT_EQ(stroke.id, 2);
    EXPECT_EQ(stroke.points, marker.points);
    EXPECT_EQ(stroke.color, marker.color);
    EXPECT_DOUBLE_EQ(stroke.width, 530);
    EXPECT_TRUE(stroke.marker);
    EXPECT_EQ(read.AddStroke(Line({0, 0}, {1, 1})), 3);
}

TEST(InkTest, RefusesTextThatIsNoInkOfOursAndStaysAsItWas)
{
    TInk ink;
    ink.AddStroke(Line({0, 0}, {5, 5}));
    const QString good = ink.ToBase64();
    // Covers empty text, characters outside base64, valid text cut in half, and proper base64
    // around foreign content.
    for (const QString& text : {QString(), QStringLiteral("not base64 !"), good.left(good.size() / 2),
                                QString::fromLatin1(QByteArray("ISF-other-vendor-ink").toBase64())}) {
        TInk read;
        // A stroke is put in first, so that a failed read which had already cleared or partly
        // overwritten the ink would show.
        read.AddStroke(Line({7, 7}, {8, 8}));
        EXPECT_FALSE(read.FromBase64(text)) << text.toStdString();
        ASSERT_EQ(read.Count(), 1);
        EXPECT_EQ(read.Strokes().front().points.first(), QPointF(7, 7));
    }
}

TEST(InkTest, CutsStrokesAtTheEdgesOfARectangle)
{
    TInk ink;
    ink.AddStroke(Line({0, 50}, {200, 50}));
    ink.AddStroke(Line({500, 500}, {600, 600}));
    TInkStroke inside;
    inside.points = QPolygonF({{10, 10}, {50, 50}, {90, 20}});
    ink.AddStroke(inside);
    TInkStroke wave; // leaves over the top and comes back
    wave.points = QPolygonF({{20, 20}, {40, -20}, {60, 20}});
    ink.AddStroke(wave);
    // The result pairs the id of a split stroke with the id of the piece cut off it. Strokes that
    // are merely shortened, removed or left whole do not appear in it.
    const auto parts = ink.ClipTo(QRectF(0, 0, 100, 100));
    EXPECT_EQ(ink.Find(1)->points, QPolygonF({{0, 50}, {100, 50}}));
    EXPECT_EQ(ink.Find(2), nullptr);
    EXPECT_EQ(ink.Find(3)->points, inside.points);
    // The wave crosses y = 0 halfway along each leg, at x = 30 and x = 50. The first piece keeps
    // id 4 and the second, from (50, 0) to (60, 20), gets a new id.
    EXPECT_EQ(ink.Find(4)->points, QPolygonF({{20, 20}, {30, 0}}));
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts.front().first, 4);
    EXPECT_EQ(ink.Find(parts.front().second)->points, QPolygonF({{50, 0}, {60, 20}}));
}

TEST(InkTest, FindsTheStrokeUnderAPoint)
{
    TInk ink;
    ink.AddStroke(Line({0, 0}, {1000, 0}));
    ink.AddStroke(Line({0, 500}, {1000, 500}));
    // The probes are 10 units from a line but about 500 from its end points, so distance is
    // measured to the segment. The last probe is 250 away from both lines and yields 0, which is
    // free to mean "none" because ids start at 1.
    EXPECT_EQ(ink.StrokeAt({500, 10}, 20), 1);
    EXPECT_EQ(ink.StrokeAt({500, 490}, 20), 2);
    EXPECT_EQ(ink.StrokeAt({500, 250}, 20), 0);
}

// The flip rotation is the rotation at which the flip was made; it decides which window axis the
// mirror acts on.
struct TransformCase {
    const char* name;
    double scale;
    int rotation;
    bool flipped;
    int flipRotation;
    QPointF from;
    QPointF to;
};

class InkViewTransformTest : public testing::TestWithParam<TransformCase> {};

TEST_P(InkViewTransformTest, MapsInkIntoTheTurnedWindow)
{
    const TransformCase& c = GetParam();
    const QPointF got = InkViewTransform(c.scale, c.rotation, c.flipped, c.flipRotation, 1000, 600).map(c.from);
    EXPECT_NEAR(got.x(), c.to.x(), 1e-9);
    EXPECT_NEAR(got.y(), c.to.y(), 1e-9);
}

// The size of 1000 by 600 is that of the window after turning. At 90 degrees (10, 20) goes to x =
// 1000 - 20 = 980 and y = 10. A flip made at 0 then mirrors x, giving 1000 - 980 = 20, while seen
// at 180 it mirrors y, turning 580 into 20.
INSTANTIATE_TEST_SUITE_P(Views, InkViewTransformTest,
                         testing::Values(TransformCase{"Identity", 1, 0, false, 0, {10, 20}, {10, 20}},
                                         TransformCase{"Scaled", 2, 0, false, 0, {10, 20}, {20, 40}},
                                         TransformCase{"Right", 1, 90, false, 0, {10, 20}, {980, 10}},
                                         TransformCase{"Upside", 1, 180, false, 0, {10, 20}, {990, 580}},
                                         TransformCase{"Left", 1, 270, false, 0, {10, 20}, {20, 590}},
                                         TransformCase{"FlippedUpright", 1, 0, true, 0, {10, 20}, {10, 580}},
                                         TransformCase{"FlipAt0SeenAt90MirrorsLeftToRight", 1, 90, true, 0, {10, 20}, {20, 10}},
                                         TransformCase{
                                             "FlipAt0SeenAt180MirrorsTopToBottom", 1, 180, true, 0, {10, 20}, {990, 20}}),
                         test::ParamName{});

TEST(DrawDocTest, WritesItsElementsInOrder)
{
    TDrawDocument document = NewDrawDoc();
    TXMLDrawDoc& doc = document.Root();
    doc.SetScale(1.5);
    doc.SetRotate(90);
    doc.SetFlip(true);
    doc.SetScrollX(3);
    doc.SetScrollY(4);
    doc.SetInk(QStringLiteral("AAAA"));
    XmlChildList regs = doc.DrawRegs();
    TXMLDrawReg reg(regs.Add());
    reg.SetDate(QDate(2026, 12, 27));
    reg.SetUnit(QStringLiteral("Ward 1"));
    reg.SetUser(QStringLiteral("Anna"));
    reg.SetStrokeIDs({1, 2, 17});
    // Comparing the whole string fixes the element order, the decimal point, the comma-separated
    // ids, the lack of indentation and the final line break.
    EXPECT_EQ(document.ToString(),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DrawDoc><Scale>1.5</Scale><Rotate>90</Rotate>"
                             "<Flip>true</Flip><ScrollX>3</ScrollX><ScrollY>4</ScrollY><Ink>AAAA</Ink><DrawReg>"
                             "<Date>2026-12-27</Date><Unit>Ward 1</Unit><User>Anna</User><StrokeIDs>1,2,17</StrokeIDs>"
                             "</DrawReg></DrawDoc>\n"));
}

TEST(DrawDocTest, ReadsScalesWithEitherSeparatorDatesWithTimesAndAMissingFlip)
{
    TDrawDocument document = ParseDrawDoc(
        QStringLiteral("<DrawDoc><Scale>0,75</Scale><Rotate>180</Rotate><ScrollX>0</ScrollX><ScrollY>0</ScrollY><Ink/>"
                       "<DrawReg><Date>2025-03-04T10:11:12</Date><Unit>U</Unit><User>V</User><StrokeIDs>4,5</StrokeIDs></DrawReg>"
                       "</DrawDoc>"));
    TXMLDrawDoc& doc = document.Root();
    EXPECT_DOUBLE_EQ(doc.Scale(), 0.75);
    // A missing Flip element must stay distinguishable from a stored false, hence the separate
    // query.
    EXPECT_FALSE(doc.HasFlip());
    XmlChildList regs = doc.DrawRegs();
    ASSERT_EQ(regs.Count(), 1);
    TXMLDrawReg reg(regs.Item(0));
    EXPECT_EQ(reg.Date(), QDate(2025, 3, 4));
    EXPECT_EQ(reg.StrokeIDs(), (QList<qint32>{4, 5}));
}

TEST(DrawDocTest, RefusesTextThatIsNoDrawDoc)
{
    EXPECT_THROW(ParseDrawDoc(QStringLiteral("<Other/>")), XmlError);
    EXPECT_THROW(ParseDrawDoc(QStringLiteral("<DrawDoc>")), XmlError);
    // A bad id list does not stop the parsing; the error comes only when StrokeIDs is read, so
    // callers must expect a throw there too.
    TDrawDocument bad = ParseDrawDoc(QStringLiteral("<DrawDoc><DrawReg><StrokeIDs>1,x</StrokeIDs></DrawReg></DrawDoc>"));
    XmlChildList regs = bad.Root().DrawRegs();
    EXPECT_THROW(TXMLDrawReg(regs.Item(0)).StrokeIDs(), XmlError);
}

} // namespace
} // namespace qor
