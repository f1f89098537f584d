/*
 * Selects nodes in the scope tree of a TSnapinConsole and checks the views that a plug-in library
 * supplies for them, against a server world with demo data. The console tests take one path: log
 * in, expand the parent node, find the child, build the loader and the console, select the child,
 * then look up the view's widgets by object name. Parents have to be expanded first, since their
 * children are looked up straight afterwards. Handlers for modal dialogs are registered before the
 * action that opens the dialog. The last test needs neither server nor console and asks the loader
 * directly.
 */
#include "AdminServerWorld.h"
#include "AdminViewLoader.h"
#include "ChildControls.h"
#include "ComputerModule.h"
#include "ListWidgetCaptions.h"
#include "MIMSStandIn.h"
#include "FacadeProxy.h"
#include "IncidentFacade.h"
#include "InventoryNodes.h"
#include "InventoryUnitNodes.h"
#include "ModalDialogs.h"
#include "Registry.h"
#include "ScopedEnv.h"
#include "EditUser.h"
#include "UserNodes.h"
#include "SnapinConsole.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The build passes the library's path in as a macro. It has to expand to a quoted string literal,
// because QStringLiteral accepts nothing else.
const QString kViewsPlugin = QStringLiteral(QOR_VIEWS_PLUGIN);

// Populates the node before marking it expanded, so that a caller can go straight on to FindChild
// on the result. The node must not be null, and a node that is no TZVScopeItem ends the test with
// std::bad_cast.
TZVScopeItem& Expanded(TScopeItem* node)
{
    auto& scope = dynamic_cast<TZVScopeItem&>(*node);
    scope.Populate();
    scope.SetExpanded(true);
    return scope;
}

TEST(AdminXPluginTest, TheConsoleShowsTheErrorReportOfThePlugInOnTheServersIncidents)
{
    test::TAdminServerWorld world;
    TZVComputerItem& server = world.LoggedInServer();
    // The incident is added through the facade before the view exists, so the view's first load
    // already has to contain it. The returned number is what the test later looks for in the grid.
    const int reported = FacadeProxy::Call({server.GetServerName(), server.GetSessionTicket()}, IncidentFacade::AddIncident,
                                           QDateTime::currentDateTime(), QStringLiteral("WS-PLUGIN"), QStringLiteral("tester"),
                                           QStringLiteral("Qor"), QStringLiteral("1.0.3"), QStringLiteral("embedded"),
                                           QStringLiteral("report"));
    TZVScopeItem& logs = Expanded(server.FindChild(QStringLiteral("Logs and Tracking")));
    TScopeItem& errors = *logs.FindChild(QStringLiteral("Application errors"));

    TAdminViewLoader views(kViewsPlugin);
    TSnapinConsole console(world.Snapin(), views);
    console.resize(1000, 560);
    console.show();
    console.ScopeTree()->expandAll();
    console.SelectScopeItem(errors);

    // An assertion that stops the test, because the lines below dereference the view. The
    // console's message tells why there is none.
    ASSERT_NE(console.ResultView(), nullptr) << console.ResultViewMessage().toStdString();
    const QTableView& grid = *test::Control<QTableView>(*console.ResultView()->Widget(), "grdIncidents");
    QList<int> listed;
    // Column 0 holds the incident number. The numbers are collected first so that both the
    // presence of the new one and the total can be checked.
    for (int row = 0; row < grid.model()->rowCount(); ++row)
        listed << grid.model()->index(row, 0).data().toInt();
    EXPECT_TRUE(listed.contains(reported));
    // Three demo incidents and the one added above make 4, so a lost or doubled row fails here
    // even when the new number is listed.
    EXPECT_EQ(listed.size(), 4) << "the demo's three incidents and this test's";
    // Showing and laying out the widgets leaves events pending. They are handled here so that
    // visibility and width are read in their final state.
    QApplication::processEvents();
    EXPECT_TRUE(grid.isVisible());
    // The window is 1000 wide and shares that width with the scope tree. A view left at a small
    // default size would stay below 600.
    EXPECT_GT(grid.width(), 600) << "the view fills the result pane";
    // The relative name puts the picture in the working directory of the test run. A picture that
    // cannot be written fails the test.
    EXPECT_TRUE(console.grab().save(QStringLiteral("adminx-error-report.png")));
}

