/*
 * Gets the documents' facade session by handing the party to PartySession.
 */
#include "DocumentSession.h"

#include "PartySession.h"
#include "ZVParty.h"

namespace qor {

FacadeSession DocumentSession(const TZVParty* party)
{
    return PartySession(party);
}

} // namespace qor
