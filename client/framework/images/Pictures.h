#pragma once

#include <QPixmap>
#include <QString>

namespace qor {

// Draws the named picture of the image resources at size x size pixels.
// Throws Exception when the resource is missing or unreadable.
QPixmap RenderPicture(const QString& name, int size);

// A faded grey copy, for the disabled state.
QPixmap GreyedPicture(const QPixmap& picture);

} // namespace qor
