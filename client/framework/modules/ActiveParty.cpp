/*
 * Compares parties by address, not by content, and leans towards "shown" when the frame data
 * cannot tell.
 */
#include "ActiveParty.h"

#include "ZVFrameData.h"

namespace qor {

bool IsActiveParty(const TZVParty* party)
{
    if (!party)
        return false;
    const TZVFrameData* frameData = FrameData();
    if (!frameData)
        return true;
    const QList<IFramesetContainer*> containers = frameData->GetContainers();
    const int active = frameData->GetActiveContainerIndex();
    // An index of -1, or of 2 with two containers, selects none.
    if (active < 0 || active >= containers.size())
        return true;
    return &containers.at(active)->Party() == party;
}

} // namespace qor
