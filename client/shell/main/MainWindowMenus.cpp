/*
 * Builds the main window's menu bar once, menu by menu from left to right, so the order of the
 * calls is the order on screen. Fixed entries are tied to the shared actions in m_actions, which
 * must exist before BuildMenus runs. The "New", "Overviews", "Tools" and "Toolpanel" menus get no
 * entries here; their pointers are kept in members so that other code can reach them, as
 * BuildModuleMenus does for the first two.
 */
#include "MainWindow.h"

#include "MenuEntry.h"
#include "ZVdaModule.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace qor {

namespace {

// The bar owns the menu it returns. The object name is independent of the title, so a lookup by
// name survives a change of wording.
QMenu* NamedMenu(QMenuBar& menuBar, const char* name, const char* title)
{
    QMenu* menu = menuBar.addMenu(QString::fromUtf8(title));
    menu->setObjectName(QLatin1String(name));
    return menu;
}

} // namespace

// The modules' new and overview items join "New" and "Overviews", their other menus the bar
// behind these. The debug menu stays hidden unless a debug start shows it.
void TfrmMain::BuildMenus()
{
    // The letter after each "&" is the entry's access key and is used once per menu; a new entry
    // needs a free one. In this menu "R" belongs to "P&rint...", and "R&efresh" uses "E".
    QMenu& file = *NamedMenu(*menuBar(), "mnuFile", "&File");
    AddActionEntry(file, QStringLiteral("&Open casebook/Find patient..."), *m_actions.act03GetPatient);
    AddActionEntry(file, QStringLiteral("&Close casebook"), *m_actions.act03ClosePatient);
    AddActionEntry(file, QStringLiteral("R&efresh"), *m_actions.act03Refresh);
    file.addSeparator();
    AddActionEntry(file, QStringLiteral("&Settings..."), *m_actions.act00ModulSettings);
    AddActionEntry(file, QStringLiteral("&Macro..."), *m_actions.act01Macro);
    file.addSeparator();
    AddActionEntry(file, QStringLiteral("Selec&t date/care provider..."), *m_actions.act13SelectCareSupply);
    AddActionEntry(file, QStringLiteral("&Log out/Change user..."), *m_actions.act01ChangeUser);
    file.addSeparator();
    AddActionEntry(file, QStringLiteral("P&rint..."), *m_actions.act02Print);
    AddActionEntry(file, QStringLiteral("Se&nd / Print casebook..."), *m_actions.act03SendCaseBook);
    file.addSeparator();
    AddActionEntry(file, QStringLiteral("Sa&ve work and exit"), *m_actions.act01SaveJob);
    AddActionEntry(file, QStringLiteral("E&xit"), *m_actions.act00Close);

    BuildEditMenu(*menuBar());
    m_newMenu = NamedMenu(*menuBar(), "mnuNew", "&New");
    // The group is stored on the menu's action because that is what the bar lists in actions(),
    // not the menu itself.
    m_newMenu->menuAction()->setProperty(kMenuGroupIndexProperty, kMenuGroupCreate);
    m_overviewsMenu = NamedMenu(*menuBar(), "mnuOverviews", "&Overviews");
    m_overviewsMenu->menuAction()->setProperty(kMenuGroupIndexProperty, kMenuGroupView);

    QMenu& workspace = *NamedMenu(*menuBar(), "mnuWorkspace", "&Workspace");
    AddActionEntry(workspace, QStringLiteral("T&oggle My work/Casebook"), *m_actions.act03ToggleStart_patient);
    AddActionEntry(workspace, QStringLiteral("&Hide/show workspace"), *m_actions.act01HideWorkSpace);
    workspace.addSeparator();
    AddActionEntry(workspace, QStringLiteral("&No split"), *m_actions.act03NoSplit);
    AddActionEntry(workspace, QStringLiteral("&Split horizontally"), *m_actions.act03SplitH);
    AddActionEntry(workspace, QStringLiteral("S&plit vertically"), *m_actions.act03SplitV);
    AddActionEntry(workspace, QStringLiteral("To&ggle split contents"), *m_actions.act03ToggleSplit);
    AddActionEntry(workspace, QStringLiteral("Sp&lit up"), *m_actions.act03SplitUp);
    // The same action as in the File menu under another access key, so both entries run one
    // command.
    AddActionEntry(workspace, QStringLiteral("&Refresh"), *m_actions.act03Refresh);
    workspace.addSeparator();
    // A submenu of "Workspace" rather than of the bar, so NamedMenu, which takes a bar, does not
    // fit.
    m_toolpanelMenu = workspace.addMenu(QStringLiteral("&Toolpanel"));
    m_toolpanelMenu->setObjectName(QStringLiteral("mnuToolpanel"));
    workspace.addSeparator();
    AddActionEntry(workspace, QStringLiteral("H&ide/show navigator"), *m_actions.act03NavigatorOnOff);
    AddActionEntry(workspace, QStringLiteral("Re&fresh navigator"), *m_actions.act03NavigatorRefresh);
    AddActionEntry(workspace, QStringLiteral("Toggle f&ullscreen"), *m_actions.act03TogleFullScreen);
    workspace.addSeparator();
    AddActionEntry(workspace, QStringLiteral("&Create macro"), *m_actions.act03MakeRunList);
    AddActionEntry(workspace, QStringLiteral("Cr&eate start macro"), *m_actions.act03UseDefaultRunList);
    AddActionEntry(workspace, QStringLiteral("Create common startlist"), *m_actions.act00MakeCommonRunList);

    m_toolsMenu = NamedMenu(*menuBar(), "mnuTools", "&Tools");
    // Hiding the menu's action takes the title out of the bar. ApplyFramesetSettings later shows
    // or hides it by the user's setting.
    m_toolsMenu->menuAction()->setVisible(false);

    BuildHelpMenu(*menuBar());

    // Comes last, so the debug menu stands behind Help when it is shown.
    BuildDebugMenu(*menuBar());
}

} // namespace qor
