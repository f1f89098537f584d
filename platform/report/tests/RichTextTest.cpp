/*
 * Lays out HTML with LayoutRichText and checks the lines, text runs, fills and images that come
 * back, measuring widths with TextWidth instead of fixing them in numbers. The tests go through
 * Lay, which passes the fixture's page list, so accepted images are collected there. ItemsOf,
 * TextsOf and RunOf then pick items out of the lines. Tables of cases drive the format, alignment,
 * list and image source tests, with each case carrying its expected result or a function that
 * computes it.
 */
#include "QtPrinters.h"
#include "ReportImage.h"
#include "ReportLayout.h"
#include "ReportRichText.h"
#include "TextMeasure.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Slack for positions computed in floating point. The checks on aligned, justified and
// image-separated text allow 0.5 instead.
constexpr double kEpsilon = 0.01;

QByteArray PngOf(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the fill is what makes equal sizes give equal
    // pictures.
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString DataUri(const QByteArray& bytes)
{
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

// Gives copies in line order, so they stay valid after the layout is gone. Item must be one of the
// alternatives of PageItem, or std::get_if does not compile.
template <class Item>
std::vector<Item> ItemsOf(const LaidOutRichText& text)
{
    std::vector<Item> items;
    for (const RichTextLine& line : text.lines) {
        for (const PageItem& item : line.items) {
            if (const auto* wanted = std::get_if<Item>(&item))
                items.push_back(*wanted);
        }
    }
    return items;
}

// The lines and their items, one line each.
QString DumpOf(const LaidOutRichText& text)
{
    // A scratch page lets PageList::Dump describe the items. The page knows nothing of lines, so
    // their tops and heights are written out separately.
    PageList pages;
    pages.Pages().push_back(Page{});
    QString lines;
    for (const RichTextLine& line : text.lines) {
        lines += QStringLiteral("line %1 %2\n").arg(line.top).arg(line.height);
        pages.Pages()[0].items.insert(pages.Pages()[0].items.end(), line.items.begin(), line.items.end());
    }
    return lines + pages.Dump();
}

QStringList TextsOf(const LaidOutRichText& text)
{
    QStringList texts;
    for (const TextRun& run : ItemsOf<TextRun>(text))
        texts << run.text;
    return texts;
}

// Lays html out in a rich text component at the top left of a page.
class RichTextTest : public ::testing::Test {
protected:
    // Leaves the font at its default, which the format test relies on when it starts from a plain
    // FontSpec.
    static RichText Style(int width = 300, TextAlign align = TextAlign::Left)
    {
        RichText style;
        style.geometry = {0, 0, width, 20};
        style.align = align;
        return style;
    }

    // The page list belongs to the fixture, so images from several calls within one test add up in
    // it.
    LaidOutRichText Lay(const QString& html, int width = 300, TextAlign align = TextAlign::Left)
    {
        return LayoutRichText(html, Style(width, align), pages);
    }

    // Matches the whole text of a run and returns the first hit. Without one it records a failure
    // that lists the runs found and returns a default run, so the caller's checks still go on.
    TextRun RunOf(const LaidOutRichText& text, const QString& wanted)
    {
        for (const TextRun& run : ItemsOf<TextRun>(text)) {
            if (run.text == wanted)
                return run;
        }
        ADD_FAILURE() << "no run " << wanted.toStdString() << " in " << TextsOf(text).join(u'|').toStdString();
        return {};
    }

    PageList pages;
};

// An empty font function means that the run keeps the component's font.
struct FormatCase {
    const char* name;
    const char* html;
    std::function<void(FontSpec&)> font; // changes the component's font into the run's
    QColor colour;
};

// GoogleTest finds this overload by argument type; without it a failure would show the bytes of
// the struct instead of the case's name. The overloads for the other case types do the same.
void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from RichTextTest.
class RichTextFormatTest : public RichTextTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(RichTextFormatTest, TheFormatBecomesTheFontAndColourOfTheRun)
{
    const TextRun run = RunOf(Lay(QString::fromUtf8(GetParam().html)), QStringLiteral("x"));
    FontSpec expected;
    // Calling an empty std::function would throw std::bad_function_call.
    if (GetParam().font)
        GetParam().font(expected);
    EXPECT_EQ(run.font, expected);
    EXPECT_EQ(run.color, GetParam().colour);
}

// At 96 pixels and 72 points to the inch, 16px is 16 * 72 / 96 = 12 points. The 2000pt case
// expects the bound of 400. The superscript's 6 is an absolute size, so it is tied to the default
// font size. The last argument turns the names into test names, so they must be unique and free of
// blanks.
INSTANTIATE_TEST_SUITE_P(
    Formats, RichTextFormatTest,
    ::testing::Values(FormatCase{"Plain", "x", {}, Qt::black},
                      FormatCase{"Bold", "<b>x</b>", [](FontSpec& f) { f.bold = true; }, Qt::black},
                      FormatCase{"Italic", "<i>x</i>", [](FontSpec& f) { f.italic = true; }, Qt::black},
                      FormatCase{"Underline", "<u>x</u>", [](FontSpec& f) { f.underline = true; }, Qt::black},
                      FormatCase{"StrikeOut", "<s>x</s>", [](FontSpec& f) { f.strikeOut = true; }, Qt::black},
                      FormatCase{"Family", "<span style=\"font-family:'DejaVu Serif'\">x</span>",
                                 [](FontSpec& f) { f.family = "DejaVu Serif"; }, Qt::black},
                      FormatCase{"Points", "<span style=\"font-size:14pt\">x</span>", [](FontSpec& f) { f.pointSize = 14; },
                                 Qt::black},
                      FormatCase{"PixelsAreNinetySixthsOfAnInch", "<span style=\"font-size:16px\">x</span>",
                                 [](FontSpec& f) { f.pointSize = 12; }, Qt::black},
                      FormatCase{"HugeSizeIsBounded", "<span style=\"font-size:2000pt\">x</span>",
                                 [](FontSpec& f) { f.pointSize = 400; }, Qt::black},
                      FormatCase{"Colour", "<font color=\"#ff0000\">x</font>", {}, Qt::red},
                      FormatCase{"Superscript", "<sup>x</sup>", [](FontSpec& f) { f.pointSize = 6; }, Qt::black}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RichTextTest, SuperscriptsRiseAboveAndSubscriptsSinkBelowTheBaseline)
{
    const LaidOutRichText text = Lay(QStringLiteral("a<sup>x</sup>b<sub>y</sub>"));
    const double baseline = RunOf(text, "a").baseline.y();
    // y grows downwards, so a raised run has the smaller baseline value.
    EXPECT_LT(RunOf(text, "x").baseline.y(), baseline);
    EXPECT_GT(RunOf(text, "y").baseline.y(), baseline);
    // Text after a superscript returns to the very same baseline.
    EXPECT_EQ(RunOf(text, "b").baseline.y(), baseline);
}

TEST_F(RichTextTest, ABackgroundIsFilledBehindItsText)
{
    const LaidOutRichText text = Lay(QStringLiteral("a <span style=\"background-color:#ffff00\">marked</span> b"));
    const std::vector<RectItem> fills = ItemsOf<RectItem>(text);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].fill, QColor(Qt::yellow));
    EXPECT_EQ(fills[0].penWidth, 0);
    const TextRun marked = RunOf(text, "marked");
    // Widened at the sides only, because the text may start exactly on the fill's left edge and
    // rounding could put it just outside.
    EXPECT_TRUE(fills[0].rect.adjusted(-kEpsilon, 0, kEpsilon, 0).contains(marked.baseline));
    EXPECT_LE(marked.baseline.x() + TextWidth("marked", marked.font), fills[0].rect.right() + kEpsilon);
    // The fill ends before the next word, so the blank after the marked text cannot carry it as
    // far as "b".
    EXPECT_LT(fills[0].rect.right(), RunOf(text, "b").baseline.x());
}

// The expected position is a function because the word's width depends on the font in use. A word
// 40 wide would start at (300 - 40) / 2 = 130 when centred and at 260 when aligned right.
struct AlignCase {
    const char* name;
    TextAlign align;
    const char* html;
    std::function<double(double)> expectedLeft; // of "word" in a 300 wide component, from its width
};

void PrintTo(const AlignCase& c, std::ostream* os)
{
    *os << c.name;
}

class RichTextAlignTest : public RichTextTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(RichTextAlignTest, TheComponentsAlignmentIsTheDefaultOfItsParagraphs)
{
    const TextRun run = RunOf(Lay(QString::fromUtf8(GetParam().html), 300, GetParam().align), "word");
    EXPECT_NEAR(run.baseline.x(), GetParam().expectedLeft(TextWidth("word", run.font)), 0.5);
}

// In the last case the paragraph's own alignment wins over the component's.
INSTANTIATE_TEST_SUITE_P(Alignments, RichTextAlignTest,
                         ::testing::Values(AlignCase{"Left", TextAlign::Left, "word", [](double) { return 0.0; }},
                                           AlignCase{"Center", TextAlign::Center, "word", [](double w) { return (300 - w) / 2; }},
                                           AlignCase{"Right", TextAlign::Right, "word", [](double w) { return 300 - w; }},
                                           AlignCase{"ParagraphOverrides", TextAlign::Right, "<p align=\"center\">word</p>",
                                                     [](double w) { return (300 - w) / 2; }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RichTextTest, TextWrapsAtTheComponentsWidthIntoLinesBelowEachOther)
{
    const LaidOutRichText text = Lay(QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa"), 100);
    // Asserted, so that the loop below really has neighbouring lines to compare.
    ASSERT_GT(text.lines.size(), 2u);
    for (std::size_t i = 1; i < text.lines.size(); ++i)
        EXPECT_GE(text.lines[i].top, text.lines[i - 1].top + text.lines[i - 1].height - kEpsilon);
    for (const TextRun& run : ItemsOf<TextRun>(text))
        EXPECT_LE(run.baseline.x() + TextWidth(run.text, run.font), 100 + kEpsilon) << run.text.toStdString();
    // The total height ends at the bottom of the last line, with no extra space after it.
    EXPECT_NEAR(text.height, text.lines.back().top + text.lines.back().height, kEpsilon);
}

TEST_F(RichTextTest, JustifiedLinesPrintWordByWordAcrossTheWidth)
{
    const LaidOutRichText text =
        Lay(QStringLiteral("<p align=\"justify\">alpha beta gamma delta epsilon zeta eta theta iota</p>"), 150);
    // The last line of a justified paragraph normally keeps its natural width, so the text has to
    // wrap for the first line to be stretched.
    ASSERT_GT(text.lines.size(), 1u);
    std::vector<TextRun> firstLine;
    // std::get throws if the line holds anything but text.
    for (const PageItem& item : text.lines.front().items)
        firstLine.push_back(std::get<TextRun>(item));
    ASSERT_GT(firstLine.size(), 1u);
    // The stretched gaps lie in the positions of the runs, so no run may contain a blank.
    for (const TextRun& run : firstLine)
        EXPECT_FALSE(run.text.contains(u' ')) << run.text.toStdString();
    // The last word has to end at the right edge, which is what tells a justified line from a left
    // aligned one.
    EXPECT_NEAR(firstLine.back().baseline.x() + TextWidth(firstLine.back().text, firstLine.back().font), 150, 0.5);
}

// The number of markers is also the number of lines expected, since each item is short enough for
// one line.
struct ListCase {
    const char* name;
    const char* html;
    QStringList markers;
};

void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

class RichTextListTest : public RichTextTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(RichTextListTest, MarkersPrintLeftOfTheirItems)
{
    const LaidOutRichText text = Lay(QString::fromUtf8(GetParam().html));
    ASSERT_EQ(text.lines.size(), std::size_t(GetParam().markers.size()));
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        // The marker is a run of its own and comes first, followed by the item's text. Both
        // ASSERTs guard the indexing that follows.
        ASSERT_EQ(text.lines[i].items.size(), 2u);
        const auto& marker = std::get<TextRun>(text.lines[i].items[0]);
        const auto& item = std::get<TextRun>(text.lines[i].items[1]);
        EXPECT_EQ(marker.text, GetParam().markers[qsizetype(i)]);
        EXPECT_LT(marker.baseline.x() + TextWidth(marker.text, marker.font), item.baseline.x());
        EXPECT_EQ(marker.baseline.y(), item.baseline.y());
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, RichTextListTest,
                         ::testing::Values(ListCase{"Bullets", "<ul><li>a</li><li>b</li></ul>", {"\u2022", "\u2022"}},
                                           ListCase{
                                               "Circles", "<ul style=\"list-style-type:circle\"><li>a</li></ul>", {"\u25e6"}},
                                           ListCase{"Numbers", "<ol><li>a</li><li>b</li></ol>", {"1.", "2."}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RichTextTest, ScriptsAndEmptyTextPrintNothing)
{
    // The script's content has to vanish along with its tag; otherwise its source would appear as
    // a second text.
    EXPECT_EQ(TextsOf(Lay(QStringLiteral("<script>document.write('Injected')</script><p>Shown</p>"))), QStringList{"Shown"});
    // Empty input gives no lines at all, not a single empty one.
    const LaidOutRichText empty = Lay(QString());
    EXPECT_TRUE(empty.lines.empty());
}

// Which images of an HTML text make it into the pages.
struct ImageSourceCase {
    const char* name;
    // A function, because the folder's path is known only once the fixture has created it.
    std::function<QString(const QString& folder)> source;
    bool shown;
};

void PrintTo(const ImageSourceCase& c, std::ostream* os)
{
    *os << c.name;
}

class RichTextImageSourceTest : public RichTextTest, public ::testing::WithParamInterface<ImageSourceCase> {
protected:
    // Writes a real, readable PNG, so the cases that point to it are refused for the kind of
    // source and not because the file is missing. A failed ASSERT here keeps the test body from
    // running. The file is closed when SetUp ends, before a layout could read it.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile file(folder.filePath("local.png"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(PngOf(QSize(40, 20)));
    }

    // Removes itself and the picture when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_P(RichTextImageSourceTest, OnlyBoundedDataUriImagesAreTaken)
{
    const LaidOutRichText text = Lay(QStringLiteral("before <img src=\"%1\"> after").arg(GetParam().source(folder.path())));
    // A separate list, so that pages holds only the images of the layout under test.
    PageList none;
    // What should remain when the image is dropped: the blanks on both sides of it. Plain HTML
    // would collapse them into one, hence white-space:pre.
    const LaidOutRichText withoutImage = LayoutRichText(QStringLiteral("<span style=\"white-space:pre\">before  after</span>"),
                                                        Style(), none);

    if (!GetParam().shown) {
        // Equal dumps mean that a refused image leaves neither a placeholder nor changed spacing
        // or line height.
        EXPECT_EQ(DumpOf(text), DumpOf(withoutImage));
        EXPECT_TRUE(pages.Images().empty());
        return;
    }
    EXPECT_EQ(TextsOf(text), QStringList({"before", "after"}));
    EXPECT_EQ(ItemsOf<ImageItem>(text).size(), 1u);
    EXPECT_EQ(pages.Images().size(), 1u);
    const TextRun plain = ItemsOf<TextRun>(withoutImage).at(0);
    const double textOnly = TextWidth("before  ", plain.font);
    // From the start of "before" to the start of "after" lie the word, its two blanks and the 40
    // wide image.
    EXPECT_NEAR(RunOf(text, "after").baseline.x() - RunOf(text, "before").baseline.x(), textOnly + 40, 0.5);
}

// The refused data URIs fail at different steps: not marked as base64, not decodable, decodable
// but no picture, and a picture one pixel over kMaxImageSide on one side only.
INSTANTIATE_TEST_SUITE_P(
    Sources, RichTextImageSourceTest,
    ::testing::Values(
        ImageSourceCase{"DataUri", [](const QString&) { return DataUri(PngOf(QSize(40, 20))); }, true},
        ImageSourceCase{"LocalPath", [](const QString& dir) { return dir + "/local.png"; }, false},
        ImageSourceCase{"FileUrl", [](const QString& dir) { return "file://" + dir + "/local.png"; }, false},
        ImageSourceCase{"Web", [](const QString&) { return QStringLiteral("https://example.invalid/logo.png"); }, false},
        ImageSourceCase{"DataUriNotBase64", [](const QString&) { return QStringLiteral("data:image/png,%89PNG"); }, false},
        ImageSourceCase{"DataUriBadBase64", [](const QString&) { return QStringLiteral("data:image/png;base64,*!*"); }, false},
        ImageSourceCase{"DataUriNoImage", [](const QString&) { return DataUri("text"); }, false},
        ImageSourceCase{"DataUriImageTooLarge", [](const QString&) { return DataUri(PngOf(QSize(kMaxImageSide + 1, 1))); },
                        false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RichTextTest, ImagesSitOnTheBaselineAtTheirSizeButNoWiderThanTheComponent)
{
    const QByteArray png = PngOf(QSize(40, 20));
    // arg replaces both places marked %1, so the two images have the same bytes.
    const LaidOutRichText text = Lay(QStringLiteral("a <img src=\"%1\"> b <img src=\"%1\" width=\"600\">").arg(DataUri(png)),
                                     300);

    const std::vector<ImageItem> images = ItemsOf<ImageItem>(text);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].rect.size(), QSizeF(40, 20));
    EXPECT_NEAR(images[0].rect.bottom(), RunOf(text, "a").baseline.y(), kEpsilon);
    // The requested width of 600 is cut to the component's 300, and the 40 by 20 shape is kept:
    // 300 * 20 / 40 = 150.
    EXPECT_EQ(images[1].rect.size(), QSizeF(300, 150));
    // Equal bytes are stored once, and both items refer to that one entry.
    ASSERT_EQ(pages.Images().size(), 1u);
    EXPECT_EQ(pages.Images()[0], png);
    EXPECT_EQ(images[1].image, images[0].image);
}

} // namespace
} // namespace qor
