/*
 * Generates reports from layout files and from layouts built in code, and compares the resulting
 * page items with the expected texts, fonts, images and positions. Most tests reduce pages to
 * their texts; those on clipping paint a page and look at where the ink falls, because the items
 * still hold the uncut text. OneComponentLayout and GenerateOnce serve the tests of a single
 * component. The fault tests check which ReportError a wrong name raises.
 */
#include "LayoutXml.h"
#include "QtPrinters.h"
#include "ReportEngine.h"
#include "ReportError.h"
#include "ReportTestSupport.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QtMath>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::GenerateLayoutFile;
using test::PageTexts;

// The texts of the pages joined in page order. Page borders are lost, so a test that cares where a
// page ends must check the pages themselves.
QStringList AllTexts(const PageList& pages)
{
    QStringList texts;
    for (std::size_t p = 0; p < pages.Pages().size(); ++p)
        texts << PageTexts(pages, int(p));
    return texts;
}

TEST(GenerateTest, AStretchedMemoSplitsOverThreePagesLineByLine)
{
    test::ReportData data;
    data.SetLongComments(60);
    // One record is left, so the three pages come from its long memo and not from further records.
    data.warnings->SetFilter([](const Record& r) { return r["DatarowId"].AsInteger() == 1; });
    data.warnings->SetFiltered(true);

    const PageList pages = GenerateLayoutFile("pagesplit", data.context);

    ASSERT_EQ(pages.Pages().size(), 3u);
    QStringList memoLines;
    for (int p = 0; p < 3; ++p) {
        const QStringList texts = PageTexts(pages, p);
        // The total is expected on the first page already, though it depends on how far the memo
        // runs.
        EXPECT_EQ(texts.front(), QStringLiteral("Page %1 of 3").arg(p + 1));
        EXPECT_EQ(texts.mid(texts.size() - 2), QStringList({"05/03/2024", "14:30"}));
        // The pattern is anchored at both ends, so that just the memo's own lines are picked out
        // of the page.
        const QStringList lines = texts.filter(QRegularExpression("^Line \\d+$"));
        EXPECT_FALSE(lines.isEmpty()) << "page " << p + 1;
        memoLines << lines;
    }
    QStringList expected;
    for (int i = 1; i <= 60; ++i)
        expected << QStringLiteral("Line %1").arg(i);
    // Comparing the joined list shows that no line is lost, printed twice or moved where a page
    // ends.
    EXPECT_EQ(memoLines, expected);
    EXPECT_EQ(PageTexts(pages, 0).at(1), "Penicillin allergy"); // the record's other fields stay on its first page
}

TEST(GenerateTest, ADetailLinkedOnDatarowIdPrintsTheMastersOwnRows)
{
    test::ReportData data;
    data.LinkJournal();

    const PageList pages = GenerateLayoutFile("masterdetail", data.context);

    // "Latex allergy" is followed directly by "Pacemaker": a master record without detail rows is
    // still printed.
    EXPECT_EQ(AllTexts(pages), QStringList({"Penicillin allergy", "Tested 2019", "Confirmed 2021", "Latex allergy", "Pacemaker",
                                            "Model X2", "Diabetes", "Type 1"}));
}

TEST(GenerateTest, AFilterSetAfterRegistrationChangesTheOutput)
{
    test::ReportData data;
    // Generated before the filter is set, with the same context as the second report, so the
    // difference can come only from the dataset's state at the time of generation.
    const QStringList before = AllTexts(GenerateLayoutFile("list", data.context));

    data.warnings->SetFilter([](const Record& r) { return r["Category"].AsString() == "B"; });
    data.warnings->SetFiltered(true);
    data.warnings->SetSort("Text");
    const QStringList after = AllTexts(GenerateLayoutFile("list", data.context));

    EXPECT_EQ(before, QStringList({"Warnings", "1", "Penicillin allergy", "2", "Latex allergy", "3", "Pacemaker", "4", "Diabetes",
                                   "End"}));
    // The sort by Text puts record 4 before record 3, which shows that the order is applied as
    // well as the filter.
    EXPECT_EQ(after, QStringList({"Warnings", "4", "Diabetes", "3", "Pacemaker", "End"}));
}

