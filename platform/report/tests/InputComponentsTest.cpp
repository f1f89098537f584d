/*
 * Checks check boxes, input fields and ruled lines at three levels: the functions that decide
 * state or geometry, the saved layout, and the items on the generated page. FormLayout supplies
 * one form to both the save test and the print test, so a change to it affects the expectations of
 * both. The line tests first fix the pixel rows and columns a line covers, then confirm that a
 * line loaded from a saved layout prints accordingly.
 */
#include "CheckSymbol.h"
#include "LayoutXml.h"
#include "QtPrinters.h"
#include "ReportEngine.h"
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(InputComponentsTest, ADataBoundCheckBoxFollowsItsTrueAndFalseWords)
{
    // The rows show three rules. With a true word, the value must equal it exactly, case included:
    // "J" checks the box, "j" and "JA" do not. With just a false word, a value other than that
    // word checks the box, even an empty one. With neither word, a non-empty value checks it.
    const struct {
        const char* booleanTrue;
        const char* booleanFalse;
        const char* value;
        bool checked;
    } cases[] = {
        {"J", "False", "J", true}, {"J", "False", "j", false}, {"J", "False", "JA", false}, {"", "N", "N", false},
        {"", "N", "X", true},      {"", "N", "", true},        {"", "", "anything", true},  {"", "", "", false},
    };
    for (const auto& c : cases) {
        CheckBox box;
        box.booleanTrue = c.booleanTrue;
        box.booleanFalse = c.booleanFalse;
        EXPECT_EQ(box.CheckedForValue(c.value), c.checked)
            << "true \"" << c.booleanTrue << "\" false \"" << c.booleanFalse << "\" value \"" << c.value << '"';
    }
}

// Counts by position in the variant, so the caller's number must match the order of the
// alternatives in PageItem.
int CountOf(const std::vector<PageItem>& items, std::size_t kind)
{
    return int(std::count_if(items.begin(), items.end(), [&](const PageItem& item) { return item.index() == kind; }));
}

