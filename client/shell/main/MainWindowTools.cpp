/*
 * Fills the tools menu from the user's tool file and runs the chosen tool's command. Each tool
 * becomes an action owned by the window, and its menu entry drives that action; a rebuild removes
 * both before reading the file again. The configuration dialog works on the same file and leads to
 * a rebuild only when accepted with a changed list.
 */
#include "MainWindow.h"

#include "ActionCategory.h"
#include "AppFolders.h"
#include "ExternalTools.h"
#include "FramesetSettings.h"
#include "MenuEntry.h"
#include "SessionWaitScope.h"
#include "ZVFrameData.h"
#include "frmConfigTools.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>

namespace qor {

namespace {

QString ToolsPath()
{
    // Joined without a separator, so one of the two parts has to bring it.
    return GetUserAppDataDir() + QLatin1String(kToolsFileName);
}

} // namespace

// "Configure Tools..." first, then one entry per line of the user's tool list; the menu shows only
// with the setting "AddToolMenu".
void TfrmMain::RebuildToolsMenu()
{
    ClearToolsMenu();
    AddActionEntry(*m_toolsMenu, QStringLiteral("&Configure Tools..."), *m_actions.act00AddTools);
    LoadTools();
    m_toolsMenu->menuAction()->setVisible(TZVFramesetSettings(m_frameData->Settings()).GetAddToolMenu());
}

// The tool actions go with their entries; "Configure Tools..." stays.
void TfrmMain::ClearToolsMenu()
{
    for (QAction* tool : findChildren<QAction*>(QRegularExpression(QStringLiteral("^meExTool\\d+$")), Qt::FindDirectChildrenOnly))
        delete tool;
    m_toolsMenu->clear();
}

void TfrmMain::LoadTools()
{
    SessionWaitScope busy(*m_frameData);
    const QList<TExternalTool> tools = ReadToolsFile(ToolsPath());
    for (int index = 0; index < tools.size(); ++index) {
        auto* tool = new QAction(tools[index].Caption, this);
        // ClearToolsMenu finds the actions by this name, so its pattern has to change along with
        // it.
        tool->setObjectName(QStringLiteral("meExTool%1").arg(index));
        SetActionCategory(*tool, tools[index].Command);
        addAction(tool);
        // The command is captured by copy because the list ends with this method.
        connect(tool, &QAction::triggered, this, [command = tools[index].Command] { RunToolCommand(command); });
        AddActionEntry(*m_toolsMenu, tools[index].Caption, *tool);
    }
}

void TfrmMain::act00AddToolsExecute()
{
    TfrmConfigTools dialog(ToolsPath(), this);
    if (dialog.exec() == QDialog::Accepted && dialog.ListChanged())
        RebuildToolsMenu();
}

} // namespace qor
