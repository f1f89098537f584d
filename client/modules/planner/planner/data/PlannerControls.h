#pragma once

#include <QVariant>

class QWidget;

namespace qor {

// Enables or disables the control and, depth first, every child control.
void SetControlsEnabled(QWidget* control, bool enabled);
// Hides, depth first, every child control whose "Tag" property equals tag.
void HideControlsByTag(QWidget* control, const QVariant& tag);
// Shows, depth first, every child control of the control and of its panels (never a popup).
void ShowAllControls(QWidget* control);

} // namespace qor
