#pragma once

#include "ModuleIds.h"
#include "ShownFailures.h"
#include "SnapinItems.h"

#include <QString>
#include <QtGlobal>

#include <initializer_list>

namespace qor {

// The base of every node of the console. Only a server node holds a server name and a session
// ticket; every other node reads them by walking up to it.
class TZVScopeItem : public TScopeItem {
public:
    explicit TZVScopeItem(TScopeItems& collection);
    ~TZVScopeItem() override;

    // Builds the node's children and rows; run on first expansion and by Refresh.
    virtual void Populate() = 0;

    // Read from the server node above; empty at the root.
    QString GetServerName() const;
    QString GetSessionTicket() const;
    // Stored on the server node above; nothing happens at the root.
    void SetServerName(const QString& value);
    void SetSessionTicket(const QString& value);
    // The modules the server runs as comma text of module ids; empty while it names none.
    QString GetModuleList() const;
    void SetModuleList(const QString& value);
    // Whether the server runs one of the modules: true when its list is empty or holds one of
    // them; false at the root.
    bool HasModule(std::initializer_list<TModuleID> moduleIds) const;

    // The first child whose text equals text without regard to case; nullptr when none does.
    TScopeItem* FindChild(const QString& text) const;

    // Rebuilds children and rows once the node was expanded; failures are shown, never passed on.
    void Refresh();

    bool Expanded() const { return m_expanded; }
    void SetExpanded(bool expanded) { m_expanded = expanded; }
    // The node counts as never expanded: its next expansion populates it again.
    void ForgetExpansion();
    // 0: none.
    qint32 HelpContext() const { return m_helpContext; }
    void SetHelpContext(qint32 context) { m_helpContext = context; }

protected:
    // Where the walk up ends: at the tree's root or at a server node.
    enum class TreeStop { None, ComputerRoot, Computer };
    TZVScopeItem(TScopeItems& collection, TreeStop stop);

private:
    // The server node above (or this one); nullptr when the walk reaches the root.
    TZVScopeItem* ServerNode() const;

    TreeStop m_stop;
    QString m_serverName;
    QString m_sessionTicket;
    QString m_moduleList;
    bool m_expanded = false;
    qint32 m_helpContext = 0;
};

// Whether the server above the collection's owner runs one of the modules (HasModule).
bool ServerHasModule(const TScopeItems& collection, std::initializer_list<TModuleID> moduleIds);

// The base of every row of the console's result pane; a new row shows its node's image.
class TZVResultItem : public TResultItem {
public:
    explicit TZVResultItem(TResultItems& collection);
};

} // namespace qor
