/*
 * Applies the user's desktops: tool bars, the "Toolpanel" menu and short cuts. BuildMainShortCuts
 * has to run first, because loading and switching a desktop both start from the default list it
 * keeps. ToolbarsFromSettings and SelectDesktop then follow the same path: tool bars, their hosts,
 * the menu, the short cuts and a refresh.
 */
#include "MainWindow.h"

#include "DesktopPanel.h"
#include "FramesetSettings.h"
#include "ModuleShortCuts.h"
#include "ToolbarArea.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVShortCutList.h"

#include <QAction>
#include <QMenu>
#include <QUuid>

namespace qor {

// Taken once, before any desktop gives the main actions short cuts of its own.
void TfrmMain::BuildMainShortCuts()
{
    m_defaultMainShortCuts = std::make_unique<TZVShortCutList>();
    const QList<QAction*> own = actions();
    // Goes through the window's actions backwards, so the list holds them in the reverse of the
    // order they were added.
    for (auto it = own.rbegin(); it != own.rend(); ++it)
        m_defaultMainShortCuts->AddAction(*it);
}

// At every settings load: the active desktop's tool bars, its entries under "Toolpanel" and its
// short cuts.
void TfrmMain::ToolbarsFromSettings()
{
    m_desktopPanel = std::make_unique<TDesktopPanel>(m_frameData->Settings());
    m_desktopPanel->BuildToolbars(*m_toolbarArea, *m_defaultMainShortCuts);
    BindToolbarHosts();
    BuildToolpanelMenu();
    ApplyMainShortCuts();
    RefreshToolbars();
}

void TfrmMain::ApplyMainShortCuts()
{
    // Works on a copy, so the defaults survive. As the copy starts from them, an action that the
    // previous desktop had changed gets its default key back when the new desktop says nothing
    // about it.
    TZVShortCutList shortCuts = *m_defaultMainShortCuts;
    m_desktopPanel->ApplyShortCuts(shortCuts);
    for (int index = 0; index < shortCuts.Count(); ++index) {
        const TZVShortCutItem& item = shortCuts.GetItem(index);
        if (item.Action())
            item.Action()->setShortcut(item.ShortCut());
    }
    // The module list is made at the first ShowContainer, which lays the desktop's short cuts over
    // it itself, so there is nothing to do before that.
    if (!m_moduleShortCuts)
        return;
    m_desktopPanel->ApplyShortCuts(m_moduleShortCuts->List());
    if (TZVFramesetContainer* shown = ActiveContainer())
        m_moduleShortCuts->Apply(shown->GetModules(), shown->Kind());
}

void TfrmMain::BuildToolpanelMenu()
{
    // The entries are the menu's own: clearing frees them.
    m_toolpanelMenu->clear();
    const QString active = m_desktopPanel->ActiveDesktop();
    for (const QString& name : m_desktopPanel->DesktopNames()) {
        auto* entry = new QAction(name, m_toolpanelMenu);
        // A fresh UUID keeps the object names distinct across rebuilds; its hyphens become
        // underscores, leaving only letters, digits and underscores.
        entry->setObjectName(QStringLiteral("meTool") + QUuid::createUuid().toString(QUuid::WithoutBraces).replace(u'-', u'_'));
        entry->setCheckable(true);
        entry->setChecked(name == active);
        connect(entry, &QAction::triggered, this, [this, name] { SelectDesktop(name); });
        m_toolpanelMenu->addAction(entry);
    }
}

void TfrmMain::SelectDesktop(const QString& name)
{
    if (!m_desktopPanel || name == m_desktopPanel->ActiveDesktop()) {
        // Clicking the entry of the active desktop has just unchecked it; building the menu again
        // brings the check mark back.
        BuildToolpanelMenu();
        return;
    }
    if (!m_desktopPanel->ActivateDesktop(name, *m_toolbarArea, *m_defaultMainShortCuts))
        return;
    BindToolbarHosts();
    BuildToolpanelMenu();
    ApplyMainShortCuts();
    RefreshActions();
}

// The layout is kept only for users who save their settings on exit.
void TfrmMain::SaveToolbars()
{
    if (m_desktopPanel && TZVFramesetSettings(m_frameData->Settings()).GetSaveOnExit())
        m_desktopPanel->StoreLayout(*m_toolbarArea);
}

const TZVShortCutList& TfrmMain::FramesetShortCuts() const
{
    // The result is a reference, so the empty list has to outlive the call and is static.
    static const TZVShortCutList none;
    return m_defaultMainShortCuts ? *m_defaultMainShortCuts : none;
}

const TZVShortCutList& TfrmMain::ModuleShortCuts() const
{
    static const TZVShortCutList none;
    return m_moduleShortCuts ? m_moduleShortCuts->List() : none;
}

} // namespace qor
