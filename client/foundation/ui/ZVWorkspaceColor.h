/*
 * Holds one container kind's colours by value and hands out copies; Assign replaces the whole set
 * in place, so a reference to the object stays usable and shows the new colours after a schema
 * change.
 */
#pragma once

#include <QColor>

namespace qor {

// The colours of one container kind's tab and captions.
struct WorkspaceColors {
    QColor tab;
    QColor tabFont;
    QColor tabFontHover;
    QColor slideEnter;
    QColor titleText;
};

class TZVWorkspaceColor {
public:
    // Without an argument the colours are invalid QColor values until Assign.
    explicit TZVWorkspaceColor(const WorkspaceColors& colors = {}) : m_colors(colors) {}

    void Assign(const WorkspaceColors& colors) { m_colors = colors; }

    QColor GetTabColor() const { return m_colors.tab; }
    QColor GetTabFontColor() const { return m_colors.tabFont; }
    QColor GetTabFontHoverColor() const { return m_colors.tabFontHover; }
    QColor GetSlideEnterColor() const { return m_colors.slideEnter; }
    QColor GetTitleTextColor() const { return m_colors.titleText; }

private:
    WorkspaceColors m_colors;
};

} // namespace qor
