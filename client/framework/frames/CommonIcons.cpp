/*
 * Turns the shared image list into icons and gives slide panels their button images from it.
 */
#include "CommonIcons.h"

#include "ImageModules.h"
#include "ZVSlidePanel.h"

namespace qor {

QList<QIcon> CommonImageIcons()
{
    const ImageList& list = ImageModule2().Common_Images16();
    QList<QIcon> icons;
    icons.reserve(list.Count());
    for (int index = 0; index < list.Count(); ++index)
        icons.append(list.GetIcon(index));
    return icons;
}

void UseCommonSlideImages(TZVCustomSlidePanel& panel)
{
    panel.SetImageList(CommonImageIcons());
    // These are positions in the list set above, so its order must not change.
    panel.SetFixedIndex(49);
    panel.SetSlideIndex(50);
    panel.SetArrowLeft(47);
    panel.SetArrowRight(48);
}

} // namespace qor
