#pragma once

#include <QColor>
#include <QWidget>

namespace qor {

// A panel that paints a vertical gradient from its start colour down to its window colour while
// the gradient is shown, and its window colour otherwise. Child panels that leave their
// background to it show the gradient through.
class TGradientPanel : public QWidget {
    Q_OBJECT

public:
    explicit TGradientPanel(QWidget* parent = nullptr);

    bool GradientVisible() const { return m_gradientVisible; }
    void SetGradientVisible(bool visible);
    QColor StartColor() const { return m_startColor; }
    void SetStartColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_gradientVisible = false;
    QColor m_startColor;
};

} // namespace qor
