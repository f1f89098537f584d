/*
 * Turns a Layout into XML bytes and back, with paired read and write functions for page, report,
 * band and component. Loading parses the bytes, checks the root element and the schema, and only
 * then walks the tree; the readers depend on that order because they replace odd values with
 * fallbacks instead of reporting them. A component is a variant, so std::visit picks the overloads
 * for what its kind adds to the common attributes. Sub-reports contain whole reports, which makes
 * the walk recursive in both directions. Readers and writers share names and defaults, so a change
 * on one side needs its match on the other.
 */
#include "LayoutXml.h"

#include "Base64.h"
#include "LayoutSchema.h"
#include "ReportError.h"
#include "XmlDocument.h"
#include "XmlError.h"
#include "XmlSchema.h"

#include <QStringList>
#include <array>

namespace qor {

namespace {

// Written by SaveLayout and compared by ParseOwnFormat, so a new name here would make layouts
// saved under the old one fail as ForeignFormat.
const QString kRootName = QStringLiteral("qor-layout");

// Enumerations and their XML words, in enumeration order.
const std::array<const char*, 7> kBandKindNames{"title",  "pageHeader", "groupHeader", "groupFooter",
                                                "detail", "summary",    "pageFooter"};
// The declared size must equal the number of words. A larger size would leave null pointers at the
// end, which compare as empty words, so EnumFromWord would match an empty attribute there and not
// reach its fallback.
const std::array<const char*, 3> kAlignNames{"left", "center", "right"};
const std::array<const char*, 2> kShapeNames{"rectangle", "ellipse"};
const std::array<const char*, 2> kModeNames{"child", "section"};
const std::array<const char*, 2> kOrientationNames{"portrait", "landscape"};
const std::array<const char*, 5> kInputKindNames{"edit", "date", "memo", "fixMemo", "diagnosis"};
const std::array<const char*, 4> kCheckStyleNames{"checkInBox", "xInBox", "checkMark", "xMark"};
const std::array<const char*, 6> kLinePositionNames{"top", "bottom", "left", "right", "diagLeft", "diagRight"};
const std::array<const char*, 2> kLineStyleNames{"single", "double"};

// Turns a word into the enumerator at the same index: in kAlignNames "center" is found at index 1
// and gives Enum(1). The comparison is case-sensitive, so "Center" gives the fallback, as does an
// empty word. An unknown word raises no error here.
template <typename Enum, std::size_t N>
Enum EnumFromWord(const QString& word, const std::array<const char*, N>& names, Enum fallback)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (word == QLatin1String(names[i]))
            return Enum(i);
    }
    return fallback;
}

// Inverse of EnumFromWord, with the enumerator's number as the index. The checked at() throws
// std::out_of_range for an enumerator that has no word yet, instead of reading past the table.
template <typename Enum, std::size_t N>
QString WordOf(Enum value, const std::array<const char*, N>& names)
{
    return QLatin1String(names.at(std::size_t(value)));
}

// An empty attribute counts as absent and gives the fallback. Of the other texts only "true" and
// "1" mean true, so "TRUE" gives false even when the fallback is true.
bool BoolAttribute(const XmlNode& node, const char* name, bool fallback)
{
    const QString text = node.Attribute(QLatin1String(name));
    if (text.isEmpty())
        return fallback;
    return text == u"true" || text == u"1";
}

// The fallback covers empty text only. Text that is not a whole number, such as "12.5", makes
// toInt return 0 whatever the fallback is.
int IntAttribute(const XmlNode& node, const char* name, int fallback = 0)
{
    const QString text = node.Attribute(QLatin1String(name));
    return text.isEmpty() ? fallback : text.toInt();
}

double RealAttribute(const XmlNode& node, const char* name, double fallback)
{
    const QString text = node.Attribute(QLatin1String(name));
    return text.isEmpty() ? fallback : text.toDouble();
}

// Accepts both forms that ColourText writes, and also the colour names Qt knows. Text that Qt
// cannot parse gives an invalid QColor, not the fallback.
QColor ColourAttribute(const XmlNode& node, const char* name, const QColor& fallback)
{
    const QString text = node.Attribute(QLatin1String(name));
    return text.isEmpty() ? fallback : QColor::fromString(text);
}

