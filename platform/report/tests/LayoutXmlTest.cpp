/*
 * Checks the XML form of layouts from three sides: stored files must come back byte for byte, a
 * layout built in code must keep its values, and unusable input must be refused with the right
 * fault. The first two save, load and save again, since equal bytes reveal anything lost on the
 * way. The refusal cases separate input that is not this format at all from input that is, but
 * breaks its rules.
 */
#include "LayoutXml.h"
#include "QtPrinters.h"
#include "ReportError.h"
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The parameter is the base name of a file in the layouts folder.
class CanonicalLayoutTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CanonicalLayoutTest, LoadThenSaveGivesTheSameBytes)
{
    const QByteArray bytes = test::ReadTestFile(QStringLiteral("layouts/%1.xml").arg(GetParam()));
    // Compares bytes, not meaning, so the stored files must be written just as SaveLayout writes
    // them; a hand edit that changes only spacing or attribute order fails.
    EXPECT_EQ(SaveLayout(LoadLayout(bytes)), bytes);
}

// The names are listed by hand, so a new layout file is not covered until it is added.
INSTANTIATE_TEST_SUITE_P(LayoutFiles, CanonicalLayoutTest,
                         ::testing::Values("list", "groups", "stretch", "pagesplit", "masterdetail", "nomain", "aliases",
                                           "visiblewhen", "richsplit", "dbrichtext", "richimages"));

// The components are read back by index, 0 the label up to 6 the subreport, so their order is part
// of the expectations. Most values are picked to differ from a plain default or to be awkward to
// store.
Layout EveryKindLayout()
{
    Layout layout;
    layout.page.paper = "Letter";
    layout.page.orientation = Orientation::Landscape;
    layout.page.marginLeft = 10;
    Band band;
    band.kind = BandKind::GroupHeader;
    band.height = 40;
    band.groupField = "Warning.Category";
    band.newPage = true;
    Label label;
    label.name = "L1";
    label.userName = "Title";
    label.tag = 7;
    label.geometry = {1, 2, 3, 4};
    label.font = FontSpec{"DejaVu Serif", 12.5, true, true};
    label.color = QColor("#123456");
    label.align = TextAlign::Right;
    // Holds the characters that XML reserves, so a missing escape would break the file or change
    // the text.
    label.text = "a < b & \"c\"";
    band.components.push_back(label);
    Memo memo;
    memo.name = "M1";
    memo.stretch = true;
    // XML turns a raw line break inside an attribute into a space, so a break has to be stored in
    // a way that survives parsing.
    memo.text = "line 1\nline 2";
    band.components.push_back(memo);
    Image image;
    image.name = "I1";
    // The length is given because the data starts with a zero byte, where a constructor taking
    // just the pointer would stop. The bytes are not valid UTF-8 either, so they cannot be stored
    // as plain text.
    image.data = QByteArray("\x00\x01\x02\xff", 4);
    image.source = {"Graph", "Picture"};
    band.components.push_back(image);
    Shape shape;
    shape.name = "S1";
    shape.kind = ReportShapeKind::Ellipse;
    // The fourth number is alpha, so the colour is partly transparent and a form holding just red,
    // green and blue would lose it.
    shape.fill = QColor(10, 20, 30, 40);
    band.components.push_back(shape);
    RichText rich;
    rich.name = "R1";
    rich.stretch = true;
    rich.font.underline = true;
    rich.font.strikeOut = true;
    // The markup contains an entity of its own. It must come back as that entity, not decoded to a
    // bare ampersand, which takes one more level of escaping in the file.
    rich.html = "<p>a <b>&amp;</b> b</p>\n<p>c</p>";
    band.components.push_back(rich);
    DbRichText dbRich;
    dbRich.name = "R2";
    dbRich.source = {"Warning", "Comment"};
    band.components.push_back(dbRich);
    SubReport sub;
    sub.name = "Sub";
    sub.pipeline = "Journal";
    sub.mode = SubReportMode::Section;
    // A new SubReport already owns a report, so it can be filled directly. The band starts with an
    // empty Variable, whose fields are set through std::get afterwards.
    sub.report->bands.push_back(Band{BandKind::Detail, 16, {}, false, {Variable{}}});
    std::get<Variable>(sub.report->bands[0].components[0]).name = "V1";
    std::get<Variable>(sub.report->bands[0].components[0]).expression = "Page";
    band.components.push_back(sub);
    layout.report.bands.push_back(band);
    return layout;
}

