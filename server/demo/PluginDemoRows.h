#pragma once

#include <QByteArray>
#include <QList>

#include <functional>
#include <utility>

namespace qor {

class Database;
class DemoWriter;

// A plug-in library as the demo keeps it: the library and its detached signature by the demo key.
struct SignedDemoLibrary {
    QByteArray library;
    QByteArray signature;
};

// The demo rows of the plug-ins a program builds beside the server, which carry the built
// libraries. An area whose tables keep plug-ins declares one list and adds it with its own demo
// rows; the program that links the plug-ins registers their rows before the demo is made, so
// that the area names no plug-in. Without registrations the demo leaves the plug-ins out.
class PluginDemoRows {
public:
    using Rows = std::function<void(DemoWriter&)>;

    void Register(Rows rows) { m_rows.append(std::move(rows)); }
    // Adds the registered rows that are not there yet; the number of rows added.
    int AddTo(Database& database) const;

private:
    QList<Rows> m_rows;
};

} // namespace qor