// The texts of one column of the grid, each once.
QStringList ColumnTexts(const QTableView& grid, int column)
{
    // Repeated texts are dropped while collecting: rows B, A, B give the list A, B.
    QStringList texts;
    for (int row = 0; row < grid.model()->rowCount(); ++row)
        if (const QString text = grid.model()->index(row, column).data().toString(); !texts.contains(text))
            texts << text;
    // Sorting makes the result independent of the grid's row order, so expected lists have to be
    // written in sorted order too.
    texts.sort();
    return texts;
}

// Kept in sorted order, because it is compared with the sorted result of ColumnTexts.
const QStringList kDemoUserNames = {"Anna Lindqvist", "Mads Kjærgaard", "System Administrator"};

TEST(AdminXPluginTest, TheDemoLoginSessionsOfTheLastDaysAreReadByUserAndDate)
{
    test::TAdminServerWorld world;
    TZVScopeItem& logs = Expanded(world.LoggedInServer().FindChild(QStringLiteral("Logs and Tracking")));
    TScopeItem& sessions = *logs.FindChild(QStringLiteral("Login sessions"));
    TAdminViewLoader views(kViewsPlugin);
    TSnapinConsole console(world.Snapin(), views);
    console.resize(1000, 560);
    console.show();
    console.ScopeTree()->expandAll();
    console.SelectScopeItem(sessions);
    ASSERT_NE(console.ResultView(), nullptr) << console.ResultViewMessage().toStdString();
    QWidget& view = *console.ResultView()->Widget();
    const QTableView& grid = *test::Control<QTableView>(view, "grdSessions");
    // Looks the button up at each call and clicks it. The test calls this after changing a filter
    // and before reading the grid again.
    const auto update = [&] { test::Control<QPushButton>(view, "btnUpdate")->click(); };
    // Counts the different days on which the grid shows a session of QorClient. Rows with another
    // text in column 3 are left out, so they cannot add a day. The first ten characters of column
    // 0 are taken as the day, which drops the time.
    const auto loginDays = [&] {
        QStringList days;
        for (int row = 0; row < grid.model()->rowCount(); ++row)
            if (grid.model()->index(row, 3).data().toString() == "QorClient")
                days << grid.model()->index(row, 0).data().toString().left(10);
        // Several logins on one day have to count once, so duplicates go before the size is taken.
        days.removeDuplicates();
        return days.size();
    };

    EXPECT_EQ(ColumnTexts(grid, 2), kDemoUserNames) << "yesterday's and today's logins of every demo user";
    // No filter has been touched yet, so this is the range the view starts with: yesterday and
    // today.
    EXPECT_EQ(loginDays(), 2);
    auto& from = *test::Control<QDateEdit>(view, "dtpFrom");
    // Moving the start from yesterday two days back widens the range from 2 to 4 days.
    from.setDate(from.date().addDays(-2));
    update();
    EXPECT_EQ(loginDays(), 4) << "the demo's four days";
    auto& users = *test::Control<QComboBox>(view, "cmbUser");
    // The entry is found by its text, not by a fixed index, so the order of the users in the box
    // does not matter. An absent name would give -1, which leaves nothing selected.
    users.setCurrentIndex(users.findText("Anna Lindqvist"));
    update();
    EXPECT_EQ(ColumnTexts(grid, 2), QStringList{"Anna Lindqvist"});
    // Choosing a user must not reset the dates: Anna's sessions still cover all four days.
    EXPECT_EQ(loginDays(), 4);
    QApplication::processEvents();
    EXPECT_TRUE(grid.isVisible());
    EXPECT_TRUE(console.grab().save(QStringLiteral("adminx-session-log.png")));
}