TEST(GenerateTest, GenerationLeavesTheModulesCursorAlone)
{
    test::ReportData data;
    data.warnings->MoveBy(2);
    int scrolls = 0;
    // Attached after MoveBy, so the test's own move is not counted.
    data.warnings->AfterScroll = [&](DataSet&) { ++scrolls; };

    GenerateLayoutFile("list", data.context);

    // The record number alone would also match if the cursor had been moved and put back; the
    // scroll count rules that out.
    EXPECT_EQ(data.warnings->RecNo(), 3);
    EXPECT_EQ(scrolls, 0);
}

TEST(GenerateTest, AGroupWithNewPageStartsEachGroupOnItsOwnPage)
{
    test::ReportData data;
    Layout layout = LoadLayout(test::ReadTestFile("layouts/groups.xml"));
    for (Band& band : layout.report.bands)
        band.newPage = band.kind == BandKind::GroupHeader;
    test::MiniEvaluator evaluator;
    GenerateOptions options;
    options.locale = test::TestLocale();
    const PageList pages = ReportEngine(evaluator).Generate(layout, data.context, options);

    // Two groups give exactly two pages, so the break before the first group must not leave an
    // empty page in front.
    ASSERT_EQ(pages.Pages().size(), 2u);
    EXPECT_EQ(PageTexts(pages, 0), QStringList({"Page 1", "Category A", "Penicillin allergy", "Latex allergy", "Confidential"}));
    EXPECT_EQ(PageTexts(pages, 1), QStringList({"Page 2", "Category B", "Pacemaker", "Diabetes", "Confidential"}));
}

// A layout of one detail band with one component, printed once.
Layout OneComponentLayout(Component component, int bandHeight)
{
    // Names no main pipeline. A test that needs the band once per record sets mainPipeline itself,
    // as the image test does.
    Layout layout;
    layout.page.paper = "A5";
    layout.report.bands.push_back(Band{BandKind::Detail, bandHeight, {}, false, {std::move(component)}});
    return layout;
}

// Uses the test locale, so that the expected texts do not depend on the machine's settings.
PageList GenerateOnce(const Layout& layout, const DataContext& context)
{
    const test::MiniEvaluator evaluator;
    GenerateOptions options;
    options.locale = test::TestLocale();
    return ReportEngine(evaluator).Generate(layout, context, options);
}

TEST(GenerateTest, ARichTextThatDoesNotStretchPrintsTheLinesThatFitItsHeight)
{
    test::ReportData data;
    RichText text;
    text.name = "Notes";
    text.geometry = {0, 0, 300, 40}; // two lines of 15.6
    // The margins are set to zero because paragraphs otherwise have space around them, and two
    // would no longer fit in 40. The third line would end at 46.8.
    text.html = "<p style=\"margin:0\">one</p><p style=\"margin:0\">two</p><p style=\"margin:0\">three</p>";
    const PageList fixed = GenerateOnce(OneComponentLayout(text, 40), data.context);
    // The first layout holds its own copy of the component, so this changes the second report
    // alone.
    text.stretch = true;
    const PageList stretched = GenerateOnce(OneComponentLayout(text, 40), data.context);

    EXPECT_EQ(AllTexts(fixed), QStringList({"one", "two"}));
    EXPECT_EQ(AllTexts(stretched), QStringList({"one", "two", "three"}));
}

