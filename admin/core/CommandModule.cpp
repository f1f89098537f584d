#include "CommandModule.h"

#include <QAction>
#include <QMenu>

namespace qor {

TZVCommandModule::TZVCommandModule(const QString& menuName, QObject* owner)
    : QObject(owner), m_popupMenu(std::make_unique<QMenu>())
{
    m_popupMenu->setObjectName(menuName);
}

TZVCommandModule::~TZVCommandModule() = default;

QAction* TZVCommandModule::AddCommand(const QString& name, const QString& caption)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setToolTip(caption);
    m_popupMenu->addAction(action);
    return action;
}

} // namespace qor
