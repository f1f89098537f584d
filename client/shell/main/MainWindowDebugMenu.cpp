/*
 * Builds the Debug menu and the texts its entries show. The entries look up the active container,
 * the settings and the link lists when they are chosen, not when the menu is built, so the menu
 * can be made before a login and outlasts changes of casebook. The texts end up in ShowDebugText;
 * the other entries resize the window, open the settings view or reuse an action of the main
 * window.
 */
#include "MainWindow.h"

#include "ActionCategory.h"
#include "DataRowLinks.h"
#include "DebugSettingsView.h"
#include "DebugTexts.h"
#include "DialogService.h"
#include "MenuEntry.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVSlidePanel.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>

namespace qor {

namespace {

constexpr int kDebugNavigatorWidth = 186;

} // namespace

// Support aids, hidden until a start list asks for them.
void TfrmMain::BuildDebugMenu(QMenuBar& menuBar)
{
    QMenu& debug = *menuBar.addMenu(QStringLiteral("&Debug"));
    debug.setObjectName(QStringLiteral("mnuDebug"));
    // The entries belong to the menu, and the menu is also the context of their connections, so
    // both end with it. The lambdas hold a pointer to the main window, which therefore has to
    // outlive the menu.
    const auto addEntry = [&debug](const char* name, const char* text, auto run) {
        QAction* action = debug.addAction(QString::fromUtf8(text));
        action->setObjectName(QLatin1String(name));
        SetActionCategory(*action, QStringLiteral("Debug"));
        connect(action, &QAction::triggered, &debug, run);
    };
    addEntry("actDebugSettings", "&Settings", [this] {
        if (!m_frameData->Settings())
            return;
        TfrmDebugSettingsView view(*m_frameData->Settings(), this);
        view.exec();
    });
    addEntry("actDebugContainer", "&Container", [this] { ShowContainerDebugText(); });
    addEntry("actDebugLinks", "&Links", [this] { ShowLinksDebugText(); });
    addEntry("actDebugContainerMenu", "S&howContainerMenu", [this] {
        if (const TZVFramesetContainer* active = ActiveContainer())
            ShowDebugText(active->DebugMenu());
    });
    addEntry("actDebugNavigator", "Sho&wNavigator", [this] {
        if (const TZVFramesetContainer* active = ActiveContainer())
            ShowDebugText(active->DumpNavigatorActions());
    });
    addEntry("actDebug640x480", "&640x480", [this] { resize(640, 480); });
    // Unlike the others this action is made elsewhere; m_actions.Terminate must be set before the
    // menu is built.
    AddActionEntry(debug, QStringLiteral("&Exeption"), *m_actions.Terminate);
    addEntry("actDebug1024x768", "&1024x768", [this] {
        resize(1024, 768);
        ResetNavigatorWidth();
    });
    debug.menuAction()->setVisible(false);
}

void TfrmMain::ShowDebugText(const QString& text)
{
    MessageRequest message;
    message.text = text;
    message.type = MsgDlgType::mtCustom;
    Dialogs().ShowMessage(message);
}

void TfrmMain::ShowContainerDebugText()
{
    const TZVFramesetContainer* active = ActiveContainer();
    if (!active)
        return;
    const TDebugSession session{m_activeIndex, m_adminLevel, m_frameData->ServerName(), m_frameData->UnitID(),
                                m_frameData->UnitName()};
    ShowDebugText(ContainerDebugText(active->Party(), m_frameData->LoginUser(), session));
}

void TfrmMain::ShowLinksDebugText()
{
    // A list that is missing or of another class gives null and is shown as an empty one, so the
    // text appears even before EnsureLinkLists has run.
    const auto* clientLinks = dynamic_cast<const TZVDataRowLinkList*>(m_frameData->GetLinkList(kClientLinks));
    const auto* systemLinks = dynamic_cast<const TZVDataRowLinkList*>(m_frameData->GetLinkList(kSystemLinks));
    const TZVDataRowLinkList none;
    ShowDebugText(LinksDebugText(clientLinks ? *clientLinks : none, systemLinks ? *systemLinks : none));
}

// A fixed navigator lays itself out anew at that width.
void TfrmMain::ResetNavigatorWidth()
{
    // Stored before the state is tested, so a navigator that is not fixed now still has the new
    // width on record.
    m_navigatorWidth = kDebugNavigatorWidth;
    if (m_slidNavigator->PanelState() != TPanelState::spFixed)
        return;
    auto* splitter = static_cast<QSplitter*>(m_slidNavigator->parentWidget());
    // Read before the navigator is toggled, as that can change the sizes. Sizes of 250 and 774
    // become 186 and 838: the total of 1024 stays, and the second pane takes up the difference.
    // value() gives 0 for a pane that does not exist.
    const QList<int> sizes = splitter->sizes();
    ToggleNavigatorState();
    ToggleNavigatorState();
    splitter->setSizes({kDebugNavigatorWidth, sizes.value(0) + sizes.value(1) - kDebugNavigatorWidth});
}

} // namespace qor
