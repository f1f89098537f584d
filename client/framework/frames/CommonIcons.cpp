#include "CommonIcons.h"

#include "ImageModules.h"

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

} // namespace qor
