/*
 * Gives the console's tree nodes their shared behaviour: finding the server they belong to,
 * checking its modules and refilling themselves on refresh. Server name, session ticket and module
 * list are kept on the server's node, and nodes below it reach them by walking up through
 * ServerNode.
 */
#include "QorAdminUtils.h"

#include <QStringList>

namespace qor {

TZVScopeItem::TZVScopeItem(TScopeItems& collection) : TZVScopeItem(collection, TreeStop::None) {}

TZVScopeItem::TZVScopeItem(TScopeItems& collection, TreeStop stop) : TScopeItem(collection), m_stop(stop)
{
    OnScopeRefresh = [this] { Refresh(); };
    MultiSelect = false;
    ParentToolbarButtons = false;
    ParentMainMenu = false;
}

TZVScopeItem::~TZVScopeItem()
{
    // Done here because the base destructors run later, when this object no longer counts as a
    // TZVScopeItem.
    ResultItems().Clear();
    if (ScopeItems().Count() > 0)
        DeleteChildren();
}

TZVScopeItem* TZVScopeItem::ServerNode() const
{
    // The walk starts at the node itself, so a server node finds itself. A computer root or a node
    // of another type ends it with null; the getters then return an empty string and the setters
    // do nothing.
    for (const TScopeItem* item = this; item; item = item->Parent()) {
        const auto* node = dynamic_cast<const TZVScopeItem*>(item);
        if (!node || node->m_stop == TreeStop::ComputerRoot)
            return nullptr;
        if (node->m_stop == TreeStop::Computer)
            return const_cast<TZVScopeItem*>(node);
    }
    return nullptr;
}

QString TZVScopeItem::GetServerName() const
{
    const TZVScopeItem* server = ServerNode();
    return server ? server->m_serverName : QString();
}

QString TZVScopeItem::GetSessionTicket() const
{
    const TZVScopeItem* server = ServerNode();
    return server ? server->m_sessionTicket : QString();
}

void TZVScopeItem::SetServerName(const QString& value)
{
    if (TZVScopeItem* server = ServerNode())
        server->m_serverName = value;
}

void TZVScopeItem::SetSessionTicket(const QString& value)
{
    if (TZVScopeItem* server = ServerNode())
        server->m_sessionTicket = value;
}

QString TZVScopeItem::GetModuleList() const
{
    const TZVScopeItem* server = ServerNode();
    return server ? server->m_moduleList : QString();
}

void TZVScopeItem::SetModuleList(const QString& value)
{
    if (TZVScopeItem* server = ServerNode())
        server->m_moduleList = value;
}

bool TZVScopeItem::HasModule(std::initializer_list<TModuleID> moduleIds) const
{
    const TZVScopeItem* server = ServerNode();
    if (!server)
        return false;
    // An empty module list places no limit, so the answer is true.
    if (server->m_moduleList.isEmpty())
        return true;
    // Whole entries are compared: with "3,12", module 12 is found but module 1 is not. One match
    // among the ids is enough.
    const QStringList listed = server->m_moduleList.split(QLatin1Char(','));
    for (TModuleID id : moduleIds) {
        if (listed.contains(QString::number(ModuleIDToInt(id))))
            return true;
    }
    return false;
}

bool ServerHasModule(const TScopeItems& collection, std::initializer_list<TModuleID> moduleIds)
{
    const auto* owner = dynamic_cast<const TZVScopeItem*>(collection.Owner());
    return owner && owner->HasModule(moduleIds);
}

TScopeItem* TZVScopeItem::FindChild(const QString& text) const
{
    for (int i = 0; i < ScopeItems().Count(); ++i) {
        TScopeItem& child = ScopeItems().At(i);
        // Direct children only, ignoring case; of two with the same text the first is returned.
        if (child.Text().compare(text, Qt::CaseInsensitive) == 0)
            return &child;
    }
    return nullptr;
}

void TZVScopeItem::ForgetExpansion()
{
    m_expanded = false;
    ExpandAgainLater();
}

void TZVScopeItem::Refresh()
{
    // A node not yet expanded has nothing to refill.
    if (!m_expanded)
        return;
    try {
        ResultItems().BeginUpdate();
        ScopeItems().BeginUpdate();
        // The destructor ends both updates on each way out. When Populate throws, it runs before
        // the catch block, so the failure is shown after the updates have ended.
        struct UpdateEnd {
            TZVScopeItem& node;
            ~UpdateEnd()
            {
                node.ScopeItems().EndUpdate();
                node.ResultItems().EndUpdate();
            }
        } updateEnd{*this};
        // Old rows and children go before Populate, which would otherwise add to them.
        ResultItems().Clear();
        DeleteChildren();
        SetRefreshEnabled(false);
        Populate();
        SetRefreshEnabled(true);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

TZVResultItem::TZVResultItem(TResultItems& collection) : TResultItem(collection)
{
    // A row starts with the picture of the node that owns its list.
    SetImageIndex(collection.Owner().ImageIndex());
}

} // namespace qor
