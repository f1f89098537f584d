#pragma once

#include "ToolButtonStates.h"

#include <string>

namespace qor::test {

// Tags 1 to 8 as one character each: '1' enabled, '0' disabled, '.' left alone.
inline std::string StatesText(const ToolButtonStates& states)
{
    std::string text;
    for (int tag = ToolButtonStates::kFirstTag; tag <= ToolButtonStates::kLastTag; ++tag) {
        const std::optional<bool> enabled = states.Enabled(tag);
        text += !enabled ? '.' : (*enabled ? '1' : '0');
    }
    return text;
}

} // namespace qor::test
