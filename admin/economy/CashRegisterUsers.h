#pragma once

#include "UserNodes.h"

namespace qor {

// "Users" of a cash register: the users who may sell from it.
class TZVUserRootInEcCashRegItem : public TZVLinkRootItem {
public:
    TZVUserRootInEcCashRegItem(TScopeItems& collection, int ecCashRegId);
};

} // namespace qor
