/*
 * Switches a label between the frameset's highlight text colour and its normal one.
 */
#include "MarkedText.h"

#include "ZVFrameData.h"

#include <QLabel>

namespace qor {

void ShowMarked(QLabel& label, bool marked)
{
    QPalette palette = label.palette();
    // The normal colour comes from the parent, because the label's own palette may still hold the
    // highlight.
    const QColor text = marked
                            ? SessionFrameData().FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor()
                            : (label.parentWidget() ? label.parentWidget()->palette() : QPalette()).color(QPalette::WindowText);
    palette.setColor(QPalette::WindowText, text);
    label.setPalette(palette);
}

} // namespace qor
