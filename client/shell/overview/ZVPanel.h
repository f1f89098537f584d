#pragma once

#include <QFrame>
#include <QPointer>

class QLabel;

namespace qor {

class TZVMiniFrame;

// The overview panel hosting one mini frame: its caption over the mini frame, which keeps its
// default size. A mini frame that fails to load gives its place to the failure's text.
class TZVPanel final : public QFrame {
    Q_OBJECT

public:
    // The panel takes mini, sized size.
    TZVPanel(const QString& caption, TZVMiniFrame& mini, const QSize& size, QWidget* parent = nullptr);

    // nullptr once the mini frame is gone.
    TZVMiniFrame* GetMiniModule() const;
    QString Caption() const;

    // LoadData and RefreshData of the mini frame; a failure is logged and shown in its place.
    void LoadMini();
    void RefreshMini();

private:
    template <typename Step>
    void RunMiniStep(Step step);

    QLabel* m_caption;
    QLabel* m_failure;
    QPointer<TZVMiniFrame> m_mini;
};

} // namespace qor
