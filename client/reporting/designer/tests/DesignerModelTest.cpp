/*
 * Checks the designer's model without opening its window: component and band properties,
 * references and paths, band order, painting, and the document with its undo stack. Small layouts
 * built by helpers give fixed positions that the tests address by index. Whole layouts are
 * compared through their saved bytes, so a difference in any saved value counts. The fixtures hold
 * a fresh document for each test, so no undo steps carry over.
 */
#include "DesignerDocument.h"
#include "DesignerItems.h"
#include "DesignerPainting.h"
#include "DesignerProperties.h"
#include "Error.h"
#include "LayoutXml.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Label1 is at {0, 0} and DbText4 at {1, 0}; many tests rely on these positions. The number 4 also
// matters, as the test of unique names expects DbText5 to follow.
Layout TwoBandLayout()
{
    Layout layout;
    Band header;
    header.kind = BandKind::PageHeader;
    header.height = 30;
    header.components.push_back(NewComponent(ComponentKind::Label, QStringLiteral("Label1")));
    Band detail;
    detail.kind = BandKind::Detail;
    detail.height = 24;
    detail.components.push_back(NewComponent(ComponentKind::DbText, QStringLiteral("DbText4")));
    layout.report.bands = {std::move(header), std::move(detail)};
    return layout;
}

// Gives an invalid variant if the component has no property of that name, which then differs from
// any expected value.
QVariant PropertyValueOf(const Component& component, const QString& name)
{
    for (const PropertyValue& property : PropertiesOf(component)) {
        if (property.name == name)
            return property.value;
    }
    return {};
}

// Wraps the component in a layout with one band, so that two states of it can be compared as saved
// bytes.
QByteArray SavedWith(const Component& component)
{
    Layout layout;
    layout.report.bands.push_back(Band{});
    layout.report.bands[0].components.push_back(component);
    return SaveLayout(layout);
}

// One property of one kind, with the value to set. The value must differ from what a new component
// has, or the saved layout would not change and the test would fail.
struct PropertyCase {
    ComponentKind kind;
    const char* name;
    QVariant value;
};

class ComponentPropertyTest : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(ComponentPropertyTest, SetValueIsReadBackAndReachesTheSavedLayout)
{
    const PropertyCase& param = GetParam();
    Component component = NewComponent(param.kind, QStringLiteral("C1"));
    const QByteArray before = SavedWith(component);

    SetProperty(component, QLatin1String(param.name), param.value);

    // Two separate checks: the first would miss a property that is held in memory but not saved,
    // the second one that is saved but read back differently.
    EXPECT_EQ(PropertyValueOf(component, QLatin1String(param.name)), param.value);
    EXPECT_NE(SavedWith(component), before);
}

