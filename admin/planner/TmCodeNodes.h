#pragma once

#include "QorAdminUtils.h"

#include <QPointer>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace qor {

class IAdminViewCommands;

// "Planner codes" below the registers, and its child "Inactive": no rows of their own, the
// planner code view in the result pane (the inactive codes for "Inactive"). "Planner codes" has
// "New planner code" (run by the view), "Export" of the active codes and "Import".
class TZVTmCodeRootItem : public TZVScopeItem {
public:
    explicit TZVTmCodeRootItem(TScopeItems& collection, bool inactive = false);
    ~TZVTmCodeRootItem() override;

    bool ShowsInactive() const { return m_inactive; }
    void Populate() override;
    void NewCode();
    void Export();
    // The import shows its own failures; the view, when the console made one, reloads.
    void Import();

    QAction* ActionNew() const { return m_new; }
    QAction* ActionExport() const { return m_export; }
    QAction* ActionImport() const { return m_import; }

private:
    void StartView(IAdminViewControl& control);
    // The view the console made for the node; nullptr before or after it.
    IAdminViewCommands* View() const;

    bool m_inactive;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_new = nullptr;
    QAction* m_export = nullptr;
    QAction* m_import = nullptr;
    IAdminViewCommands* m_view = nullptr;
    QPointer<QWidget> m_viewWidget;
};

// "Inactive" below "Planner codes".
class TZVTmCodeIncativeItem : public TZVTmCodeRootItem {
public:
    explicit TZVTmCodeIncativeItem(TScopeItems& collection) : TZVTmCodeRootItem(collection, true) {}
};

} // namespace qor
