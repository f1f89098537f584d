#pragma once

#include "ReportLayout.h"

class QPainter;
class QRect;

namespace qor {

// Draws a component into its rectangle (in 1/96 inch) as it prints; data components show their
// source as "[Pipeline.Field]", variables their expression, subreports a frame naming their
// pipeline.
void PaintComponent(QPainter& painter, const Component& component, const QRect& rect);

} // namespace qor
