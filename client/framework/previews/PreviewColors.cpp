/*
 * Hands out the active colour schema by reference, with a fallback built once on first need.
 */
#include "PreviewColors.h"

#include "ZVFrameData.h"
#include "ZVFramesetColor.h"

namespace qor {

const TZVFramesetColor& CurrentFramesetColor()
{
    if (TZVFrameData* frameData = FrameData())
        return frameData->FramesetColor();
    static const TZVFramesetColor defaultColors;
    return defaultColors;
}

} // namespace qor