// A new property needs an entry here, with the value in the form PropertiesOf returns:
// enumerations are given as integers, such as align 2, and the line weight as a floating-point
// number.
INSTANTIATE_TEST_SUITE_P(
    Properties, ComponentPropertyTest,
    ::testing::Values(PropertyCase{ComponentKind::Label, "name", QStringLiteral("Title")},
                      PropertyCase{ComponentKind::Label, "userName", QStringLiteral("Heading")},
                      PropertyCase{ComponentKind::Label, "tag", 7}, PropertyCase{ComponentKind::Label, "left", 40},
                      PropertyCase{ComponentKind::Label, "top", 12}, PropertyCase{ComponentKind::Label, "width", 150},
                      PropertyCase{ComponentKind::Label, "height", 33}, PropertyCase{ComponentKind::Label, "visible", false},
                      PropertyCase{ComponentKind::Label, "visibleWhen", QStringLiteral("DocumentInfo.Printing")},
                      PropertyCase{ComponentKind::Label, "font", QStringLiteral("DejaVu Serif,14,bold")},
                      PropertyCase{ComponentKind::Label, "color", QColor(Qt::red)},
                      PropertyCase{ComponentKind::Label, "transparent", false},
                      PropertyCase{ComponentKind::Label, "wordWrap", true}, PropertyCase{ComponentKind::Label, "align", 2},
                      PropertyCase{ComponentKind::Label, "autoSize", true},
                      PropertyCase{ComponentKind::Label, "text", QStringLiteral("Warnings")},
                      PropertyCase{ComponentKind::DbText, "pipeline", QStringLiteral("Warning")},
                      PropertyCase{ComponentKind::DbText, "field", QStringLiteral("Text")},
                      PropertyCase{ComponentKind::DbMemo, "stretch", true},
                      PropertyCase{ComponentKind::Variable, "expr", QStringLiteral("Page")},
                      PropertyCase{ComponentKind::Shape, "shape", 1}, PropertyCase{ComponentKind::Line, "position", 3},
                      PropertyCase{ComponentKind::Line, "style", 1}, PropertyCase{ComponentKind::Line, "weight", 2.5},
                      PropertyCase{ComponentKind::RichText, "html", QStringLiteral("<p><b>Note</b></p>")},
                      PropertyCase{ComponentKind::RichText, "stretch", true},
                      PropertyCase{ComponentKind::DbRichText, "pipeline", QStringLiteral("Journal")},
                      PropertyCase{ComponentKind::DbRichText, "field", QStringLiteral("Html")},
                      PropertyCase{ComponentKind::DbRichText, "stretch", true}, PropertyCase{ComponentKind::SubReport, "mode", 1},
                      PropertyCase{ComponentKind::Input, "kind", 4},
                      PropertyCase{ComponentKind::Input, "mask", QStringLiteral("\\d+")},
                      PropertyCase{ComponentKind::Input, "showCode", true},
                      PropertyCase{ComponentKind::CheckBox, "checked", false}, PropertyCase{ComponentKind::CheckBox, "style", 3},
                      PropertyCase{ComponentKind::CheckBox, "booleanTrue", QStringLiteral("J")}));

TEST(ComponentPropertiesTest, KindsListTheCommonPropertiesFirstAndOnlyTheirOwnAfter)
{
    // Collects the property names in the order PropertiesOf lists them, so that position can be
    // checked as well as presence.
    const auto names = [](ComponentKind kind) {
        QStringList list;
        for (const PropertyValue& property : PropertiesOf(NewComponent(kind, QStringLiteral("C"))))
            list << property.name;
        return list;
    };
    const QStringList label = names(ComponentKind::Label);
    EXPECT_EQ(label.first(), "name");
    EXPECT_EQ(label.last(), "text");
    EXPECT_FALSE(label.contains("pipeline"));
    const QStringList dbText = names(ComponentKind::DbText);
    EXPECT_TRUE(dbText.contains("pipeline") && dbText.contains("field"));
    EXPECT_FALSE(dbText.contains("text"));
    const QStringList richText = names(ComponentKind::RichText);
    // Compares the tail of the list: the last two names are the kind's own and come in exactly
    // this order.
    EXPECT_EQ(richText.mid(richText.size() - 2), QStringList({"html", "stretch"}));
    const QStringList dbRichText = names(ComponentKind::DbRichText);
    EXPECT_EQ(dbRichText.mid(dbRichText.size() - 3), QStringList({"pipeline", "field", "stretch"}));
}

// Covers three ways to fail: a font text that can't be read, a number outside the enumeration (2
// is accepted elsewhere, 3 is not), and a property that a label doesn't have. Afterwards font and
// alignment must still have their earlier values, so a setter has to check before it assigns.
TEST(ComponentPropertiesTest, InvalidValuesThrowAndLeaveTheComponentAsItWas)
{
    Component component = NewComponent(ComponentKind::Label, QStringLiteral("Label1"));
    const QVariant font = PropertyValueOf(component, QStringLiteral("font"));
    EXPECT_THROW(SetProperty(component, QStringLiteral("font"), QStringLiteral("no size")), Exception);
    EXPECT_THROW(SetProperty(component, QStringLiteral("align"), 3), Exception);
    EXPECT_THROW(SetProperty(component, QStringLiteral("pipeline"), QStringLiteral("Warning")), Exception);
    EXPECT_EQ(PropertyValueOf(component, QStringLiteral("font")), font);
    EXPECT_EQ(PropertyValueOf(component, QStringLiteral("align")), 0);
}

