#pragma once

#include "Error.h"
#include "QorAdminUtils.h"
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

// The captions of the node's rows, in order.
inline QStringList RowCaptions(const TScopeItem& node)
{
    QStringList captions;
    for (int i = 0; i < node.ResultItems().Count(); ++i)
        captions << node.ResultItems().At(i).Text();
    return captions;
}

// The captions in the order of a list sorted by name: letters alike whatever their case.
inline QStringList ByNameCaseAside(QStringList captions)
{
    std::stable_sort(captions.begin(), captions.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return captions;
}

inline TResultItem& Row(const TScopeItem& node, const QString& text)
{
    for (int i = 0; i < node.ResultItems().Count(); ++i)
        if (node.ResultItems().At(i).Text() == text)
            return node.ResultItems().At(i);
    throw Exception(QStringLiteral("no row %1").arg(text));
}

} // namespace qor::test
