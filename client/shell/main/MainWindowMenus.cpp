#include "MainWindow.h"

#include "MenuEntry.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace qor {

namespace {

QMenu* NamedMenu(QMenuBar& menuBar, const char* name, const char* title)
{
    QMenu* menu = menuBar.addMenu(QString::fromUtf8(title));
    menu->setObjectName(QLatin1String(name));
    return menu;
}

} // namespace

// The modules' menus join the bar behind these. The debug menu stays hidden unless a debug start
// shows it.
void TfrmMain::BuildMenus()
{
    QMenu& file = *NamedMenu(*menuBar(), "mnuFile", "&File");
    AddActionEntry(file, QStringLiteral("&Open casebook/Find patient..."), *m_actions.act03GetPatient);
    AddActionEntry(file, QStringLiteral("&Close casebook"), *m_actions.act03ClosePatient);
    AddActionEntry(file, QStringLiteral("R&efresh"), *m_actions.act03Refresh);
    file.addSeparator();
    AddActionEntry(file, QStringLiteral("&Log out/Change user..."), *m_actions.act01ChangeUser);
    file.addSeparator();
    AddActionEntry(file, QStringLiteral("P&rint..."), *m_actions.act02Print);
    file.addSeparator();
    AddActionEntry(file, QStringLiteral("E&xit"), *m_actions.act00Close);

    QMenu& debug = *NamedMenu(*menuBar(), "mnuDebug", "&Debug");
    AddActionEntry(debug, QStringLiteral("&Exeption"), *m_actions.Terminate);
    debug.menuAction()->setVisible(false);
}

} // namespace qor
