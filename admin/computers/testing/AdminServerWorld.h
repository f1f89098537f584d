#pragma once

#include "ScopedEnv.h"
#include "SnapinMainModule.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace qor {
class Database;
class TZVComputerItem;
class TZVComputerRootItem;
class TResultItem;
class TScopeItem;
} // namespace qor

namespace qor::test {

// Each result row of the node: its text and its further columns joined by the separator.
QStringList ResultRowTexts(const TScopeItem& node, const QString& separator);
// The text of each child node, in order.
QStringList ChildTexts(const TScopeItem& node);
// The text of each result row (its first column), in order.
QStringList RowCaptions(const TScopeItem& node);
// The node's first result row of that text; an Exception when there is none.
TResultItem& Row(const TScopeItem& node, const QString& text);

// The console's snap-in (images, expand handler, root) on an embedded demo server ("embedded") under a fresh user folder. The
// server records the calls it gets and may refuse the next login with a code of the test's.
class TAdminServerWorld {
public:
    static constexpr auto kDemoPassword = "console-demo-pw";

    TAdminServerWorld();
    ~TAdminServerWorld();
    TAdminServerWorld(const TAdminServerWorld&) = delete;
    TAdminServerWorld& operator=(const TAdminServerWorld&) = delete;

    TSnapinData& Snapin() { return m_main->SnapinMain(); }
    TZVComputerRootItem& Root() const { return m_main->Root(); }
    // The root expanded: its server node "embedded", not logged in.
    TZVComputerItem& Server();
    // The server node logged in as the demo's system administrator, its nodes built.
    TZVComputerItem& LoggedInServer();

    // A ticket of the demo user logged in as the client program logs in, for what the client sees.
    QString ClientTicket(const QString& user);

    // The server's database, for checks.
    Database& Db();
    // Each call the server got as "CoClass.Operation", in order.
    QStringList Calls() const;
    // The next Login or LoginAsProcessAccount is answered with the server code.
    void RefuseNextLogin(int code);

private:
    class RecordingEndpoint;

    QTemporaryDir m_home;
    ScopedEnv m_homeEnv;
    std::shared_ptr<RecordingEndpoint> m_endpoint;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<TZVSnapinMain> m_main;
};

} // namespace qor::test