TEST(LayoutXmlTest, EveryKindAndAttributeSurvivesASaveAndLoad)
{
    const QByteArray saved = SaveLayout(EveryKindLayout());
    const Layout loaded = LoadLayout(saved);

    // Compares the file with itself after a reload; the field checks that follow compare with what
    // EveryKindLayout set, which also catches a value that was never written.
    EXPECT_EQ(SaveLayout(loaded), saved);
    EXPECT_EQ(loaded.page.paper, "Letter");
    EXPECT_EQ(loaded.page.orientation, Orientation::Landscape);
    EXPECT_EQ(loaded.page.marginLeft, 10);
    const Band& band = loaded.report.bands.at(0);
    EXPECT_EQ(band.kind, BandKind::GroupHeader);
    EXPECT_EQ(band.groupField, "Warning.Category");
    EXPECT_TRUE(band.newPage);
    const auto& label = std::get<Label>(band.components.at(0));
    EXPECT_EQ(label.text, "a < b & \"c\"");
    EXPECT_EQ(label.font, (FontSpec{"DejaVu Serif", 12.5, true, true}));
    EXPECT_EQ(label.color, QColor("#123456"));
    EXPECT_EQ(label.align, TextAlign::Right);
    EXPECT_EQ(label.tag, 7);
    EXPECT_EQ(label.geometry.height, 4);
    EXPECT_EQ(std::get<Memo>(band.components.at(1)).text, "line 1\nline 2");
    EXPECT_TRUE(std::get<Memo>(band.components.at(1)).stretch);
    EXPECT_EQ(std::get<Image>(band.components.at(2)).data, QByteArray("\x00\x01\x02\xff", 4));
    EXPECT_EQ(std::get<Image>(band.components.at(2)).source.pipeline, "Graph");
    EXPECT_EQ(std::get<Image>(band.components.at(2)).source.field, "Picture");
    EXPECT_EQ(std::get<Shape>(band.components.at(3)).fill, QColor(10, 20, 30, 40));
    const auto& rich = std::get<RichText>(band.components.at(4));
    EXPECT_EQ(rich.html, "<p>a <b>&amp;</b> b</p>\n<p>c</p>");
    EXPECT_TRUE(rich.stretch);
    EXPECT_TRUE(rich.font.underline && rich.font.strikeOut);
    const auto& dbRich = std::get<DbRichText>(band.components.at(5));
    EXPECT_EQ(dbRich.source.pipeline, "Warning");
    EXPECT_EQ(dbRich.source.field, "Comment");
    // Left unset in the layout, so it must load as false, while the rich text at index 4 set it
    // and must load as true.
    EXPECT_FALSE(dbRich.stretch);
    const auto& sub = std::get<SubReport>(band.components.at(6));
    EXPECT_EQ(sub.mode, SubReportMode::Section);
    EXPECT_EQ(std::get<Variable>(sub.report->bands.at(0).components.at(0)).expression, "Page");
}

// Were the pointer shared between copies, the change to the copy would show in the original. Copy
// construction is what is exercised, not assignment.
TEST(LayoutXmlTest, CopiedSubReportOwnsItsReport)
{
    SubReport original;
    original.report->mainPipeline = "Journal";
    SubReport copy = original;
    copy.report->mainPipeline = "Other";
    EXPECT_EQ(original.report->mainPipeline, "Journal");
}

// The name becomes the test's suffix, and the fault decides which message is expected.
struct BadBlob {
    const char* name;
    QByteArray bytes;
    ReportFault fault;
};

void PrintTo(const BadBlob& c, std::ostream* os)
{
    *os << c.name;
}

class BadBlobTest : public ::testing::TestWithParam<BadBlob> {};

