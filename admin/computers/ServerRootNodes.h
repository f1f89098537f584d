#pragma once

namespace qor {

class TScopeItems;

// Creates the administration nodes below a server node that just logged in, in their fixed order.
void CreateServerRootNodes(TScopeItems& children);

} // namespace qor
