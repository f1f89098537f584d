#pragma once

#include "SnapinImages.h"
#include "SnapinItems.h"

#include <functional>

class QWidget;

namespace qor {

// What the snap-in tells the console window that shows it.
class ISnapinConsole {
public:
    virtual ~ISnapinConsole() = default;
    virtual void ScopeItemAdded(TScopeItem& item) = 0;
    virtual void ScopeItemRemoving(TScopeItem& item) = 0;
    // The node's text, images or has-children mark changed.
    virtual void ScopeItemChanged(TScopeItem& item) = 0;
    // The node's children were rebuilt at once.
    virtual void ScopeItemsReset(TScopeItem* owner) = 0;
    virtual void ResultItemsChanged(TScopeItem& item) = 0;
    virtual void SelectScopeItem(TScopeItem& item) = 0;
    // Selects the row when the result pane shows its node's rows.
    virtual void SelectResultItem(TResultItem& row) = 0;
    // The console's main window, the owner of the snap-in's dialogs.
    virtual QWidget* MainWindow() const = 0;
};

// The snap-in: its top-level nodes, its image list and the console showing it (none in tests
// that need no window).
class TSnapinData {
public:
    TSnapinData();
    ~TSnapinData();
    TSnapinData(const TSnapinData&) = delete;
    TSnapinData& operator=(const TSnapinData&) = delete;

    TScopeItems& Roots() { return m_roots; }
    TSnapinImages& Images() { return m_images; }

    ISnapinConsole* Console() const { return m_console; }
    void SetConsole(ISnapinConsole* console) { m_console = console; }
    QWidget* MainWindow() const { return m_console ? m_console->MainWindow() : nullptr; }

    // What the console runs when the user expands a node for the first time.
    std::function<void(TScopeItem& item)> OnExpand;
    // Runs OnExpand on the node's first expansion; later expansions show what is there.
    void Expand(TScopeItem& item);
    // What the console runs when help is asked for on a node (nullptr: no node selected).
    std::function<void(TScopeItem* item)> OnHelp;

    // Whether the item is one of the snap-in's nodes now.
    bool Contains(const TScopeItem* item) const;

private:
    TSnapinImages m_images;
    TScopeItems m_roots;
    ISnapinConsole* m_console = nullptr;
};

} // namespace qor
