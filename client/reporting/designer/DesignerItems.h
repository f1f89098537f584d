#pragma once

#include "ReportLayout.h"

#include <QString>
#include <array>

namespace qor {

// An item of the main report: a band (component -1) or a component of a band; band -1 is none.
struct ItemRef {
    int band = -1;
    int component = -1;

    bool IsNone() const { return band < 0; }
    bool IsBand() const { return band >= 0 && component < 0; }
    bool IsComponent() const { return band >= 0 && component >= 0; }
    bool operator==(const ItemRef&) const = default;
};

// The component kinds in palette order; the numbers are the Component variant's indexes.
enum class ComponentKind { Label, Memo, DbText, DbMemo, Variable, Line, Shape, Image, SubReport };
inline constexpr std::array<ComponentKind, 9> kComponentKinds{
    ComponentKind::Label,    ComponentKind::Memo,  ComponentKind::DbText, ComponentKind::DbMemo,   ComponentKind::Variable,
    ComponentKind::Line,     ComponentKind::Shape, ComponentKind::Image,  ComponentKind::SubReport};
inline constexpr std::array<BandKind, 7> kBandKinds{BandKind::Title,       BandKind::PageHeader, BandKind::GroupHeader,
                                                    BandKind::Detail,      BandKind::GroupFooter, BandKind::Summary,
                                                    BandKind::PageFooter};

// The layout's word for a kind: "dbText", "pageHeader".
QString KindWord(ComponentKind kind);
QString KindWord(BandKind kind);
ComponentKind KindOf(const Component& component);

// A new component of the kind with a default size and content.
Component NewComponent(ComponentKind kind, const QString& name);
// The kind's word with an upper-case first letter and the lowest number not yet used by any
// component of the layout, subreports included: "DbText3".
QString UniqueComponentName(const Layout& layout, ComponentKind kind);

// Where a new band of the kind goes: after the bands that print before it (title, page header,
// group header, detail, group footer, summary, page footer).
int BandInsertIndex(const Report& report, BandKind kind);

// Throw qor::Exception when the reference names no item of the layout.
Band& BandAt(Layout& layout, const ItemRef& ref);
Component& ComponentAt(Layout& layout, const ItemRef& ref);
const Band& BandAt(const Layout& layout, const ItemRef& ref);
const Component& ComponentAt(const Layout& layout, const ItemRef& ref);
bool Contains(const Layout& layout, const ItemRef& ref);

// What the design page and the tree show for a data component: "[Pipeline.Field]".
QString DataFieldText(const DataSource& source);

} // namespace qor
