#pragma once

#include <span>

namespace qor {

enum class ImageModuleKind { First, Second };

// One named image list of an image module: picture size in pixels, the
// number of entries it always holds, and whether its pictures are greyed.
struct ImageListDefinition {
    ImageModuleKind module;
    const char* name;
    int size;
    int count;
    bool greyed = false;
};

// A picture at an index callers rely on; other indexes of a list show the
// neutral placeholder.
struct FixedImage {
    const char* list;
    int index;
    const char* picture;
};

std::span<const ImageListDefinition> ImageListDefinitions();
std::span<const FixedImage> FixedImages();

} // namespace qor
