#pragma once

#include "AdminLinkNodes.h"

namespace qor {

// "Schools" below a unit: the schools of the address register linked to the unit and those
// where it keeps classes; "Add school" links schools not linked yet, deleting a row removes the
// link after a question.
class TZVSchoolUnitRootItem : public TZVLinkRootItem {
public:
    TZVSchoolUnitRootItem(TScopeItems& collection, int unitId);
};

} // namespace qor
