/*
 * Creates, names and finds the items of a layout for the rest of the designer. New components get
 * their size and content from the kind tables and switches here. Lookups go through FindReport,
 * which follows a path down through nested subreports and checks each step; Contains and
 * ContainsReport turn its null into false, while ReportAt, BandAt and ComponentAt throw. The
 * lookups hand out references into the layout itself, so these hold only until the bands or
 * components around them are added, removed or replaced.
 */
#include "DesignerItems.h"

#include "Error.h"

#include <algorithm>
#include <functional>

namespace qor {

namespace {

// Indexed by ComponentKind, so a new kind needs its word at the same position as in the enum and
// in the Component variant.
const std::array<const char*, kComponentKinds.size()> kComponentWords{"label",      "memo",     "dbText",  "dbMemo", "richText",
                                                                      "dbRichText", "variable", "line",    "shape",  "image",
                                                                      "subReport",  "input",    "checkBox"};
// Indexed by the numeric value of BandKind, which is not the printing order: groupFooter stands
// before detail here but after it in kBandKinds.
const std::array<const char*, 7> kBandWords{"title",  "pageHeader", "groupHeader", "groupFooter",
                                            "detail", "summary",    "pageFooter"};

// The printing order of band kinds, indexed by BandKind.
int PrintRank(BandKind kind)
{
    // A kind missing from kBandKinds would get rank 7, behind the listed ones.
    return int(std::find(kBandKinds.begin(), kBandKinds.end(), kind) - kBandKinds.begin());
}

Geometry DefaultGeometry(ComponentKind kind)
{
    switch (kind) {
    case ComponentKind::Memo:
    case ComponentKind::DbMemo:
    case ComponentKind::RichText:
    case ComponentKind::DbRichText:
        return {0, 0, 200, 40};
    case ComponentKind::Line:
        return {0, 0, 200, 2};
    case ComponentKind::Shape:
        return {0, 0, 100, 50};
    case ComponentKind::Image:
        return {0, 0, 100, 100};
    case ComponentKind::SubReport:
        return {0, 0, 300, 40};
    case ComponentKind::CheckBox:
        return {0, 0, 24, 24};
    default:
        return {0, 0, 100, 20};
    }
}

Component EmptyComponent(ComponentKind kind)
{
    switch (kind) {
    case ComponentKind::Label:
        return Label{};
    case ComponentKind::Memo:
        return Memo{};
    case ComponentKind::DbText:
        return DbText{};
    case ComponentKind::DbMemo:
        return DbMemo{};
    case ComponentKind::RichText:
        return RichText{};
    case ComponentKind::DbRichText:
        return DbRichText{};
    case ComponentKind::Variable:
        return Variable{};
    case ComponentKind::Line:
        return Line{};
    case ComponentKind::Shape:
        return Shape{};
    case ComponentKind::Image:
        return Image{};
    case ComponentKind::Input:
        return Input{};
    case ComponentKind::CheckBox:
        return CheckBox{};
    case ComponentKind::SubReport:
        break;
    }
    return SubReport{};
}

// Depth first: a subreport is visited before the components of its child report. The child pointer
// is followed unchecked, so a subreport must have a report.
void ForEachComponent(const Report& report, const std::function<void(const Component&)>& visit)
{
    for (const Band& band : report.bands) {
        for (const Component& component : band.components) {
            visit(component);
            if (const auto* sub = std::get_if<SubReport>(&component))
                ForEachComponent(*sub->report, visit);
        }
    }
}

[[noreturn]] void ThrowUnknownItem()
{
    throw Exception(QStringLiteral("The designer item does not exist."));
}

// The report a path leads to; null when a step names no subreport.
const Report* FindReport(const Layout& layout, const ReportPath& path)
{
    const Report* report = &layout.report;
    for (const ComponentIndex& step : path) {
        // The indexes may come from a selection made before the layout changed, so each is checked
        // before use.
        if (step.band < 0 || step.band >= int(report->bands.size()))
            return nullptr;
        const auto& components = report->bands[step.band].components;
        if (step.component < 0 || step.component >= int(components.size()))
            return nullptr;
        const auto* sub = std::get_if<SubReport>(&components[step.component]);
        if (!sub)
            return nullptr;
        report = sub->report.get();
    }
    return report;
}

} // namespace

QString KindWord(ComponentKind kind)
{
    return QLatin1String(kComponentWords.at(std::size_t(kind)));
}

QString KindWord(BandKind kind)
{
    return QLatin1String(kBandWords.at(std::size_t(kind)));
}

ComponentKind KindOf(const Component& component)
{
    // The cast holds only while the enum and the variant's alternatives keep the same order.
    return ComponentKind(component.index());
}

Component NewComponent(ComponentKind kind, const QString& name)
{
    Component component = EmptyComponent(kind);
    ComponentBase& common = Common(component);
    common.name = name;
    common.geometry = DefaultGeometry(kind);
    if (auto* label = std::get_if<Label>(&component)) {
        label->text = name;
    } else if (auto* memo = std::get_if<Memo>(&component)) {
        memo->text = name;
    } else if (auto* rich = std::get_if<RichText>(&component)) {
        rich->html = name;
    } else if (std::holds_alternative<Input>(component)) {
        // The input is built afresh, so the name and geometry set above are dropped in favour of
        // those NewInput chooses.
        return NewInput(InputKind::Edit, name);
    } else if (auto* sub = std::get_if<SubReport>(&component)) {
        // The detail band starts as high as the subreport itself, 40 units. This relies on a
        // default SubReport already owning a child report.
        Band detail;
        detail.kind = BandKind::Detail;
        detail.height = DefaultGeometry(kind).height;
        sub->report->bands.push_back(std::move(detail));
    }
    return component;
}

Component NewInput(InputKind kind, const QString& name)
{
    Input input;
    input.name = name;
    input.kind = kind;
    // The two memo kinds start at 200 by 40, the others at 100 by 20.
    const bool memo = kind == InputKind::Memo || kind == InputKind::FixMemo;
    input.geometry = DefaultGeometry(memo ? ComponentKind::Memo : ComponentKind::Input);
    input.autoSize = false;
    input.wordWrap = false;
    input.text = name;
    if (kind == InputKind::Diagnosis) {
        input.text = QStringLiteral("Diagnos picker");
        // 288 units, at 96 to the inch; the height stays 20.
        input.geometry.width = 3 * 96;
    }
    return input;
}

// Takes the highest number in use plus one, so gaps are not filled: Label1 and Label4 lead to
// Label5. Case is ignored, and names with anything but a number after the prefix, such as
// LabelTotal, do not count.
QString UniqueComponentName(const Layout& layout, ComponentKind kind)
{
    QString prefix = KindWord(kind);
    prefix[0] = prefix[0].toUpper();
    int highest = 0;
    ForEachComponent(layout.report, [&](const Component& component) {
        const QString& name = Common(component).name;
        if (!name.startsWith(prefix, Qt::CaseInsensitive))
            return;
        bool isNumber = false;
        const int number = name.mid(prefix.size()).toInt(&isNumber);
        if (isNumber)
            highest = std::max(highest, number);
    });
    return prefix + QString::number(highest + 1);
}

// Goes behind the last band whose rank is not higher, so a second band of a kind follows the
// first. For a group footer (rank 4) among title (0), detail (3) and summary (5), the index ends
// at 2, between detail and summary. An empty report gives 0.
int BandInsertIndex(const Report& report, BandKind kind)
{
    const int rank = PrintRank(kind);
    int index = 0;
    for (int i = 0; i < int(report.bands.size()); ++i) {
        if (PrintRank(report.bands[i].kind) <= rank)
            index = i + 1;
    }
    return index;
}

ReportPath ItemRef::ChildReport() const
{
    // Component 2 of band 1 in the main report gives the path {{1, 2}}. Whether that component is
    // a subreport is not checked here; FindReport finds out.
    ReportPath path = report;
    path.push_back({band, component});
    return path;
}

bool ContainsReport(const Layout& layout, const ReportPath& path)
{
    return FindReport(layout, path) != nullptr;
}

const Report& ReportAt(const Layout& layout, const ReportPath& path)
{
    const Report* report = FindReport(layout, path);
    if (!report)
        ThrowUnknownItem();
    return *report;
}

Report& ReportAt(Layout& layout, const ReportPath& path)
{
    // Casting const away is sound because the layout came in as non-const; it lets both overloads
    // share one lookup.
    return const_cast<Report&>(ReportAt(std::as_const(layout), path));
}

bool Contains(const Layout& layout, const ItemRef& ref)
{
    const Report* report = FindReport(layout, ref.report);
    if (!report || ref.band < 0 || ref.band >= int(report->bands.size()))
        return false;
    // A band reference has component -1 and passes even when the band is empty.
    return ref.component < int(report->bands[ref.band].components.size());
}

const Band& BandAt(const Layout& layout, const ItemRef& ref)
{
    // Contains also checks the component index, so a reference to a missing component throws even
    // though just its band is wanted.
    if (!Contains(layout, ref))
        ThrowUnknownItem();
    return ReportAt(layout, ref.report).bands[ref.band];
}

Band& BandAt(Layout& layout, const ItemRef& ref)
{
    return const_cast<Band&>(BandAt(std::as_const(layout), ref));
}

const Component& ComponentAt(const Layout& layout, const ItemRef& ref)
{
    // A band reference would pass the check in BandAt and then index with -1, so it is refused
    // first.
    if (!ref.IsComponent())
        ThrowUnknownItem();
    return BandAt(layout, ref).components[ref.component];
}

Component& ComponentAt(Layout& layout, const ItemRef& ref)
{
    return const_cast<Component&>(ComponentAt(std::as_const(layout), ref));
}

QString DataFieldText(const DataSource& source)
{
    return u'[' + source.pipeline + u'.' + source.field + u']';
}

} // namespace qor
