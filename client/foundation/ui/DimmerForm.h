#pragma once

#include <QWidget>

namespace qor {

// The borderless, semi-transparent window laid over the main window behind modal dialogs.
class TDimmerForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultAlphaBlend = 100;

    explicit TDimmerForm(QWidget* parent = nullptr);

    int AlphaBlendValue() const { return m_alpha; }
    // 0 switches the dimming off; values are kept within 0-255.
    void SetAlphaBlendValue(int alpha);

    // Covers mainWindow and shows itself when mainWindow is the active window and the alpha
    // value is not 0. True when shown.
    bool ShowOver(QWidget* mainWindow);

private:
    int m_alpha = kDefaultAlphaBlend;
};

} // namespace qor
