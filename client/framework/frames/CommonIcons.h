#pragma once

#include <QIcon>
#include <QList>

namespace qor {

// The shared 16-pixel common images as icons, by their fixed indexes.
QList<QIcon> CommonImageIcons();

class TZVCustomSlidePanel;

// Pin, slide and arrow buttons of a slide panel with their common images.
void UseCommonSlideImages(TZVCustomSlidePanel& panel);

} // namespace qor
