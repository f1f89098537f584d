/*
 * Maps a rotate/flip type to a transform and applies it; RotateFlipImage relies on
 * RotateFlipTransform for the range check.
 */
#include "RotateFlip.h"

#include "ImagingError.h"

namespace qor {

namespace {

constexpr qreal kQuarterTurn = 90.0;

} // namespace

QTransform RotateFlipTransform(int type)
{
    if (type < 0 || type >= kRotateFlipTypes)
        throw ImagingError(QStringLiteral("%1 is no rotate/flip type").arg(type));
    QTransform rotation;
    // Type 6 gives 6 % 4 = 2 quarter turns, and being at least 4 is then mirrored as well.
    rotation.rotate(kQuarterTurn * (type % kFlipHorizontally));
    // Row vectors: the left factor acts first.
    return type >= kFlipHorizontally ? rotation * QTransform::fromScale(-1.0, 1.0) : rotation;
}

QImage RotateFlipImage(const QImage& image, int type)
{
    const QTransform transform = RotateFlipTransform(type);
    return type == 0 ? image : image.transformed(transform, Qt::FastTransformation);
}

} // namespace qor
