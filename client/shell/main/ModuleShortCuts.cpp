/*
 * Fills one short cut list from the modules' bound actions, then hands the short cuts out or takes
 * them back as containers are shown and left. Build, Apply and Disable walk the modules through
 * the same template, so they pick their actions by the same rules. Apply looks an action up by its
 * object name in the list, so Build has to run first: with an empty list the actions would be
 * enabled but have no keys.
 */
#include "ModuleShortCuts.h"

#include "ActionNames.h"
#include "ModuleContexts.h"
#include "ZVActionManager.h"
#include "ZVdaModule.h"

#include <QAction>

namespace qor {

namespace {

constexpr unsigned kPatientBound = 0x04;
constexpr unsigned kUserBound = 0x08;

// Whatever is not ctUser counts as a casebook, so the patient administration takes its actions
// from the modules that take part in casebooks.
ModuleContexts ContextOf(ContainerType kind)
{
    return kind == ContainerType::ctUser ? kContextMyWork : kContextCasebook;
}

// The actions of the modules taking part in the container kind, those of each of a module's lists
// from the last to the first.
template <typename Visit>
void ForEachModuleAction(const QList<TZVdaModule*>& modules, ContainerType kind, Visit visit)
{
    for (TZVdaModule* module : modules) {
        if (!(module->ModuleContexts() & ContextOf(kind)) || module->ModuleID() == TModuleID::miNone)
            continue;
        TZVActionManager* actions = module->GetPermittedActionManager(kind);
        if (!actions)
            continue;
        for (const TZVActionManager* list : actions->ActionLists()) {
            const QList<QAction*>& listed = list->Actions();
            for (auto it = listed.rbegin(); it != listed.rend(); ++it)
                visit(**it);
        }
    }
}

bool IsBound(const QAction& action)
{
    return ActionHasContext(action.objectName(), kPatientBound) || ActionHasContext(action.objectName(), kUserBound);
}

bool BelongsTo(const QAction& action, ContainerType kind)
{
    return ActionHasContext(action.objectName(), kind == ContainerType::ctUser ? kUserBound : kPatientBound);
}

} // namespace

void TModuleShortCuts::Build(const QList<TZVdaModule*>& myWorkModules)
{
    m_list.Clear();
    for (const ContainerType kind : {ContainerType::ctUser, ContainerType::ctCasebook}) {
        ForEachModuleAction(myWorkModules, kind, [this, kind](QAction& action) {
            if (BelongsTo(action, kind))
                m_list.AddAction(&action);
        });
    }
}

void TModuleShortCuts::Apply(const QList<TZVdaModule*>& modules, ContainerType kind)
{
    ForEachModuleAction(modules, kind, [this, kind](QAction& action) {
        if (!IsBound(action))
            return;
        // An action of the other kind gets an empty short cut as well as being disabled, which
        // leaves its key free for an action of the shown kind. An own action that the list does
        // not hold is enabled without a key.
        const bool own = BelongsTo(action, kind);
        const TZVShortCutItem* item = own ? m_list.Find(action.objectName()) : nullptr;
        action.setShortcut(item ? item->ShortCut() : QKeySequence());
        action.setEnabled(own);
    });
}

void TModuleShortCuts::Disable(const QList<TZVdaModule*>& modules, ContainerType kind)
{
    ForEachModuleAction(modules, kind, [](QAction& action) {
        if (!IsBound(action))
            return;
        action.setShortcut(QKeySequence());
        action.setEnabled(false);
    });
}

} // namespace qor
