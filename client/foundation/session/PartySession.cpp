#include "PartySession.h"

#include "Error.h"
#include "ZVParty.h"

namespace qor {

FacadeSession PartySession(const TZVParty* party)
{
    const IFrameDataServices* frameData = party ? party->FrameData() : nullptr;
    if (!frameData)
        throw Exception(QStringLiteral("The party has no session"));
    return frameData->Facade();
}

} // namespace qor
