/*
 * Gives components and bands a list of named, typed properties that can be read and written
 * through QVariant. Each property is an accessor, a getter and a setter built around a projection
 * that leads from the item to one member. The accessors stand in tables built once on first use,
 * one for each component kind and one for bands. PropertiesOf walks a table and copies out the
 * values in its order, while SetProperty looks up a name in the same table and writes the value. A
 * new property therefore needs just one entry here to be both shown and editable.
 */
#include "DesignerProperties.h"

#include "DesignerItems.h"
#include "Error.h"

#include <QColor>
#include <functional>
#include <type_traits>

namespace qor {

namespace {

// One entry of a table. Both functions take the whole item, not the member, so members at
// different depths and in different kinds fit into one list. The choices stay empty except for
// entries made by Choice.
template <class Target>
struct Accessor {
    QString name;
    PropertyType type;
    QStringList choices;
    std::function<QVariant(const Target&)> get;
    std::function<void(Target&, const QVariant&)> set;
};

using ComponentAccessors = std::vector<Accessor<Component>>;

// project maps an item to the member the property stands for, const or not.
template <class Target, class Project>
Accessor<Target> Member(const char* name, PropertyType type, Project project)
{
    return {QLatin1String(name),
            type,
            {},
            [project](const Target& item) { return QVariant::fromValue(project(item)); },
            [project](Target& item, const QVariant& value) {
                // The member's own type decides what is read from the QVariant. A value that does
                // not convert gives that type's default without an exception: "abc" for an integer
                // stores 0. No range is checked here.
                auto& member = project(item);
                member = value.value<std::decay_t<decltype(member)>>();
            }};
}

// Shows an enum as an index into words, so the words have to stand in the order of the
// enumerators, counted from 0. With "left", "center", "right" the index 1 reads "center" and
// stores the enumerator with value 1. Reordering either side alone changes what a choice means.
template <class Target, class Project>
Accessor<Target> Choice(const char* name, QStringList words, Project project)
{
    // Taken before the words are moved into the accessor below; the setter needs only their
    // number. It also keeps the name as a bare pointer, so the name has to be a string literal or
    // something that lives as long.
    const int count = int(words.size());
    return {QLatin1String(name), PropertyType::Choice, std::move(words),
            [project](const Target& item) { return QVariant(int(project(item))); },
            [project, count, name](Target& item, const QVariant& value) {
                const int index = value.toInt();
                // Five words allow 0 to 4. The check comes before the cast, so -1, which a combo
                // box gives for no selection, never reaches the member.
                if (index < 0 || index >= count)
                    throw Exception(QStringLiteral("Invalid choice for \"%1\".").arg(QLatin1String(name)));
                auto& member = project(item);
                member = std::decay_t<decltype(member)>(index);
            }};
}

// A font travels as text in both directions. Parsing comes before the assignment, so a text that
// makes it throw leaves the old font in place.
template <class Target, class Project>
Accessor<Target> Font(const char* name, Project project)
{
    return {QLatin1String(name),
            PropertyType::Font,
            {},
            [project](const Target& item) { return QVariant(project(item).ToText()); },
            [project](Target& item, const QVariant& value) { project(item) = FontSpec::Parse(value.toString()); }};
}

// Projections into the common part and into one kind of a component.
template <class Project>
auto InCommon(Project project)
{
    // Chains two steps, from the component to its common part and from there to the member. The
    // result has to be a reference, otherwise a setter would change a copy.
    return [project](auto& component) -> auto&
    {
        return project(Common(component));
    };
}

// std::get throws when the component holds another kind, so these accessors may only be used on a
// component of their kind. AccessorsOf sees to that by choosing the table from the component
// itself.
template <class Kind, class Project>
auto InKind(Project project)
{
    return [project](auto& component) -> auto&
    {
        return project(std::get<Kind>(component));
    };
}

// Makes a projection for a member path. A pointer to member could not name a nested one such as
// geometry.left. The generic parameter lets the same lambda serve the const item of a getter and
// the mutable one of a setter.
#define QOR_MEMBER(expr) \
    [](auto& item) -> auto& \
    { \
        return item.expr; \
    }

// The entries every component has, in the order the table shows them. The names are the keys
// SetProperty searches for, so renaming one affects each caller that passes it.
const ComponentAccessors& CommonAccessors()
{
    using P = PropertyType;
    static const ComponentAccessors accessors{
        Member<Component>("name", P::Text, InCommon(QOR_MEMBER(name))),
        Member<Component>("userName", P::Text, InCommon(QOR_MEMBER(userName))),
        Member<Component>("tag", P::Integer, InCommon(QOR_MEMBER(tag))),
        Member<Component>("left", P::Integer, InCommon(QOR_MEMBER(geometry.left))),
        Member<Component>("top", P::Integer, InCommon(QOR_MEMBER(geometry.top))),
        Member<Component>("width", P::Integer, InCommon(QOR_MEMBER(geometry.width))),
        Member<Component>("height", P::Integer, InCommon(QOR_MEMBER(geometry.height))),
        Member<Component>("visible", P::Boolean, InCommon(QOR_MEMBER(visible))),
        Member<Component>("visibleWhen", P::Text, InCommon(QOR_MEMBER(visibleWhen))),
        Font<Component>("font", InCommon(QOR_MEMBER(font))),
        Member<Component>("color", P::Colour, InCommon(QOR_MEMBER(color))),
        Member<Component>("transparent", P::Boolean, InCommon(QOR_MEMBER(transparent))),
        Member<Component>("wordWrap", P::Boolean, InCommon(QOR_MEMBER(wordWrap))),
        Choice<Component>("align", {QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right")},
                          InCommon(QOR_MEMBER(align))),
        Member<Component>("autoSize", P::Boolean, InCommon(QOR_MEMBER(autoSize))),
        Member<Component>("shiftWithParent", P::Boolean, InCommon(QOR_MEMBER(shiftWithParent))),
    };
    return accessors;
}

// For kinds that have a source with a pipeline and a field, which includes the check box besides
// the data texts.
template <class Kind>
ComponentAccessors SourceAccessors()
{
    return {Member<Component>("pipeline", PropertyType::Text, InKind<Kind>(QOR_MEMBER(source.pipeline))),
            Member<Component>("field", PropertyType::Text, InKind<Kind>(QOR_MEMBER(source.field)))};
}

// Takes the first list by value, so appending to the shared common list works on a copy and leaves
// the original as it is.
ComponentAccessors operator+(ComponentAccessors first, const ComponentAccessors& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The entries a kind has beyond the common ones. A name must not repeat a common one: Assign stops
// at the first match, and the second entry would be shown but never written.
ComponentAccessors KindAccessors(ComponentKind kind)
{
    using P = PropertyType;
    switch (kind) {
    case ComponentKind::Label:
        return {Member<Component>("text", P::Text, InKind<Label>(QOR_MEMBER(text)))};
    case ComponentKind::Memo:
        return {Member<Component>("text", P::Text, InKind<Memo>(QOR_MEMBER(text))),
                Member<Component>("stretch", P::Boolean, InKind<Memo>(QOR_MEMBER(stretch)))};
    case ComponentKind::DbText:
        return SourceAccessors<DbText>() +
               ComponentAccessors{Member<Component>("format", P::Text, InKind<DbText>(QOR_MEMBER(format)))};
    case ComponentKind::DbMemo:
        return SourceAccessors<DbMemo>() +
               ComponentAccessors{Member<Component>("stretch", P::Boolean, InKind<DbMemo>(QOR_MEMBER(stretch)))};
    case ComponentKind::RichText:
        return {Member<Component>("html", P::Text, InKind<RichText>(QOR_MEMBER(html))),
                Member<Component>("stretch", P::Boolean, InKind<RichText>(QOR_MEMBER(stretch)))};
    case ComponentKind::DbRichText:
        return SourceAccessors<DbRichText>() +
               ComponentAccessors{Member<Component>("stretch", P::Boolean, InKind<DbRichText>(QOR_MEMBER(stretch)))};
    case ComponentKind::Variable:
        return {Member<Component>("expr", P::Text, InKind<Variable>(QOR_MEMBER(expression))),
                Member<Component>("format", P::Text, InKind<Variable>(QOR_MEMBER(format)))};
    case ComponentKind::Line:
        return {Choice<Component>("position",
                                  {QStringLiteral("top"), QStringLiteral("bottom"), QStringLiteral("left"),
                                   QStringLiteral("right"), QStringLiteral("diagLeft"), QStringLiteral("diagRight")},
                                  InKind<Line>(QOR_MEMBER(position))),
                Choice<Component>("style", {QStringLiteral("single"), QStringLiteral("double")}, InKind<Line>(QOR_MEMBER(style))),
                Member<Component>("weight", P::Number, InKind<Line>(QOR_MEMBER(weight)))};
    case ComponentKind::Shape:
        return {Choice<Component>("shape", {QStringLiteral("rectangle"), QStringLiteral("ellipse")},
                                  InKind<Shape>(QOR_MEMBER(kind))),
                Member<Component>("penWidth", P::Number, InKind<Shape>(QOR_MEMBER(penWidth))),
                Member<Component>("fill", P::Colour, InKind<Shape>(QOR_MEMBER(fill)))};
    case ComponentKind::Image:
        // An image offers only the common entries; its picture data is not editable as a property.
        return {};
    case ComponentKind::SubReport:
        return {Member<Component>("pipeline", P::Text, InKind<SubReport>(QOR_MEMBER(pipeline))),
                Choice<Component>("mode", {QStringLiteral("child"), QStringLiteral("section")},
                                  InKind<SubReport>(QOR_MEMBER(mode)))};
    case ComponentKind::Input:
        return {Choice<Component>("kind",
                                  {QStringLiteral("edit"), QStringLiteral("date"), QStringLiteral("memo"),
                                   QStringLiteral("fixMemo"), QStringLiteral("diagnosis")},
                                  InKind<Input>(QOR_MEMBER(kind))),
                Member<Component>("text", P::Text, InKind<Input>(QOR_MEMBER(text))),
                Member<Component>("mask", P::Text, InKind<Input>(QOR_MEMBER(mask))),
                Member<Component>("hint", P::Text, InKind<Input>(QOR_MEMBER(hint))),
                Member<Component>("showCode", P::Boolean, InKind<Input>(QOR_MEMBER(showCode)))};
    case ComponentKind::CheckBox:
        // The type is spelled out because a bare braced list cannot be an operand of +.
        return ComponentAccessors{Member<Component>("checked", P::Boolean, InKind<CheckBox>(QOR_MEMBER(checked))),
                                  Choice<Component>("style",
                                                    {QStringLiteral("checkInBox"), QStringLiteral("xInBox"),
                                                     QStringLiteral("checkMark"), QStringLiteral("xMark")},
                                                    InKind<CheckBox>(QOR_MEMBER(style))),
                                  Member<Component>("hint", P::Text, InKind<CheckBox>(QOR_MEMBER(hint)))} +
               SourceAccessors<CheckBox>() +
               ComponentAccessors{Member<Component>("booleanTrue", P::Text, InKind<CheckBox>(QOR_MEMBER(booleanTrue))),
                                  Member<Component>("booleanFalse", P::Text, InKind<CheckBox>(QOR_MEMBER(booleanFalse)))};
    }
    // Reached only by a value outside the enumerators.
    return {};
}

// Builds the tables of all kinds on the first call and returns a reference that stays valid from
// then on. The enumerator's number is the index, so the numbers have to run from 0 below the size
// of kComponentKinds. A label, for example, gets the 16 common entries followed by "text", 17 in
// all.
const ComponentAccessors& AccessorsOf(const Component& component)
{
    static const std::array<ComponentAccessors, kComponentKinds.size()> byKind = [] {
        std::array<ComponentAccessors, kComponentKinds.size()> all;
        for (ComponentKind kind : kComponentKinds)
            all[std::size_t(kind)] = CommonAccessors() + KindAccessors(kind);
        return all;
    }();
    return byKind[std::size_t(KindOf(component))];
}

// The words for the band kinds are made by counting through the enumerators, so index and kind
// agree as Choice requires, and a kind added to kBandKinds appears here by itself.
const std::vector<Accessor<Band>>& BandAccessors()
{
    static const std::vector<Accessor<Band>> accessors = [] {
        QStringList kinds;
        for (std::size_t i = 0; i < kBandKinds.size(); ++i)
            kinds << KindWord(BandKind(i));
        return std::vector<Accessor<Band>>{
            Choice<Band>("kind", kinds, QOR_MEMBER(kind)),
            Member<Band>("height", PropertyType::Integer, QOR_MEMBER(height)),
            Member<Band>("groupField", PropertyType::Text, QOR_MEMBER(groupField)),
            Member<Band>("newPage", PropertyType::Boolean, QOR_MEMBER(newPage)),
        };
    }();
    return accessors;
}

#undef QOR_MEMBER

// The result is a snapshot: later changes to the item do not show in it, and changing it does not
// touch the item.
template <class Target>
std::vector<PropertyValue> ValuesOf(const std::vector<Accessor<Target>>& accessors, const Target& item)
{
    std::vector<PropertyValue> values;
    values.reserve(accessors.size());
    for (const auto& accessor : accessors)
        values.push_back({accessor.name, accessor.type, accessor.get(item), accessor.choices});
    return values;
}

// Compares names exactly, with case, so "Left" does not find "left".
template <class Target>
void Assign(const std::vector<Accessor<Target>>& accessors, Target& item, const QString& name, const QVariant& value)
{
    for (const auto& accessor : accessors) {
        if (accessor.name == name) {
            accessor.set(item, value);
            return;
        }
    }
    // Also met by a name that exists for another kind only, such as "html" on a label. The item is
    // unchanged then.
    throw Exception(QStringLiteral("Unknown property \"%1\".").arg(name));
}

} // namespace

std::vector<PropertyValue> PropertiesOf(const Component& component)
{
    return ValuesOf(AccessorsOf(component), component);
}

// All bands share one table, so "groupField" is listed whatever the band's kind.
std::vector<PropertyValue> PropertiesOf(const Band& band)
{
    return ValuesOf(BandAccessors(), band);
}

// A setter writes one member and cannot turn the component into another kind, so the table chosen
// here fits throughout.
void SetProperty(Component& component, const QString& name, const QVariant& value)
{
    Assign(AccessorsOf(component), component, name, value);
}

void SetProperty(Band& band, const QString& name, const QVariant& value)
{
    Assign(BandAccessors(), band, name, value);
}

} // namespace qor