TEST_P(BadBlobTest, IsRefusedWithAClearError)
{
    // An exception of another type passes this handler and fails the test, so parser errors must
    // reach the caller as ReportError.
    try {
        LoadLayout(GetParam().bytes);
        FAIL() << "loaded";
    } catch (const ReportError& error) {
        EXPECT_EQ(error.Fault(), GetParam().fault) << error.Message().toStdString();
        // The foreign format message is fixed, while the other one is a prefix followed by details
        // of the problem; startsWith serves both.
        const QString expected = GetParam().fault == ReportFault::ForeignFormat
                                     ? "The layout is not in this system's template format and cannot be opened."
                                     : "The layout is not valid: ";
        EXPECT_TRUE(error.Message().startsWith(expected)) << error.Message().toStdString();
    }
}

// Ends inside the open report element, so a case appends its band and both closing tags. The part
// up to there is well formed, which leaves the band as the cause of the refusal.
const QByteArray kValidHead = "<qor-layout version=\"1\" unit=\"px96\"><page paper=\"A4\" orientation=\"portrait\" "
                              "margins=\"1 2 3 4\"/><report>";

// The root element marks the border between the faults. Without a plain qor-layout root the input
// is foreign, and so is one with a prefixed root or a document type declaration. Once the root is
// accepted, a wrong version, a missing page or a bad band makes the layout invalid. The colour
// "red" is refused even though it is a common colour name. The binary case passes its length
// because it contains a zero byte.
INSTANTIATE_TEST_SUITE_P(
    Blobs, BadBlobTest,
    ::testing::Values(
        BadBlob{"Empty", {}, ReportFault::ForeignFormat},
        BadBlob{"Binary", QByteArray("TPF0\x0bTppReport\x00\x01", 16), ReportFault::ForeignFormat},
        BadBlob{"OtherText", "object ppReport1: TppReport\nend\n", ReportFault::ForeignFormat},
        BadBlob{"OtherXmlRoot", "<layout version=\"1\"/>", ReportFault::ForeignFormat},
        BadBlob{"NamespacedRoot", "<q:qor-layout xmlns:q=\"urn:x\" version=\"1\" unit=\"px96\"/>", ReportFault::ForeignFormat},
        BadBlob{"Doctype", "<!DOCTYPE qor-layout [<!ENTITY e \"x\">]><qor-layout/>", ReportFault::ForeignFormat},
        BadBlob{"NoPage", "<qor-layout version=\"1\" unit=\"px96\"><report/></qor-layout>", ReportFault::InvalidLayout},
        BadBlob{"OtherVersion",
                "<qor-layout version=\"2\" unit=\"px96\"><page paper=\"A4\" orientation=\"portrait\" "
                "margins=\"1 2 3 4\"/><report/></qor-layout>",
                ReportFault::InvalidLayout},
        BadBlob{"UnknownBand", kValidHead + "<band kind=\"footer\" height=\"1\"/></report></qor-layout>",
                ReportFault::InvalidLayout},
        BadBlob{"UnknownComponent",
                kValidHead + "<band kind=\"detail\" height=\"1\"><script name=\"x\"/></band></report></qor-layout>",
                ReportFault::InvalidLayout},
        BadBlob{"MissingName",
                kValidHead + "<band kind=\"detail\" height=\"1\"><label left=\"0\" top=\"0\" width=\"1\" "
                             "height=\"1\"/></band></report></qor-layout>",
                ReportFault::InvalidLayout},
        BadBlob{"BadColour",
                kValidHead + "<band kind=\"detail\" height=\"1\"><label name=\"a\" left=\"0\" top=\"0\" "
                             "width=\"1\" height=\"1\" color=\"red\"/></band></report></qor-layout>",
                ReportFault::InvalidLayout},
        BadBlob{"DataRichTextWithoutField",
                kValidHead + "<band kind=\"detail\" height=\"1\"><dbRichText name=\"a\" left=\"0\" top=\"0\" "
                             "width=\"1\" height=\"1\" pipeline=\"Warning\"/></band></report></qor-layout>",
                ReportFault::InvalidLayout},
        BadBlob{"BadFont",
                kValidHead + "<band kind=\"detail\" height=\"1\"><label name=\"a\" left=\"0\" top=\"0\" "
                             "width=\"1\" height=\"1\" font=\"Sans,big\"/></band></report></qor-layout>",
                ReportFault::InvalidLayout}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qor
