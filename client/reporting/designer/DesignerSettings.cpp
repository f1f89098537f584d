/*
 * Loads and stores the designer's options through a settings section that is opened anew for each
 * call. Reading starts from the struct's defaults and passes each one along as the fallback for
 * its key. Both functions must use the same key names and value types, as nothing else ties them
 * together.
 */
#include "DesignerSettings.h"

#include "ZVCustomSettings.h"
#include "ZVFrameData.h"

#include <optional>

namespace qor {

namespace {

// Empty when either the frame data or its settings tree is missing, so a caller tests the result
// before using it.
std::optional<TZVCustomSettings> SessionSettings()
{
    TZVFrameData* frameData = FrameData();
    if (!frameData || !frameData->Settings())
        return std::nullopt;
    return TZVCustomSettings(frameData->Settings(), QStringLiteral("IniUser\\ReportDesigner"));
}

} // namespace

DesignerSettings ReadDesignerSettings()
{
    DesignerSettings settings;
    const std::optional<TZVCustomSettings> stored = SessionSettings();
    if (!stored)
        return settings;
    settings.gridSize = stored->ReadInteger(QStringLiteral("GridSize"), settings.gridSize);
    settings.snapToGrid = stored->ReadBool(QStringLiteral("SnapToGrid"), settings.snapToGrid);
    settings.showGrid = stored->ReadBool(QStringLiteral("ShowGrid"), settings.showGrid);
    settings.zoom = stored->ReadInteger(QStringLiteral("Zoom"), settings.zoom);
    // The splitter state is opaque bytes here; an empty array means that none was stored.
    settings.windowState = stored->ReadVariant(QStringLiteral("WindowState"), QByteArray()).toByteArray();
    return settings;
}

void WriteDesignerSettings(const DesignerSettings& settings)
{
    std::optional<TZVCustomSettings> stored = SessionSettings();
    if (!stored)
        return;
    stored->WriteInteger(QStringLiteral("GridSize"), settings.gridSize);
    stored->WriteBool(QStringLiteral("SnapToGrid"), settings.snapToGrid);
    stored->WriteBool(QStringLiteral("ShowGrid"), settings.showGrid);
    stored->WriteInteger(QStringLiteral("Zoom"), settings.zoom);
    stored->WriteVariant(QStringLiteral("WindowState"), settings.windowState);
}

} // namespace qor
