#pragma once

#include "ReportLayout.h"

#include <QString>
#include <array>
#include <vector>

namespace qor {

// Where a component is in its report.
struct ComponentIndex {
    int band = 0;
    int component = 0;
    bool operator==(const ComponentIndex&) const = default;
};

// A report of the layout: the main report when empty, else the child report of the subreport
// reached by following the steps down from the main report.
using ReportPath = std::vector<ComponentIndex>;

// An item of a report of the layout: a band (component -1) or a component of a band; band -1
// is none.
struct ItemRef {
    ItemRef() = default;
    ItemRef(int bandIndex, int componentIndex, ReportPath path = {})
        : band(bandIndex), component(componentIndex), report(std::move(path))
    {
    }

    int band = -1;
    int component = -1;
    ReportPath report;

    bool IsNone() const { return band < 0; }
    bool IsBand() const { return band >= 0 && component < 0; }
    bool IsComponent() const { return band >= 0 && component >= 0; }
    // The band itself, or the band a component is in.
    ItemRef BandRef() const { return {band, -1, report}; }
    // The child report of a subreport component.
    ReportPath ChildReport() const;
    bool operator==(const ItemRef&) const = default;
};

// The component kinds in palette order; the numbers are the Component variant's indexes.
enum class ComponentKind {
    Label,
    Memo,
    DbText,
    DbMemo,
    RichText,
    DbRichText,
    Variable,
    Line,
    Shape,
    Image,
    SubReport,
    Input,
    CheckBox
};
inline constexpr std::array<ComponentKind, 13> kComponentKinds{
    ComponentKind::Label,      ComponentKind::Memo,     ComponentKind::DbText,  ComponentKind::DbMemo, ComponentKind::RichText,
    ComponentKind::DbRichText, ComponentKind::Variable, ComponentKind::Line,    ComponentKind::Shape,  ComponentKind::Image,
    ComponentKind::SubReport,  ComponentKind::Input,    ComponentKind::CheckBox};
inline constexpr std::array<BandKind, 7> kBandKinds{BandKind::Title,     BandKind::PageHeader,  BandKind::GroupHeader,
                                                    BandKind::Detail,    BandKind::GroupFooter, BandKind::Summary,
                                                    BandKind::PageFooter};

// The layout's word for a kind: "dbText", "pageHeader".
QString KindWord(ComponentKind kind);
QString KindWord(BandKind kind);
ComponentKind KindOf(const Component& component);

// A new component of the kind with a default size and content; a subreport has a detail band.
// An input is an edit field.
Component NewComponent(ComponentKind kind, const QString& name);
// A new fill-in field of the kind, neither sized to its text nor wrapping, showing its name; a
// diagnosis picker shows "Diagnos picker" and is three inches wide.
Component NewInput(InputKind kind, const QString& name);
// The kind's word with an upper-case first letter and the lowest number not yet used by any
// component of the layout, subreports included: "DbText3".
QString UniqueComponentName(const Layout& layout, ComponentKind kind);

// Where a new band of the kind goes: after the bands that print before it (title, page header,
// group header, detail, group footer, summary, page footer).
int BandInsertIndex(const Report& report, BandKind kind);

// Throw qor::Exception when the reference names no item of the layout.
Report& ReportAt(Layout& layout, const ReportPath& path);
const Report& ReportAt(const Layout& layout, const ReportPath& path);
Band& BandAt(Layout& layout, const ItemRef& ref);
Component& ComponentAt(Layout& layout, const ItemRef& ref);
const Band& BandAt(const Layout& layout, const ItemRef& ref);
const Component& ComponentAt(const Layout& layout, const ItemRef& ref);
bool Contains(const Layout& layout, const ItemRef& ref);
bool ContainsReport(const Layout& layout, const ReportPath& path);

// What the design page and the tree show for a data component: "[Pipeline.Field]".
QString DataFieldText(const DataSource& source);

} // namespace qor