TEST(AdminXPluginTest, TheDemoCasebookOpeningsOfEveryUserAreReadByUserAndDate)
{
    test::TAdminServerWorld world;
    TZVScopeItem& logs = Expanded(world.LoggedInServer().FindChild(QStringLiteral("Logs and Tracking")));
    TAdminViewLoader views(kViewsPlugin);
    TSnapinConsole console(world.Snapin(), views);
    console.show();
    console.SelectScopeItem(*logs.FindChild(QStringLiteral("Opened casebooks")));
    ASSERT_NE(console.ResultView(), nullptr) << console.ResultViewMessage().toStdString();
    QWidget& view = *console.ResultView()->Widget();
    const QTableView& grid = *test::Control<QTableView>(view, "grdOpenings");
    const auto update = [&] { test::Control<QPushButton>(view, "btnUpdate")->click(); };
    // The opening time is in column 5 here. ColumnTexts has already removed equal texts, but
    // cutting them to the day makes new duplicates: 08:00 and 09:00 of one day become the same
    // text. They are therefore removed a second time.
    const auto openingDays = [&] {
        QStringList days = ColumnTexts(grid, 5);
        for (QString& day : days)
            day = day.left(10);
        days.removeDuplicates();
        return days.size();
    };

    EXPECT_EQ(ColumnTexts(grid, 2), kDemoUserNames) << "today's openings of every demo user";
    EXPECT_EQ(openingDays(), 1);
    auto& from = *test::Control<QDateEdit>(view, "dtpFrom");
    // Both filters are changed before a single update, which has to apply them together. The range
    // starts as today alone, so two days more make the 3 expected below.
    from.setDate(from.date().addDays(-2));
    auto& users = *test::Control<QComboBox>(view, "cmbUser");
    users.setCurrentIndex(users.findText("Mads Kjærgaard"));
    update();
    EXPECT_EQ(ColumnTexts(grid, 2), QStringList{"Mads Kjærgaard"});
    EXPECT_EQ(openingDays(), 3) << "the demo's three days";
}

TEST(AdminXPluginTest, TheRegistersPictureNodesShowTheirRegistersInThePlugInsViews)
{
    test::TAdminServerWorld world;
    TZVScopeItem& registers = Expanded(world.LoggedInServer().FindChild(QStringLiteral("Registers")));
    TScopeItem& symbols = *registers.FindChild(QStringLiteral("Symbols"));
    // Drawing is a child of Registers with children of its own, so it is expanded as well. Its
    // child Symbols is a different node from the Symbols directly under Registers.
    TZVScopeItem& drawing = Expanded(registers.FindChild(QStringLiteral("Drawing")));

    TAdminViewLoader views(kViewsPlugin);
    TSnapinConsole console(world.Snapin(), views);
    console.resize(1000, 560);
    console.show();
    console.ScopeTree()->expandAll();
    // Selects the node and returns the captions of the named list in its view. Without a view it
    // returns the console's message as the one entry, so the failing comparison prints the reason.
    // A gtest ASSERT cannot be used here, because the lambda returns a value.
    const auto shown = [&](TScopeItem& node, const char* list) {
        console.SelectScopeItem(node);
        if (!console.ResultView())
            return QStringList{console.ResultViewMessage()};
        return test::ListCaptions(*test::Control<QListWidget>(*console.ResultView()->Widget(), list));
    };
    EXPECT_TRUE(shown(symbols, "lvSymbols").contains("Allergy"));
    EXPECT_EQ(shown(*drawing.FindChild(QStringLiteral("Backgrounds")), "lbImages"),
              QStringList({"Acupuncture points", "Body, back", "Body, front"}));
    EXPECT_EQ(shown(*drawing.FindChild(QStringLiteral("Symbols")), "lbImages"), QStringList({"Fracture", "Scar", "Swelling"}));
}

TEST(AdminXPluginTest, TheInventoryItemNodeShowsTheItemsAndItsCommandOpensTheItemEditor)
{
    test::TAdminServerWorld world;
    TZVScopeItem& inventory = Expanded(world.LoggedInServer().FindChild(QStringLiteral("Inventory application")));
    auto& items = dynamic_cast<TZVInventoryViewItem&>(*inventory.FindChild(QStringLiteral("Inventory item")));

    TAdminViewLoader views(kViewsPlugin);
    TSnapinConsole console(world.Snapin(), views);
    console.resize(1000, 560);
    console.show();
    console.ScopeTree()->expandAll();
    console.SelectScopeItem(items);

    ASSERT_NE(console.ResultView(), nullptr) << console.ResultViewMessage().toStdString();
    const QTableView& grid = *test::Control<QTableView>(*console.ResultView()->Widget(), "InventoryItemGrid");
    // Row 0 is read next, so any other count has to stop the test here.
    ASSERT_EQ(grid.model()->rowCount(), 1);
    EXPECT_EQ(grid.model()->index(0, 1).data().toString(), "Norrfeber");
    QString opened;
    // The handler is registered before the command is triggered, because the editor is modal and
    // the test gets control back after it has closed.
    test::OnNextModal<QDialog>([&opened](QDialog& editor) {
        // Name and title are joined so that one comparison covers both. If no editor opens, the
        // string stays empty and the comparison at the end fails.
        opened = editor.objectName() + '|' + editor.windowTitle();
        EXPECT_EQ(editor.findChild<QPushButton*>("btnMIMSATCCode"), nullptr) << "no drug database is named by default";
        // Closes the editor without saving. Left open, it would keep the triggered action from
        // returning.
        editor.reject();
    });
    items.Module().Action->trigger();
    EXPECT_EQ(opened, "ZVEditInventory|Edit Inventory");
}

