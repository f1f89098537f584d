#pragma once

#include "AdminServerWorld.h"
#include "Error.h"
#include "QorAdminUtils.h"
#include "ScriptedDialogs.h"
#include "SnapinItems.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

// The node walks the catalogue tests share.
namespace qor::test {

// Populates a node the first time, refreshes it after.
inline void Expand(TZVScopeItem& node)
{
    if (node.Expanded()) {
        node.Refresh();
        return;
    }
    node.Populate();
    node.SetExpanded(true);
}

// The child of that caption as the node class, expanded.
template <typename Node>
Node& Child(TZVScopeItem& parent, const QString& caption)
{
    auto* node = dynamic_cast<Node*>(parent.FindChild(caption));
    if (!node)
        throw Exception(QStringLiteral("no %1 below %2").arg(caption, parent.Text()));
    if (!node->Expanded())
        Expand(*node);
    return *node;
}

// A command of the node's context menu, as the console runs it.
inline void Trigger(TScopeItem& node, QAction* action)
{
    SetMenuTag(*node.ContextMenu, {&node, {}});
    action->trigger();
}

// The captions in the order of a list sorted by name: letters alike whatever their case.
inline QStringList ByNameCaseAside(QStringList captions)
{
    std::stable_sort(captions.begin(), captions.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return captions;
}

// The texts of the plain message boxes among the dialogs shown, in order: the failures a node showed.
inline QStringList ShownFailures(const ScriptedDialogs& dialogs)
{
    QStringList texts;
    for (const DialogCall& call : dialogs.Calls())
        if (call.kind == DialogCall::Kind::Message && call.type == MsgDlgType::mtCustom)
            texts << call.text;
    return texts;
}

} // namespace qor::test
