#pragma once

#include <array>
#include <cstddef>

namespace qor {

// The six "GrafBarColor" settings of an edition's settings object, in their order; Windows RGB
// values 0x00BBGGRR.
template <typename Settings>
std::array<int, 6> GraphBarColorsOf(const Settings& settings)
{
    std::array<int, 6> colors{};
    for (std::size_t index = 0; index < colors.size(); ++index)
        colors[index] = settings.GetGrafBarColor(int(index) + 1);
    return colors;
}

} // namespace qor
