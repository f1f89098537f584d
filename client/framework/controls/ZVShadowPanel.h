#pragma once

#include <QColor>
#include <QFrame>

namespace qor {

// A panel with a drop shadow along its right and bottom edges. The shadow lies inside the
// widget, below and right of the face, so panel and shadow move together; the contents margins
// keep children off the shadow.
class TZVCustomShadowPanel : public QFrame {
    Q_OBJECT

public:
    static constexpr int kDefaultShadowWidth = 5;

    explicit TZVCustomShadowPanel(QWidget* parent = nullptr);

    bool Shadow() const { return m_shadow; }
    void SetShadow(bool shadow);
    int ShadowWidth() const { return m_shadowWidth; }
    // Negative widths count as 0.
    void SetShadowWidth(int width);
    QColor ShadowColor() const { return m_shadowColor; }
    void SetShadowColor(const QColor& color);
    QColor Color() const { return m_color; }
    void SetColor(const QColor& color);

    // Moves panel and shadow.
    void SetLeft(int left);
    void SetTop(int top);

    // The face without the shadow, in widget coordinates.
    QRect FaceRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int EffectiveShadow() const { return m_shadow ? m_shadowWidth : 0; }
    void ApplyMargins();

    bool m_shadow = true;
    int m_shadowWidth = kDefaultShadowWidth;
    QColor m_shadowColor;
    QColor m_color;
};

// The paper panel of edit and view frames.
class TZVShadowPanel final : public TZVCustomShadowPanel {
    Q_OBJECT

public:
    using TZVCustomShadowPanel::TZVCustomShadowPanel;
};

} // namespace qor
