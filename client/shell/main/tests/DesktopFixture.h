/*
 * Writes desktops and short cuts straight into a settings tree under FramesetSettingsPath(), so
 * tests can prepare what a desktop panel loads.
 */
#pragma once

#include "SettingsPaths.h"
#include "ZVCustomSettings.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace qor::test {

struct ToolbarSpec {
    QString name;
    int tag;
    // Plain action names such as "act00Help"; the built button is then called "btnact00Help".
    QStringList buttons;
};

// Stores desktop "Desktop[index]" as the user's settings hold it.
inline void StoreDesktop(TRegItem* settingsRoot, int index, const QString& name, std::initializer_list<ToolbarSpec> toolbars = {})
{
    TZVCustomSettings desktop(settingsRoot, FramesetSettingsPath() + QStringLiteral("\\Settings\\Desktop[%1]").arg(index));
    desktop.WriteString(QStringLiteral("name"), name);
    // Tool bars are numbered from 0 in the order given, so the first one's name is stored under
    // "Toolbar[0]\name".
    int toolbarIndex = 0;
    for (const ToolbarSpec& toolbar : toolbars) {
        const QString path = QStringLiteral("Toolbar[%1]\\").arg(toolbarIndex++);
        desktop.WriteString(path + QStringLiteral("name"), toolbar.name);
        desktop.WriteInteger(path + QStringLiteral("tag"), toolbar.tag);
        desktop.WriteArray(path + QStringLiteral("buttons"), toolbar.buttons);
    }
}

// The action's name is the key and the key sequence its value, so storing the same action again
// addresses the same entry.
inline void StoreShortCut(TRegItem* settingsRoot, int desktopIndex, const QString& actionName, const QString& keys)
{
    TZVCustomSettings(settingsRoot,
                      FramesetSettingsPath() + QStringLiteral("\\Settings\\Desktop[%1]\\ShortCuts").arg(desktopIndex))
        .WriteString(actionName, keys);
}

} // namespace qor::test