// The MIMS stand-in named by the machine's registry: its data file is current and its product
// has the ATC code of paracetamol.
class ConfiguredMIMS {
public:
    // Points the machine-wide configuration at a folder inside the temporary directory before
    // anything is written, so the Url below lands there and not in the settings of the real
    // machine.
    ConfiguredMIMS() : m_machineFolder("XDG_CONFIG_DIRS", QFile::encodeName(m_folder.filePath(QStringLiteral("etc"))))
    {
        // The expiry date is one year ahead, which makes the data file count as current. It is
        // written in the short format of the default locale.
        m_service.AnswerExpiry(QLocale().toString(QDate::currentDate().addYears(1), QLocale::ShortFormat));
        Registry(RegistryRoot::LocalMachine)
            .WriteString(QStringLiteral("\\software\\Kavlen\\Qor\\Admin\\MIMS"), QStringLiteral("Url"), m_service.Url());
    }

    int Requests() { return int(m_service.Requests().size()); }

private:
    // Declared first because the environment override takes its path from it. Members are
    // destroyed in reverse order, so the override is gone before the folder is.
    QTemporaryDir m_folder;
    test::ScopedEnv m_machineFolder;
    test::TMIMSStandIn m_service{QStringLiteral("N02BE01")};
};

TEST(AdminXPluginTest, TheItemEditorOfTheInventoryItemNodeTakesTheATCCodeOfAMIMSProduct)
{
    // Declared before the world, so the Url is in place before the server, console and editor are
    // built, and it outlives them all.
    ConfiguredMIMS mims;
    test::TAdminServerWorld world;
    TZVScopeItem& inventory = Expanded(world.LoggedInServer().FindChild(QStringLiteral("Inventory application")));
    auto& items = dynamic_cast<TZVInventoryViewItem&>(*inventory.FindChild(QStringLiteral("Inventory item")));
    TAdminViewLoader views(kViewsPlugin);
    TSnapinConsole console(world.Snapin(), views);
    console.show();
    console.ScopeTree()->expandAll();
    console.SelectScopeItem(items);
    ASSERT_NE(console.ResultView(), nullptr) << console.ResultViewMessage().toStdString();

    QString atcCode;
    test::OnNextModal<QDialog>([&atcCode](QDialog& editor) {
        auto* take = editor.findChild<QPushButton*>("btnMIMSATCCode");
        ASSERT_NE(take, nullptr);
        // The first click comes with the product field still empty. The code must stay empty, and
        // the request count at the end shows that nothing was sent.
        take->click();
        EXPECT_TRUE(test::Control<QComboBox>(editor, "lcbATCCode")->currentText().isEmpty()) << "no product, no request";
        test::Control<QLineEdit>(editor, "edtMIMS")->setText(QStringLiteral("{D1}"));
        take->click();
        // Copied out while the dialog is open, since its controls cannot be read from the test
        // after it has closed.
        atcCode = test::Control<QComboBox>(editor, "lcbATCCode")->currentText();
        test::Control<QTabWidget>(editor, "pgcInventory")->setCurrentIndex(1);
        EXPECT_TRUE(editor.grab().save(QStringLiteral("inventory-mims.png")));
        editor.reject();
    });
    items.Module().Action->trigger();
    // Compares the beginning only, so the entry may show more text after the code.
    EXPECT_TRUE(atcCode.startsWith("N02BE01")) << atcCode.toStdString();
    // Two clicks were made, but the one without a product adds no request: one for the expiry and
    // one for {D1} make 2.
    EXPECT_EQ(mims.Requests(), 2) << "the data-file check, then the product";
}

