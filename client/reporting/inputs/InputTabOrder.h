#pragma once

#include "DesignerItems.h"
#include "ReportLayout.h"

#include <QString>
#include <vector>

namespace qor {

// A component that takes a place in a form's tab order.
struct TabOrderEntry {
    ItemRef item;
    QString caption; // the user name, else the name
    int tag = 0;
    bool operator==(const TabOrderEntry&) const = default;
};

// Fill-in fields, memos and plain check boxes take a tab position; data-bound boxes do not.
bool TakesTabPosition(const Component& component);

// The components that take a tab position, band by band and in each band in object order,
// subreports after the band they are in, then sorted by tag. A component whose tag is 0 is
// counted at its index in the band plus the band's component count.
std::vector<TabOrderEntry> TabOrderEntries(const Layout& layout);

// The layout with the tags of the components in order set to 1, 2, 3 ...
Layout WithTabOrder(Layout layout, const std::vector<ItemRef>& order);

} // namespace qor