TEST(BandPropertiesTest, KindHeightAndGroupFieldAreSet)
{
    Band band;
    // The kind travels as an integer, as it does for component enumerations; 7 at the end matches
    // no band kind and must throw.
    SetProperty(band, QStringLiteral("kind"), int(BandKind::GroupHeader));
    SetProperty(band, QStringLiteral("height"), 55);
    SetProperty(band, QStringLiteral("groupField"), QStringLiteral("Warning.Kind"));
    EXPECT_EQ(band.kind, BandKind::GroupHeader);
    EXPECT_EQ(band.height, 55);
    EXPECT_EQ(band.groupField, "Warning.Kind");
    EXPECT_THROW(SetProperty(band, QStringLiteral("kind"), 7), Exception);
}

// The next number is one above the highest in use for the kind, wherever it occurs. Label1 in the
// main report and Label9 in the child give Label10, DbText4 gives DbText5, and a kind not yet used
// starts at 1.
TEST(DesignerItemsTest, UniqueNamesFollowTheHighestNumberOfTheKindAlsoInsideSubreports)
{
    Layout layout = TwoBandLayout();
    Component sub = NewComponent(ComponentKind::SubReport, QStringLiteral("SubReport1"));
    Band inner;
    inner.components.push_back(NewComponent(ComponentKind::Label, QStringLiteral("Label9")));
    // The child report is filled before the subreport is put into the layout.
    std::get<SubReport>(sub).report->bands.push_back(inner);
    layout.report.bands[1].components.push_back(sub);

    EXPECT_EQ(UniqueComponentName(layout, ComponentKind::Label), "Label10");
    EXPECT_EQ(UniqueComponentName(layout, ComponentKind::DbText), "DbText5");
    EXPECT_EQ(UniqueComponentName(layout, ComponentKind::Memo), "Memo1");
    EXPECT_EQ(UniqueComponentName(layout, ComponentKind::DbRichText), "DbRichText1");
}

// A component can only be added to a band, so an empty child report would leave a new subreport
// with no place to design in. The height must be above zero for the band to offer any room.
TEST(DesignerItemsTest, ANewSubreportHasADetailBandToDesignIn)
{
    const auto sub = std::get<SubReport>(NewComponent(ComponentKind::SubReport, QStringLiteral("SubReport1")));
    ASSERT_EQ(sub.report->bands.size(), 1u);
    EXPECT_EQ(sub.report->bands[0].kind, BandKind::Detail);
    EXPECT_GT(sub.report->bands[0].height, 0);
}

// The band kinds already in a report, in order, the kind to add and the index expected for it.
struct BandOrderCase {
    std::vector<BandKind> existing;
    BandKind added;
    int index;
};

class BandInsertTest : public ::testing::TestWithParam<BandOrderCase> {};

TEST_P(BandInsertTest, NewBandsGoWhereTheyPrint)
{
    Report report;
    for (BandKind kind : GetParam().existing) {
        Band band;
        band.kind = kind;
        report.bands.push_back(band);
    }
    // The result is the index to insert at, so it may equal the number of bands: a page footer
    // added after a single detail band gives 1.
    EXPECT_EQ(BandInsertIndex(report, GetParam().added), GetParam().index);
}

// The order doesn't depend on which band was added first. A title goes before the page header, at
// 0; a summary goes after the detail but before the page footer, at 2; a second group header goes
// behind the existing one and before the detail, at 1.
INSTANTIATE_TEST_SUITE_P(
    Order, BandInsertTest,
    ::testing::Values(BandOrderCase{{}, BandKind::Detail, 0},
                      BandOrderCase{{BandKind::Detail, BandKind::PageFooter}, BandKind::PageHeader, 0},
                      BandOrderCase{{BandKind::PageHeader, BandKind::Detail}, BandKind::Title, 0},
                      BandOrderCase{{BandKind::PageHeader, BandKind::Detail, BandKind::PageFooter}, BandKind::Summary, 2},
                      BandOrderCase{{BandKind::GroupHeader, BandKind::Detail}, BandKind::GroupHeader, 1},
                      BandOrderCase{{BandKind::Detail}, BandKind::PageFooter, 1}));

