/*
 * Tests the drawing objects through their shared interface: they are created by tool number,
 * painted on a white canvas, hit, reshaped, written to item XML and read back. Drawn plays a mouse
 * press, drag and release, Reread sends an object through its XML, and Painted gives pixels to
 * sample. The fixture's m_world holds the tool settings and collects warnings and errors; settings
 * are changed before Drawn is called, so that the new object gets them. GoogleTest builds a new
 * fixture for each test, so none of this carries over.
 */
#include "DrawGraphic.h"
#include "DrawNeedle.h"
#include "DrawTestContext.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace qor {
namespace {

// A drawn object: pressed at the first point, dragged through the others, released.
std::unique_ptr<TDrawGraphic> Drawn(int tool, const QList<QPointF>& points, TDrawContext& context)
{
    std::unique_ptr<TDrawGraphic> object = CreateDrawGraphicAt(tool, points.first(), context);
    for (qsizetype i = 1; i < points.size(); ++i)
        object->AddPoint(points[i]);
    // Tool 5 builds its area point by point and has to be closed; tool 6 makes a TDrawArea too but
    // is used without closing, hence the check of the number.
    if (auto* area = dynamic_cast<TDrawArea*>(object.get()); area && tool == 5)
        area->CloseFigure();
    object->SetFinished(true);
    return object;
}

std::unique_ptr<TDrawGraphic> Reread(TDrawGraphic& object, TDrawContext& context, const QString& comment = {})
{
    // ItemXML is read after BuildItem, so the text reflects the object's present state.
    object.BuildItem();
    return CreateDrawGraphicFromItem(object.ItemXML(), comment, 7, context);
}

QImage Painted(const TDrawGraphic& object)
{
    QImage canvas(200, 200, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    object.Paint(painter);
    return canvas;
}

class DrawGraphicTest : public ::testing::Test {
protected:
    test::TDrawTestContext m_world;
    TDrawContext& Context() { return m_world.context; }
};

TEST_F(DrawGraphicTest, EveryKindIsWrittenAndRebuiltFromItsItemAsItWas)
{
    // Tools 0 to 7 are dragged from point to point, the others are placed by a single press. Tools
    // 0 to 4 and 8 are expected to have no display text.
    const struct {
        int tool;
        QList<QPointF> points;
        QString display;
    } cases[] = {
        {0, {{10, 10}, {20, 15}, {30, 40}}, {}},
        {1, {{10, 10}, {60, 40}}, {}},
        {2, {{10, 10}, {60, 40}}, {}},
        {3, {{10, 10}, {60, 40}}, {}},
        {4, {{10, 10}, {60, 40}}, {}},
        {5, {{10, 10}, {60, 10}, {60, 60}}, QStringLiteral("Area#DRAW#VAS1: -1, VAS2: -1, [Painkind not specified]")},
        {6, {{10, 10}, {60, 40}}, QStringLiteral("Area#DRAW#VAS1: -1, VAS2: -1, [Painkind not specified]")},
        {7, {{10, 10}, {60, 40}}, QStringLiteral("Area#DRAW#VAS1: -1, VAS2: -1, [Painkind not specified]")},
        {8, {{10, 10}}, {}},
        {10, {{10, 10}}, QStringLiteral("Symbol#DRAW#")},
        {30, {{10, 10}}, QStringLiteral("Tens#DRAW#100 Hz, 150 µs, 50 mA, [Mode not specified], 30 min")},
        {31, {{10, 10}}, QStringLiteral("Ultra#DRAW#[Frequency not specified], [Pulsetype not specified], 1 min")},
        {20, {{30, 30}}, QStringLiteral("Needle#DRAW#Free, Manual, 30 min.")},
    };
    m_world.tools.SymbolID = 7;
    for (const auto& c : cases) {
        std::unique_ptr<TDrawGraphic> drawn = Drawn(c.tool, c.points, Context());
        ASSERT_TRUE(drawn) << c.tool;
        std::unique_ptr<TDrawGraphic> read = Reread(*drawn, Context());
        ASSERT_TRUE(read) << c.tool;
        EXPECT_EQ(int(read->ItemType()), c.tool);
        EXPECT_EQ(read->StartPoint(), drawn->StartPoint()) << c.tool;
        EXPECT_EQ(read->EndPoint(), drawn->EndPoint()) << c.tool;
        EXPECT_EQ(read->Shape(), drawn->Shape()) << c.tool;
        EXPECT_EQ(read->Color(), 0xFF0000FFu);
        EXPECT_EQ(drawn->DisplayText(), c.display) << c.tool;
        // Building the item a second time and comparing the XML also catches attributes that get
        // lost in reading but that no getter above shows.
        read->BuildItem();
        EXPECT_EQ(read->ItemXML(), drawn->ItemXML()) << c.tool;
    }
    EXPECT_TRUE(m_world.warnings.isEmpty());
    // The selection tool makes no object and 9 is no known item type; both have to give null.
    EXPECT_FALSE(CreateDrawGraphicAt(kSelectionTool, {0, 0}, Context()));
    EXPECT_FALSE(CreateDrawGraphicFromItem(QStringLiteral("<DrawItem ItemType=\"9\"><Graphic/></DrawItem>"), {}, 0, Context()));
}

TEST_F(DrawGraphicTest, StoredVersionsPatternsAndCommentsAreReadByTheRules)
{
    std::unique_ptr<TDrawGraphic> pen = CreateDrawGraphicFromItem(
        QStringLiteral("<DrawItem DrawVersion=\"1\" ItemType=\"3\"><Graphic Color=\"$FF000000\" PointsB64=\"\" "
                       "Points=\"00A00A03C03C\"><Pen DrawType=\"3\" Width=\"2\" Style=\"0\"/></Graphic></DrawItem>"),
        QStringLiteral("ignored"), 0, Context());
    pen->BuildItem();
    EXPECT_TRUE(pen->ItemXML().contains(QStringLiteral("DrawVersion=\"4\"")));
    EXPECT_EQ(pen->EndPoint(), QPointF(60, 60));

    std::unique_ptr<TDrawGraphic> area = CreateDrawGraphicFromItem(
        QStringLiteral("<DrawItem DrawVersion=\"1\" ItemType=\"6\"><Graphic Color=\"$80FF0000\" Points=\"00A00A03C03C\">"
                       "<Area DrawType=\"6\" Pattern=\"0\" PainMin=\"2\" PainMax=\"8\" PainKind=\"6\"/></Graphic></DrawItem>"),
        QStringLiteral("worse at night"), 0, Context());
    // The stored pattern 0 becomes 27 on reading, and it is the new number that gets written.
    EXPECT_EQ(static_cast<TDrawArea&>(*area).Pattern(), 27);
    EXPECT_EQ(area->Comment(), QStringLiteral("worse at night")) << "the row's comment";
    area->BuildItem();
    EXPECT_TRUE(area->ItemXML().contains(QStringLiteral("Pattern=\"27\"")));
    EXPECT_FALSE(area->ItemXML().contains(QStringLiteral("Comment=")));
    EXPECT_EQ(area->DisplayText(), QStringLiteral("Area#DRAW#VAS1: 2, VAS2: 8, Stabbing"));
    for (const auto& [stored, shown] : {std::pair{1, 26}, std::pair{8, 9}, std::pair{13, 15}, std::pair{12, 12}})
        EXPECT_EQ(TDrawArea::TranslatedPattern(stored), shown);
}

TEST_F(DrawGraphicTest, PensAndAreasHitOnTheirStrokeOrInsideAndPaintTheirColour)
{
    std::unique_ptr<TDrawGraphic> line = Drawn(3, {{20, 20}, {120, 120}}, Context());
    // (70, 71) lies 0.7 pixels off the diagonal, (70, 90) about 14.
    EXPECT_TRUE(line->HitTest({70, 71}));
    EXPECT_FALSE(line->HitTest({70, 90}));
    EXPECT_TRUE(line->HitTest({115, 116}));
    // NearEnd answers for the last HitTest, so it has to be asked right after it: (115, 116) is
    // near the end, (25, 24) near the start.
    EXPECT_TRUE(static_cast<TDrawPen&>(*line).NearEnd());
    EXPECT_TRUE(line->HitTest({25, 24}));
    EXPECT_FALSE(static_cast<TDrawPen&>(*line).NearEnd());
    EXPECT_EQ(Painted(*line).pixel(70, 70), 0xFF0000FFu);

    m_world.tools.Color = 0xFFFF0000;
    std::unique_ptr<TDrawGraphic> area = Drawn(6, {{20, 20}, {80, 60}}, Context());
    EXPECT_TRUE(area->HitTest({50, 40}));
    EXPECT_FALSE(area->HitTest({90, 40}));
    const QImage painted = Painted(*area);
    EXPECT_EQ(painted.pixel(50, 40), 0xFFFF0000u);
    EXPECT_EQ(painted.pixel(90, 40), 0xFFFFFFFFu);
}

TEST_F(DrawGraphicTest, PenStylesOtherThanSolidLeaveGapsAlongTheLine)
{
    // A 12 pixel wide horizontal line, sampled 4 pixels off its middle where dots and dashes
    // leave the paper showing between them.
    const struct {
        int penStyle;
        bool gaps;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, true}};
    for (const auto& c : cases) {
        m_world.tools.PenWidth = 12;
        m_world.tools.PenStyle = c.penStyle;
        const QImage canvas = Painted(*Drawn(3, {{20, 100}, {180, 100}}, Context()));
        int paper = 0;
        // The 120 samples keep 20 pixels away from both ends of the line, and row 104 lies inside
        // the stroke, which covers 94 to 106. The pen is blue, so much red means paper; more than
        // 10 such pixels count as gaps, which leaves room for a few stray ones.
        for (int x = 40; x < 160; ++x)
            paper += canvas.pixelColor(x, 104).red() > 200 ? 1 : 0;
        EXPECT_EQ(paper > 10, c.gaps) << "style " << c.penStyle << ", paper pixels " << paper;
    }
}

TEST_F(DrawGraphicTest, ArrowHeadsFollowThePenWidth)
{
    // Widths 4 and 6 have an inset of their own; for 8 there is none, which the empty optional
    // says.
    EXPECT_EQ(TDrawPen::CustomArrowInset(4), 10);
    EXPECT_EQ(TDrawPen::CustomArrowInset(6), 12);
    EXPECT_EQ(TDrawPen::CustomArrowInset(8), std::nullopt);
    std::unique_ptr<TDrawGraphic> arrow = Drawn(4, {{20, 100}, {150, 100}}, Context());
    const QImage painted = Painted(*arrow);
    // (138, 104) is 12 pixels before the tip and 4 below the axis, where the head has spread but
    // the shaft does not reach; at x 60 the same row is still paper.
    EXPECT_GT(qBlue(painted.pixel(138, 104)), 200) << "the head is wider than the shaft";
    EXPECT_LT(qRed(painted.pixel(138, 104)), 80);
    EXPECT_EQ(painted.pixel(60, 104), 0xFFFFFFFFu);
}

TEST_F(DrawGraphicTest, TrackedOutlinesAreTakenOverUnlessNarrowerThanAPixel)
{
    std::unique_ptr<TDrawGraphic> line = Drawn(3, {{20, 20}, {20, 120}}, Context());
    QPainterPath vertical;
    vertical.moveTo(30, 20);
    vertical.lineTo(30, 120);
    // The path has a width of zero, so ApplyPath has to drop it and the line stays at x 20.
    line->ApplyPath(vertical);
    EXPECT_EQ(line->StartPoint(), QPointF(20, 20)) << "a vertical line is not taken over";

    std::unique_ptr<TDrawGraphic> box = Drawn(6, {{20, 20}, {80, 60}}, Context());
    QPainterPath moved;
    moved.addRect(QRectF(40, 50, 60, 40));
    box->ApplyPath(moved);
    EXPECT_EQ(box->StartPoint(), QPointF(40, 50));
    EXPECT_EQ(box->EndPoint(), QPointF(100, 90));
    // (90, 80) was outside the old box, so a hit proves that hit testing uses the new outline.
    EXPECT_TRUE(box->HitTest({90, 80}));
}

TEST_F(DrawGraphicTest, TensHitsEitherElectrodeAndMovesOnlyTheSecondWhenItWasHit)
{
    std::unique_ptr<TDrawGraphic> object = Drawn(30, {{10, 10}}, Context());
    auto& tens = static_cast<TDrawTens&>(*object);
    EXPECT_EQ(tens.SecondPoint(), QPointF(40, 40));
    EXPECT_TRUE(tens.HitTest({22, 22}));
    EXPECT_EQ(tens.HitPart(), 1);
    // The order matters: this last hit leaves HitPart at 2, which makes ApplyPath move the second
    // electrode and leave the first at (10, 10).
    EXPECT_TRUE(tens.HitTest({52, 52}));
    EXPECT_EQ(tens.HitPart(), 2);
    QPainterPath moved;
    moved.addEllipse(QRectF(100, 100, 23, 23));
    tens.ApplyPath(moved);
    EXPECT_EQ(tens.SecondPoint(), QPointF(100, 100));
    EXPECT_EQ(tens.StartPoint(), QPointF(10, 10));
    EXPECT_FALSE(tens.HitTest({5, 150}));
    EXPECT_EQ(tens.HitPart(), 0);
}

TEST_F(DrawGraphicTest, SymbolsComeFromTheCacheAndAMissingOneWarnsAndPaintsNothing)
{
    m_world.tools.SymbolID = 7;
    m_world.tools.Color = 0xFF00FF00;
    std::unique_ptr<TDrawGraphic> symbol = Drawn(10, {{50, 50}}, Context());
    EXPECT_EQ(symbol->EndPoint(), QPointF(65, 65));
    const QImage painted = Painted(*symbol);
    EXPECT_EQ(painted.pixel(58, 58), 0xFF00FF00u) << "black takes the colour";
    EXPECT_EQ(painted.pixel(51, 51), 0xFFFFFFFFu) << "the corner colour is transparent";

    // An unknown number still yields an object, but one without a picture, and it counts as a
    // warning, not an error.
    m_world.tools.SymbolID = 99;
    std::unique_ptr<TDrawGraphic> missing = Drawn(10, {{50, 50}}, Context());
    EXPECT_EQ(m_world.warnings, QStringList({"Error finding Symbol with SymbolID = 99"}));
    EXPECT_FALSE(static_cast<TDrawSymbol&>(*missing).HasPicture());
    QImage blank(200, 200, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(Painted(*missing), blank);
    EXPECT_TRUE(m_world.errors.isEmpty());
}

TEST_F(DrawGraphicTest, ASymbolWhosePictureDoesNotDecodeShowsTheReasonAsAnError)
{
    // Replaced before Drawn, during which the symbol is looked up. The optional holds a value with
    // a null image and a reason: found but not decodable, unlike the missing symbol of the test
    // above, which gives a warning.
    m_world.context.findSymbol = [](int) {
        return std::optional<TDrawSymbolPicture>(TDrawSymbolPicture{QImage(), 1, QStringLiteral("Unsupported image format")});
    };
    m_world.tools.SymbolID = 7;
    std::unique_ptr<TDrawGraphic> broken = Drawn(10, {{50, 50}}, Context());
    EXPECT_EQ(m_world.errors, QStringList({"LoadSymbol2\nUnsupported image format"}));
    EXPECT_TRUE(m_world.warnings.isEmpty()) << "the symbol was found";
    EXPECT_FALSE(static_cast<TDrawSymbol&>(*broken).HasPicture());
    EXPECT_TRUE(broken->Path().isEmpty());
}

TEST_F(DrawGraphicTest, ANewTextHoldsOneBlankWithTheCaretBehindAndKeysEditIt)
{
    std::unique_ptr<TDrawGraphic> object = Drawn(8, {{10, 10}}, Context());
    auto& text = static_cast<TDrawText&>(*object);
    EXPECT_EQ(text.Text(), QStringLiteral(" "));
    EXPECT_EQ(text.CaretPosition(), 1);
    EXPECT_TRUE(text.Editing());
    // The rows build on one another, each starting from the text and caret the row before left.
    // Codes 8 and 46 delete before and behind the caret, 36 and 35 jump to start and end, 37 and
    // 39 step left and right: from "cAb" with the caret at 1, 46 gives "cb".
    const struct {
        int key;
        const char* typed;
        const char* text;
        int caret;
    } keys[] = {
        {8, "", "", 0},    {65, "A", "A", 1}, {66, "b", "Ab", 2}, {36, "", "Ab", 0}, {67, "c", "cAb", 1},
        {46, "", "cb", 1}, {35, "", "cb", 2}, {37, "", "cb", 1},  {8, "", "b", 0},   {39, "", "b", 1},
    };
    for (const auto& k : keys) {
        text.EditKey(k.key, QString::fromUtf8(k.typed));
        EXPECT_EQ(text.Text(), QString::fromUtf8(k.text)) << k.key;
        EXPECT_EQ(text.CaretPosition(), k.caret) << k.key;
    }
    const QRectF before = text.Path().boundingRect();
    text.EditKey(65, QStringLiteral("WWW"));
    EXPECT_GT(text.Path().boundingRect().width(), before.width()) << "measured again";
    // Return ends the typing and also drops the selection.
    text.EditKey(13);
    EXPECT_FALSE(text.Editing());
    EXPECT_FALSE(text.Selected());
}

} // namespace
} // namespace qor