TEST(GenerateTest, AStretchedRichTextSplitsBetweenItsLinesAndShiftsWhatFollows)
{
    test::ReportData data;
    const PageList pages = GenerateLayoutFile("richsplit", data.context);

    ASSERT_EQ(pages.Pages().size(), 2u);
    // The lowest place a baseline of the body may reach, counted up from the bottom edge of the
    // page.
    const double bodyBottom = pages.Pages()[0].size.height() - 38 - 20;
    QStringList visits;
    for (int p = 0; p < 2; ++p) {
        const QStringList texts = PageTexts(pages, p);
        EXPECT_EQ(texts.front(), QStringLiteral("Page %1 of 2").arg(p + 1));
        visits << texts.filter(QRegularExpression("^Visit \\d+\\.$"));
        for (const PageItem& item : pages.Pages()[std::size_t(p)].items) {
            // Throws if a page holds anything but text, so the layout must produce text runs
            // alone.
            const auto& run = std::get<TextRun>(item);
            // The date is exempt, as it is printed below the body.
            if (run.text != "05/03/2024") {
                EXPECT_LT(run.baseline.y(), bodyBottom) << run.text.toStdString();
            }
        }
    }
    QStringList expected;
    for (int i = 1; i <= 20; ++i)
        expected << QStringLiteral("Visit %1.").arg(i);
    EXPECT_EQ(visits, expected);
    const QStringList last = PageTexts(pages, 1);
    // What follows the notes is moved to after their last line, in its order and still above the
    // date.
    EXPECT_EQ(last.mid(last.size() - 3), QStringList({"End of notes", "Signed", "05/03/2024"}));
}

TEST(GenerateTest, ADataRichTextReadsHtmlFromTextAndFromUtf8Bytes)
{
    // The letters outside ASCII take two bytes each in UTF-8, so bytes read in a one-byte encoding
    // would give a different text.
    const QString name = QStringLiteral("<b>S\u00f8ren</b>");
    const QByteArray place = QStringLiteral("<i>\u00c6r\u00f8</i>").toUtf8();
    const auto data = test::MakeDataSet({{"Html", FieldType::Memo}, {"Bytes", FieldType::Blob}}, {{name, place}});
    DataContext context;
    context.AddPipeline("MainDataSet", "Note", *data);
    DbRichText fromText;
    fromText.name = "FromText";
    fromText.geometry = {0, 0, 200, 20};
    // The pipeline is named by its user name here, not by "MainDataSet".
    fromText.source = {"Note", "Html"};
    DbRichText fromBytes = fromText;
    fromBytes.name = "FromBytes";
    // Placed directly below the first text; the two boxes of 20 fill the band of 40.
    fromBytes.geometry.top = 20;
    fromBytes.source.field = "Bytes";
    Layout layout = OneComponentLayout(fromText, 40);
    layout.report.bands[0].components.push_back(fromBytes);

    const PageList pages = GenerateOnce(layout, context);

    // One item for each component, which the fixed indexes below rely on.
    ASSERT_EQ(pages.Pages().at(0).items.size(), 2u);
    const auto& bold = std::get<TextRun>(pages.Pages()[0].items[0]);
    const auto& italic = std::get<TextRun>(pages.Pages()[0].items[1]);
    EXPECT_EQ(bold.text, QStringLiteral("S\u00f8ren"));
    EXPECT_TRUE(bold.font.bold);
    EXPECT_EQ(italic.text, QStringLiteral("\u00c6r\u00f8"));
    EXPECT_TRUE(italic.font.italic);
}