TEST(InputComponentsTest, EachStyleDrawsItsBoxAndItsMarkOnlyWhenChecked)
{
    // These are positions of alternatives in PageItem; reordering that variant means changing them
    // too.
    constexpr std::size_t kLine = 1;
    constexpr std::size_t kRect = 2;
    // A box belongs to the two InBox styles whatever the state, while the two strokes of the mark
    // depend on the state alone. An unchecked style without a box therefore yields no items.
    const struct {
        CheckStyle style;
        bool checked;
        int boxes;
        int lines;
    } cases[] = {
        {CheckStyle::CheckInBox, true, 1, 2}, {CheckStyle::CheckInBox, false, 1, 0}, {CheckStyle::XInBox, true, 1, 2},
        {CheckStyle::XInBox, false, 1, 0},    {CheckStyle::CheckMark, true, 0, 2},   {CheckStyle::CheckMark, false, 0, 0},
        {CheckStyle::XMark, true, 0, 2},      {CheckStyle::XMark, false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto items = CheckSymbolItems(QRectF(10, 20, 24, 24), c.style, c.checked, Qt::black);
        EXPECT_EQ(CountOf(items, kRect), c.boxes) << int(c.style) << ' ' << c.checked;
        EXPECT_EQ(CountOf(items, kLine), c.lines) << int(c.style) << ' ' << c.checked;
        // QRectF::contains accepts points on the edge, so a stroke may touch the border of the 24
        // by 24 area but not leave it.
        for (const PageItem& item : items)
            if (const auto* line = std::get_if<LineItem>(&item)) {
                EXPECT_TRUE(QRectF(10, 20, 24, 24).contains(line->from));
                EXPECT_TRUE(QRectF(10, 20, 24, 24).contains(line->to));
            }
    }
    // Both marks consist of two lines, so the counts above cannot tell a cross from a tick;
    // comparing the items does.
    const auto cross = CheckSymbolItems(QRectF(0, 0, 24, 24), CheckStyle::XMark, true, Qt::black);
    const auto check = CheckSymbolItems(QRectF(0, 0, 24, 24), CheckStyle::CheckMark, true, Qt::black);
    EXPECT_NE(cross, check);
}

// The save test reads these components by index: 0 the edit field, 1 the memo, 2 the unbound check
// box, 3 the bound one, 4 the diagnosis field. Add new ones at the end, or adjust those indexes.
Layout FormLayout()
{
    Layout layout;
    Band band;
    band.height = 100;
    Input edit;
    edit.name = "E1";
    edit.userName = "Reason";
    edit.geometry = {0, 0, 300, 20};
    edit.text = "Pain in chest";
    edit.mask = "[A-Z].*";
    edit.hint = "Why";
    band.components.push_back(edit);
    Input memo;
    memo.name = "M1";
    memo.kind = InputKind::FixMemo;
    memo.geometry = {0, 30, 300, 60};
    memo.text = "first\nsecond";
    band.components.push_back(memo);
    CheckBox plain;
    plain.name = "C1";
    plain.checked = false;
    plain.style = CheckStyle::XMark;
    plain.hint = "Urgent";
    plain.geometry = {310, 0, 20, 20};
    band.components.push_back(plain);
    CheckBox bound;
    bound.name = "C2";
    bound.source = {"Warning", "Category"};
    // Just the value "A" checks this box, because a true word is given. The style is left at its
    // default, which the print test expects to be one with a box.
    bound.booleanTrue = "A";
    bound.booleanFalse = "";
    bound.geometry = {310, 30, 20, 20};
    band.components.push_back(bound);
    Input diagnosis;
    diagnosis.name = "D1";
    diagnosis.kind = InputKind::Diagnosis;
    diagnosis.showCode = true;
    diagnosis.text = "Diagnos picker";
    // Top 95 plus height 5 ends exactly at the band height of 100.
    diagnosis.geometry = {0, 95, 300, 5};
    band.components.push_back(diagnosis);
    layout.report.bands.push_back(band);
    return layout;
}

TEST(InputComponentsTest, FormFieldsSurviveASaveAndLoad)
{
    const QByteArray saved = SaveLayout(FormLayout());
    const Layout loaded = LoadLayout(saved);
    // Equal bytes show that loading loses nothing that was saved, but a field the writer leaves
    // out would go unnoticed. The checks below compare with the values set in FormLayout to catch
    // that.
    EXPECT_EQ(SaveLayout(loaded), saved);
    const auto& components = loaded.report.bands.at(0).components;
    const auto& edit = std::get<Input>(components.at(0));
    EXPECT_EQ(edit.kind, InputKind::Edit);
    EXPECT_EQ(edit.text, "Pain in chest");
    EXPECT_EQ(edit.mask, "[A-Z].*");
    EXPECT_EQ(edit.hint, "Why");
    EXPECT_EQ(edit.userName, "Reason");
    const auto& memo = std::get<Input>(components.at(1));
    EXPECT_EQ(memo.kind, InputKind::FixMemo);
    EXPECT_EQ(memo.text, "first\nsecond");
    const auto& plain = std::get<CheckBox>(components.at(2));
    EXPECT_FALSE(plain.checked);
    EXPECT_EQ(plain.style, CheckStyle::XMark);
    EXPECT_EQ(plain.hint, "Urgent");
    EXPECT_FALSE(plain.IsDataBound());
    const auto& bound = std::get<CheckBox>(components.at(3));
    EXPECT_EQ(bound.source.field, "Category");
    EXPECT_EQ(bound.booleanTrue, "A");
    EXPECT_EQ(bound.booleanFalse, "");
    EXPECT_TRUE(std::get<Input>(components.at(4)).showCode);
}

TEST(InputComponentsTest, FormFieldsPrintTheirTextAndBoxesTheirState)
{
    test::ReportData data;
    const test::MiniEvaluator evaluator;
    GenerateOptions options;
    options.locale = test::TestLocale();
    const PageList pages = ReportEngine(evaluator).Generate(FormLayout(), data.context, options);

    // The memo's line break gives two runs. Hints, the mask and the check boxes add no text to the
    // page.
    EXPECT_EQ(test::PageTexts(pages, 0), QStringList({"Pain in chest", "first", "second", "Diagnos picker"}));
    // The plain box is an unchecked cross: nothing; the bound one reads "A" from the first warning.
    int lines = 0;
    int boxes = 0;
    for (const PageItem& item : pages.Pages().at(0).items) {
        lines += std::holds_alternative<LineItem>(item);
        boxes += std::holds_alternative<RectItem>(item);
    }
    // The totals cover the whole page, so they also show that the input fields draw no frame or
    // line: the bound box accounts for the one rectangle and both strokes.
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(lines, 2);
}

TEST(LineStrokesTest, ALineRunsAlongItsEdgeAsThickAsItsWeightAndDoubledTwiceThatFarIn)
{
    // The weight is in points of 1/72 inch: 1.5 at 96 pixels per inch is 1.5 * 96 / 72 = 2 pixels,
    // at 144 it is 3. A line is at least one pixel thick, even at weight 0.
    struct Case {
        const char* what;
        LinePosition position;
        LineStyle style;
        double weight;
        double pixelsPerInch;
        QList<QLine> strokes;
    };
    // Ten by eight pixels, so the last column is 9 and the last row 7.
    const QSize box(10, 8);
    // Strokes are listed from the edge inwards, and order counts in the comparison. A doubled line
    // starts its second part twice the thickness further in: on the right edge, two pixels thick,
    // it fills columns 9 and 8, leaves 7 and 6 free, then fills 5 and 4.
    const Case cases[] = {
        {"half a point is one pixel", LinePosition::Top, LineStyle::Single, 0.5, 96, {QLine(0, 0, 9, 0)}},
        {"too thin still one pixel", LinePosition::Top, LineStyle::Single, 0, 96, {QLine(0, 0, 9, 0)}},
        {"double: a gap of one", LinePosition::Top, LineStyle::Double, 0.5, 96, {QLine(0, 0, 9, 0), QLine(0, 2, 9, 2)}},
        {"bottom upwards", LinePosition::Bottom, LineStyle::Single, 1.5, 96, {QLine(0, 7, 9, 7), QLine(0, 6, 9, 6)}},
        {"left at a finer screen",
         LinePosition::Left,
         LineStyle::Single,
         1.5,
         144,
         {QLine(0, 0, 0, 7), QLine(1, 0, 1, 7), QLine(2, 0, 2, 7)}},
        {"right leftwards, doubled",
         LinePosition::Right,
         LineStyle::Double,
         1.5,
         96,
         {QLine(9, 0, 9, 7), QLine(8, 0, 8, 7), QLine(5, 0, 5, 7), QLine(4, 0, 4, 7)}},
        {"a diagonal draws nothing", LinePosition::DiagLeft, LineStyle::Double, 2, 96, {}},
        {"the other diagonal neither", LinePosition::DiagRight, LineStyle::Single, 2, 96, {}},
    };
    for (const Case& test : cases) {
        Line line;
        line.position = test.position;
        line.style = test.style;
        line.weight = test.weight;
        EXPECT_EQ(LineStrokes(line, box, test.pixelsPerInch), test.strokes) << test.what;
    }
}

TEST(LineStrokesTest, ALinePrintsItsStrokesInsideItsBoxAndKeepsItsPositionAndStyleInTheLayout)
{
    Layout layout;
    Band band;
    band.height = 40;
    Line line;
    line.name = "Rule";
    line.geometry = {20, 10, 100, 12};
    line.position = LinePosition::Bottom;
    line.style = LineStyle::Double;
    // At 96 pixels per inch, 0.75 * 96 / 72 is exactly one pixel, so each part of the doubled line
    // is a single stroke.
    line.weight = 0.75;
    band.components.push_back(line);
    layout.report.bands.push_back(band);

    const Layout reloaded = LoadLayout(SaveLayout(layout));
    const Line& read = std::get<Line>(reloaded.report.bands.at(0).components.at(0));
    EXPECT_EQ(read.position, LinePosition::Bottom);
    EXPECT_EQ(read.style, LineStyle::Double);
    EXPECT_DOUBLE_EQ(read.weight, 0.75);

    test::ReportData data;
    const test::MiniEvaluator evaluator;
    GenerateOptions options;
    options.locale = test::TestLocale();
    // Generates from the reloaded layout, so the printed strokes also depend on position, style
    // and weight having been read back.
    const PageList pages = ReportEngine(evaluator).Generate(reloaded, data.context, options);
    QList<QLineF> strokes;
    for (const PageItem& item : pages.Pages().at(0).items) {
        if (const auto* stroke = std::get_if<LineItem>(&item)) {
            strokes.append(QLineF(stroke->from, stroke->to));
            EXPECT_EQ(stroke->penWidth, 1);
        }
    }
    // An assertion that stops the test, because the last check indexes both strokes.
    ASSERT_EQ(strokes.size(), 2) << "one pixel thick, doubled";
    for (const QLineF& stroke : std::as_const(strokes)) {
        EXPECT_EQ(stroke.dy(), 0);
        // Printed strokes span the full width of 100, unlike the pixel strokes of LineStrokes,
        // which end on the last pixel: 0 to 9 for a width of 10.
        EXPECT_EQ(stroke.dx(), 100) << "across the whole box";
    }
    EXPECT_EQ(strokes[0].y1() - strokes[1].y1(), 2) << "the bottom row first, the second a row apart";
}

} // namespace
} // namespace qor
