/*
 * Keeps the planner's named views in m_storedViews, loads them from the settings, saves them back
 * and mirrors them in the views menu. Deleting and renaming take the same path: change the list,
 * save it, then rebuild the menu, so that settings and menu follow the list. Menu items pass on a
 * view's name when triggered, not its position.
 */
#include "Planner_Data.h"

#include "ImageModules.h"
#include "RegItem.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace qor {

namespace {

// The menu items of the named views carry this property.
constexpr char kStoredViewProperty[] = "plannerStoredView";

} // namespace

void TZVplannerData::LoadStoredViews()
{
    m_storedViewsLoaded = true;
    m_storedViews.clear();
    // Views without resources are left out here, so they reach neither the menu nor the list of
    // names.
    for (const TzvStoredPlannerView& view : LoadStoredPlannerViews(SettingsRoot(), UnitsCache()))
        if (view.ResourceCount() > 0)
            m_storedViews.append(view);
}

void TZVplannerData::SaveStoredViews()
{
    WriteStoredPlannerViews(SettingsRoot(), m_storedViews);
}

// The result points into m_storedViews and holds only until that list is changed or reloaded. The
// temporary view's name is refused with a beep; any other unknown name gives nullptr silently.
TzvStoredPlannerView* TZVplannerData::FindStoredView(const QString& name)
{
    if (name == QLatin1String(kTemporaryViewName)) {
        QApplication::beep();
        return nullptr;
    }
    for (TzvStoredPlannerView& view : m_storedViews)
        if (view.Name == name)
            return &view;
    return nullptr;
}

bool TZVplannerData::DeleteStoredView(const QString& name)
{
    const auto found = std::find_if(m_storedViews.begin(), m_storedViews.end(),
                                    [&](const TzvStoredPlannerView& view) { return view.Name == name; });
    if (found == m_storedViews.end())
        return false;
    m_storedViews.erase(found);
    SaveStoredViews();
    RebuildViewMenu();
    return true;
}

bool TZVplannerData::RenameStoredView(const QString& name, const QString& newName)
{
    TzvStoredPlannerView* view = FindStoredView(name);
    if (!view)
        return false;
    view->Name = newName;
    SaveStoredViews();
    RebuildViewMenu();
    return true;
}

QStringList TZVplannerData::StoredViewNames()
{
    QStringList names;
    for (const TzvStoredPlannerView& view : m_storedViews)
        names << view.Name;
    return names;
}

void TZVplannerData::RebuildViewMenu()
{
    QMenu& menu = *m_plannerViewsMenu;
    // actions() returns its list by value, so deleting an item, which also takes it out of the
    // menu, does not disturb the loop. Validity is tested instead of the value because the first
    // view's position is 0.
    for (QAction* item : menu.actions())
        if (item->property(kStoredViewProperty).isValid())
            delete item;
    for (int position = 0; position < m_storedViews.size(); ++position) {
        const QString name = m_storedViews.at(position).Name;
        QAction* item = menu.addAction(m_viewPlanner->icon(), name);
        item->setProperty(kStoredViewProperty, position);
        item->setObjectName(QStringLiteral("actNamedPlannerOverView%1").arg(position));
        connect(item, &QAction::triggered, this, [this, name] { OpenStoredViewOverview(name); });
    }
    NotifyMenuChanged();
}

} // namespace qor
