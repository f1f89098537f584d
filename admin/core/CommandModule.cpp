/*
 * Collects a node's actions in a popup menu: the module is the parent of the actions, and the menu
 * lists them in the order they are added.
 */
#include "CommandModule.h"

#include "ActionImage.h"

#include <QAction>
#include <QMenu>

namespace qor {

TZVCommandModule::TZVCommandModule(const QString& menuName, QObject* owner)
    : QObject(owner), m_popupMenu(std::make_unique<QMenu>())
{
    m_popupMenu->setObjectName(menuName);
}

// Defined here because unique_ptr needs the complete QMenu to delete it.
TZVCommandModule::~TZVCommandModule() = default;

QAction* TZVCommandModule::AddCommand(const QString& name, const QString& caption, int image)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setToolTip(caption);
    if (image >= 0)
        SetActionImageIndex(*action, image);
    m_popupMenu->addAction(action);
    return action;
}

} // namespace qor
