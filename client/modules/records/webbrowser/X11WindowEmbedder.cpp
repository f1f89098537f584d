/*
 * Finds another program's top-level window on an X11 display and puts it into a widget of the
 * host. ForApplication collects the connection, the root window and the atoms once; Embed reads
 * the client list with them, lets WantedWindow choose and wraps the chosen window in a container;
 * IsShown later asks the server for the map state. Each property or state read waits for its
 * reply, so these calls block until the server answers. The connection belongs to Qt and is not
 * closed here.
 */
#include "X11WindowEmbedder.h"

#include <QGuiApplication>
#include <QLayout>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>

namespace qor {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // The 1 asks only for an atom that exists already; a name no client has interned gives
    // XCB_ATOM_NONE.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 1, uint16_t(qstrlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(xcb_intern_atom_reply(connection, cookie, nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, decltype(&free)>;

// A window's property of that type and format; none when it has none.
PropertyReply Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type, uint8_t format)
{
    // Counted in units of 32 bits whatever the format: at most 4096 windows of a list, or 16384
    // bytes of a text, are read.
    constexpr uint32_t kMaxValues = 4096;
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, type, 0, kMaxValues);
    PropertyReply reply(xcb_get_property_reply(connection, cookie, nullptr), &free);
    // A missing property comes back with format 0. One of another type keeps its own format but
    // brings no bytes, so callers can still get an empty value.
    return reply && reply->format == format ? std::move(reply) : PropertyReply(nullptr, &free);
}

// The 32-bit values of a window's property; empty when it has none.
QList<quint32> CardinalValues(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const PropertyReply reply = Property(connection, window, property, type, 32);
    if (!reply)
        return {};
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes are 3 values.
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(quint32));
    return QList<quint32>(values, values + count);
}

// A window's UTF-8 text property; empty when it has none.
QString TextValue(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const PropertyReply reply = Property(connection, window, property, type, 8);
    if (!reply)
        return {};
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

} // namespace

std::optional<quint32> WantedWindow(const QList<TClientWindow>& windows, qint64 processId, const QString& title)
{
    // With a title the process id is not looked at. Without one, processId > 0 keeps a program
    // that has no id from matching the windows Embed lists with 0.
    for (const TClientWindow& client : windows)
        if (title.isEmpty() ? processId > 0 && client.processId == processId : client.title == title)
            return client.window;
    return std::nullopt;
}

// The header only declares this type. m_connection is a shared_ptr, which remembers how to delete
// it, so the class can be destroyed where the type is incomplete.
struct TX11WindowEmbedder::Connection {
    xcb_connection_t* connection;
    xcb_window_t root;
    xcb_atom_t clientList;
    xcb_atom_t processId;
    xcb_atom_t name;
    xcb_atom_t utf8String;
};

TX11WindowEmbedder::TX11WindowEmbedder(std::unique_ptr<Connection> connection) : m_connection(std::move(connection)) {}

std::unique_ptr<TX11WindowEmbedder> TX11WindowEmbedder::ForApplication()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return nullptr;
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<TX11WindowEmbedder>(new TX11WindowEmbedder(std::make_unique<Connection>(
        Connection{connection, screen->root, Atom(connection, "_NET_CLIENT_LIST"), Atom(connection, "_NET_WM_PID"),
                   Atom(connection, "_NET_WM_NAME"), Atom(connection, "UTF8_STRING")})));
}

TEmbeddedWindow TX11WindowEmbedder::Embed(qint64 processId, const QString& windowTitle, QWidget& host)
{
    const Connection& x = *m_connection;
    QList<TClientWindow> windows;
    for (const quint32 window : CardinalValues(x.connection, x.root, x.clientList, XCB_ATOM_WINDOW)) {
        // A window closed since the list was read gives no values and is listed with process id 0
        // and an empty title.
        const QList<quint32> owner = CardinalValues(x.connection, window, x.processId, XCB_ATOM_CARDINAL);
        windows << TClientWindow{window, owner.isEmpty() ? 0 : qint64(owner.first()),
                                 TextValue(x.connection, window, x.name, x.utf8String)};
    }
    const std::optional<quint32> found = WantedWindow(windows, processId, windowTitle);
    if (!found)
        return {};
    // The window was chosen from this same list, so the search finds it and client needs no test.
    const auto client = std::find_if(windows.cbegin(), windows.cend(),
                                     [&](const TClientWindow& w) { return w.window == *found; });
    QWindow* foreign = QWindow::fromWinId(WId(*found));
    if (!foreign)
        return {};
    // The container takes over the foreign window and the host owns the container, so deleting the
    // container ends both objects.
    QWidget* container = QWidget::createWindowContainer(foreign, &host);
    container->setObjectName(QStringLiteral("EmbeddedProgram"));
    // The frame gives the focus only to a view that accepts it.
    container->setFocusPolicy(Qt::StrongFocus);
    if (host.layout())
        host.layout()->addWidget(container);
    container->show();
    return {foreign, container, client->title};
}

bool TX11WindowEmbedder::IsShown(const TEmbeddedWindow& embedded)
{
    if (!embedded.window)
        return false;
    xcb_connection_t* connection = m_connection->connection;
    const xcb_get_window_attributes_cookie_t cookie = xcb_get_window_attributes(connection,
                                                                                xcb_window_t(embedded.window->winId()));
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> reply(
        xcb_get_window_attributes_reply(connection, cookie, nullptr), &free);
    // A destroyed window gives no reply. Viewable also needs every ancestor to be mapped.
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace qor