// Alpha is written only when the colour is not opaque: opaque red becomes #ff0000, red with alpha
// 128 becomes #80ff0000, alpha first. QColor::fromString tells the two forms apart by their
// length.
QString ColourText(const QColor& colour)
{
    return colour.name(colour.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

// Writers leave an attribute out when it has its default value.
void PutText(XmlNode& node, const char* name, const QString& value)
{
    if (!value.isEmpty())
        node.SetAttribute(QLatin1String(name), value);
}

// The fallback must be the one the matching BoolAttribute call uses. If they differed, a value
// equal to the writer's fallback would be left out and come back as the reader's.
void PutBool(XmlNode& node, const char* name, bool value, bool fallback)
{
    if (value != fallback)
        node.SetAttribute(QLatin1String(name), value ? QStringLiteral("true") : QStringLiteral("false"));
}

// An exact comparison fits here, because a value that is left out is read back as the very same
// default. Numbers are written with up to six significant digits, so 0.75 becomes "0.75".
void PutReal(XmlNode& node, const char* name, double value, double fallback)
{
    if (value != fallback)
        node.SetAttribute(QLatin1String(name), QString::number(value));
}

void PutColour(XmlNode& node, const char* name, const QColor& value, const QColor& fallback)
{
    if (value != fallback)
        node.SetAttribute(QLatin1String(name), ColourText(value));
}

// Omitted attributes take the values of a plain ComponentBase, not those of the concrete kind, and
// WriteCommon compares with an equal object. Changing a default in ComponentBase therefore changes
// the meaning of stored layouts that leave the attribute out.
void ReadCommon(const XmlNode& node, ComponentBase& c)
{
    const ComponentBase defaults;
    c.name = node.Attribute(QStringLiteral("name"));
    c.userName = node.Attribute(QStringLiteral("userName"));
    c.tag = IntAttribute(node, "tag");
    c.geometry = {IntAttribute(node, "left"), IntAttribute(node, "top"), IntAttribute(node, "width"),
                  IntAttribute(node, "height")};
    c.visible = BoolAttribute(node, "visible", defaults.visible);
    c.visibleWhen = node.Attribute(QStringLiteral("visibleWhen"));
    // Without the attribute the font stays as the new component was built, and FontSpec::Parse is
    // not handed an empty text.
    if (node.HasAttribute(QStringLiteral("font")))
        c.font = FontSpec::Parse(node.Attribute(QStringLiteral("font")));
    c.color = ColourAttribute(node, "color", defaults.color);
    c.transparent = BoolAttribute(node, "transparent", defaults.transparent);
    c.wordWrap = BoolAttribute(node, "wordWrap", defaults.wordWrap);
    c.align = EnumFromWord(node.Attribute(QStringLiteral("align")), kAlignNames, defaults.align);
    c.autoSize = BoolAttribute(node, "autoSize", defaults.autoSize);
    c.shiftWithParent = BoolAttribute(node, "shiftWithParent", defaults.shiftWithParent);
}

// Name and geometry are written even when empty or zero; the rest appears only when it differs
// from what ReadCommon would fill in. The calls run in a fixed sequence that sets the attribute
// order, so moving lines can change the saved bytes.
void WriteCommon(XmlNode& node, const ComponentBase& c)
{
    const ComponentBase defaults;
    node.SetAttribute(QStringLiteral("name"), c.name);
    PutText(node, "userName", c.userName);
    // Zero is what IntAttribute returns for a missing tag, so leaving it out loses nothing.
    if (c.tag != 0)
        node.SetAttribute(QStringLiteral("tag"), QString::number(c.tag));
    node.SetAttribute(QStringLiteral("left"), QString::number(c.geometry.left));
    node.SetAttribute(QStringLiteral("top"), QString::number(c.geometry.top));
    node.SetAttribute(QStringLiteral("width"), QString::number(c.geometry.width));
    node.SetAttribute(QStringLiteral("height"), QString::number(c.geometry.height));
    PutBool(node, "visible", c.visible, defaults.visible);
    PutText(node, "visibleWhen", c.visibleWhen);
    if (c.font != defaults.font)
        node.SetAttribute(QStringLiteral("font"), c.font.ToText());
    PutColour(node, "color", c.color, defaults.color);
    PutBool(node, "transparent", c.transparent, defaults.transparent);
    PutBool(node, "wordWrap", c.wordWrap, defaults.wordWrap);
    if (c.align != defaults.align)
        node.SetAttribute(QStringLiteral("align"), WordOf(c.align, kAlignNames));
    PutBool(node, "autoSize", c.autoSize, defaults.autoSize);
    PutBool(node, "shiftWithParent", c.shiftWithParent, defaults.shiftWithParent);
}

DataSource ReadSource(const XmlNode& node)
{
    return {node.Attribute(QStringLiteral("pipeline")), node.Attribute(QStringLiteral("field"))};
}

// Sets both attributes even when they are empty. Where a binding is optional the caller decides:
// Image tests the pipeline before calling, and CheckBox puts the two attributes one by one.
void WriteSource(XmlNode& node, const DataSource& source)
{
    node.SetAttribute(QStringLiteral("pipeline"), source.pipeline);
    node.SetAttribute(QStringLiteral("field"), source.field);
}

// Declared ahead because reports nest: ReadReport reaches ReadBand, ReadComponent and the
// SubReport overload of ReadKind, which calls ReadReport again. Writing goes round the same loop.
Report ReadReport(const XmlNode& node);
void WriteReport(XmlNode& node, const Report& report);

// One reader and writer per component kind, for what the kind adds to the common attributes.
void ReadKind(const XmlNode& node, Label& c)
{
    c.text = node.Text();
}
void WriteKind(XmlNode& node, const Label& c)
{
    node.AppendText(c.text);
}
// The parameter only selects the overload; its value is not used. The word is the tag on saving
// and the search key in EmptyComponent on loading, so one edit changes both directions, but
// elements with the former word are then unknown.
const char* ElementName(const Label&)
{
    return "label";
}

void ReadKind(const XmlNode& node, Memo& c)
{
    c.text = node.Text();
    c.stretch = BoolAttribute(node, "stretch", false);
}
void WriteKind(XmlNode& node, const Memo& c)
{
    PutBool(node, "stretch", c.stretch, false);
    node.AppendText(c.text);
}
const char* ElementName(const Memo&)
{
    return "memo";
}

void ReadKind(const XmlNode& node, DbText& c)
{
    c.source = ReadSource(node);
    c.format = node.Attribute(QStringLiteral("format"));
}
void WriteKind(XmlNode& node, const DbText& c)
{
    WriteSource(node, c.source);
    PutText(node, "format", c.format);
}
const char* ElementName(const DbText&)
{
    return "dbText";
}

void ReadKind(const XmlNode& node, DbMemo& c)
{
    c.source = ReadSource(node);
    c.stretch = BoolAttribute(node, "stretch", false);
}
void WriteKind(XmlNode& node, const DbMemo& c)
{
    WriteSource(node, c.source);
    PutBool(node, "stretch", c.stretch, false);
}
const char* ElementName(const DbMemo&)
{
    return "dbMemo";
}

void ReadKind(const XmlNode& node, RichText& c)
{
    c.html = node.Text();
    c.stretch = BoolAttribute(node, "stretch", false);
}
void WriteKind(XmlNode& node, const RichText& c)
{
    PutBool(node, "stretch", c.stretch, false);
    node.AppendText(c.html);
}
const char* ElementName(const RichText&)
{
    return "richText";
}

void ReadKind(const XmlNode& node, DbRichText& c)
{
    c.source = ReadSource(node);
    c.stretch = BoolAttribute(node, "stretch", false);
}
void WriteKind(XmlNode& node, const DbRichText& c)
{
    WriteSource(node, c.source);
    PutBool(node, "stretch", c.stretch, false);
}
const char* ElementName(const DbRichText&)
{
    return "dbRichText";
}

void ReadKind(const XmlNode& node, Variable& c)
{
    c.expression = node.Attribute(QStringLiteral("expr"));
    c.format = node.Attribute(QStringLiteral("format"));
}
void WriteKind(XmlNode& node, const Variable& c)
{
    // The expression is written even when empty, while format appears only when it has text.
    node.SetAttribute(QStringLiteral("expr"), c.expression);
    PutText(node, "format", c.format);
}
const char* ElementName(const Variable&)
{
    return "variable";
}

// A default-built Line supplies the fallbacks, so they are kept in the type and not repeated here.
// The writer compares with an equal object, which is why an omitted attribute comes back
// unchanged.
void ReadKind(const XmlNode& node, Line& c)
{
    const Line defaults;
    c.position = EnumFromWord(node.Attribute(QStringLiteral("position")), kLinePositionNames, defaults.position);
    c.style = EnumFromWord(node.Attribute(QStringLiteral("style")), kLineStyleNames, defaults.style);
    c.weight = RealAttribute(node, "weight", defaults.weight);
}
void WriteKind(XmlNode& node, const Line& c)
{
    const Line defaults;
    if (c.position != defaults.position)
        node.SetAttribute(QStringLiteral("position"), WordOf(c.position, kLinePositionNames));
    if (c.style != defaults.style)
        node.SetAttribute(QStringLiteral("style"), WordOf(c.style, kLineStyleNames));
    PutReal(node, "weight", c.weight, defaults.weight);
}
const char* ElementName(const Line&)
{
    return "line";
}

void ReadKind(const XmlNode& node, Shape& c)
{
    const Shape defaults;
    // The field is called kind but its attribute is "shape"; the writer has to use the same name.
    c.kind = EnumFromWord(node.Attribute(QStringLiteral("shape")), kShapeNames, defaults.kind);
    c.penWidth = RealAttribute(node, "penWidth", defaults.penWidth);
    c.fill = ColourAttribute(node, "fill", defaults.fill);
}
void WriteKind(XmlNode& node, const Shape& c)
{
    const Shape defaults;
    if (c.kind != defaults.kind)
        node.SetAttribute(QStringLiteral("shape"), WordOf(c.kind, kShapeNames));
    PutReal(node, "penWidth", c.penWidth, defaults.penWidth);
    PutColour(node, "fill", c.fill, defaults.fill);
}
const char* ElementName(const Shape&)
{
    return "shape";
}

void ReadKind(const XmlNode& node, Image& c)
{
    // The picture is kept as base64 in the element's text, because raw image bytes can include
    // characters that XML does not allow. The three bytes of "Man", for example, are stored as
    // "TWFu".
    c.data = Base64DecodeString(node.Text());
    c.source = ReadSource(node);
}
void WriteKind(XmlNode& node, const Image& c)
{
    // An image without a pipeline gets neither source attribute, and ReadSource then finds nothing
    // to bind it to.
    if (!c.source.pipeline.isEmpty())
        WriteSource(node, c.source);
    node.AppendText(Base64EncodeString(c.data));
}
const char* ElementName(const Image&)
{
    return "image";
}

// The nested report is assigned through c.report, so a default-built SubReport must already hold a
// Report object when it arrives here from EmptyComponent.
void ReadKind(const XmlNode& node, SubReport& c)
{
    c.pipeline = node.Attribute(QStringLiteral("pipeline"));
    c.mode = EnumFromWord(node.Attribute(QStringLiteral("mode")), kModeNames, SubReportMode::Child);
    *c.report = ReadReport(node.FirstChildElement(QStringLiteral("report")));
}
void WriteKind(XmlNode& node, const SubReport& c)
{
    PutText(node, "pipeline", c.pipeline);
    if (c.mode != SubReportMode::Child)
        node.SetAttribute(QStringLiteral("mode"), WordOf(c.mode, kModeNames));
    // The element is appended even when the nested report has no bands, so the reader has a report
    // child to descend into.
    XmlNode child = node.AppendElement(QStringLiteral("report"));
    WriteReport(child, *c.report);
}
const char* ElementName(const SubReport&)
{
    return "subReport";
}

void ReadKind(const XmlNode& node, Input& c)
{
    const Input defaults;
    c.kind = EnumFromWord(node.Attribute(QStringLiteral("kind")), kInputKindNames, defaults.kind);
    c.text = node.Text();
    c.mask = node.Attribute(QStringLiteral("mask"));
    c.hint = node.Attribute(QStringLiteral("hint"));
    c.showCode = BoolAttribute(node, "showCode", defaults.showCode);
}
void WriteKind(XmlNode& node, const Input& c)
{
    // Written without a comparison with the default, so a later change of that default leaves the
    // kind of saved inputs as it was.
    node.SetAttribute(QStringLiteral("kind"), WordOf(c.kind, kInputKindNames));
    PutText(node, "mask", c.mask);
    PutText(node, "hint", c.hint);
    PutBool(node, "showCode", c.showCode, Input().showCode);
    node.AppendText(c.text);
}
const char* ElementName(const Input&)
{
    return "input";
}

void ReadKind(const XmlNode& node, CheckBox& c)
{
    const CheckBox defaults;
    c.checked = BoolAttribute(node, "checked", defaults.checked);
    c.style = EnumFromWord(node.Attribute(QStringLiteral("style")), kCheckStyleNames, defaults.style);
    c.hint = node.Attribute(QStringLiteral("hint"));
    c.source = ReadSource(node);
    // Tests for presence, not for empty text, because an empty word can be a deliberate choice. An
    // absent attribute gives the default word, while an attribute present with no text gives an
    // empty one.
    c.booleanTrue = node.HasAttribute(QStringLiteral("booleanTrue")) ? node.Attribute(QStringLiteral("booleanTrue"))
                                                                     : defaults.booleanTrue;
    c.booleanFalse = node.HasAttribute(QStringLiteral("booleanFalse")) ? node.Attribute(QStringLiteral("booleanFalse"))
                                                                       : defaults.booleanFalse;
}
void WriteKind(XmlNode& node, const CheckBox& c)
{
    const CheckBox defaults;
    PutBool(node, "checked", c.checked, defaults.checked);
    if (c.style != defaults.style)
        node.SetAttribute(QStringLiteral("style"), WordOf(c.style, kCheckStyleNames));
    PutText(node, "hint", c.hint);
    PutText(node, "pipeline", c.source.pipeline);
    PutText(node, "field", c.source.field);
    // PutText would drop an empty word, and loading would then bring back the default. Comparing
    // with the default and setting the attribute directly keeps an empty word that differs from
    // it.
    if (c.booleanTrue != defaults.booleanTrue)
        node.SetAttribute(QStringLiteral("booleanTrue"), c.booleanTrue);
    if (c.booleanFalse != defaults.booleanFalse)
        node.SetAttribute(QStringLiteral("booleanFalse"), c.booleanFalse);
}
const char* ElementName(const CheckBox&)
{
    return "checkBox";
}

// Finds the variant alternative for a tag by asking one default-built candidate of each kind for
// its ElementName. A new kind must be added to this array as well; otherwise it could be saved,
// but loading it would end in the throw below. The array is local, so the match can be moved out.
Component EmptyComponent(const QString& elementName)
{
    Component candidates[] = {Label{}, Memo{},  DbText{}, DbMemo{},    RichText{}, DbRichText{}, Variable{},
                              Line{},  Shape{}, Image{},  SubReport{}, Input{},    CheckBox{}};
    for (Component& candidate : candidates) {
        const bool match = std::visit([&](const auto& kind) { return elementName == QLatin1String(ElementName(kind)); },
                                      candidate);
        if (match)
            return std::move(candidate);
    }
    // The schema admits no other element.
    throw ReportError(ReportFault::InvalidLayout, QStringLiteral("Unknown component \"%1\".").arg(elementName));
}

// The tag has to be resolved first, since it fixes which alternative the variant holds and so
// which ReadKind overload the visit calls. ReadCommon and ReadKind then fill that same object in
// place.
Component ReadComponent(const XmlNode& node)
{
    Component component = EmptyComponent(node.LocalName());
    std::visit(
        [&](auto& kind) {
            ReadCommon(node, kind);
            ReadKind(node, kind);
        },
        component);
    return component;
}

// Appends to the band a child named after the kind, then sets the common attributes before the
// kind's own. Swapping the two calls would change the order in which attributes are set.
void WriteComponent(XmlNode& band, const Component& component)
{
    std::visit(
        [&](const auto& kind) {
            XmlNode node = band.AppendElement(QLatin1String(ElementName(kind)));
            WriteCommon(node, kind);
            WriteKind(node, kind);
        },
        component);
}

// Each child element is taken as a component, so an element of another sort inside a band ends in
// the InvalidLayout error of EmptyComponent. Components keep their document order.
Band ReadBand(const XmlNode& node)
{
    Band band;
    band.kind = EnumFromWord(node.Attribute(QStringLiteral("kind")), kBandKindNames, BandKind::Detail);
    band.height = IntAttribute(node, "height");
    band.groupField = node.Attribute(QStringLiteral("field"));
    band.newPage = BoolAttribute(node, "newPage", false);
    for (const XmlNode& child : node.ChildElements())
        band.components.push_back(ReadComponent(child));
    return band;
}

// Kind and height are written in all cases, while the group field and newPage appear only when
// set. The field attribute corresponds to groupField in the structure.
void WriteBand(XmlNode& node, const Band& band)
{
    node.SetAttribute(QStringLiteral("kind"), WordOf(band.kind, kBandKindNames));
    node.SetAttribute(QStringLiteral("height"), QString::number(band.height));
    PutText(node, "field", band.groupField);
    PutBool(node, "newPage", band.newPage, false);
    for (const Component& component : band.components)
        WriteComponent(node, component);
}

Report ReadReport(const XmlNode& node)
{
    Report report;
    report.mainPipeline = node.Attribute(QStringLiteral("mainPipeline"));
    // Only children named "band" are visited, and their order in the document becomes their order
    // in the report.
    for (const XmlNode& child : node.ChildElements(QStringLiteral("band")))
        report.bands.push_back(ReadBand(child));
    return report;
}

void WriteReport(XmlNode& node, const Report& report)
{
    PutText(node, "mainPipeline", report.mainPipeline);
    for (const Band& band : report.bands) {
        XmlNode child = node.AppendElement(QStringLiteral("band"));
        WriteBand(child, band);
    }
}

PageSetup ReadPage(const XmlNode& node)
{
    PageSetup page;
    page.paper = node.Attribute(QStringLiteral("paper"));
    // The orientation that a new PageSetup starts with doubles as the fallback; it is read before
    // the assignment replaces it.
    page.orientation = EnumFromWord(node.Attribute(QStringLiteral("orientation")), kOrientationNames, page.orientation);
    // The margins are one text in the order left, top, right, bottom. QStringList::value gives an
    // empty string past the end, and toInt turns that into 0, so "10 20" yields left 10, top 20,
    // right 0 and bottom 0.
    const QStringList margins = node.Attribute(QStringLiteral("margins")).split(u' ');
    page.marginLeft = margins.value(0).toInt();
    page.marginTop = margins.value(1).toInt();
    page.marginRight = margins.value(2).toInt();
    page.marginBottom = margins.value(3).toInt();
    return page;
}

// Leaves nothing out, even where a value equals the default. Margins are joined by single spaces
// in the order ReadPage splits them, so 10, 20, 30 and 40 become "10 20 30 40".
void WritePage(XmlNode& node, const PageSetup& page)
{
    node.SetAttribute(QStringLiteral("paper"), page.paper);
    node.SetAttribute(QStringLiteral("orientation"), WordOf(page.orientation, kOrientationNames));
    node.SetAttribute(
        QStringLiteral("margins"),
        QStringLiteral("%1 %2 %3 %4").arg(page.marginLeft).arg(page.marginTop).arg(page.marginRight).arg(page.marginBottom));
}

[[noreturn]] void ThrowForeign()
{
    throw ReportError(ReportFault::ForeignFormat,
                      QStringLiteral("The layout is not in this system's template format and cannot be opened."));
}

// Decides whether the bytes are this format at all, before the schema is asked. Bytes that are not
// well-formed XML, another root name and a root in a namespace all end as ForeignFormat, so
// callers see no XmlError from parsing.
XmlDocument ParseOwnFormat(const QByteArray& bytes)
{
    try {
        XmlDocument document = XmlDocument::Parse(bytes);
        const XmlNode root = document.Root();
        if (root.LocalName() != kRootName || !root.NamespaceUri().isEmpty())
            ThrowForeign();
        return document;
    } catch (const XmlError&) {
        ThrowForeign();
    }
}

} // namespace

// Returns a complete Layout or throws; no partly filled one reaches the caller.
Layout LoadLayout(const QByteArray& bytes)
{
    const XmlDocument document = ParseOwnFormat(bytes);
    // Must come before the Read functions, which would turn an unknown word into a fallback and a
    // malformed number into 0 without a report. Only the first message goes into the exception.
    const QStringList errors = LayoutSchema().Validate(document);
    if (!errors.isEmpty())
        throw ReportError(ReportFault::InvalidLayout, QStringLiteral("The layout is not valid: %1").arg(errors.first()));
    const XmlNode root = document.Root();
    Layout layout;
    layout.page = ReadPage(root.FirstChildElement(QStringLiteral("page")));
    layout.report = ReadReport(root.FirstChildElement(QStringLiteral("report")));
    return layout;
}

// Builds the tree from the root down, page before report, and then serialises it. The schema is
// not consulted here; validation belongs to LoadLayout.
QByteArray SaveLayout(const Layout& layout)
{
    XmlDocument document = XmlDocument::Create(kRootName);
    XmlNode root = document.Root();
    // Both values are constants that do not depend on the layout, and the Read functions here do
    // not look at them.
    root.SetAttribute(QStringLiteral("version"), QStringLiteral("1"));
    root.SetAttribute(QStringLiteral("unit"), QStringLiteral("px96"));
    XmlNode page = root.AppendElement(QStringLiteral("page"));
    WritePage(page, layout.page);
    XmlNode report = root.AppendElement(QStringLiteral("report"));
    WriteReport(report, layout.report);
    XmlWriteOptions options;
    options.indent = true;
    return document.ToBytes(options);
}

} // namespace qor
