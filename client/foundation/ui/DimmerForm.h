#pragma once

#include <QWidget>

namespace qor {

// The semi-transparent veil laid over the main window behind modal dialogs. It is a child of the
// window it covers, never a window of its own, so every dialog stays above it with or without a
// window manager.
class TDimmerForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultAlphaBlend = 100;

    explicit TDimmerForm(QWidget* parent = nullptr);

    int AlphaBlendValue() const { return m_alpha; }
    // 0 switches the dimming off; values are kept within 0-255.
    void SetAlphaBlendValue(int alpha);

    // Covers the whole of mainWindow, following its size, and shows itself when mainWindow is
    // the active window and the alpha value is not 0. True when shown.
    bool ShowOver(QWidget* mainWindow);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_alpha = kDefaultAlphaBlend;
};

} // namespace qor
