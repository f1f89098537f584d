#pragma once

#include "FacadeSession.h"

namespace qor {

class TZVParty;

// Server, ticket and unit of the party's session, for code that cannot call without one;
// qor::Exception for no party or a party without frame data.
FacadeSession PartySession(const TZVParty* party);

} // namespace qor