TEST(GenerateTest, ADataRichTextReadsRtfBytesWithTheirRunsLooks)
{
    // Bold is switched off before the blank and italic on after it, so the blank between the two
    // words has neither look.
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Sans;}}\\b Pulse\\b0  \\i 72\\i0\\par}";
    const auto data = test::MakeDataSet({{"Journal", FieldType::Blob}}, {{rtf}});
    DataContext context;
    context.AddPipeline("MainDataSet", "Note", *data);
    DbRichText text;
    text.name = "Journal";
    text.geometry = {0, 0, 200, 20};
    text.source = {"Note", "Journal"};

    const PageList pages = GenerateOnce(OneComponentLayout(text, 20), context);

    QStringList runs;
    for (const auto& item : pages.Pages().at(0).items) {
        const auto& run = std::get<TextRun>(item);
        // The look is written after the text, which lets one list comparison cover both. The plain
        // blank becomes an empty string and is removed below; a blank run with a look would remain
        // as "/b" or "/i" and fail the test.
        runs << run.text.trimmed() + (run.font.bold ? "/b" : "") + (run.font.italic ? "/i" : "");
    }
    runs.removeAll(QString());
    EXPECT_EQ(runs, (QStringList{"Pulse/b", "72/i"}));
}

TEST(GenerateTest, AnImageWithAPipelinePrintsEachRecordsPictureAndNothingForAnEmptyOne)
{
    const QByteArray first("\x89PNG first", 10);
    const QByteArray second("BM second");
    const auto data = test::MakeDataSet({{"Graph", FieldType::Blob}}, {{first}, {QByteArray()}, {second}});
    DataContext context;
    context.AddPipeline("MainDataSet", "Graph", *data);
    Image image;
    image.name = "Picture";
    image.geometry = {0, 0, 200, 20};
    // Must not turn up in the output: with a source set, the record with no picture prints nothing
    // instead of falling back on these bytes.
    image.data = "own bytes";
    image.source = {"Graph", "Graph"};

    Layout layout = OneComponentLayout(image, 20);
    // Makes the band print once for each of the three records.
    layout.report.mainPipeline = "Graph";

    const PageList pages = GenerateOnce(layout, context);

    QList<QByteArray> printed;
    // An item holds an index into the images of the page list, so it is looked up to compare the
    // bytes themselves.
    for (const auto& item : pages.Pages().at(0).items)
        printed << pages.Images().at(std::get<ImageItem>(item).image);
    EXPECT_EQ(printed, (QList<QByteArray>{first, second}));
}

// The columns of a page painted at 96 dpi that hold ink, as [first, last].
std::pair<int, int> InkColumns(const PageList& pages)
{
    const QSizeF size = pages.Pages().at(0).size;
    QImage image(qCeil(size.width()), qCeil(size.height()), QImage::Format_RGB32);
    // 3780 dots per metre is 96 dpi, so one pixel is one unit of the layout.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&image);
        pages.Paint(painter, 0, 1);
    }
    // Start values that the first ink replaces. A blank page returns the image width and -1, so
    // first is greater than last.
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Anything not pure white counts, so the pale edges of smoothed letters are included.
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    return {first, last};
}

const QString kLongLine = QStringLiteral("A line of text far wider than the box it is printed in");

struct OneLineCase {
    const char* name;
    Component component;
};

// Has googletest print the case by its name instead of its raw bytes.
void PrintTo(const OneLineCase& c, std::ostream* os)
{
    *os << c.name;
}

// Gives a component the box shared by these cases, 80 wide and starting 40 from the left, which
// leaves room for ink to spill out on either side. A template, because the fields are set on the
// concrete type before it becomes a Component.
template <typename T>
Component OneLine(T component, TextAlign align = TextAlign::Left)
{
    component.geometry = {40, 0, 80, 20};
    component.align = align;
    return component;
}

class OneLineTextTest : public ::testing::TestWithParam<OneLineCase> {};

TEST_P(OneLineTextTest, ATextWiderThanItsBoxIsCutAtTheBoxsSides)
{
    test::ReportData data;
    const PageList pages = GenerateOnce(OneComponentLayout(GetParam().component, 20), data.context);
    // A shape with the same geometry is painted in the same way, so its ink gives the allowed
    // columns without the test having to know the page margins.
    Shape box;
    box.geometry = Common(GetParam().component).geometry;
    const auto [boxFirst, boxLast] = InkColumns(GenerateOnce(OneComponentLayout(box, 20), data.context));

    // The item keeps the whole text; the cut shows in the painted page alone.
    ASSERT_EQ(AllTexts(pages), QStringList({kLongLine}));
    const auto [first, last] = InkColumns(pages);
    EXPECT_GE(first, boxFirst);
    EXPECT_LE(last, boxLast);
    EXPECT_GT(last - first, 60); // the box is filled, not emptied
}

