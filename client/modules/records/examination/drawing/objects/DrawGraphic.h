#pragma once

#include "DrawItemDocument.h"
#include "DrawSettings.h"

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace qor {

// The kind of a drawing object: the item's ItemType and the editor's tool.
enum class GraphicType : quint8 {
    FreePen = 0,
    PenRectangle = 1,
    PenEllipse = 2,
    PenLine = 3,
    PenArrow = 4,
    FreeArea = 5,
    AreaRectangle = 6,
    AreaEllipse = 7,
    Text = 8,
    Symbol = 10,
    Needle = 20,
    Tens = 30,
    Ultra = 31,
};

// The outline kind that decides the tracker's handles.
enum class ShapeKind : quint8 { Polyline, Rectangle, Ellipse, Segment, TextBox, Picture, TwoPictures };

// A symbol of the symbol cache as an object draws it.
struct TDrawSymbolPicture {
    QImage picture;
    int symbolType = 0;
    // Why the picture did not decode; empty when it did.
    QString decodeError;
};

// What the objects of one canvas reach outside themselves: the shared tool settings, the symbol
// cache, the image's acupuncture map and where their messages go.
struct TDrawContext {
    TDrawGraphicSettings* settings = nullptr;
    std::function<std::optional<TDrawSymbolPicture>(int symbolID)> findSymbol;
    // The image's "ImageData" text; empty without a point map.
    std::function<QString()> imageData;
    std::function<void(const QString& message)> warning;
    std::function<void(const QString& message)> error;
    // Takes the needle cursor a preview needle built for the point under the pointer.
    std::function<void(const QImage& picture, const QPoint& hotSpot)> needleCursor;
};

// One mark on a body image, in image pixels: its outline, painting, hit test, following the
// mouse while drawn, taking over a tracked outline, and its item document.
class TDrawGraphic {
public:
    virtual ~TDrawGraphic();

    GraphicType ItemType() const { return m_itemType; }
    ShapeKind Shape() const { return m_shape; }
    TArgb Color() const { return m_color; }
    virtual void SetColor(TArgb color) { m_color = color; }
    int PenWidth() const { return m_penWidth; }
    void SetPenWidth(int width) { m_penWidth = width; }
    const QPainterPath& Path() const { return m_path; }
    QPointF StartPoint() const { return m_startPoint; }
    QPointF EndPoint() const { return m_endPoint; }
    const QList<QPointF>& Points() const { return m_points; }
    int DrawVersion() const { return m_drawVersion; }
    void SetDrawVersion(int version) { m_drawVersion = version; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool Selected() const { return m_selected; }
    bool Finished() const { return m_finished; }
    void SetFinished(bool finished) { m_finished = finished; }
    QString Comment() const { return m_comment; }
    void SetComment(const QString& comment);
    const QString& ItemXML() const { return m_itemXml; }
    const QString& DisplayText() const { return m_displayText; }
    // The box a repaint of the object covers.
    virtual QRectF PaintBounds() const;

    // Sets Selected and, unless read-only, writes the object's properties into the tools.
    void Select(bool value);
    // Answers Selected and clears it.
    virtual bool Deselect();
    virtual void Paint(QPainter& painter) const = 0;
    // Inside the outline for boxes, pictures and areas, else on the stroke.
    virtual bool HitTest(const QPointF& point);
    // Follows the mouse while the object is being drawn.
    virtual void AddPoint(const QPointF& point);
    // Takes over an outline moved or resized by the tracker; nothing when it is less than a
    // pixel wide.
    virtual void ApplyPath(const QPainterPath& path);
    // The points as PointsB64 stores them.
    QString GetEncodedPoints() const;
    // Builds ItemXML and DisplayText.
    void BuildItem();

protected:
    TDrawGraphic(GraphicType type, ShapeKind shape, const QPointF& at, TDrawContext& context);
    TDrawGraphic(TXMLDrawItem& item, TDrawContext& context);

    TDrawGraphicSettings& Tools() const { return *m_context.settings; }
    TDrawContext& Context() const { return m_context; }
    // The smallest DrawVersion the kind writes.
    virtual int MinimumDrawVersion() const { return 1; }
    // The kind's element and display line.
    virtual void WriteElement(TXMLGraphic& graphic) const = 0;
    virtual QString BuildDisplayText() const { return {}; }
    virtual void StoreSettings();
    void SetPath(const QPainterPath& path) { m_path = path; }
    void SetType(GraphicType type, ShapeKind shape);
    void SetEnds(const QPointF& start, const QPointF& end);
    // Path from the two end points for box and segment shapes.
    void RebuildShapePath(bool closedPolyline);
    // Whether a hit counts inside the outline rather than on its stroke.
    virtual bool HitsInside() const { return m_shape == ShapeKind::TextBox || m_shape == ShapeKind::Picture; }
    // The outline of a picture of that size at the start point, a box or, round, an ellipse.
    void PlacePicture(const QSize& size, bool round = false);

    QList<QPointF> m_points;
    QPointF m_prevPoint;

private:
    TDrawContext& m_context;
    GraphicType m_itemType;
    ShapeKind m_shape;
    TArgb m_color = 0;
    int m_penWidth = 0;
    QPainterPath m_path;
    QPointF m_startPoint;
    QPointF m_endPoint;
    int m_drawVersion = 1;
    bool m_readOnly = false;
    bool m_selected = false;
    bool m_finished = false;
    QString m_comment;
    QString m_itemXml;
    QString m_displayText;
};

// The objects drawn by dragging the mouse: free-hand points or a shape spanned by the press and
// the current point.
class TDrawOutlineGraphic : public TDrawGraphic {
public:
    void AddPoint(const QPointF& point) override;

protected:
    using TDrawGraphic::TDrawGraphic;
};

// Pen strokes and pen shapes (types 0 to 4).
class TDrawPen : public TDrawOutlineGraphic {
public:
    TDrawPen(GraphicType type, const QPointF& at, TDrawContext& context);
    TDrawPen(TXMLDrawItem& item, TDrawContext& context);

    int PenStyle() const { return m_penStyle; }
    void SetPenStyle(int style) { m_penStyle = style; }
    // Set by the last hit test of a segment: the point lay nearer the end point in x and in y.
    bool NearEnd() const { return m_nearEnd; }
    // Pen widths of 8 and more get the built-in arrow head; narrower ones a custom head with this
    // base inset.
    static std::optional<int> CustomArrowInset(int penWidth);

    void Paint(QPainter& painter) const override;
    bool HitTest(const QPointF& point) override;
    QRectF PaintBounds() const override;

protected:
    int MinimumDrawVersion() const override { return 4; }
    void WriteElement(TXMLGraphic& graphic) const override;
    void StoreSettings() override;

private:
    int m_penStyle = 0;
    bool m_nearEnd = false;
};

// Filled areas (types 5 to 7) with their pain values.
class TDrawArea : public TDrawOutlineGraphic {
public:
    TDrawArea(GraphicType type, const QPointF& at, TDrawContext& context);
    TDrawArea(TXMLDrawItem& item, TDrawContext& context);

    int Pattern() const { return m_pattern; }
    void SetPattern(int pattern) { m_pattern = pattern; }
    int PainMin() const { return m_painMin; }
    int PainMax() const { return m_painMax; }
    int PainKind() const { return m_painKind; }
    void SetPain(int painMin, int painMax, int painKind);
    // Closes a free area's outline when the button is released.
    void CloseFigure();
    // The stored patterns of older versions in today's hatch styles.
    static int TranslatedPattern(int pattern);

    void Paint(QPainter& painter) const override;

protected:
    bool HitsInside() const override { return true; }
    void WriteElement(TXMLGraphic& graphic) const override;
    QString BuildDisplayText() const override;
    void StoreSettings() override;

private:
    int m_pattern = -1;
    int m_painMin = -1;
    int m_painMax = -1;
    int m_painKind = 0;
};

// A text at its start point, typed in place.
class TDrawText : public TDrawGraphic {
public:
    TDrawText(const QPointF& at, TDrawContext& context);
    TDrawText(TXMLDrawItem& item, TDrawContext& context);

    QString Text() const { return m_text; }
    void SetText(const QString& text);
    QString FontName() const { return m_fontName; }
    int FontSize() const { return m_fontSize; }
    int FontStyle() const { return m_fontStyle; }
    void SetFont(const QString& name, int size, int style);
    bool Editing() const { return m_editing; }
    int CaretPosition() const { return m_caret; }
    // A virtual key (0 when editing starts, 8, 13, 27, 35 to 40, 46) or typed characters.
    void EditKey(int key, const QString& typed = {});

    void Paint(QPainter& painter) const override;
    // The text's lines from at in color, without the caret.
    void PaintText(QPainter& painter, const QPointF& at, const QColor& color) const;
    bool Deselect() override;
    void ApplyPath(const QPainterPath& path) override;

protected:
    void WriteElement(TXMLGraphic& graphic) const override;
    void StoreSettings() override;

private:
    QFont Font() const;
    void Measure();

    QString m_fontName;
    int m_fontSize = 12;
    int m_fontStyle = 0;
    QString m_text;
    int m_caret = 0;
    bool m_editing = false;
};

// A symbol of the symbol cache, rotated, optionally coloured and transparent.
class TDrawSymbol : public TDrawGraphic {
public:
    TDrawSymbol(const QPointF& at, TDrawContext& context);
    TDrawSymbol(TXMLDrawItem& item, int symbolID, TDrawContext& context);

    int SymbolID() const { return m_symbolID; }
    QString Value() const { return m_value; }
    void SetValue(const QString& value) { m_value = value; }
    int Rotate() const { return m_rotate; }
    bool HasPicture() const { return !m_picture.isNull(); }
    // Takes the symbol and rotation and loads its picture anew.
    void ReloadSymbol(int symbolID, int rotate);

    void Paint(QPainter& painter) const override;

protected:
    void WriteElement(TXMLGraphic& graphic) const override;
    QString BuildDisplayText() const override;
    void StoreSettings() override;

private:
    void LoadPicture();

    int m_symbolID = 0;
    QString m_value;
    int m_rotate = 0;
    bool m_blackWhite = false;
    bool m_transparent = false;
    QImage m_picture;
};

// An ultrasound head with its treatment values.
class TDrawUltra : public TDrawGraphic {
public:
    TDrawUltra(const QPointF& at, TDrawContext& context);
    TDrawUltra(TXMLDrawItem& item, TDrawContext& context);

    int Frequency() const { return m_frequency; }
    int Pulse() const { return m_pulse; }
    int Minutes() const { return m_minutes; }
    void SetValues(int frequency, int pulse, int minutes);

    void Paint(QPainter& painter) const override;

protected:
    void WriteElement(TXMLGraphic& graphic) const override;
    QString BuildDisplayText() const override;

private:
    int m_frequency = 0;
    int m_pulse = 0;
    int m_minutes = 0;
};

// A pair of TENS electrodes joined by a dashed lead.
class TDrawTens : public TDrawGraphic {
public:
    TDrawTens(const QPointF& at, TDrawContext& context);
    TDrawTens(TXMLDrawItem& item, TDrawContext& context);

    QPointF SecondPoint() const { return m_secondPoint; }
    // 0 none, 1 the first electrode, 2 the second; set by the last hit test.
    int HitPart() const { return m_hitPart; }
    // The electrode the next ApplyPath moves: 2 the second, any other the first.
    void SetHitPart(int part) { m_hitPart = part; }
    const QPainterPath& SecondPath() const { return m_secondPath; }
    int Frequency() const { return m_frequency; }
    int Pulse() const { return m_pulse; }
    int Intensity() const { return m_intensity; }
    int Mode() const { return m_mode; }
    int Minutes() const { return m_minutes; }
    void SetValues(int frequency, int pulse, int intensity, int mode, int minutes);

    void Paint(QPainter& painter) const override;
    bool HitTest(const QPointF& point) override;
    void ApplyPath(const QPainterPath& path) override;
    QRectF PaintBounds() const override;

protected:
    void WriteElement(TXMLGraphic& graphic) const override;
    QString BuildDisplayText() const override;

private:
    void PlaceElectrodes();

    QPointF m_secondPoint;
    QPainterPath m_secondPath;
    int m_hitPart = 0;
    int m_frequency = 0;
    int m_pulse = 0;
    int m_intensity = 0;
    int m_mode = 0;
    int m_minutes = 0;
};

// The kind captions of the display lines: "Area", "Symbol", "Tens", "Ultra", "Needle".
QString DrawKindCaption(GraphicType type);

// A new object of the tool at a point; none for the selection tool or an unknown type.
std::unique_ptr<TDrawGraphic> CreateDrawGraphicAt(int tool, const QPointF& at, TDrawContext& context);
// The object of a stored item: the row's comment and symbol go with it; none for an ItemType
// that names no object. XmlError for a text that is no item document.
std::unique_ptr<TDrawGraphic> CreateDrawGraphicFromItem(const QString& itemXml, const QString& comment, int symbolID,
                                                        TDrawContext& context);

} // namespace qor