TEST(DesignerItemsTest, ReferencesOutsideTheLayoutThrow)
{
    const Layout layout = TwoBandLayout();
    EXPECT_EQ(Common(ComponentAt(layout, ItemRef{1, 0})).name, "DbText4");
    // One past the detail band's single component.
    EXPECT_THROW(ComponentAt(layout, ItemRef{1, 1}), Exception);
    // A valid reference to a band, but not to a component, so ComponentAt has to refuse the -1
    // instead of using it as an index.
    EXPECT_THROW(ComponentAt(layout, ItemRef{0, -1}), Exception);
    // One past the last of the two bands.
    EXPECT_THROW(BandAt(layout, ItemRef{2, -1}), Exception);
}

// The two band layout with a subreport in its detail band whose child report holds a label.
Layout LayoutWithSubReport()
{
    Layout layout = TwoBandLayout();
    Component sub = NewComponent(ComponentKind::SubReport, QStringLiteral("SubReport1"));
    Report& child = *std::get<SubReport>(sub).report;
    // Band 0 is there without being added, because a new subreport comes with a detail band.
    child.bands[0].components.push_back(NewComponent(ComponentKind::Label, QStringLiteral("Label2")));
    // Appended behind DbText4, which makes the subreport component 1 of band 1.
    layout.report.bands[1].components.push_back(std::move(sub));
    return layout;
}

// A path has one step for each subreport on the way down, given as band and component index. This
// one enters the subreport that LayoutWithSubReport puts at {1, 1}; the references below it count
// within the child report.
const ReportPath kChild{{1, 1}};
const ItemRef kChildBand{0, -1, kChild};
const ItemRef kChildLabel{0, 0, kChild};

TEST(DesignerItemsTest, PathsLeadIntoTheChildReportsOfSubreportsOnly)
{
    const Layout layout = LayoutWithSubReport();
    EXPECT_EQ(Common(ComponentAt(layout, kChildLabel)).name, "Label2");
    // Stepping into a subreport and back from a component to its band must give the same
    // references as those written out by hand.
    EXPECT_EQ(ItemRef({1, 1}).ChildReport(), kChild);
    EXPECT_EQ(kChildLabel.BandRef(), kChildBand);
    EXPECT_TRUE(Contains(layout, kChildBand));
    // The child's band holds the label alone, so component 1 doesn't exist.
    EXPECT_FALSE(Contains(layout, ItemRef{0, 1, kChild}));
    EXPECT_FALSE(Contains(layout, ItemRef{0, 0, {{1, 0}}})); // a data text has no child report
    // The detail band has components 0 and 1, so this step goes one past the end.
    EXPECT_FALSE(ContainsReport(layout, {{1, 2}}));
    // The first step is good, but the second lands on Label2, which has no child report; each step
    // has to be checked, not just the first.
    EXPECT_FALSE(ContainsReport(layout, {{1, 1}, {0, 0}}));
    // ReportAt throws where ContainsReport would answer false, here for Label1.
    EXPECT_THROW(ReportAt(layout, {{0, 0}}), Exception);
}

// Whether any pixel of the area is mostly red.
bool HasRed(const QImage& image, const QRect& area)
{
    // QRect's bottom and right are the last row and column inside the area, so both loops include
    // them.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The limits leave room for the blended edges of drawn text, while white fails on
            // green and blue, and black fails on red.
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                return true;
        }
    }
    return false;
}

