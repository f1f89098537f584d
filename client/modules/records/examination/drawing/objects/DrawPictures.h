#pragma once

#include <QImage>

namespace qor {

// The pictures of the picture objects, drawn by code on a transparent background: the
// ultrasound head, the two TENS electrodes and the large acupuncture needle (56 by 56, tip on
// the left).
const QImage& UltraPicture();
const QImage& TensPicture();
const QImage& TensSecondPicture();
const QImage& NeedlePicture();

// The picture with every pixel of colour from (ARGB) in colour to.
QImage Recoloured(const QImage& picture, QRgb from, QRgb to);

} // namespace qor
