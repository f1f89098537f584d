#pragma once

#include "ExeStarter.h"

#include <QList>

#include <memory>
#include <optional>
#include <utility>

namespace qor {

// The first window whose process is the one given; windows as (window id, process id).
std::optional<quint32> WindowOfProcess(const QList<std::pair<quint32, qint64>>& windows, qint64 processId);

// Takes another program's top-level window into a widget on an X11 display: the window is found
// among the window manager's client list by its _NET_WM_PID and shown in a window container.
class TX11WindowEmbedder final : public IWindowEmbedder {
public:
    // Nothing when the application does not run on X11.
    static std::unique_ptr<TX11WindowEmbedder> ForApplication();

    // False while the process has no window in the client list (a program shows its window
    // some time after it started).
    bool Embed(qint64 processId, QWidget& host) override;

private:
    struct Connection;
    explicit TX11WindowEmbedder(std::unique_ptr<Connection> connection);

    std::shared_ptr<Connection> m_connection;
};

} // namespace qor
