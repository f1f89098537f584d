#pragma once

class QAction;

namespace qor {

// The index of an action's picture in its module image lists (-1 without one),
// kept in the action's "ImageIndex" property.
int ActionImageIndex(const QAction& action);
void SetActionImageIndex(QAction& action, int index);

} // namespace qor
