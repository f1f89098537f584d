#pragma once

#include <QColor>
#include <QFlags>

class QWidget;

namespace qor {

enum class PanelCorner : unsigned {
    TopLeft = 1u << 0,
    TopRight = 1u << 1,
    BottomLeft = 1u << 2,
    BottomRight = 1u << 3,
};
Q_DECLARE_FLAGS(PanelCorners, PanelCorner)
Q_DECLARE_OPERATORS_FOR_FLAGS(PanelCorners)

inline constexpr PanelCorners kAllPanelCorners = PanelCorners(PanelCorner::TopLeft) | PanelCorner::TopRight |
                                                 PanelCorner::BottomLeft | PanelCorner::BottomRight;

inline constexpr int kPanelCornerRadius = 10;

// Rounds the chosen corners of the panel by kPanelCornerRadius pixels, the parent showing
// through outside the curve; the rounding follows the panel's size. Filled paints the panel's
// background in BackColor. Visible false gives the panel its square shape back.
void DrawPanelCorners(QWidget* panel, const QColor& backColor, bool filled, PanelCorners corners, bool visible);

} // namespace qor
