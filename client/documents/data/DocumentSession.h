#pragma once

#include "FacadeSession.h"

namespace qor {

class TZVParty;

// The facade session of the party's frame data; qor::Exception without a party or session.
FacadeSession DocumentSession(const TZVParty* party);

} // namespace qor
