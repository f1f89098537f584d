#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>

namespace qor {

// The pictures of the drawing demo, drawn by code as SVG: body figures, the acupuncture point
// map of the acupuncture figure, symbols, and the thumbnails of demo drawings.
namespace DrawDemoPictures {

inline constexpr int kFigureWidth = 300;
inline constexpr int kFigureHeight = 600;
inline constexpr int kThumbNailSize = 90;
inline constexpr int kSymbolSize = 32;

enum class Figure { Front, Back, Acupuncture };

// One point of the acupuncture map.
struct AcuPoint {
    QString meridian;
    int point;
    QPoint at;
    QString description;
};
const QList<AcuPoint>& AcupuncturePoints();
// The "ImageData" document of the acupuncture figure.
QString AcupunctureImageData();

// The figure, kFigureWidth by kFigureHeight pixels; extra SVG elements drawn over it in the
// figure's pixels.
QByteArray FigureSvg(Figure figure, const QString& overlay = {});
// The figure with the overlay scaled into a kThumbNailSize square.
QByteArray ThumbNailSvg(Figure figure, const QString& overlay);

enum class SymbolFigure { Scar, Fracture, Swelling };
// A black figure on white, kSymbolSize square.
QByteArray SymbolSvg(SymbolFigure figure);

} // namespace DrawDemoPictures

} // namespace qor
