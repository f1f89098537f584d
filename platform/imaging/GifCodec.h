#pragma once

#include <QByteArray>
#include <QImage>

namespace qor {

// The bytes of a GIF file of the picture, opaque: a picture of at most 256 colours keeps them
// exactly, any other is mapped to the nearest colour of the 6 x 6 x 6 colour cube without
// dithering. ImagingError for a null picture or one wider or higher than 65535 pixels.
QByteArray EncodeGif(const QImage& image);

} // namespace qor
