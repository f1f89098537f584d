#pragma once

#include "ImageModules.h"

namespace qor::economydk {

// The module's pictures: the previews' headers and the lists' state pictures.
inline const ImageList& EconomyDkImages()
{
    return ImageModule().EconomyDk_Images();
}

// The module's menu pictures: the debtor choices of the invoice list.
inline const ImageList& EconomyDkMenuImages()
{
    return ImageModule().EconomyDk_ActionIcon16();
}

} // namespace qor::economydk
