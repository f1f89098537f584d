#pragma once

#include <QByteArray>
#include <QList>

#include <functional>
#include <utility>

namespace qor {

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
    void AddTo(DemoWriter& writer) const
    {
        for (const Rows& rows : m_rows)
            rows(writer);
    }

private:
    QList<Rows> m_rows;
};

} // namespace qor
