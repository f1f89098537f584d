/*
 * Fills the module's two menus: the one for "My work" and the navigator pop-up for the other
 * contexts. Both draw on the module's shared actions, so these must exist before either menu is
 * built. The waiting-list submenu starts empty and is filled separately from the lists that
 * WaitingLists() keeps.
 */
#include "Planner_Data.h"

#include "ModuleMenuItem.h"

#include <QAction>

namespace qor {

void TZVplannerData::BuildMyWorkMenu()
{
    m_myWorkMenu.setObjectName(QStringLiteral("MenuMyWork"));
    QMenu& create = AddModuleGroupMenu(m_myWorkMenu, QStringLiteral("mnuNew_mw"), QStringLiteral("ModuleMenuNew"),
                                       kMenuGroupCreate);
    AddModuleMenuItem(create, QStringLiteral("Appointment1"), m_newAppointment);
    AddModuleMenuItem(create, QStringLiteral("Waiting2"), m_newWaiting);

    QMenu& view = AddModuleGroupMenu(m_myWorkMenu, QStringLiteral("mnuView_mw"), QStringLiteral("ModuleMenuOverview"),
                                     kMenuGroupView);
    // Kept in a member because RebuildWaitingListMenu dereferences it without a null check, so
    // this must run first.
    m_waitingListsMenu = AddModuleSubmenu(view, QStringLiteral("WaitList1"), tr("Waitinglist"), m_waitingList->icon());
    m_plannerViewsMenu = AddModuleSubmenu(view, QStringLiteral("Planner1"), tr("Appointment"), m_viewPlanner->icon());
    AddModuleMenuItem(*m_plannerViewsMenu, QStringLiteral("Appointment3"), m_viewPlanner);
    AddModuleMenuItem(*m_plannerViewsMenu, QStringLiteral("Atreception1"), m_reception);
    m_plannerViewsMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
    AddModuleMenuItem(*m_plannerViewsMenu, QStringLiteral("emplates3"), m_templates);
    m_plannerViewsMenu->addSeparator()->setObjectName(QStringLiteral("N2"));
}

void TZVplannerData::BuildNavigatorPopup()
{
    m_navigatorPopup.setObjectName(QStringLiteral("PopupNavigatorMenu"));
    AddModuleMenuItem(m_navigatorPopup, QStringLiteral("Appointment2"), m_newAppointment)->setText(tr("New"));
    QAction* overview = AddModuleMenuItem(m_navigatorPopup, QStringLiteral("Appointments1"), m_appointments);
    overview->setText(tr("Overview"));
    overview->setToolTip(tr("Appointments"));
    AddModuleMenuItem(m_navigatorPopup, QStringLiteral("Waiting3"), m_newWaiting);
}

// The node plays no part in the choice. In My work useDefault keeps the caller's value; elsewhere
// the returned menu stays owned by the module.
QMenu* TZVplannerData::GetNavigatorPopup(TZVNavigatorItem*, bool& useDefault)
{
    if (IsMyWork())
        return nullptr;
    useDefault = false;
    return &m_navigatorPopup;
}

void TZVplannerData::RebuildWaitingListMenu()
{
    // Clearing deletes the items this menu owns, and their connections with them, so repeated
    // rebuilds leave no duplicates.
    m_waitingListsMenu->clear();
    for (const TWaitingList& list : WaitingLists()) {
        QAction* item = m_waitingListsMenu->addAction(m_waitingList->icon(), list.Name);
        item->setObjectName(QStringLiteral("actWaitList%1").arg(list.TmWaitListID));
        // The id is captured by value because list ends with its iteration; list 7 becomes
        // "actWaitList7" and opens overview 7.
        connect(item, &QAction::triggered, this, [this, id = list.TmWaitListID] { OpenWaitingListOverview(id); });
    }
}

} // namespace qor
