#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QPoint;
class QWidget;

namespace qor {

// Gives the main popup menu to every module frame below the workspace that leaves a right click
// unanswered, it and its controls: the handler opens the popup for the innermost frame under the
// click. Installed on the application, it only looks at context-menu events.
class TFramePopupRouter final : public QObject {
public:
    using TShowHandler = std::function<void(QWidget& frame, const QPoint& globalPos)>;

    TFramePopupRouter(QWidget& workspace, TShowHandler show, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_workspace;
    TShowHandler m_show;
};

} // namespace qor
