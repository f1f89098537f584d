#pragma once

#include "ExeStarter.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace qor {

// A top-level window of the window manager's client list.
struct TClientWindow {
    quint32 window = 0;
    qint64 processId = 0;
    QString title;
};

// The first window with the title, or without a title the first whose process is the one given.
std::optional<quint32> WantedWindow(const QList<TClientWindow>& windows, qint64 processId, const QString& title);

// Takes another program's top-level window into a widget on an X11 display: the window is found
// among the window manager's client list by its _NET_WM_PID (or its _NET_WM_NAME) and shown in a
// window container.
class TX11WindowEmbedder final : public IWindowEmbedder {
public:
    // Nothing when the application does not run on X11.
    static std::unique_ptr<TX11WindowEmbedder> ForApplication();

    // False while the process has no window in the client list (a program shows its window
    // some time after it started).
    TEmbeddedWindow Embed(qint64 processId, const QString& windowTitle, QWidget& host) override;
    // The window exists and is mapped.
    bool IsShown(const TEmbeddedWindow& embedded) override;

private:
    struct Connection;
    explicit TX11WindowEmbedder(std::unique_ptr<Connection> connection);

    std::shared_ptr<Connection> m_connection;
};

} // namespace qor
