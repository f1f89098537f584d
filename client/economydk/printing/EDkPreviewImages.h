#pragma once

#include "ImageModules.h"

namespace qor::economydk {

// The module's pictures: the previews' headers and the lists' state pictures.
inline const ImageList& EconomyDkImages()
{
    return ImageModule().EconomyDk_Images();
}

} // namespace qor::economydk
