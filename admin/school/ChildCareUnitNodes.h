#pragma once

#include "AdminLinkNodes.h"

namespace qor {

// "Child care centres" below a unit: the centres of the address register linked to the unit;
// "Add child care centre" links centres not linked yet, deleting a row removes the link after a
// question.
class TZVChildCareUnitRootItem : public TZVLinkRootItem {
public:
    TZVChildCareUnitRootItem(TScopeItems& collection, int unitId);
};

} // namespace qor
