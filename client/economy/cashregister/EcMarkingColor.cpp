/*
 * Asks the frame data anew on each call and stores nothing, since FrameData() may return null.
 */
#include "EcMarkingColor.h"

#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"

namespace qor {

QColor EcMarkingColor()
{
    TZVFrameData* frameData = FrameData();
    return frameData ? frameData->FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor() : QColor(Qt::red);
}

} // namespace qor
