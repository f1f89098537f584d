/*
 * Takes the marking colour from the frameset's workspace colours and gives it to a label's links
 * through the palette.
 */
#include "EcMarkingColor.h"

#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"

#include <QLabel>
#include <QPalette>

namespace qor {

QColor EcMarkingColor()
{
    TZVFrameData* frameData = FrameData();
    return frameData ? frameData->FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor() : QColor(Qt::red);
}

void ShowLinksInMarkingColor(QLabel& label)
{
    // Starting from the label's own palette leaves its other colours as they are.
    QPalette palette = label.palette();
    const QColor marking = EcMarkingColor();
    palette.setColor(QPalette::Link, marking);
    palette.setColor(QPalette::LinkVisited, marking);
    label.setPalette(palette);
}

} // namespace qor
