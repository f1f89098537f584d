#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace qor {

inline constexpr double kMinImageZoom = 0.1;
inline constexpr double kMaxImageZoom = 100.0;
inline constexpr double kImageZoomStep = 0.1;

// The zoom at which the image fits the box: by height when the box is at least as wide, in
// proportion, as the image, else by width. 1 for an empty image.
double FitZoom(const QSize& box, const QSize& image);

// The shown zoom one step in (steps 1) or out (steps -1), kept within 0.1 and 100.
double StepZoom(double shown, int steps);

// Round(zoom x 100) and " %".
QString ZoomLabelText(double zoom);

// The image's size at the zoom, rounded.
QSize ScaledSize(const QSize& image, double zoom);

// Whether the scaled image is larger than the box in width or height (box + 1 <= scaled).
bool ScaledLargerThanBox(const QSize& scaled, const QSize& box);

// A rotation after turning by degrees: above 360 less 360, exactly 360 gives 0.
int AddRotation(int rotation, int degrees);

// The rectangle in image pixels between two points on the control at the zoom, its corners in
// order whichever way it was dragged, within the image.
QRect CropRectBetween(const QPoint& from, const QPoint& to, double zoom, const QSize& image);

} // namespace qor