// Paints three red paragraphs into a frame too low for them. Red must appear inside the frame and
// nowhere below it, which shows that the text is drawn and also clipped.
TEST(DesignerPaintingTest, RichTextIsDrawnAsItPrintsAndCutAtItsFrame)
{
    Component component = NewComponent(ComponentKind::RichText, QStringLiteral("RichText1"));
    std::get<RichText>(component).html = QStringLiteral("<p style=\"color:#ff0000\">one</p><p style=\"color:#ff0000\">two</p>"
                                                        "<p style=\"color:#ff0000\">three</p>");
    QImage image(200, 120, QImage::Format_ARGB32);
    // 3780 dots per metre are about 96 dots per inch (3780 * 0.0254 = 96.01). Setting this fixes
    // the text size regardless of the machine's screen.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    const QRect frame(10, 10, 150, 30);
    {
        // The block ends the painter before the image is read.
        QPainter painter(&image);
        PaintComponent(painter, component, frame);
    }
    EXPECT_TRUE(HasRed(image, frame));
    // The frame covers rows 10 to 39, so the checked area starts at row 40 and is 80 rows high,
    // down to the image's last row, 119.
    EXPECT_FALSE(HasRed(image, QRect(0, frame.bottom() + 1, 200, 120 - frame.bottom() - 1)));
}

// Starts each test with the two band layout and an empty undo stack.
class DesignerDocumentTest : public ::testing::Test {
protected:
    QByteArray Saved() const { return SaveLayout(document.GetLayout()); }

    DesignerDocument document{TwoBandLayout()};
};

// Makes three changes, each of which is one undo step, and walks back and forth over them. The
// selection made before the first change must return with the original layout.
TEST_F(DesignerDocumentTest, EveryChangeIsUndoneAndRedoneWithItsSelection)
{
    const QByteArray original = Saved();
    document.Select(ItemRef{0, 0});
    document.SetProperty(ItemRef{0, 0}, QStringLiteral("text"), QStringLiteral("Changed"));
    document.AddBand(BandKind::Summary);
    // The summary band has become band 2, behind the header and the detail, and its first
    // component gets the selection {2, 0}.
    document.AddComponent(ItemRef{2, -1}, ComponentKind::Shape, QPoint(8, 16));
    EXPECT_EQ(document.Selection(), (ItemRef{2, 0}));
    const QByteArray changed = Saved();

    for (int i = 0; i < 3; ++i)
        document.UndoStack().undo();
    EXPECT_EQ(Saved(), original);
    EXPECT_EQ(document.Selection(), (ItemRef{0, 0}));

    for (int i = 0; i < 3; ++i)
        document.UndoStack().redo();
    EXPECT_EQ(Saved(), changed);
    // Checks the position by value too, as comparing saved bytes alone wouldn't show that the
    // point passed to AddComponent was used.
    const Geometry& geometry = Common(ComponentAt(document.GetLayout(), ItemRef{2, 0})).geometry;
    EXPECT_EQ(geometry.left, 8);
    EXPECT_EQ(geometry.top, 16);
}

// One change fails on its value, the other on a band that doesn't exist. Neither may leave a step
// on the stack, as undoing it would appear to do nothing.
TEST_F(DesignerDocumentTest, AFailedChangeLeavesNoUndoStep)
{
    EXPECT_THROW(document.SetProperty(ItemRef{0, 0}, QStringLiteral("font"), QStringLiteral("x")), Exception);
    EXPECT_THROW(document.SetGeometry(ItemRef{5, 0}, Geometry{}), Exception);
    EXPECT_EQ(document.UndoStack().count(), 0);
}

TEST_F(DesignerDocumentTest, RemovingAnItemClearsTheSelectionAndUndoBringsBoth)
{
    document.Select(ItemRef{1, 0});
    document.RemoveItem(ItemRef{1, 0});
    EXPECT_TRUE(document.GetLayout().report.bands[1].components.empty());
    // The reference {1, 0} points at nothing after the removal, so the selection has to be cleared
    // together with the component.
    EXPECT_TRUE(document.Selection().IsNone());
    document.UndoStack().undo();
    EXPECT_EQ(document.GetLayout().report.bands[1].components.size(), 1u);
    EXPECT_EQ(document.Selection(), (ItemRef{1, 0}));
}

