#pragma once

#include "AdminServerWorld.h"
#include "QorAdminUtils.h"

#include <stdexcept>

namespace qor::test {

// The demo's units.
inline const QString kNorrby = QString::fromUtf8("Vårdcentralen Norrby");
inline const QString kOesterby = QString::fromUtf8("Lægehuset Østerby");
inline const QString kRiga = QString::fromUtf8("Rīgas ģimenes ārstu prakse");

// The node expanded as the console expands it, once.
inline TZVScopeItem& Expanded(TScopeItem& node)
{
    auto& scope = dynamic_cast<TZVScopeItem&>(node);
    node.Snapin().Expand(node);
    return scope;
}

// The child of that text, expanded too.
template <typename Node>
Node& Child(TScopeItem& node, const QString& text)
{
    auto* child = dynamic_cast<Node*>(Expanded(node).FindChild(text));
    if (!child)
        throw std::runtime_error(("no child " + text).toStdString());
    Expanded(*child);
    return *child;
}

} // namespace qor::test
