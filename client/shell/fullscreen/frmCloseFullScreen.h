#pragma once

#include "ZVStoredPosForm.h"

#include <functional>

class QLabel;
class QMenu;
class QAction;
class QTabWidget;

namespace qor {

class TZVTabPanel;

// The small always-on-top strip of full-screen mode: "Close full screen" leaves the mode (and
// stores the strip's place), the arrow opens a menu to show "My work", the casebook or one of the
// active casebook's module tabs. The strip is dragged by its panel and never placed off the top
// or left edge of the screen.
class TfrmCloseFullScreen : public TZVStoredPosForm {
    Q_OBJECT

public:
    using TabControlSource = std::function<QTabWidget*()>;

    // tabPanel: the main window's "My work"/"Casebook" tabs, kept; activeTabs gives the module tabs
    // of the active container (nullptr without).
    TfrmCloseFullScreen(TZVTabPanel& tabPanel, TabControlSource activeTabs);

    void SetOnCloseFullScreen(std::function<void()> handler) { m_onCloseFullScreen = std::move(handler); }

    // The menu as it opens: the casebook entry follows the casebook tab, the shown tab is checked,
    // the module tabs follow the separator.
    void UpdateMenu();
    QMenu* Menu() const { return m_menu; }
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Image1Click();
    void MenuItemClick(int tabIndex);

    TZVTabPanel& m_tabPanel;
    TabControlSource m_activeTabs;
    std::function<void()> m_onCloseFullScreen;
    QWidget* m_panel;
    QLabel* m_image;
    QMenu* m_menu;
    QAction* m_myWork;
    QAction* m_casebook;
    QPoint m_dragOffset;
};

} // namespace qor
