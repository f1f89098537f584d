/*
 * Drives the admin console over a test server: it expands the units down to the first unit's
 * users, opens a console window on the same snap-in, then selects the users node and the unit's
 * users node. The rows on screen are compared with the result of a direct facade call, and one row
 * is then deleted through its menu. Each of the two selections leaves a picture in the working
 * directory.
 */
#include "AdminServerWorld.h"
#include "AdminUserFacade.h"
#include "AdminViewLoader.h"
#include "ComputerModule.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ScriptedDialogs.h"
#include "SnapinConsole.h"
#include "UserNodes.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Name and user name of each row.
QStringList RowTexts(const QTreeWidget& list)
{
    QStringList texts;
    // Column 1, Init, is skipped. A row reads as name, bar, user name, and the expected texts in
    // the test are joined the same way.
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        texts << list.topLevelItem(row)->text(0) + QLatin1Char('|') + list.topLevelItem(row)->text(2);
    return texts;
}

QStringList Headers(const QTreeWidget& list)
{
    QStringList texts;
    for (int column = 0; column < list.columnCount(); ++column)
        texts << list.headerItem()->text(column);
    return texts;
}

TEST(UsersConsoleScreenshotTest, TheConsoleShowsTheUserNodesAndAUnitsUsers)
{
    test::TAdminServerWorld world;
    TZVComputerItem& server = world.LoggedInServer();
    auto& users = dynamic_cast<TZVUserRootItem&>(*server.FindChild(QStringLiteral("Users")));
    auto& units = *dynamic_cast<TZVScopeItem*>(server.FindChild(QStringLiteral("Units")));
    const auto expand = [](TZVScopeItem& node) {
        // The node is filled before it is marked expanded, because the test indexes its children
        // right afterwards.
        node.Populate();
        node.SetExpanded(true);
    };
    expand(units);
    ASSERT_GT(units.ScopeItems().Count(), 0);
    auto& unit = dynamic_cast<TZVScopeItem&>(units.ScopeItems().At(0));
    expand(unit);
    auto& unitUsers = dynamic_cast<TZVUserRootInUnitItem&>(unit.ScopeItems().At(0));
    expand(unitUsers);

    // No library can be loaded from this path, so selecting the users node gives a message instead
    // of a list.
    TAdminViewLoader views{QStringLiteral("/nonexistent/libqoradminx.so")};
    TSnapinConsole console(world.Snapin(), views);
    console.resize(900, 460);
    console.show();
    console.ScopeTree()->expandAll();

    console.SelectScopeItem(users);
    EXPECT_FALSE(console.ResultViewMessage().isEmpty()) << "the user list view comes from the views plug-in";
    QStringList commands;
    for (const QAction* action : users.ContextMenu->actions())
        commands << action->objectName();
    EXPECT_EQ(commands,
              (QStringList{QStringLiteral("ActionNewUser"), QStringLiteral("NewWindowsUser"), QStringLiteral("Wizard1")}));
    EXPECT_TRUE(console.grab().save(QStringLiteral("users-node.png")));

    console.SelectScopeItem(unitUsers);
    const QTreeWidget& rows = *console.ResultList();
    EXPECT_EQ(Headers(rows),
              (QStringList{QStringLiteral("Name"), QStringLiteral("Init"), QStringLiteral("Username"), QStringLiteral("Title")}));
    // The expected rows are read from the server at run time, so no names are fixed here; the
    // comparison also covers their order.
    const FacadeDataSet members = FacadeProxy::Call(FacadeSession{server.GetServerName(), server.GetSessionTicket()},
                                                    AdminUserFacade::GetUnitUsers, unitUsers.OwnerID());
    QStringList expected;
    for (members->First(); !members->Eof(); members->Next())
        expected << members->FieldByName(AdminUserFacade::Fields::kName).AsString() + QLatin1Char('|') +
                        members->FieldByName(AdminUserFacade::Fields::kUserName).AsString();
    // Without this check two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(RowTexts(rows), expected);
    const QImage shot = console.grab().toImage();
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QStringLiteral("users-console.png")));

    // The rows' menu removes a user after the question.
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    const int before = unitUsers.ResultItems().Count();
    TResultItem* first = &unitUsers.ResultItems().At(0);
    // The menu has to stay alive until the trigger below, since the list taken from it holds plain
    // pointers to its actions.
    const std::unique_ptr<QMenu> menu = console.ResultItemsMenu(unitUsers, {first});
    const QList<QAction*> actions = menu->actions();
    // QAction::text keeps the mnemonic marker, so the comparison needs the ampersand.
    const auto remove = std::find_if(actions.begin(), actions.end(),
                                     [](const QAction* action) { return action->text() == QStringLiteral("&Delete"); });
    ASSERT_NE(remove, actions.end());
    (*remove)->trigger();
    EXPECT_EQ(unitUsers.ResultItems().Count(), before - 1);
    EXPECT_EQ(rows.topLevelItemCount(), before - 1);
}

} // namespace
} // namespace qor
