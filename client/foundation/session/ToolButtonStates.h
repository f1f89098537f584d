#pragma once

#include <array>
#include <optional>

namespace qor {

// The enabled state a rule gives the tool buttons tagged 1 to 8. A tag without a state is left as
// the tool bar has it; so is every tag outside 1 to 8.
class ToolButtonStates {
public:
    static constexpr int kFirstTag = 1;
    static constexpr int kLastTag = 8;

    std::optional<bool> Enabled(int tag) const;
    // Tags outside 1 to 8 are ignored.
    void SetEnabled(int tag, bool enabled);

    bool operator==(const ToolButtonStates&) const = default;

private:
    static bool HasTag(int tag) { return tag >= kFirstTag && tag <= kLastTag; }

    std::array<std::optional<bool>, kLastTag> m_enabled;
};

} // namespace qor
