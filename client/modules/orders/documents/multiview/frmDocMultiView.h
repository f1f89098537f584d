#pragma once

#include <QWidget>

#include <functional>

namespace qor {

class TZVImgFrame;

// A window of its own showing one image attachment in the image frame's stored-image mode with
// its close button ("Close", no crop). Named "DocMulti" and a unique suffix. Keys and the wheel
// on the window itself do nothing.
class TZVDocMultiView : public QWidget {
    Q_OBJECT

public:
    explicit TZVDocMultiView(QWidget* owner = nullptr);
    ~TZVDocMultiView() override;

    // The stored image bytes; nothing for none.
    void LoadImage(const QByteArray* stored);
    TZVImgFrame& ImageFrame() const { return *m_frame; }
    void SetOnClosed(std::function<void()> handler) { m_onClosed = std::move(handler); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    TZVImgFrame* m_frame;
    std::function<void()> m_onClosed;
};

} // namespace qor