// The same checks one level down. Child() follows the path again on each call, so no reference to
// the child report is held across a change or an undo.
class SubReportDocumentTest : public ::testing::Test {
protected:
    QByteArray Saved() const { return SaveLayout(document.GetLayout()); }
    const Report& Child() const { return ReportAt(document.GetLayout(), kChild); }

    DesignerDocument document{LayoutWithSubReport()};
};

TEST_F(SubReportDocumentTest, AComponentOfTheChildReportIsMovedAndUndoneOnTheSameStack)
{
    const QByteArray original = Saved();
    document.Select(kChildLabel);
    document.SetGeometry(kChildLabel, Geometry{24, 16, 120, 20});
    document.SetProperty(kChildLabel, QStringLiteral("text"), QStringLiteral("Journal note"));

    EXPECT_EQ(Common(ComponentAt(document.GetLayout(), kChildLabel)).geometry.left, 24);
    EXPECT_EQ(std::get<Label>(ComponentAt(document.GetLayout(), kChildLabel)).text, "Journal note");
    // Two changes make two steps; selecting the label beforehand adds none. The child report has
    // no stack of its own, so the document's stack takes both back.
    EXPECT_EQ(document.UndoStack().count(), 2);
    document.UndoStack().undo();
    document.UndoStack().undo();
    EXPECT_EQ(Saved(), original);
    EXPECT_EQ(document.Selection(), kChildLabel);
}

TEST_F(SubReportDocumentTest, ComponentsAndBandsAreAddedToAndRemovedFromTheChildReport)
{
    const QByteArray original = Saved();
    document.AddComponent(kChildBand, ComponentKind::RichText, QPoint(8, 24));
    // The child's band already holds Label2 at index 0, so the new component gets index 1.
    const ItemRef added{0, 1, kChild};
    EXPECT_EQ(document.Selection(), added);
    EXPECT_TRUE(std::holds_alternative<RichText>(ComponentAt(document.GetLayout(), added)));
    EXPECT_EQ(Common(ComponentAt(document.GetLayout(), added)).name, "RichText1");

    document.AddBand(BandKind::Title, kChild);
    // A title goes before the detail band, so it takes index 0 in the child report and moves the
    // detail band to 1. The main report must keep its two bands.
    EXPECT_EQ(document.Selection(), (ItemRef{0, -1, kChild}));
    EXPECT_EQ(Child().bands.front().kind, BandKind::Title);
    EXPECT_EQ(document.GetLayout().report.bands.size(), 2u);

    document.RemoveItem(ItemRef{1, 0, kChild}); // the label, now in the second band
    EXPECT_EQ(Child().bands[1].components.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<RichText>(Child().bands[1].components[0]));

    // Component, band and removal are three steps. Undoing them in reverse order also passes
    // through the state in which the band indexes had shifted.
    for (int i = 0; i < 3; ++i)
        document.UndoStack().undo();
    EXPECT_EQ(Saved(), original);
}

TEST_F(SubReportDocumentTest, TheChildReportSurvivesASaveAndLoad)
{
    document.SetGeometry(kChildLabel, Geometry{40, 4, 60, 12});
    const QByteArray saved = Saved();
    const Layout loaded = LoadLayout(saved);
    // Saving the loaded layout must give the same bytes, which covers the child report's content
    // without comparing each field.
    EXPECT_EQ(SaveLayout(loaded), saved);
    EXPECT_EQ(Common(ComponentAt(loaded, kChildLabel)).geometry.width, 60);
}

// The selection {1, 0} refers to the second band, which the replacement lacks, so it has to be
// dropped instead of pointing outside the new layout.
TEST_F(DesignerDocumentTest, ReplacingTheLayoutKeepsTheSelectionOnlyWhereItStillExists)
{
    document.Select(ItemRef{1, 0});
    Layout oneBand = TwoBandLayout();
    oneBand.report.bands.pop_back();
    document.ReplaceLayout(oneBand);
    EXPECT_TRUE(document.Selection().IsNone());
    EXPECT_EQ(document.GetLayout().report.bands.size(), 1u);
}

} // namespace
} // namespace qor
