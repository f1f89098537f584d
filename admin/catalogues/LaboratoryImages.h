#pragma once

namespace qor {

// The pictures of the laboratory nodes and rows.
inline constexpr int kImageLaboratory = 21;
inline constexpr int kImageInactiveLaboratory = 28;

inline int LaboratoryImage(bool active)
{
    return active ? kImageLaboratory : kImageInactiveLaboratory;
}

} // namespace qor
