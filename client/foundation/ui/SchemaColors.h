#pragma once

#include "ColorSchemas.h"
#include "SystemPalette.h"
#include "ZVWorkspaceColor.h"

#include <array>

namespace qor {

// Container kinds as the parties report them: 1 "My work", 2 casebook, 3 patient administration.
inline constexpr int kFirstContainerKind = 1;
inline constexpr int kContainerKindCount = 3;

// The colours a schema defines: one set per container kind plus the common ones.
struct SchemaColors {
    std::array<WorkspaceColors, kContainerKindCount> kinds; // index = container kind - 1
    QColor tabBackground;
    QColor groupRow;
    QColor groupRowText;
};

// The system schemas (window, theme, none) draw in the system colours only.
bool IsSystemSchema(TColorSchema schema);

// The built-in colours of a schema; the custom schema starts from the Qor colours.
SchemaColors BuiltInSchemaColors(TColorSchema schema, const SystemPalette& palette);

} // namespace qor
