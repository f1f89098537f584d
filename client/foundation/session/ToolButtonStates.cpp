#include "ToolButtonStates.h"

namespace qor {

std::optional<bool> ToolButtonStates::Enabled(int tag) const
{
    if (!HasTag(tag))
        return std::nullopt;
    return m_enabled[static_cast<std::size_t>(tag - kFirstTag)];
}

void ToolButtonStates::SetEnabled(int tag, bool enabled)
{
    if (HasTag(tag))
        m_enabled[static_cast<std::size_t>(tag - kFirstTag)] = enabled;
}

} // namespace qor
