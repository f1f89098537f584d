/*
 * Derives the tab order of a form from the component tags and writes a chosen order back as tags.
 * TabOrderEntries walks the bands and, recursively, their subreports, gives untagged components a
 * provisional number and sorts; WithTabOrder then turns the final list into real tags.
 */
#include "InputTabOrder.h"

#include <algorithm>

namespace qor {

namespace {

void CollectEntries(const Report& report, const ReportPath& path, std::vector<TabOrderEntry>& entries)
{
    for (int b = 0; b < int(report.bands.size()); ++b) {
        const auto& components = report.bands[b].components;
        const int count = int(components.size());
        for (int c = 0; c < count; ++c) {
            const ComponentBase& common = Common(components[c]);
            if (TakesTabPosition(components[c]))
                entries.push_back({ItemRef(b, c, path), common.userName.isEmpty() ? common.name : common.userName,
                                   common.tag == 0 ? c + count : common.tag});
        }
        for (int c = 0; c < count; ++c)
            if (const auto* sub = std::get_if<SubReport>(&components[c])) {
                // The path grows by the band and index of the subreport at each level, which lets
                // ComponentAt find nested components from the top layout.
                ReportPath child = path;
                child.push_back({b, c});
                CollectEntries(*sub->report, child, entries);
            }
    }
}

} // namespace

bool TakesTabPosition(const Component& component)
{
    if (const auto* box = std::get_if<CheckBox>(&component))
        return !box->IsDataBound();
    return std::holds_alternative<Input>(component) || std::holds_alternative<Memo>(component);
}

std::vector<TabOrderEntry> TabOrderEntries(const Layout& layout)
{
    std::vector<TabOrderEntry> entries;
    CollectEntries(layout.report, {}, entries);
    // The sort must be stable, since a provisional number can equal a real tag; the component
    // collected first then stays first.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TabOrderEntry& a, const TabOrderEntry& b) { return a.tag < b.tag; });
    return entries;
}

Layout WithTabOrder(Layout layout, const std::vector<ItemRef>& order)
{
    int tag = 0;
    for (const ItemRef& item : order)
        Common(ComponentAt(layout, item)).tag = ++tag;
    return layout;
}

} // namespace qor
