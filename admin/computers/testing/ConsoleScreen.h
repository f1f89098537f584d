#pragma once

#include "AdminServerWorld.h"
#include "AdminViewLoader.h"
#include "SnapinConsole.h"

#include <QSize>
#include <QStringList>

namespace qor {
class TZVComputerItem;
}

namespace qor::test {

// The console window over the demo server logged in, nodes opened through its tree as a user
// opens them, for screenshots.
class TConsoleScreen {
public:
    TConsoleScreen();

    TAdminServerWorld& World() { return m_world; }
    TZVComputerItem& Server() { return m_server; }
    TSnapinConsole& Console() { return m_console; }

    // Opens the root, the server and then each node of the captions in turn below the server and
    // selects the last; a test failure and nullptr when one is missing.
    TScopeItem* OpenAndSelect(const QStringList& captions);
    // Shows the console at the size and saves its picture in the current folder; the count of
    // non-background pixels of the result list, which an empty list leaves near 0.
    int Shoot(const QString& fileName, QSize size);

private:
    bool Open(TScopeItem& node);

    TAdminServerWorld m_world;
    TAdminViewLoader m_views;
    TSnapinConsole m_console;
    TZVComputerItem& m_server;
};

} // namespace qor::test