TEST(AdminXPluginTest, TheUsersNodeShowsTheUserListOfThePlugInAndANewUserJoinsIt)
{
    test::TAdminServerWorld world;
    auto& users = dynamic_cast<TZVUserRootItem&>(*world.LoggedInServer().FindChild(QStringLiteral("Users")));

    TAdminViewLoader views(kViewsPlugin);
    TSnapinConsole console(world.Snapin(), views);
    console.resize(1000, 560);
    console.show();
    console.ScopeTree()->expandAll();
    console.SelectScopeItem(users);

    ASSERT_NE(console.ResultView(), nullptr) << console.ResultViewMessage().toStdString();
    const QTreeWidget& tree = *test::Control<QTreeWidget>(*console.ResultView()->Widget(), "tlUsers");
    // Reads the top-level rows anew at each call, so the same lambda serves before and after the
    // user is added.
    const auto names = [&tree] {
        QStringList listed;
        for (int row = 0; row < tree.topLevelItemCount(); ++row)
            listed << tree.topLevelItem(row)->text(0);
        return listed;
    };
    EXPECT_TRUE(names().contains("Anna Lindqvist"));
    // The texts are typed as key events and not set, so the fields react as they do to a user's
    // typing. The click on OK then closes the dialog and lets the node's action go on.
    test::OnNextModal<TZVEditUser>([](TZVEditUser& dialog) {
        QTest::keyClicks(test::Control<QLineEdit>(dialog, "edtName"), QStringLiteral("Karin Lund"));
        QTest::keyClicks(test::Control<QLineEdit>(dialog, "edtUserName"), QStringLiteral("karin"));
        test::Control<QPushButton>(dialog, "btnOK")->click();
    });
    users.ActionNewUserExecute();
    EXPECT_TRUE(names().contains("Karin Lund")) << "the node hands the new user to the plug-in's view";
    EXPECT_TRUE(console.grab().save(QStringLiteral("adminx-user-list.png")));
}

TEST(AdminXPluginTest, TheSupplierNodeShowsTheDemoSuppliersWithTheirItem)
{
    test::TAdminServerWorld world;
    TZVScopeItem& inventory = Expanded(world.LoggedInServer().FindChild(QStringLiteral("Inventory application")));
    auto& suppliers = dynamic_cast<TZVInventoryViewItem&>(*inventory.FindChild(QStringLiteral("Inventory supplier")));

    TAdminViewLoader views(kViewsPlugin);
    TSnapinConsole console(world.Snapin(), views);
    console.resize(1000, 560);
    console.show();
    console.ScopeTree()->expandAll();
    console.SelectScopeItem(suppliers);

    ASSERT_NE(console.ResultView(), nullptr) << console.ResultViewMessage().toStdString();
    auto& tree = *test::Control<QTreeWidget>(*console.ResultView()->Widget(), "SupplierItemGrid");
    // The loop below would pass without checking anything on an empty tree, so the count is
    // settled first.
    ASSERT_EQ(tree.topLevelItemCount(), 4);
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        const QTreeWidgetItem& supplier = *tree.topLevelItem(i);
        EXPECT_EQ(supplier.text(1), "30 days");
        // The supplier's rows share their columns with the nested items, which therefore bring a
        // caption row as child 0. The item itself is child 1, and both must exist before they are
        // read.
        ASSERT_EQ(supplier.childCount(), 2) << "the items' caption row, then the item";
        EXPECT_EQ(supplier.child(0)->text(1), "Brand");
        EXPECT_EQ(supplier.child(1)->text(1), "Norrfeber");
    }
    tree.expandAll();
    QApplication::processEvents();
    EXPECT_TRUE(tree.isVisible());
    EXPECT_TRUE(console.grab().save(QStringLiteral("adminx-suppliers.png")));
}

TEST(AdminXPluginTest, AClassTheLibraryDoesNotImplementLeavesTheNotInstalledText)
{
    TAdminViewLoader views(kViewsPlugin);
    // The result is a variant that holds either a view or the text to show in its place.
    const auto created = views.Create(QStringLiteral("{0A0BAEBB-15FA-4219-9101-51CC34DAE388}"), nullptr);
    // Has to hold before std::get is used, which throws when the variant holds the other
    // alternative.
    ASSERT_TRUE(std::holds_alternative<QString>(created));
    EXPECT_TRUE(std::get<QString>(created).startsWith("This view is not installed."));
}

} // namespace
} // namespace qor
