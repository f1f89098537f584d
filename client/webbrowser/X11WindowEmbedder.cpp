/*
 * Finds the top-level window of a started process on an X11 display and puts it into a host
 * widget. ForApplication collects the connection, the root window and two property atoms once.
 * Each Embed call then reads the window manager's client list afresh, matches the process id and
 * wraps the window found in a Qt container.
 */
#include "X11WindowEmbedder.h"

#include <QGuiApplication>
#include <QLayout>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace qor {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // The 1 asks for an existing atom only, so a name unknown to the server gives XCB_ATOM_NONE.
    // xcb allocates replies with malloc, hence the release through free.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 1, uint16_t(qstrlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(xcb_intern_atom_reply(connection, cookie, nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property; empty when it has none.
QList<quint32> CardinalValues(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    // xcb counts this length in 32-bit units, so up to 4096 values are read and a longer list is
    // cut off there.
    constexpr uint32_t kMaxValues = 4096;
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, type, 0, kMaxValues);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(xcb_get_property_reply(connection, cookie, nullptr),
                                                                      &free);
    // A property that does not exist comes back with format 0. The values are read as 32-bit
    // numbers below, so another format must not get past this point.
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes give 3 values.
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(quint32));
    return QList<quint32>(values, values + count);
}

} // namespace

std::optional<quint32> WindowOfProcess(const QList<std::pair<quint32, qint64>>& windows, qint64 processId)
{
    for (const auto& [window, owner] : windows)
        if (processId > 0 && owner == processId)
            return window;
    return std::nullopt;
}

struct TX11WindowEmbedder::Connection {
    // The connection belongs to Qt's application object and is only borrowed, so nothing here
    // closes it.
    xcb_connection_t* connection;
    xcb_window_t root;
    xcb_atom_t clientList;
    xcb_atom_t processId;
};

TX11WindowEmbedder::TX11WindowEmbedder(std::unique_ptr<Connection> connection) : m_connection(std::move(connection)) {}

std::unique_ptr<TX11WindowEmbedder> TX11WindowEmbedder::ForApplication()
{
    // The interface is null when Qt runs on another platform, such as Wayland.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return nullptr;
    return std::unique_ptr<TX11WindowEmbedder>(new TX11WindowEmbedder(std::make_unique<Connection>(
        Connection{connection, screen->root, Atom(connection, "_NET_CLIENT_LIST"), Atom(connection, "_NET_WM_PID")})));
}

bool TX11WindowEmbedder::Embed(qint64 processId, QWidget& host)
{
    const Connection& x = *m_connection;
    QList<std::pair<quint32, qint64>> windows;
    for (const quint32 window : CardinalValues(x.connection, x.root, x.clientList, XCB_ATOM_WINDOW)) {
        const QList<quint32> owner = CardinalValues(x.connection, window, x.processId, XCB_ATOM_CARDINAL);
        // Windows that do not state a process id cannot be matched and are left out.
        if (!owner.isEmpty())
            windows << std::pair{window, qint64(owner.first())};
    }
    const std::optional<quint32> found = WindowOfProcess(windows, processId);
    if (!found)
        return false;
    QWindow* foreign = QWindow::fromWinId(WId(*found));
    if (!foreign)
        return false;
    // The container takes ownership of the foreign QWindow and is itself a child of the host, so
    // it goes when the host goes.
    QWidget* container = QWidget::createWindowContainer(foreign, &host);
    container->setObjectName(QStringLiteral("EmbeddedProgram"));
    if (host.layout())
        host.layout()->addWidget(container);
    // A child added to a host that is already visible stays hidden until it is shown.
    container->show();
    return true;
}

} // namespace qor
