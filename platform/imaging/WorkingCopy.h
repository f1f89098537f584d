#pragma once

#include <QImage>
#include <QSize>

namespace qor {

// The longest side a working copy keeps.
inline constexpr int kWorkingCopyLimit = 1000;

// Rounds to the nearest integer, halves to the even neighbour.
int RoundHalfEven(double value);

// The size of the working copy of a picture of that size: the picture's own size while neither
// side is above the limit; otherwise the longer side becomes the limit and the shorter one the
// limit divided by the aspect ratio (a 32-bit float), rounded half to even, at least 1.
QSize WorkingCopySize(const QSize& source);

// The size a zoom in percent gives: each side zoom / 100 times the picture's, rounded half to even.
QSize ZoomedSize(const QSize& picture, int zoomPercent);

// A 24-bit RGB picture of WorkingCopySize: opaque white with the whole source drawn on it scaled
// to fit, the source's resolution kept. ImagingError for a null picture.
QImage MakeWorkingCopy(const QImage& source);

// The resolution in dots per inch, rounded.
int HorizontalDpi(const QImage& image);

} // namespace qor
