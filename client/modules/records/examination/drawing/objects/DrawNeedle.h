#pragma once

#include "DrawGraphic.h"

namespace qor {

// The treatment values of a needle that its property dialog shows and changes.
struct TNeedleTreatment {
    double cun = 1.0;
    int placement = 0;
    int stimuli = 0;
    int minutes = 0;
    int manualCount = 0;
    int hertzLow = 0;
    int hertzHigh = 0;
    bool combineHertz = false;
    int milliAmpere = 0;

    bool operator==(const TNeedleTreatment&) const = default;
};

// An acupuncture needle, bound to a point of the image's map (meridian and number) or free, with
// its treatment values; drawn as a large labelled picture or a small dot.
class TDrawNeedle : public TDrawGraphic {
public:
    // The needle's position is the point moved 10 pixels left and up.
    TDrawNeedle(const QPointF& at, TDrawContext& context);
    TDrawNeedle(TXMLDrawItem& item, TDrawContext& context);

    QString Meridian() const { return m_meridian; }
    int Point() const { return m_point; }
    // Binds the needle to that point of the map and moves it there.
    void Bind(const QString& meridian, int point);
    bool Free() const { return m_free; }
    void SetFree(bool free) { m_free = free; }
    double Cun() const { return m_cun; }
    int Stimuli() const { return m_stimuli; }
    void SetStimuli(int stimuli) { m_stimuli = stimuli; }
    int Placement() const { return m_placement; }
    void SetPlacement(int placement) { m_placement = placement; }
    // "", "<", ">" or "<>" for the placements 0 to 3.
    QString PlacementSymbol() const;
    int Minutes() const { return m_minutes; }
    int ManualCount() const { return m_manualCount; }
    int HertzLow() const { return m_hertzLow; }
    int HertzHigh() const { return m_hertzHigh; }
    bool CombineHertz() const { return m_combineHertz; }
    int MilliAmpere() const { return m_milliAmpere; }
    TNeedleTreatment Treatment() const;
    void SetTreatment(const TNeedleTreatment& treatment);
    int ArrowDirection() const { return m_arrowDirection; }
    // Turns the needle, keeping its tip where it is.
    void SetArrowDirection(int direction);
    QSize PictureSize() const;
    // The tip of a large needle whose picture's top-left corner is at, or the corner of a tip.
    QPointF ConvertNeedlePoint(const QPointF& at, bool toOrigin) const;
    // The tip: the bound small needle's position, else by the arrow direction.
    QPointF Tip() const;
    // The stimuli colour: 0 yellow, 1 cyan, 2 red.
    TArgb StimuliColor() const;

    // A bound needle moves onto its point of the map, when the map has it.
    void SnapToPoint();
    // Takes the nearest point of the map within 1000 pixels of the tip at the position (x, y)
    // ("Free", 0 without one); with snap a bound needle moves onto it. A preview needle searches
    // from (x, y) itself, the pointer; without snap its cursor is rebuilt when its label changed.
    void FindNearestPoint(const QPointF& at, bool snap);
    // The canvas's invisible needle that follows the pointer while the needle tool is active.
    bool Preview() const { return m_preview; }
    void SetPreview(bool preview) { m_preview = preview; }
    // Takes the meridian and point the preview needle found, keeping its own binding.
    void TakePointOf(const TDrawNeedle& preview);
    // The needle cursor: the turned picture labelled on black, its hot spot at the tip.
    QImage CursorPicture() const;
    QPoint CursorHotSpot() const;

    void Paint(QPainter& painter) const override;
    void ApplyPath(const QPainterPath& path) override;
    QRectF PaintBounds() const override;

protected:
    void WriteElement(TXMLGraphic& graphic) const override;
    QString BuildDisplayText() const override;
    void StoreSettings() override;

private:
    bool Large() const { return Tools().LargeNeedles; }
    void SetPosition(const QPointF& position);
    void BuildOutline();
    QString Label() const;
    // The turned picture, pure black in the box colour.
    QImage Picture(const QColor& box) const;
    // Fills the label box of picture and writes the label into it.
    void WriteLabel(QPainter& painter, const QImage& picture, const QColor& box, const QColor& text) const;

    QString m_meridian = QStringLiteral("Free");
    int m_point = 0;
    bool m_free = true;
    double m_cun = 1.0;
    int m_placement = 0;
    int m_stimuli = 0;
    int m_minutes = 0;
    int m_manualCount = 0;
    int m_hertzLow = 0;
    int m_hertzHigh = 0;
    bool m_combineHertz = false;
    int m_milliAmpere = 0;
    int m_arrowDirection = 0;
    bool m_preview = false;
    // The label the needle cursor shows, to rebuild it only when it changes.
    QString m_labelMeridian;
    int m_labelPoint = -1;
};

} // namespace qor