Label LongLabel()
{
    Label label;
    label.text = kLongLine;
    return label;
}

Variable LongVariable()
{
    Variable variable;
    // The quotes make the line a text literal for the evaluator; the line itself contains none.
    variable.expression = QStringLiteral("'%1'").arg(kLongLine);
    return variable;
}

Input LongEdit()
{
    Input edit;
    edit.text = kLongLine;
    return edit;
}

// Text aligned left runs over the right side of its box, text aligned right over the left side,
// and centred text over both, so both limits are put to the test.
INSTANTIATE_TEST_SUITE_P(Components, OneLineTextTest,
                         ::testing::Values(OneLineCase{"LeftLabel", OneLine(LongLabel())},
                                           OneLineCase{"RightLabel", OneLine(LongLabel(), TextAlign::Right)},
                                           OneLineCase{"CentredVariable", OneLine(LongVariable(), TextAlign::Center)},
                                           OneLineCase{"Edit", OneLine(LongEdit())}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OneLineTextTest, AnAutoSizedTextAndAWrappedMemoAreNotCut)
{
    test::ReportData data;
    Label grown = LongLabel();
    grown.geometry = {40, 0, 80, 20};
    grown.autoSize = true;
    const PageList grownPages = GenerateOnce(OneComponentLayout(grown, 20), data.context);
    const auto [grownFirst, grownLast] = InkColumns(grownPages);
    // More than twice the width of the box, so the text has clearly grown beyond it.
    EXPECT_GT(grownLast - grownFirst, 160);

    Memo memo;
    memo.text = kLongLine;
    memo.geometry = {40, 0, 80, 200};
    const PageList memoPages = GenerateOnce(OneComponentLayout(memo, 200), data.context);
    const QStringList lines = AllTexts(memoPages);
    EXPECT_GT(lines.size(), 3);
    // Joining with single blanks restores the text, so lines were broken between words and nothing
    // was lost.
    EXPECT_EQ(lines.join(' '), kLongLine);
    for (const PageItem& item : memoPages.Pages().at(0).items)
        EXPECT_FALSE(std::get<TextRun>(item).clip);
}

struct FaultCase {
    const char* name;
    QString pipeline;
    QString field;
    ReportFault fault;
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class GenerateFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(GenerateFaultTest, ANameTheContextLacksFailsTheGeneration)
{
    test::ReportData data;
    Layout layout;
    DbText text;
    text.name = "T";
    text.geometry = {0, 0, 100, 20};
    text.source = {GetParam().pipeline, GetParam().field};
    layout.report.bands.push_back(Band{BandKind::Detail, 20, {}, false, {text}});
    test::MiniEvaluator evaluator;
    try {
        // Generated without options, as the names are expected to fail whatever the locale is.
        ReportEngine(evaluator).Generate(layout, data.context);
        // Reached when nothing is thrown. An exception of another type is not caught here, and
        // googletest reports it as a failure.
        FAIL();
    } catch (const ReportError& error) {
        EXPECT_EQ(error.Fault(), GetParam().fault) << error.Message().toStdString();
    }
}

// The second case names a pipeline that the context does have, so its fault must come from the
// field.
INSTANTIATE_TEST_SUITE_P(Names, GenerateFaultTest,
                         ::testing::Values(FaultCase{"UnknownPipeline", "Nope", "Text", ReportFault::UnknownPipeline},
                                           FaultCase{"UnknownField", "Warning", "Nope", ReportFault::UnknownField}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qor
