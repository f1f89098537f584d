#pragma once

#include "ImageList.h"

namespace qor::economydk {

// The module's pictures that the previews' headers show.
inline const ImageList& EconomyDkImages()
{
    static const ImageList images{QStringLiteral("EconomyDk_Images"), 16};
    return images;
}

} // namespace qor::economydk
