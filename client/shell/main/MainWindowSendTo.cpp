#include "MainWindow.h"

#include "ActionNames.h"
#include "ModuleContexts.h"
#include "ModuleDataExchange.h"
#include "ZVActionManager.h"
#include "ZVFrame.h"
#include "ZVFramesetContainer.h"
#include "ZVParty.h"
#include "ZVdaModule.h"

#include <QAction>
#include <QMenu>

namespace qor {

namespace {

constexpr unsigned kSendToContext = 0x40;
constexpr auto kSendToSuffix = QLatin1StringView("_SendTo_");

TZVdaModule* ModuleOf(const QList<TZVdaModule*>& modules, int moduleId)
{
    for (TZVdaModule* module : modules) {
        if (int(module->ModuleID()) == moduleId)
            return module;
    }
    return nullptr;
}

} // namespace

// The shown container's module actions, copied so that menus of the window can run them, and a
// "Send to" entry for each one offered for sending.
void TfrmMain::BuildSendToMenu()
{
    for (QAction* entry : m_sendToMenu->actions())
        delete entry;
    m_moduleActions.clear();
    TZVFramesetContainer* active = IsLoggedIn() ? ActiveContainer() : nullptr;
    if (!active)
        return;
    const ModuleContexts context = m_activeIndex > 0 ? kContextCasebook : kContextMyWork;
    for (TZVdaModule* module : active->GetModules()) {
        if (!(module->ModuleContexts() & context) || module->ModuleID() == TModuleID::miNone)
            continue;
        TZVActionManager* manager = module->GetPermittedActionManager(active->Kind());
        if (!manager)
            continue;
        for (QAction* action : manager->ActionsWithLinked()) {
            if (!action->objectName().startsWith(QLatin1String("act")))
                continue;
            m_moduleActions.append({action, action->objectName() + u'_', module->ModuleID()});
            if (!ActionHasContext(action->objectName(), kSendToContext))
                continue;
            auto* entry = new QAction(action->icon(), action->text(), m_sendToMenu);
            entry->setObjectName(action->objectName() + kSendToSuffix);
            entry->setToolTip(action->toolTip());
            entry->setVisible(action->isVisible());
            connect(entry, &QAction::triggered, this, [this, entry] { SendToExecute(*entry); });
            m_sendToMenu->addAction(entry);
        }
    }
}

// While "Send to" opens: each entry is enabled when its module (of "My work") takes the active
// frame's data.
void TfrmMain::act00SendToExecute()
{
    TZVFramesetContainer* active = IsLoggedIn() ? ActiveContainer() : nullptr;
    if (!active)
        return;
    ModuleDataExchange::TXMLQorModuleDataExchange document = active->Party().NewExchangeDocument();
    if (TZVFrame* frame = active->GetActiveFrame())
        frame->FillModuleMessage(document);
    for (QAction* entry : m_sendToMenu->actions()) {
        TZVdaModule* module = ModuleOf(MyWorkContainer()->GetModules(), GetActionModuleID(*entry));
        const QString actionName = entry->objectName().chopped(kSendToSuffix.size());
        entry->setEnabled(module && module->AcceptsModuleMessage(document, actionName));
    }
}

void TfrmMain::SendToExecute(QAction& entry)
{
    CopyLinks(nullptr, kClientLinks);
    RunModuleActionByName(entry.objectName().chopped(kSendToSuffix.size()));
}

// The first copied module action of that name, when it is enabled.
void TfrmMain::RunModuleActionByName(const QString& name)
{
    const QString category = name + u'_';
    for (const TModuleActionCopy& copy : std::as_const(m_moduleActions)) {
        if (copy.category != category)
            continue;
        if (copy.action && copy.action->isEnabled())
            copy.action->trigger();
        return;
    }
}

// The module of a "Send to" entry or a module action of the shown container; -1 for none.
int TfrmMain::GetActionModuleID(const QAction& action) const
{
    QString category = action.objectName();
    if (category.contains(kSendToSuffix))
        category.chop(kSendToSuffix.size());
    if (!category.endsWith(u'_'))
        category += u'_';
    for (const TModuleActionCopy& copy : std::as_const(m_moduleActions)) {
        if (copy.category == category)
            return int(copy.moduleId);
    }
    return -1;
}

} // namespace qor
