#pragma once

#include "AdminUserServer.h"
#include "QorAdminUtils.h"
#include "SnapinData.h"

namespace qor::test {

// The user server with a console tree of its own: a computer root and below it a server node
// on the embedded server, with sys's session.
class AdminUserNodeServer : public AdminUserServer {
protected:
    void SetUp() override
    {
        AdminUserServer::SetUp();
        if (IsSkipped())
            return;
        m_server.SetServerName(QString::fromLatin1(kEmbeddedServerName));
        m_server.SetSessionTicket(m_sys);
    }

    class Root : public TZVScopeItem {
    public:
        explicit Root(TScopeItems& collection) : TZVScopeItem(collection, TreeStop::ComputerRoot) {}
        void Populate() override {}
    };

    class Server : public TZVScopeItem {
    public:
        explicit Server(TScopeItems& collection) : TZVScopeItem(collection, TreeStop::Computer) {}
        void Populate() override {}
    };

    TSnapinData m_snapin;
    Root& m_root = m_snapin.Roots().Add<Root>();
    Server& m_server = m_root.ScopeItems().Add<Server>();
};

} // namespace qor::test
