#pragma once

#include "Ink.h"

#include <QDateTime>
#include <QFrame>
#include <QList>

#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QSpinBox;
class QToolButton;

namespace qor {

class TInkOverlay;

// The strokes one user drew while an attachment was open.
struct TZVInkLayer {
    int Kind = 1;
    QDateTime Date;
    QString UnitName;
    QString UserName;
    QList<qint32> StrokeIDs;
};

// Who draws the new layer.
struct TInkAuthor {
    QString userName;
    QString unitName;
};

// The ink tool frame the image frame places in its tool bar: pen, marker and eraser over the
// image, the layers of the ink with their visibility, the ink's view following the image's zoom,
// rotation and flip, and the "DrawDoc" text the ink travels in.
//
// Controls by name: btnInkPen, btnInkMarker, btnInkEraser, btnInkSelect (hidden), cmbPenColor,
// edtPenWidth, edtLayer (the current layer) with btnLayers dropping down the check list
// lstLayers.
class TFrameInk : public QFrame {
    Q_OBJECT

public:
    static constexpr int kHiddenShift = 200000;
    static constexpr int kHiddenLimit = -100000;
    static constexpr int kDefaultMarkerWidth = 10;

    using TNotify = std::function<void()>;

    explicit TFrameInk(QWidget* parent = nullptr);
    ~TFrameInk() override;

    // Places the overlay over the image control; with newLayerAllowed a new checked layer of
    // today by the author, captioned "yyyy-mm-dd [New]", becomes the current one.
    void Attach(QWidget* imageControl, bool newLayerAllowed, const TInkAuthor& author);
    void SetEnabled(bool value);
    void SetInkEnabled(bool value) { m_inkEnabled = value; }
    bool InkEnabled() const { return m_inkEnabled; }
    void SetPenColor(const QColor& value);
    void SetPenWidth(int value);
    void SetMarkerColor(const QColor& value) { m_markerColor = value; }
    void SetMarkerWidth(int value) { m_markerWidth = value; }
    void SetOnChange(TNotify handler) { m_onChange = std::move(handler); }
    // Set on every mouse-button press over the image: true for the right button.
    void SetCancelNextStroke(bool value) { m_cancelNextStroke = value; }

    // False when the text's ink is not ink this frame can read; XmlError for no DrawDoc.
    bool LoadDrawDoc(const QString& text);
    // Empty without strokes; strokes of hidden layers are written at their visible place.
    void SaveDrawDoc(QString& text) const;
    void ClearInk();
    // The strokes drawn onto the image at its own pixel size.
    void DrawInto(QImage& image) const;
    // The rectangle in pixels of the displayed image.
    void CropInk(const QRect& imageRect);
    void Rotate(int degrees);
    void ToggleFlip();
    void SetScale(double value);
    void SetScrollX(int value) { m_scrollX = value; }
    void SetScrollY(int value) { m_scrollY = value; }
    void FreeLayers();

    // The pen, marker, eraser and select tools.
    void PenClick();
    void MarkerClick();
    void EraserClick();
    void SelectClick();

    bool HasStrokes() const;
    const TInk& Ink() const;
    TInkOverlay* Overlay() const { return m_overlay; }
    const std::vector<TZVInkLayer>& Layers() const { return m_layers; }
    QListWidget* LayerList() const { return m_lstLayers; }
    double Scale() const { return m_scale; }
    int Rotation() const { return m_rotation; }
    bool Flipped() const { return m_flipped; }
    bool MarkerMode() const { return m_markerMode; }
    bool NewLayerAllowed() const { return m_newLayerAllowed; }

private:
    void BuildControls();
    QToolButton* NewTool(const char* name, const QString& caption);
    void AddLayer(TZVInkLayer layer, const QString& caption);
    void ShowCurrentLayer(QListWidgetItem* item);
    void LayerChecked();
    void AskAboutLayer(const QString& question);
    void StrokeAdded(qint32 id);
    void ApplyViewTransform();
    QTransform ImagePixelTransform(const QSize& imagePixels) const;
    void ApplyPen();

    TInkOverlay* m_overlay = nullptr;
    QToolButton* m_btnPen;
    QToolButton* m_btnMarker;
    QToolButton* m_btnEraser;
    QToolButton* m_btnSelect;
    QComboBox* m_cmbPenColor;
    QSpinBox* m_edtPenWidth;
    QLineEdit* m_edtLayer;
    QToolButton* m_btnLayers;
    QListWidget* m_lstLayers;
    std::vector<TZVInkLayer> m_layers;

    bool m_newLayerAllowed = false;
    double m_scale = 1.0;
    int m_rotation = 0;
    bool m_flipped = false;
    int m_flipRotation = 0;
    int m_scrollX = 0;
    int m_scrollY = 0;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
    QColor m_markerColor = QColor(255, 255, 0);
    int m_markerWidth = kDefaultMarkerWidth;
    bool m_markerMode = false;
    bool m_inkEnabled = true;
    bool m_cancelNextStroke = false;
    TNotify m_onChange;
};

} // namespace qor
