#pragma once

#include "SnapinData.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class QCloseEvent;
class QLabel;
class QMenu;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class TAdminViewLoader;

// The console's main window: the scope tree on the left, the result pane of the selected node on
// the right (its rows under its columns, or its view control), context menus with the node's
// commands and the verbs Refresh, Delete and Properties.
class TSnapinConsole : public QMainWindow, public ISnapinConsole {
    Q_OBJECT

public:
    TSnapinConsole(TSnapinData& snapin, TAdminViewLoader& views, QWidget* parent = nullptr);
    ~TSnapinConsole() override;

    QTreeWidget* ScopeTree() const { return m_scopeTree; }
    QTreeWidget* ResultList() const { return m_resultList; }
    // The text the result pane shows when a node's view is missing; empty otherwise.
    QString ResultViewMessage() const;
    // The view control the result pane shows; nullptr when it shows rows.
    IAdminViewControl* ResultView() const;

    TScopeItem* SelectedScopeItem() const;
    QTreeWidgetItem* TreeItemOf(const TScopeItem& item) const;
    // The context menu of a node or of the selected rows, as the console shows it.
    std::unique_ptr<QMenu> ScopeItemMenu(TScopeItem& item);
    std::unique_ptr<QMenu> ResultItemsMenu(TScopeItem& owner, const QList<TResultItem*>& rows);

    void ScopeItemAdded(TScopeItem& item) override;
    void ScopeItemRemoving(TScopeItem& item) override;
    void ScopeItemChanged(TScopeItem& item) override;
    void ScopeItemsReset(TScopeItem* owner) override;
    void ResultItemsChanged(TScopeItem& item) override;
    void SelectScopeItem(TScopeItem& item) override;
    void SelectResultItem(TResultItem& row) override;
    QWidget* MainWindow() const override;

signals:
    // The window was closed: the console ends with it.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void AddSubtree(TScopeItem& item, QTreeWidgetItem* parentItem);
    void ForgetSubtree(QTreeWidgetItem* treeItem);
    void ShowItem(TScopeItem& item, QTreeWidgetItem& treeItem) const;
    static TScopeItem* ScopeItemOf(const QTreeWidgetItem* treeItem);
    void ShowResultPane();
    void ShowRows(TScopeItem& item);
    // Columns that widen to content get at least their widest cell's width.
    void WidenToContent(const QList<TResultColumn>& columns);
    // Whether the result pane lists the node's children as its rows.
    bool ShowsChildRowsOf(const TScopeItem& item) const;
    void ShowChildRowsOf(TScopeItem& parent);
    void RemoveChildRow(const TScopeItem& item);
    void ExpandNode(TScopeItem& item);
    void ShowView(TScopeItem& item);
    void AddCommands(QMenu& menu, const QMenu& commands) const;
    void AddVerbs(QMenu& menu, TScopeItem& item);
    void DeleteScopeItem(TScopeItem& item);
    QList<TResultItem*> SelectedRows() const;
    void ShowScopeMenu(const QPoint& position);
    void ShowResultMenu(const QPoint& position);
    void RunResultProperties(QTreeWidgetItem* row);
    void OpenNode(TScopeItem& item);
    void FitScopeColumn();
    void AskHelp();

    TSnapinData& m_snapin;
    TAdminViewLoader& m_views;
    QTreeWidget* m_scopeTree = nullptr;
    QStackedWidget* m_resultPane = nullptr;
    QTreeWidget* m_resultList = nullptr;
    QWidget* m_viewPage = nullptr;
    QLabel* m_viewMessage = nullptr;
    QPointer<QWidget> m_viewWidget;
    IAdminViewControl* m_view = nullptr;
    TScopeItem* m_shownItem = nullptr; // the node whose result pane is shown
    QHash<const TScopeItem*, QTreeWidgetItem*> m_treeItems;
};

} // namespace qor
