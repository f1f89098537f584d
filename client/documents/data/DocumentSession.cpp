#include "DocumentSession.h"

#include "Error.h"
#include "ZVParty.h"

namespace qor {

FacadeSession DocumentSession(const TZVParty* party)
{
    IFrameDataServices* frameData = party ? party->FrameData() : nullptr;
    if (!frameData)
        throw Exception(QStringLiteral("The document has no session"));
    return {frameData->ServerName(), frameData->Ticket(), frameData->UnitID()};
}

} // namespace qor
