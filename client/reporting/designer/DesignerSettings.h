#pragma once

#include <QByteArray>

namespace qor {

// What the designer keeps between sessions, under "IniUser\ReportDesigner" in the session's
// settings tree.
struct DesignerSettings {
    int gridSize = 8;
    bool snapToGrid = true;
    bool showGrid = true;
    int zoom = 100;         // percent
    QByteArray windowState; // the splitters' state
};

// The defaults without frame data or settings tree.
DesignerSettings ReadDesignerSettings();
// Nothing without frame data or settings tree.
void WriteDesignerSettings(const DesignerSettings& settings);

} // namespace qor
