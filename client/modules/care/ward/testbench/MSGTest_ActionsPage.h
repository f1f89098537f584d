#pragma once

#include "MainShortCuts.h"
#include "PartyServices.h"

#include <QWidget>

class QAction;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class TZVShortCutList;
class TZVdaModule;

// The page "Actions": the actions of the container's modules, of the main window and of its tool
// bars, with colour marks where a name, a category or a context does not fit; a double click
// lists the contexts the action's name flags hold, the pop-up menu executes an action or turns
// it on or off.
class TMSGTestActionsPage : public QWidget {
    Q_OBJECT

public:
    enum Column {
        colEnabled,
        colCaption,
        colName,
        colCategory,
        colShortCut,
        colModuleID,
        colModuleType,
        colAction,
        colContext,
        colTag,
        colIco,
        kColumnCount
    };

    explicit TMSGTestActionsPage(QWidget* owner = nullptr);

    QTreeWidget& List() const { return *m_list; }
    QPlainTextEdit& Memo() const { return *m_memo; }

    // "ContainerAction": every module's permitted actions for the container's kind, the rows of
    // every other module on the info colour.
    void ListContainerActions(const QList<TZVdaModule*>& modules, ContainerType kind);
    // "DubbleParty": every module's permitted actions for My work and for a casebook.
    void ListDoubleParty(const QList<TZVdaModule*>& modules);
    // "AssignedActions": the window's own actions.
    void ListAssignedActions(const QWidget& mainWindow);
    // "FrameSetShortCut" and "ModuleShortCut": a short-cut list in the listing context of the
    // container's kind ("acFrameSet" for the frameset short cuts).
    void ListShortCuts(const TZVShortCutList& list, ContainerType kind);
    void ListFramesetShortCuts(const TZVShortCutList& list);
    // "Toolbar": every tool bar of the window and every component on it.
    void ListToolbars(const QWidget& mainWindow);
    // The double click: the row's action name and the contexts its flags hold.
    void ShowContexts(const QTreeWidgetItem& row);
    // The pop-up menu's "Execute" and "Togle Enable" on the current row.
    void ExecuteCurrent();
    void ToggleCurrentEnabled();

signals:
    // Asks the owner for the listing of the button.
    void ListingRequested(const QString& button);

private:
    void AddModuleActions(TZVdaModule& module, ContainerType kind, bool shaded);
    QTreeWidgetItem* AddActionRow(QAction& action, const QString& context);
    void AddShortCutRows(const TZVShortCutList& list, const QString& context, unsigned bit);
    QAction* ActionOf(const QTreeWidgetItem* row) const;
    void ShowEnabled(QTreeWidgetItem& row, bool enabled);

    QTreeWidget* m_list;
    QPlainTextEdit* m_memo;
};

} // namespace qor
