#pragma once

#include "SchemaColors.h"

#include <QColor>

namespace qor {

class TZVCustomSettings;

// The colours lists and panels take from the colour schema in force. The settings, when given,
// may override "TabulatorColor" and "WindowTextHigLight"; they are kept, not owned.
class TZVDivWorkSpaceColor {
public:
    explicit TZVDivWorkSpaceColor(const TZVCustomSettings* settings, const SystemPalette& palette);

    // Called by the owning schema when the schema, its colours or the system colours change.
    void Apply(const SchemaColors& colors, const SystemPalette& palette);
    void SetUseTableColor(bool value) { m_useTableColor = value; }

    QColor GetTabBackgroundColor() const;
    // Silver, shifted against the window colour by 20.
    QColor GetGridLineColor() const;
    // Banded rows: the setting, default the window colour shifted by 5.
    QColor GetTabulatorColor() const;
    // Whether lists band their rows.
    bool GetUseTableColor() const { return m_useTableColor; }
    QColor GetGroupRowColor() const;
    QColor GetGroupRowTextColor() const;
    // With banded rows, even indexes get the group row colour shifted by 5.
    QColor GetGroupRowBandColor(int index) const;
    // The marking colour: the setting, default red; blue when that lies close to the window colour.
    QColor GetHighlightTextColor() const;
    QColor GetInfoColor() const;
    QColor GetInfoTextColor() const;

private:
    QColor SettingColor(const char* key, const QColor& defaultColor) const;

    const TZVCustomSettings* m_settings;
    SystemPalette m_palette;
    SchemaColors m_colors;
    bool m_useTableColor = true;
};

} // namespace qor
