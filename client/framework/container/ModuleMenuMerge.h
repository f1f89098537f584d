#pragma once

#include "ModuleIds.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <optional>

class QAction;
class QMenu;
class QMenuBar;

namespace qor {

// The property of a merged entry holding the id of the module whose menu it came from.
inline constexpr char kMergedModuleProperty[] = "mergedModuleId";

// The property of a category submenu the merge made in a bar's menu (IsMergedCategory).
inline constexpr char kMergedCategoryProperty[] = "mergedCategory";

// The bar's menu whose entry carries the group index (kMenuGroupIndexProperty); nullptr when none
// does.
QMenu* GroupMenuOf(const QMenuBar& bar, int groupIndex);

// The id of the module an entry was merged from; nullopt for an entry of the bar's own.
std::optional<TModuleID> MergedModuleOf(const QAction& entry);

// Whether the entry is a category submenu the merge made, which holds the modules' entries of
// that category.
bool IsMergedCategory(const QAction& entry);

// Modules' main menus merged into a menu bar: the entries under an item of a module menu go to the
// end of the bar's menu of the item's group index ("New" takes those of mnuCreate, "Overviews" those
// of mnuVisa); an item whose group the bar lacks joins the bar itself. Empty items are left out.
// A module's category submenu (a submenu entry with a group index, ModuleCategorySubmenu) gives
// its entries to the menu's submenu of that group index, which the merge makes with the
// category's title for the modules' entries of the category and takes out when it unmerges;
// empty ones are left out.
// An entry with a position (kMenuItemIndexProperty) stands at that position of its menu, or last
// when the menu is shorter, whatever entries are merged after it; entries with positions are
// placed in the order of their positions. The entries stay the module's; Unmerge takes them out
// of the bar again.
class TModuleMenuMerge {
public:
    TModuleMenuMerge() = default;
    TModuleMenuMerge(const TModuleMenuMerge&) = delete;
    TModuleMenuMerge& operator=(const TModuleMenuMerge&) = delete;
    ~TModuleMenuMerge() { Unmerge(); }

    void Merge(QMenuBar& bar, QMenu& moduleMenu, TModuleID module);
    void Unmerge();
    bool IsEmpty() const { return m_entries.isEmpty(); }
    // Each merged entry as "where" (the bar's menu title, or the bar) and its text, for debugging.
    QStringList Describe() const;

private:
    struct Entry {
        QPointer<QWidget> into;
        QPointer<QAction> action;
    };
    void Add(QWidget& into, QAction& action, TModuleID module);
    void MergeEntries(QMenu& into, const QMenu& entries, TModuleID module);
    QMenu& CategoryIn(QMenu& into, const QAction& category, int groupIndex);
    static void PlacePositionedEntries(QMenu& menu);

    QList<Entry> m_entries;
    QList<QPointer<QMenu>> m_categories;
};

} // namespace qor
