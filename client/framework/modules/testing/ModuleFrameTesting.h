#pragma once

#include "OpenModuleCommand.h"
#include "ZVdaModule.h"

#include <QAction>
#include <QList>
#include <QStringList>
#include <QToolBar>
#include <QWidget>

#include <gtest/gtest.h>

namespace qor::test {

// The frame the module makes for its command of that kind, view state, data row and parameters,
// bound as the container binds it (not initialized); a test failure and null when it makes none
// of that class.
template <typename Frame>
Frame* OpenModuleFrame(TZVdaModule& module, QWidget& owner, TModuleCommand kind, TViewState viewState = TViewState::vsNone,
                       int dataRowId = -1, const QList<std::pair<QString, QString>>& params = {})
{
    TZVOpenModuleCommand command;
    command.Parse(ModuleCommandText(module.ModuleID(), kind, viewState, dataRowId, params));
    QWidget* frame = nullptr;
    module.CreateFrameForCommand(&owner, frame, command);
    auto* typed = qobject_cast<Frame*>(frame);
    EXPECT_NE(typed, nullptr) << command.ToString().toStdString();
    return typed;
}

// The object names of the tool bar's named widgets, in their order.
inline QStringList ToolButtonNames(const QToolBar& toolBar)
{
    QStringList names;
    for (QAction* entry : toolBar.actions())
        if (QWidget* widget = toolBar.widgetForAction(entry); widget && !widget->objectName().isEmpty())
            names << widget->objectName();
    return names;
}

// The names of those the tool bar shows: it lays out by its entries, whatever the widgets' own
// visibility says.
inline QStringList ShownToolButtonNames(const QToolBar& toolBar)
{
    QStringList names;
    for (QAction* entry : toolBar.actions())
        if (QWidget* widget = toolBar.widgetForAction(entry); widget && entry->isVisible() && !widget->objectName().isEmpty())
            names << widget->objectName();
    return names;
}

} // namespace qor::test
