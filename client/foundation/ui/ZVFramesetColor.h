#pragma once

#include "ColorSchemas.h"
#include "SchemaColors.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVWorkspaceColor.h"

#include <array>
#include <optional>

namespace qor {

class TZVCustomSettings;

// The session's colour schema: the colour set of each container kind, the common workspace
// colours it owns, the flat flag and the banded-rows switch. Starts as csQor.
class TZVFramesetColor {
public:
    // settings (kept, not owned, may be null) carries the colour keys of the workspace colours.
    explicit TZVFramesetColor(const TZVCustomSettings* settings = nullptr,
                              const SystemPalette& palette = SystemPalette::Current());

    TColorSchema GetColorSchema() const { return m_schema; }
    // Switches the colour sets; csCustom reloads "Color.txt" first.
    void SetColorSchema(TColorSchema schema);

    bool GetFlatCaption() const { return m_flat; }
    void SetFlatCaption(bool flat) { m_flat = flat; }

    bool GetUseTableColor() const { return m_divColor.GetUseTableColor(); }
    void SetUseTableColor(bool value) { m_divColor.SetUseTableColor(value); }

    // Reads "Color.txt" from the user's data folder for the custom schema. True only when the
    // file exists and every line is valid; otherwise the custom schema uses the built-in colours.
    bool ReloadCustomColors();

    // After a system colour change.
    void SetSystemPalette(const SystemPalette& palette);

    // containerKind 1 "My work", 2 casebook, 3 patient administration; throws qor::Exception
    // for any other kind.
    const TZVWorkspaceColor& GetWorkspaceColor(int containerKind) const;
    const TZVDivWorkSpaceColor& GetDivWorkSpaceColor() const { return m_divColor; }

private:
    void ApplyColors();

    SystemPalette m_palette;
    TColorSchema m_schema = TColorSchema::csQor;
    bool m_flat = false;
    std::optional<SchemaColors> m_customColors;
    std::array<TZVWorkspaceColor, kContainerKindCount> m_kinds;
    TZVDivWorkSpaceColor m_divColor;
};

} // namespace qor
