/*
 * Checks the inventory and currency nodes of the admin tree by walking it from the logged-in
 * server node and triggering the same actions and callbacks a user would. The results are read
 * back from the nodes' child and row texts and, past the nodes, straight from the database.
 * Anything that opens a dialog blocks until it is closed, so a handler for a modal dialog, or an
 * answer to a message box, must be set up before the call that opens it. The fixture's accessors
 * expand each node once and hand out the same node afterwards, so later changes show up through a
 * node's own refresh. The currency tests reuse that fixture and add a second currency and a fixed
 * clock.
 */
#include "AdminServerWorld.h"
#include "AdminViewControl.h"
#include "AdminViewLoader.h"
#include "ComputerModule.h"
#include "ChildControls.h"
#include "ComputerRootModule.h"
#include "CurrencyNodes.h"
#include "EditCurrency.h"
#include "EditFooter.h"
#include "EditInventoryUnitSettings.h"
#include "InventoryAdminFacade.h"
#include "InventoryCodeSysNodes.h"
#include "InventoryDepartmentNodes.h"
#include "InventoryFooterNodes.h"
#include "InventoryNodes.h"
#include "InventoryUnitNodes.h"
#include "ListWidgetCaptions.h"
#include "ManualClock.h"
#include "ModalDialogs.h"
#include "ScreenshotInk.h"
#include "ScriptedDialogs.h"
#include "SnapinConsole.h"
#include "SelectUsers.h"
#include "SqlQuery.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>
#include <QLocale>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::ListCaptions;
using test::OnNextModal;

// Keeps the node's order, so a comparison with a list checks the sorting too. It populates
// nothing: a node that was not expanded before gives an empty list.
QStringList ChildTexts(const TScopeItem& node)
{
    QStringList texts;
    for (int i = 0; i < node.ScopeItems().Count(); ++i)
        texts.append(node.ScopeItems().At(i).Text());
    return texts;
}

// A view control that records how it was started and which methods it ran.
class RecordingView final : public QWidget, public IZVInventoryView {
public:
    QWidget* Widget() override { return this; }
    void SetAxBorderStyle(int style) override { borderStyle = style; }
    // Forwards with an empty list, so a node that starts its view without arguments and one that
    // passes none look the same to the test.
    void InitForm(const QString& ticket, const QString& facadeServer) override { InitForm(ticket, facadeServer, {}); }
    void InitForm(const QString& ticket, const QString& facadeServer, const QVariantList& arguments) override
    {
        initTicket = ticket, initServer = facadeServer, initArguments = arguments;
    }
    void DoRefresh() override {}
    // The method is recorded before the result is given, so a run told to fail still appears in
    // invoked.
    bool Invoke(const QString& method) override
    {
        invoked << method;
        return succeeds;
    }

    // Starts at a value the tests do not expect, so finding 0 later proves that the node set the
    // border style.
    int borderStyle = -1;
    QString initTicket;
    QString initServer;
    QVariantList initArguments;
    QStringList invoked;
    bool succeeds = true;
};

// A control of another kind.
class PlainView final : public QWidget, public IAdminViewControl {
public:
    // Implements the general control interface but not IZVInventoryView, which is what makes an
    // inventory node refuse it.
    QWidget* Widget() override { return this; }
    void SetAxBorderStyle(int) override {}
    void InitForm(const QString&, const QString&) override {}
    void DoRefresh() override {}
};

// The places of the demo's central store and the departments of its unit, by name.
const QStringList kDemoLocations = {"Förråd källare", "Hylla A", "Hylla B", "Kylskåp 1", "Kylskåp 2"};
// Written in the order in which the department node lists them, because the tests compare the
// whole list and not just its members.
const QStringList kDemoDepartments = {"Akutrum", "Centrallager", "Laboratorium", "Mottagning", "Vaccinationsrum"};

// The demo's inventory unit Vårdcentralen Norrby with its departments, Centrallager (CL) with
// anna, and its item Norrfeber.
class InventoryNodesTest : public ::testing::Test {
protected:
    // Populates a node on the first call and leaves it alone on later ones, so references to its
    // children are not disturbed by asking for it again. The node must not be null, and one that
    // is no TZVScopeItem ends the test with std::bad_cast.
    static TZVScopeItem& Expanded(TScopeItem* node)
    {
        auto& scope = dynamic_cast<TZVScopeItem&>(*node);
        if (!scope.Expanded()) {
            scope.Populate();
            scope.SetExpanded(true);
        }
        return scope;
    }

    // Each accessor below starts from the one above it, so asking for a department expands the
    // application, the units and the unit on the way. A missing caption breaks the chain at that
    // step.
    TZVScopeItem& Inventory() { return Expanded(m_world.LoggedInServer().FindChild("Inventory application")); }
    TZVInventoryUnitsRootItem& Units()
    {
        return dynamic_cast<TZVInventoryUnitsRootItem&>(Expanded(Inventory().FindChild("Inventory units")));
    }
    TZVInventoryUnitsUnitRootItem& Norrby()
    {
        return dynamic_cast<TZVInventoryUnitsUnitRootItem&>(Expanded(Units().FindChild("Vårdcentralen Norrby")));
    }
    TZVInventoryUnitsDepartmentRoot& Departments()
    {
        return dynamic_cast<TZVInventoryUnitsDepartmentRoot&>(Expanded(Norrby().FindChild("Department")));
    }

    // The table name goes into the text because SQL parameters stand for values, not for
    // identifiers. It has to be a literal of the test, and the table needs a unit_id column.
    int Count(const QString& table, int unitId)
    {
        return SqlQuery(m_world.Db(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE unit_id = :unit").arg(table))
            .Bind(QStringLiteral("unit"), unitId)
            .ExecScalar()
            .toInt();
    }

    // Holds the text of each dialog call of the test so far, in order. Tests that have already
    // answered some questions therefore look at the last entry.
    QStringList Asked() const
    {
        QStringList texts;
        for (const test::DialogCall& call : m_dialogs.Calls())
            texts << call.text;
        return texts;
    }

    // Declared before m_dialogs, so the world is built first and destroyed last.
    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(InventoryNodesTest, TheInventoryApplicationShowsItsRegistersBeforeTheSettings)
{
    // The application must stand directly before the settings: at position 2, for example, the
    // settings have to be at 3. If neither were there the comparison would be 0 with -1 and fail.
    const QStringList roots = ChildTexts(m_world.LoggedInServer());
    EXPECT_EQ(roots.indexOf("Inventory application") + 1, roots.indexOf("Settings"));
    EXPECT_EQ(ChildTexts(Inventory()),
              (QStringList{"Inventory brand", "Inventory department", "Inventory generic", "Inventory item",
                           "Inventory discount and other cost", "Inventory supplier", "Inventory UOM", "Inventory units"}));

    // One row of expectations for a node that opens a view control: which control, the caption of
    // its command, the method that command runs, and the arguments the control is started with.
    struct ViewCase {
        const char* caption;
        const char* classId;
        const char* command;
        const char* method;
        QVariantList arguments;
        QVariantList inactiveArguments; // empty: no "Inactive" child
    };
    // Brand and generic share a control and a method, and their first argument tells them apart.
    // Where a node has an "Inactive" child, the child differs from its parent just in the last
    // flag, as in {"BRAND", true} and {"BRAND", false}.
    const ViewCase cases[] = {
        {"Inventory brand", "{362EABD5-7C74-4C65-81C0-16B06F134000}", "New brand", "AddBrand", {"BRAND", true}, {"BRAND", false}},
        {"Inventory department", "{763B8B09-7D33-4705-BEC4-12E81B5616FD}", "New Department", "AddDepartment", {true}, {}},
        {"Inventory generic",
         "{362EABD5-7C74-4C65-81C0-16B06F134000}",
         "New generic",
         "AddBrand",
         {"GENERIC", true},
         {"GENERIC", false}},
        {"Inventory item", "{838D3679-938C-4750-93FD-372C644390ED}", "New Inventory", "AddItem", {true}, {false}},
        {"Inventory supplier", "{7D2626E2-7A6F-4617-AD95-60F80BD3C0ED}", "New supplier", "AddSupplier", {}, {}},
        {"Inventory UOM", "{3B298503-16F0-4E7B-8EE9-82BC51822BB7}", "New UOM", "AddUOM", {true}, {false}},
    };
    for (const ViewCase& expected : cases) {
        auto& node = dynamic_cast<TZVInventoryViewItem&>(Expanded(Inventory().FindChild(expected.caption)));
        EXPECT_EQ(node.ViewTypeObject, expected.classId) << expected.caption;
        EXPECT_EQ(ChildTexts(node), expected.inactiveArguments.isEmpty() ? QStringList{} : QStringList{"Inactive"})
            << expected.caption;
        // The same checks run for the node and its "Inactive" child. FindChild gives null where
        // there is no such child, and the cast is needed because both list elements must have one
        // pointer type.
        for (TScopeItem* shown : {static_cast<TScopeItem*>(&node), node.FindChild("Inactive")}) {
            if (shown == nullptr)
                continue;
            auto& viewNode = dynamic_cast<TZVInventoryViewItem&>(*shown);
            EXPECT_EQ(viewNode.ViewTypeObject, expected.classId);
            EXPECT_EQ(viewNode.Module().Action->text(), expected.command);
            // A fresh view for each node, so nothing recorded by the previous one can satisfy the
            // checks. It must be handed over through OnInitOCX before the command is triggered,
            // since the command runs its method on that view, and it has to live until the trigger
            // has returned.
            RecordingView view;
            viewNode.OnInitOCX(view);
            EXPECT_EQ(view.borderStyle, 0);
            EXPECT_EQ(view.initTicket, m_world.LoggedInServer().GetSessionTicket());
            EXPECT_EQ(view.initServer, "embedded");
            EXPECT_EQ(view.initArguments, shown == &node ? expected.arguments : expected.inactiveArguments) << expected.caption;
            viewNode.Module().Action->trigger();
            EXPECT_EQ(view.invoked, (QStringList{expected.method}));
            if (shown != &node) {
                EXPECT_TRUE(ChildTexts(Expanded(shown)).isEmpty()) << "an inactive node is a leaf";
            }
        }
    }
}

TEST_F(InventoryNodesTest, AViewCommandShowsWhyItFailed)
{
    auto& suppliers = dynamic_cast<TZVInventoryViewItem&>(Expanded(Inventory().FindChild("Inventory supplier")));
    // One answer for each of the three failures below: no view has been started, the view is of
    // another kind, and the view reports that its method failed. They are queued together because
    // the first message already appears at the next trigger.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk).AnswerMessage(mrOk);
    suppliers.Module().Action->trigger();
    PlainView plain;
    EXPECT_ANY_THROW(suppliers.OnInitOCX(plain)) << "a control of another kind is refused";
    // After the refusal a view of the right kind is still accepted, so the failed start does not
    // block the node. Its single recorded call shows that the command got through to the view and
    // that the message comes from the false result.
    RecordingView view;
    view.succeeds = false;
    suppliers.OnInitOCX(view);
    suppliers.Module().Action->trigger();
    EXPECT_EQ(view.invoked, (QStringList{"AddSupplier"}));
    EXPECT_EQ(Asked(), (QStringList{"The view of Inventory supplier is not open", "The view is not the one of Inventory supplier",
                                    "AddSupplier failed"}));
}

TEST_F(InventoryNodesTest, TheViewsOfAUnitAndADepartmentAreStartedWithTheirKeys)
{
    // The category is stored before the price node is expanded, because that node reads the
    // categories when it is populated. The term has to exist first, as the list entry refers to it
    // by id.
    SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES ('Listpris')")).Exec();
    const int listPrice =
        SqlQuery(m_world.Db(), QStringLiteral("SELECT term_id FROM terms WHERE term_name = 'Listpris'")).ExecScalar().toInt();
    SqlQuery(m_world.Db(),
             QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (:list, :term, 1)"))
        .Bind(QStringLiteral("list"), InventoryAdminFacade::kPriceCategoryTermList)
        .Bind(QStringLiteral("term"), listPrice)
        .Exec();
    const int norrby = Norrby().UnitID();
    EXPECT_EQ(ChildTexts(Norrby()),
              (QStringList{"Department", "Inventory item", "Inventory price category", "code system linking"}));
    auto& central = dynamic_cast<TZVInventoryUnitsDepartmentItem&>(Expanded(Departments().FindChild("Centrallager")));
    EXPECT_EQ(ChildTexts(central), (QStringList{"Users", "Reorder items", "Locations"}));
    // The categories do not come sorted by name, since "Private patients" stands before
    // "Listpris". The new one is found by its caption below, not by its position.
    auto& prices = Expanded(Norrby().FindChild("Inventory price category"));
    ASSERT_EQ(ChildTexts(prices), (QStringList{"Private patients", "Listpris"})) << "with the demo's category";

    struct ViewCase {
        TScopeItem* node;
        const char* classId;
        const char* method;
        QVariantList arguments;
    };
    // The order of the keys depends on the view. The unit comes first for the items and the
    // reorder items, where the department follows it, but last for the prices, after 0 and the
    // term id of the category. A swapped pair would still be two plain integers, so this table is
    // what catches it.
    const ViewCase cases[] = {
        {Norrby().FindChild("Inventory item"), "{E50E51E5-4B12-40AD-95CC-38311A92D8FB}", "AddInventoryItem", {norrby}},
        {central.FindChild("Reorder items"),
         "{60A01850-1360-436A-A137-A9F0384F762D}",
         "AddInventory",
         {norrby, central.DepartmentID()}},
        {prices.FindChild("Listpris"), "{98016A91-4652-4210-A82E-7C07D8CC1776}", "AddInventoryItems", {0, listPrice, norrby}},
    };
    for (const ViewCase& expected : cases) {
        auto& node = dynamic_cast<TZVInventoryViewItem&>(*expected.node);
        EXPECT_EQ(node.ViewTypeObject, expected.classId);
        RecordingView view;
        node.OnInitOCX(view);
        EXPECT_EQ(view.initArguments, expected.arguments) << expected.method;
        node.Module().Action->trigger();
        EXPECT_EQ(view.invoked, (QStringList{expected.method}));
    }
}

TEST_F(InventoryNodesTest, AnAddedUnitGetsDefaultSettingsAndADeletedOneLosesItsRows)
{
    EXPECT_EQ(ChildTexts(Units()), (QStringList{"Vårdcentralen Norrby"}));
    QString chosen;
    // Registered before the trigger, because the action does not return until the picker is
    // closed. The handler writes to chosen by reference, so that variable must outlive the dialog.
    OnNextModal<TZVAddItems>([&](TZVAddItems& dialog) {
        EXPECT_FALSE(ListCaptions(dialog.SrcList()).contains("Vårdcentralen Norrby")) << "an inventory unit is not offered";
        ASSERT_GT(dialog.SrcList().count(), 0);
        // The text is copied while the dialog is open, since the list and its entries belong to
        // the dialog.
        chosen = dialog.SrcList().item(0)->text();
        dialog.SrcList().item(0)->setSelected(true);
        dialog.accept();
    });
    Units().Module().Action->trigger();
    // An ASSERT inside the handler leaves just the handler and not the test. This check ends the
    // test when the picker had nothing to offer.
    ASSERT_FALSE(chosen.isEmpty());
    // Units() does not populate a node that is already expanded, so the new child must come from
    // the refresh done by the action itself.
    EXPECT_TRUE(ChildTexts(Units()).contains(chosen)) << "the root is refreshed";
    const int chosenId = SqlQuery(m_world.Db(), QStringLiteral("SELECT unit_id FROM units WHERE name = :name"))
                             .Bind(QStringLiteral("name"), chosen)
                             .ExecScalar()
                             .toInt();
    // "F" is the stored code that the settings dialog shows as "First In First Out". The row
    // itself is what makes the unit an inventory unit.
    EXPECT_EQ(SqlQuery(m_world.Db(), QStringLiteral("SELECT costing_method FROM inv_unit_settings WHERE unit_id = :unit"))
                  .Bind(QStringLiteral("unit"), chosenId)
                  .ExecScalar()
                  .toString(),
              "F");

    const int norrby = Norrby().UnitID();
    // The answers are used up in order: the first deletion is declined and must leave the settings
    // row, the second is confirmed. Both ask the same question, so Asked() holds the text twice.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    EXPECT_FALSE(Norrby().OnScopeDelete()) << "answered No";
    EXPECT_EQ(Count("inv_unit_settings", norrby), 1);
    EXPECT_TRUE(Norrby().OnScopeDelete());
    EXPECT_EQ(Asked(), (QStringList{"Do you want to delete unit <Vårdcentralen Norrby>?",
                                    "Do you want to delete unit <Vårdcentralen Norrby>?"}));
    // The unit's settings, its ties to departments and the users of those departments go together.
    // The two counts after the loop mark the limits of the deletion: the unit's five locations and
    // the settings of the other unit remain.
    for (const char* table : {"inv_unit_settings", "inv_unit_departments", "inv_department_users"})
        EXPECT_EQ(Count(table, norrby), 0) << table;
    EXPECT_EQ(Count("inv_department_locations", norrby), kDemoLocations.size()) << "locations stay";
    EXPECT_EQ(Count("inv_unit_settings", chosenId), 1);
}

TEST_F(InventoryNodesTest, DepartmentsAreTiedToAUnitThroughThePickerAndUntiedByDelete)
{
    // The new department belongs to no unit yet, so it is missing from the node's list but is the
    // one entry the picker offers.
    SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO inv_departments (name, code) VALUES ('Apotek', 'A1')")).Exec();
    TZVInventoryUnitsDepartmentRoot& departments = Departments();
    ASSERT_EQ(ChildTexts(departments), kDemoDepartments);
    EXPECT_EQ(departments.FindChild("Centrallager")->SubItems(), (QStringList{"CL"}));

    OnNextModal<TZVAddItems>([](TZVAddItems& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Select Department");
        EXPECT_EQ(ListCaptions(dialog.SrcList()), (QStringList{"Apotek"}));
        dialog.SrcList().item(0)->setSelected(true);
        dialog.accept();
    });
    departments.Module().Action->trigger();
    // "Apotek" appears between "Akutrum" and "Centrallager", so the list is read again in name
    // order and the new entry is not just appended.
    ASSERT_EQ(ChildTexts(departments),
              (QStringList{"Akutrum", "Apotek", "Centrallager", "Laboratorium", "Mottagning", "Vaccinationsrum"}));

    const int norrby = Norrby().UnitID();
    m_dialogs.AnswerMessage(mrYes);
    // Fetched after the picker has changed the list, and not used any more once the parent is
    // refreshed below.
    auto& central = dynamic_cast<TZVInventoryUnitsDepartmentItem&>(*departments.FindChild("Centrallager"));
    EXPECT_TRUE(central.OnScopeDelete());
    EXPECT_EQ(Asked(), (QStringList{"Do you want to delete department <Centrallager>?"}));
    // Counts over the whole unit. Untying the department must take its users along, or rows would
    // remain for a department the unit no longer has.
    EXPECT_EQ(Count("inv_department_users", norrby), 0);
    // The deletion reports success but the parent is refreshed here explicitly, so the comparison
    // is made against what the database now holds.
    departments.Refresh();
    EXPECT_EQ(ChildTexts(departments), (QStringList{"Akutrum", "Apotek", "Laboratorium", "Mottagning", "Vaccinationsrum"}));
}

// The counterpart of ChildTexts for the result pane: it reads the rows a node shows, not the nodes
// below it. Each row gives one text, so tests that need several columns use test::ResultRowTexts.
QStringList RowTexts(const TScopeItem& node)
{
    QStringList texts;
    for (int i = 0; i < node.ResultItems().Count(); ++i)
        texts << node.ResultItems().At(i).Text();
    return texts;
}

// Picks the entries of those names in the next picker of the kind and confirms it.
template <typename Picker>
void PickNext(const QStringList& names, QStringList& offered, QListWidget& (*listOf)(Picker&), void (*confirm)(Picker&))
{
    // The handler runs after this function has returned, so the names and the two function
    // pointers are copied into it. The offered list is the exception: it is filled by reference,
    // must still exist when the dialog opens, and is overwritten by each further picker.
    OnNextModal<Picker>([=, &offered](Picker& dialog) {
        QListWidget& list = listOf(dialog);
        offered = ListCaptions(list);
        // Each entry is set or cleared explicitly, so a selection the dialog starts with does not
        // survive. An empty list of names confirms the picker with nothing chosen, which the tests
        // use to learn what is offered. A name that is not in the list is passed over without an
        // error.
        for (int row = 0; row < list.count(); ++row)
            list.item(row)->setSelected(names.contains(list.item(row)->text()));
        confirm(dialog);
    });
}

// The picker is given to PickNext as a pair of functions, one that finds its list and one that
// confirms it, because the two kinds of dialog are reached differently. This one exposes its list
// directly.
QListWidget& ItemsList(TZVAddItems& dialog)
{
    return dialog.SrcList();
}
void ConfirmItems(TZVAddItems& dialog)
{
    dialog.accept();
}
// This dialog is reached through the object names of its controls, so renaming lbUsers or btnOK
// there breaks these two functions at run time and not when compiling.
QListWidget& UsersList(TZVAddUsers& dialog)
{
    return *test::Control<QListWidget>(dialog, "lbUsers");
}
void ConfirmUsers(TZVAddUsers& dialog)
{
    test::Control<QPushButton>(dialog, "btnOK")->click();
}

TEST_F(InventoryNodesTest, UsersJoinAndLeaveADepartmentAndItemsAreKeptAtItsLocations)
{
    auto& central = Expanded(Departments().FindChild("Centrallager"));
    ASSERT_EQ(ChildTexts(central), (QStringList{"Users", "Reorder items", "Locations"}));
    auto& users = dynamic_cast<TZVInventoryUnitsDepartmentUserItem&>(Expanded(central.FindChild("Users")));
    // The demo's users are read from the node and kept, so that the end state can be compared with
    // the start without naming them here.
    const QStringList demoUsers = RowTexts(users);
    ASSERT_EQ(demoUsers.size(), 1);

    QStringList offered;
    // The first picker is confirmed with nothing selected, just to read the offer. The second one
    // picks a name from it.
    PickNext<TZVAddUsers>({}, offered, UsersList, ConfirmUsers);
    users.Module().Action->trigger();
    ASSERT_FALSE(offered.isEmpty());
    EXPECT_FALSE(offered.contains(demoUsers.first())) << "a user of the department is not offered";
    // Copied out now, because the next picker replaces the contents of offered.
    const QString joining = offered.first();
    PickNext<TZVAddUsers>({joining}, offered, UsersList, ConfirmUsers);
    users.Module().Action->trigger();
    EXPECT_EQ(RowTexts(users).size(), 2);
    EXPECT_TRUE(RowTexts(users).contains(joining));

    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    // The index stays valid for both calls: the declined deletion leaves the rows as they were.
    const int leaving = RowTexts(users).indexOf(joining);
    users.OnResultDelete(users.ResultItems().At(leaving));
    EXPECT_EQ(RowTexts(users).size(), 2) << "answered No";
    users.OnResultDelete(users.ResultItems().At(leaving));
    EXPECT_EQ(RowTexts(users), demoUsers);
    EXPECT_EQ(Asked().last(), QStringLiteral("Do you want to delete user <%1>?").arg(joining));

    // A location is a term that is also an entry of a term list, so the term is stored first and
    // its id is read back for the entry.
    SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES ('Kyl')")).Exec();
    const int kyl =
        SqlQuery(m_world.Db(), QStringLiteral("SELECT term_id FROM terms WHERE term_name = 'Kyl'")).ExecScalar().toInt();
    SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (63, :term, 2)"))
        .Bind(QStringLiteral("term"), kyl)
        .Exec();
    auto& locations = dynamic_cast<TZVInventoryUnitsDepartmentLocationItem&>(Expanded(central.FindChild("Locations")));
    ASSERT_EQ(ChildTexts(locations), kDemoLocations);
    PickNext<TZVAddItems>({"Kyl"}, offered, ItemsList, ConfirmItems);
    locations.Module().Action->trigger();
    EXPECT_EQ(offered, (QStringList{"Kyl"})) << "an attached location is not offered";
    // The new location is sorted in by name, between "Hylla B" and "Kylskåp 1".
    EXPECT_EQ(ChildTexts(locations), (QStringList{"Förråd källare", "Hylla A", "Hylla B", "Kyl", "Kylskåp 1", "Kylskåp 2"}));

    // Two items that differ in their status. "Plåster" with 'A' is offered by the pickers below,
    // "Gammal" with 'D' is not.
    SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO inv_items (brand_name, status) VALUES ('Plåster', 'A'), ('Gammal', 'D')"))
        .Exec();
    auto& demoShelf = dynamic_cast<TZVLocationItem&>(Expanded(locations.FindChild("Hylla A")));
    ASSERT_EQ(RowTexts(demoShelf), (QStringList{"Norrfeber"})) << "the demo keeps its item on a shelf";
    PickNext<TZVAddItems>({}, offered, ItemsList, ConfirmItems);
    demoShelf.Module().Action->trigger();
    EXPECT_EQ(offered, (QStringList{"Plåster"})) << "an item at the location is not offered again";
    EXPECT_EQ(RowTexts(demoShelf), (QStringList{"Norrfeber"}));
    // What is left out of the offer depends on the location. "Norrfeber" lies on "Hylla A" and is
    // missing from that shelf's picker, yet it is offered here, so one item can be kept at several
    // places.
    auto& shelf = dynamic_cast<TZVLocationItem&>(Expanded(locations.FindChild("Kyl")));
    PickNext<TZVAddItems>({"Plåster"}, offered, ItemsList, ConfirmItems);
    shelf.Module().Action->trigger();
    EXPECT_EQ(offered, (QStringList{"Norrfeber", "Plåster"})) << "only active items are offered";
    EXPECT_EQ(RowTexts(shelf), (QStringList{"Plåster"}));
    m_dialogs.AnswerMessage(mrYes);
    shelf.OnResultDelete(shelf.ResultItems().At(0));
    EXPECT_TRUE(RowTexts(shelf).isEmpty());
    EXPECT_EQ(Asked().last(), "Do you want to delete inventoryItem <Plåster>?");
}

// Reads through the cell items, so each row must have an item in that column.
QStringList GridColumn(const QTableWidget& grid, int column)
{
    QStringList texts;
    for (int row = 0; row < grid.rowCount(); ++row)
        texts << grid.item(row, column)->text();
    return texts;
}

TEST_F(InventoryNodesTest, TheUnitSettingsDialogStoresTheSettingsAndTheDefaultDocumentNumbersOnlyOnOk)
{
    const int norrby = Norrby().UnitID();
    // Runs the query anew at each call, so the same lambda shows the state before and after a
    // dialog. The text must contain the :unit parameter and select a single value.
    const auto stored = [&](const char* select) {
        return SqlQuery(m_world.Db(), QString::fromLatin1(select)).Bind(QStringLiteral("unit"), norrby).ExecScalar().toString();
    };
    const auto numbers = [&] { return stored("SELECT COUNT(*) FROM inv_document_numbers WHERE unit_id = :unit").toInt(); };
    EXPECT_EQ(numbers(), 10) << "the demo unit has the numbers a unit starts with";
    // With the numbers gone the dialog has to propose the default ones itself, which lets the test
    // tell apart what is shown and what is stored.
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM inv_document_numbers")).Exec();

    OnNextModal<TZVEditInventoryUnitSetting>([](TZVEditInventoryUnitSetting& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit inventory unit setting");
        EXPECT_EQ(dialog.pcInventorySettings->currentIndex(), 0);
        EXPECT_EQ(dialog.cxDBICosting->currentText(), "First In First Out");
        EXPECT_EQ(dialog.cboGRNDefDept->currentText(), "Centrallager");
        EXPECT_EQ(dialog.cboDefaultCurrency->currentText(), "EUR");
        EXPECT_EQ(GridColumn(*dialog.DocNoGrid, 0),
                  (QStringList{"ADJ", "STR", "STT", "TFR", "RQ", "QUO", "PO", "OPN", "INV", "GRN"}));
        // Row 6 is the seventh entry of the list above, "PO". Column 1 holds the number and column
        // 3 the check box that is stored as running.
        EXPECT_EQ(dialog.DocNoGrid->item(6, 1)->text(), "PO/000001");
        EXPECT_EQ(dialog.DocNoGrid->item(6, 3)->checkState(), Qt::Checked);
        dialog.cxDBICosting->setCurrentIndex(0);
        dialog.reject();
    });
    Norrby().OnScopeProperties();
    EXPECT_EQ(stored("SELECT costing_method FROM inv_unit_settings WHERE unit_id = :unit"), "F") << "Cancel stores nothing";
    EXPECT_EQ(numbers(), 0) << "the default numbers are stored only on OK";

    // Row 0 is "ADJ". Its number and check box are changed, and the query below finds both in one
    // row. All ten rows must be stored on OK, although just one of them was edited.
    OnNextModal<TZVEditInventoryUnitSetting>([](TZVEditInventoryUnitSetting& dialog) {
        dialog.cxDBICosting->setCurrentIndex(dialog.cxDBICosting->findText("Standard Costing"));
        dialog.cbUseBatch->setChecked(true);
        dialog.DocNoGrid->item(0, 1)->setText("ADJ/000100");
        dialog.DocNoGrid->item(0, 3)->setCheckState(Qt::Unchecked);
        dialog.accept();
    });
    Norrby().OnScopeProperties();
    EXPECT_EQ(stored("SELECT costing_method FROM inv_unit_settings WHERE unit_id = :unit"), "S");
    EXPECT_EQ(stored("SELECT use_batch FROM inv_unit_settings WHERE unit_id = :unit").toInt(), 1);
    EXPECT_EQ(numbers(), 10);
    EXPECT_EQ(stored("SELECT doc_no FROM inv_document_numbers WHERE unit_id = :unit AND doc_type = 'ADJ' AND NOT running"),
              "ADJ/000100");

    // One remaining number is enough for the unit to count as numbered, so the dialog shows a
    // single row and does not fill in the other nine.
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM inv_document_numbers WHERE doc_type <> 'PO'")).Exec();
    OnNextModal<TZVEditInventoryUnitSetting>([&](TZVEditInventoryUnitSetting& dialog) {
        EXPECT_EQ(dialog.cxDBICosting->currentText(), "Standard Costing");
        EXPECT_EQ(GridColumn(*dialog.DocNoGrid, 0), (QStringList{"PO"})) << "a unit with numbers gets no default ones";
        // The row is changed behind the dialog's back, after the dialog has read it with use_batch
        // set. Accepting must then notice the difference and leave the costing method at "S"
        // instead of overwriting the other change.
        SqlQuery(m_world.Db(), QStringLiteral("UPDATE inv_unit_settings SET use_batch = FALSE")).Exec();
        dialog.cxDBICosting->setCurrentIndex(dialog.cxDBICosting->findText("First In First Out"));
        dialog.accept();
    });
    m_dialogs.AnswerMessage(mrOk);
    // Called directly and not through the node, because the returned value is part of what is
    // checked. The answer to the message has to be queued before it.
    EXPECT_FALSE(EditUnitSetting(m_world.LoggedInServer().GetSessionTicket(), "embedded", norrby));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u) << "a row changed meanwhile is refused with a message";
    EXPECT_EQ(stored("SELECT costing_method FROM inv_unit_settings WHERE unit_id = :unit"), "S");
}

TEST_F(InventoryNodesTest, CodeSystemsAreLinkedToTheDocumentKindsOfTheUnitsNumbers)
{
    // The names mix upper and lower case on purpose of the sorting check below: by character code
    // "icpc" would come after "SNOMED", while without regard to case it belongs between "ATC" and
    // "SNOMED".
    for (const char* system : {"SNOMED", "ATC", "icpc"}) {
        SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (:name)"))
            .Bind(QStringLiteral("name"), system)
            .Exec();
        SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) "
                                              "SELECT 51, term_id, 1 FROM terms WHERE term_name = :name"))
            .Bind(QStringLiteral("name"), system)
            .Exec();
    }
    auto& linking = Expanded(Norrby().FindChild("code system linking"));
    // One child for each of the ten document numbers the demo unit starts with, so the kinds come
    // from that table and not from a fixed list.
    ASSERT_EQ(ChildTexts(linking).size(), 10);
    EXPECT_EQ(RowTexts(dynamic_cast<TZVInventoryCodeSysRegItem&>(Expanded(linking.FindChild("Customer invoice")))),
              (QStringList{"EAN", "Leverantörens artikelnummer"}))
        << "the demo's links";
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM inv_document_numbers")).Exec();
    linking.Refresh();
    EXPECT_TRUE(ChildTexts(linking).isEmpty()) << "a unit without document numbers has no kinds";

    // The description of the row becomes the caption of the node. The lookup below must therefore
    // use exactly the spelling stored here.
    SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO inv_document_numbers (unit_id, doc_type, description, doc_no, running) "
                                          "VALUES (:unit, 'PO', 'Puchong order', 'PO/000001', TRUE)"))
        .Bind(QStringLiteral("unit"), Norrby().UnitID())
        .Exec();
    linking.Refresh();
    ASSERT_EQ(ChildTexts(linking), (QStringList{"Puchong order"}));
    auto& orders = dynamic_cast<TZVInventoryCodeSysRegItem&>(Expanded(linking.FindChild("Puchong order")));

    QStringList offered;
    PickNext<TZVAddItems>({"SNOMED", "icpc", "ATC"}, offered, ItemsList, ConfirmItems);
    orders.Module().Action->trigger();
    // The links shown for "Customer invoice" do not appear here, so links are kept for each kind
    // of document separately.
    EXPECT_EQ(RowTexts(orders), (QStringList{"ATC", "icpc", "SNOMED"})) << "links are listed by name, whatever the case";
    PickNext<TZVAddItems>({}, offered, ItemsList, ConfirmItems);
    orders.Module().Action->trigger();
    EXPECT_FALSE(offered.contains("ATC")) << "a linked system is not offered again";

    m_dialogs.AnswerMessage(mrYes);
    orders.OnResultDelete(orders.ResultItems().At(0));
    EXPECT_EQ(RowTexts(orders), (QStringList{"icpc", "SNOMED"}));
    EXPECT_EQ(Asked().last(), "Do you want to delete item: ATC ?");
}

TEST_F(InventoryNodesTest, FooterLinesAreEnteredOneAfterAnotherAndNeverWithBothPercentAndAmount)
{
    auto& root = Expanded(Inventory().FindChild("Inventory discount and other cost"));
    // These captions are matched literally, spelling included, and their order is not
    // alphabetical. Unlike the code system links, the kinds stand here although the test stores no
    // numbers for them.
    ASSERT_EQ(ChildTexts(root),
              (QStringList{"Goods recieved node", "Request quotation", "Sales order", "Transfer", "Customer invoice",
                           "Customer stock return", "Supplier stock return", "Adjustment", "Delivery order"}));
    auto& received = dynamic_cast<TZVInventoryFooterRegItem&>(Expanded(root.FindChild("Goods recieved node")));
    EXPECT_EQ(received.RegType(), "GRN");
    auto& invoices = dynamic_cast<TZVInventoryFooterRegItem&>(Expanded(root.FindChild("Customer invoice")));
    EXPECT_EQ(test::ResultRowTexts(invoices, " "), (QStringList{"1 Kundrabatt", "2 Expeditionsavgift"})) << "the demo's lines";

    // The whole entry of two lines happens in one handler: the first is stored with Apply, the
    // second is refused twice and then stored with OK. The dialog stays the same throughout, so
    // what a refusal leaves in the boxes is still there for the next attempt.
    OnNextModal<TfrmFooter>([](TfrmFooter& dialog) {
        EXPECT_FALSE(dialog.btnOK->isEnabled());
        EXPECT_TRUE(dialog.cmdApply->isVisible());
        dialog.txtName->setText("Rabatt");
        EXPECT_FALSE(dialog.btnOK->isEnabled()) << "a name alone is not a line";
        dialog.txtProcent->setText("12.5");
        EXPECT_TRUE(dialog.btnOK->isEnabled());
        dialog.cxSpinEditSortOrder->setValue(2);
        dialog.cmdApply->click();
        EXPECT_TRUE(dialog.isVisible()) << "Apply keeps the dialog open";
        EXPECT_TRUE(dialog.txtName->text().isEmpty());
        EXPECT_EQ(dialog.cxSpinEditSortOrder->value(), 2) << "the sort order stays for the next line";

        dialog.txtName->setText("Frakt");
        dialog.txtProcent->setText("5");
        dialog.txtAmount->setText("250");
        // The second line gets the lower sort order. It is entered last but listed first, which
        // shows that the rows follow the sort order and not the order of entry.
        dialog.cxSpinEditSortOrder->setValue(1);
        dialog.btnOK->click();
        EXPECT_TRUE(dialog.isVisible()) << "percent and amount together are refused";
        dialog.txtProcent->clear();
        // A name of blanks gets past the button, since a click on a disabled one would do nothing
        // and no second message would appear. The refusal comes from the server.
        dialog.txtName->setText("  ");
        dialog.btnOK->click();
        EXPECT_TRUE(dialog.isVisible()) << "a line the server refuses keeps the dialog open";
        EXPECT_EQ(dialog.txtAmount->text(), "250");
        dialog.txtName->setText("Frakt");
        dialog.btnOK->click();
    });
    // One answer for percent and amount together, one for the blank name. Both are needed before
    // the trigger, because both messages appear while the dialog is still open.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    received.Module().Action->trigger();
    ASSERT_EQ(Asked().size(), 2);
    EXPECT_EQ(Asked().first(), "Set either percent or amount, not both.");
    EXPECT_TRUE(Asked().last().contains("A name is missing")) << Asked().last().toStdString();
    EXPECT_EQ(test::ResultRowTexts(received, " "), (QStringList{"1 Frakt", "2 Rabatt"}));

    OnNextModal<TfrmFooter>([](TfrmFooter& dialog) {
        EXPECT_FALSE(dialog.cmdApply->isVisible()) << "an edited line has no Apply";
        EXPECT_EQ(dialog.txtName->text(), "Rabatt");
        EXPECT_EQ(dialog.txtProcent->text(), "12.50");
        EXPECT_TRUE(dialog.txtAmount->text().isEmpty()) << "an amount of 0 shows empty";
        dialog.txtName->setText("Rabatt 2");
        dialog.btnOK->click();
    });
    // Row 1 is "Rabatt", as the rows are sorted by their order numbers 1 and 2.
    received.OnResultProperties(received.ResultItems().At(1));
    EXPECT_EQ(test::ResultRowTexts(received, " "), (QStringList{"1 Frakt", "2 Rabatt 2"}));

    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    received.OnResultDelete(received.ResultItems().At(0));
    EXPECT_EQ(received.ResultItems().Count(), 2) << "answered No";
    received.OnResultDelete(received.ResultItems().At(0));
    EXPECT_EQ(test::ResultRowTexts(received, " "), (QStringList{"2 Rabatt 2"}));
    // The question names the first column of the row, here the sort order 1 of "Frakt", and not
    // the name of the line.
    EXPECT_EQ(Asked().last(), "Do you want to delete item: 1 ?");
    EXPECT_TRUE(test::ResultRowTexts(Expanded(root.FindChild("Adjustment")), " ").isEmpty()) << "lines belong to their kind";
}

TEST_F(InventoryNodesTest, FooterAmountsAndPercentagesShowWithTwoDecimalsAndTheirGroups)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The default locale belongs to the whole process, so it must be put back for the tests that
    // follow. The guard does this also when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    auto& root = Expanded(Inventory().FindChild("Inventory discount and other cost"));
    auto& received = dynamic_cast<TZVInventoryFooterRegItem&>(Expanded(root.FindChild("Goods recieved node")));

    OnNextModal<TfrmFooter>([](TfrmFooter& dialog) {
        dialog.txtName->setText("Frakt");
        dialog.txtAmount->setText("1234.5");
        // Setting the text by code does not emit editingFinished, which comes from leaving the box
        // or pressing Enter. Without this line the amount would keep its typed form.
        emit dialog.txtAmount->editingFinished();
        EXPECT_EQ(dialog.txtAmount->text(), "1,234.50") << "a typed amount takes its form when the box is left";
        dialog.btnOK->click();
    });
    received.Module().Action->trigger();
    ASSERT_EQ(received.ResultItems().Count(), 1);

    OnNextModal<TfrmFooter>([](TfrmFooter& dialog) {
        EXPECT_EQ(dialog.txtAmount->text(), "1,234.50") << "the stored amount, read back from its grouped form";
        // The amount is cleared before the percentage is entered, since a line with both would be
        // refused. The third opening below reads the stored line again and proves that the amount
        // was really removed.
        dialog.txtAmount->clear();
        dialog.txtProcent->setText("12.5");
        dialog.btnOK->click();
    });
    received.OnResultProperties(received.ResultItems().At(0));
    OnNextModal<TfrmFooter>([](TfrmFooter& dialog) {
        EXPECT_EQ(dialog.txtProcent->text(), "12.50");
        EXPECT_TRUE(dialog.txtAmount->text().isEmpty());
        dialog.reject();
    });
    received.OnResultProperties(received.ResultItems().At(0));
}

// The demo's EUR (Euro, 11.5 since New Year's Day) and USD without a rate, on 15 June.
class CurrencyNodesTest : public InventoryNodesTest {
protected:
    // Runs before each currency test and gives the list a second currency without any rate. The
    // entry takes the term's id by its name, so the term must be inserted first.
    void SetUp() override
    {
        SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO terms (term_name, description) VALUES ('USD', 'Dollar')")).Exec();
        SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) "
                                              "SELECT 54, term_id, 2 FROM terms WHERE term_name = 'USD'"))
            .Exec();
    }

    // Also checks that the currency node is the last one of the settings. That is an EXPECT, so a
    // wrong position is reported and the test goes on.
    TZVCurrencyRootItem& Currencies()
    {
        auto& settings = Expanded(m_world.LoggedInServer().FindChild("Settings"));
        EXPECT_EQ(ChildTexts(settings).last(), "Currency exchange rate");
        return dynamic_cast<TZVCurrencyRootItem&>(Expanded(settings.FindChild("Currency exchange rate")));
    }

    // Rates are matched to rows by position, with the currency in column 0 and the rate in column
    // 2. An empty text leaves its cell untouched, and a shorter list leaves the remaining rows
    // alone: {"", "1234.5"} changes just the second row. There must be no more rates than rows.
    static void Answer(QTableWidget& grid, const QStringList& expectedCurrencies, const QStringList& rates)
    {
        QStringList currencies;
        for (int row = 0; row < grid.rowCount(); ++row)
            currencies << grid.item(row, 0)->text();
        EXPECT_EQ(currencies, expectedCurrencies);
        for (int row = 0; row < rates.size(); ++row)
            if (!rates[row].isEmpty())
                grid.item(row, 2)->setText(rates[row]);
    }

    // Constructed after the fixture's world but before SetUp runs, as members of a base class come
    // first.
    test::ManualClock m_clock{QDateTime(QDate(2026, 6, 15), QTime(10, 0))};
};

TEST_F(CurrencyNodesTest, EditingStoresTheShownRatesAndAddsTheMissingCurrencies)
{
    TZVCurrencyRootItem& currencies = Currencies();
    // USD has no rate yet and is therefore missing from the list, although the dialog below offers
    // it.
    EXPECT_EQ(test::ResultRowTexts(currencies, "|"), (QStringList{"EUR|Euro|11.5000"}));

    OnNextModal<TZVEditCurrency>([](TZVEditCurrency& dialog) {
        EXPECT_EQ(dialog.cxGrid1->item(0, 2)->text(), "0.0000") << "a currency without a rate starts at 0";
        EXPECT_EQ(dialog.cxGrid1->item(1, 1)->text(), "Euro");
        Answer(*dialog.cxGrid1, {"USD", "EUR"}, {"", "1234.5"});
        dialog.accept();
    });
    currencies.EditRateAction()->trigger();
    // The list runs the other way round than the dialog, EUR before USD. Accepting also stores the
    // untouched USD rate as 0, so the currency now has a row.
    EXPECT_EQ(test::ResultRowTexts(currencies, "|"), (QStringList{"EUR|Euro|1,234.5000", "USD|Dollar|0.0000"}));
    const auto count = [&] {
        return SqlQuery(m_world.Db(), QStringLiteral("SELECT COUNT(*) FROM inv_currency_rates")).ExecScalar().toInt();
    };
    // Editing corrects the existing EUR record in place. Had it added one, there would be three
    // records and not two.
    EXPECT_EQ(count(), 2) << "the EUR rate is corrected, the USD one added";

    OnNextModal<TZVEditCurrency>([](TZVEditCurrency& dialog) {
        Answer(*dialog.cxGrid1, {"USD", "EUR"}, {"9", "10"});
        dialog.reject();
    });
    currencies.EditRateAction()->trigger();
    OnNextModal<TZVEditCurrency>([](TZVEditCurrency& dialog) { dialog.reject(); });
    currencies.NewRateAction()->trigger();
    EXPECT_EQ(count(), 2) << "Cancel stores nothing";
    EXPECT_EQ(test::ResultRowTexts(currencies, "|"), (QStringList{"EUR|Euro|1,234.5000", "USD|Dollar|0.0000"}));
}

TEST_F(CurrencyNodesTest, TheRatesAreListedByCurrencyDescendingWhateverItsCase)
{
    // The lower case name separates the two ways of sorting. Descending by character code would
    // put "dkk" first, while descending without regard to case puts it last, after "USD" and
    // "EUR".
    SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO terms (term_name, description) VALUES ('dkk', 'Krone')")).Exec();
    SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) "
                                          "SELECT 54, term_id, 3 FROM terms WHERE term_name = 'dkk'"))
        .Exec();
    TZVCurrencyRootItem& currencies = Currencies();
    OnNextModal<TZVEditCurrency>([](TZVEditCurrency& dialog) {
        Answer(*dialog.cxGrid1, {"USD", "EUR", "dkk"}, {});
        dialog.reject();
    });
    currencies.EditRateAction()->trigger();
}

TEST_F(CurrencyNodesTest, NewRatesAddARecordForEveryCurrencyChangedOrNot)
{
    TZVCurrencyRootItem& currencies = Currencies();
    OnNextModal<TZVEditCurrency>([](TZVEditCurrency& dialog) {
        Answer(*dialog.cxGrid1, {"USD", "EUR"}, {"9.75", ""});
        dialog.accept();
    });
    currencies.NewRateAction()->trigger();
    // Ordered by the record id, so the records appear as they were added: the demo's EUR rate
    // first, then the two new ones.
    SqlQuery query(m_world.Db(),
                   QStringLiteral("SELECT t.term_name, r.rate FROM inv_currency_rates r JOIN terms t ON t.term_id = r.term_id "
                                  "ORDER BY r.currency_rate_id"));
    QStringList stored;
    // Rates are stored as whole numbers of ten-thousandths, so 11.5 is read as 115000 and 9.75 as
    // 97500. The loop runs the query once in its first part and has nothing to do in its last.
    for (query.Exec(); query.Next();)
        stored << QStringLiteral("%1 %2").arg(query.Value(0).toString()).arg(query.Value(1).toLongLong());
    EXPECT_EQ(stored, (QStringList{"EUR 115000", "EUR 115000", "USD 97500"})) << "the unchanged EUR rate is stored anew";
    // EUR has two records by now but still shows as a single row.
    EXPECT_EQ(test::ResultRowTexts(currencies, "|"), (QStringList{"EUR|Euro|11.5000", "USD|Dollar|9.7500"}));
}

// Every column of the shown grid is as wide as its caption and its widest cell, and the columns
// fit the grid without scrolling.
void ExpectColumnsWhole(QTableWidget& grid, const char* name)
{
    // Lets pending resize and layout events take effect first, otherwise the widths measured could
    // be those from before the grid was laid out.
    QApplication::processEvents();
    // QTableView makes sizeHintForColumn protected, while its base class has it public, hence the
    // call through a reference to the base.
    const QAbstractItemView& view = grid;
    int total = 0;
    for (int column = 0; column < grid.columnCount(); ++column) {
        // The larger of both needs counts. With cells that need 80 and a caption that needs 95,
        // the column must be at least 95 wide.
        const int needed = std::max(view.sizeHintForColumn(column), grid.horizontalHeader()->sectionSizeHint(column));
        EXPECT_GE(grid.columnWidth(column), needed) << name << ", column " << column;
        total += grid.columnWidth(column);
    }
    EXPECT_LE(total, grid.viewport()->width()) << name;
}

TEST_F(CurrencyNodesTest, TheRateAndDocumentNumberDialogsOpenShowingEveryColumnWhole)
{
    OnNextModal<TZVEditCurrency>([](TZVEditCurrency& dialog) {
        ExpectColumnsWhole(*dialog.cxGrid1, "rates");
        dialog.reject();
    });
    Currencies().EditRateAction()->trigger();
    OnNextModal<TZVEditInventoryUnitSetting>([](TZVEditInventoryUnitSetting& dialog) {
        // The dialog opens on its first page, and a hidden page is not laid out. The page with the
        // numbers is therefore brought to the front before its columns are measured.
        dialog.pcInventorySettings->setCurrentIndex(1);
        ExpectColumnsWhole(*dialog.DocNoGrid, "document numbers");
        dialog.reject();
    });
    Norrby().OnScopeProperties();
}

// The console with the inventory units expanded, saved as inventory-tree.png.
TEST_F(InventoryNodesTest, TheConsoleShowsTheInventoryTree)
{
    // The path names no library. The nodes shown here list their children as rows and need no view
    // control.
    TAdminViewLoader views(QStringLiteral("/nonexistent/libqoradminx.so"));
    TSnapinConsole console(m_world.Snapin(), views);
    console.setWindowTitle("Qor Administration");
    QTreeWidget* tree = console.ScopeTree();
    TZVComputerItem& server = m_world.LoggedInServer();
    // Goes from the top down, because a node needs its item in the tree before it can be expanded.
    // The fixture's accessors are not used, so that the console itself does the populating.
    for (TScopeItem* node : {static_cast<TScopeItem*>(&m_world.Root()), static_cast<TScopeItem*>(&server),
                             server.FindChild("Inventory application")}) {
        ASSERT_NE(console.TreeItemOf(*node), nullptr);
        tree->expandItem(console.TreeItemOf(*node));
    }
    TScopeItem* units = static_cast<TZVScopeItem*>(server.FindChild("Inventory application"))->FindChild("Inventory units");
    ASSERT_NE(units, nullptr);
    tree->expandItem(console.TreeItemOf(*units));
    // Making the node current is what fills the result list checked below, expanding it alone
    // affects just the tree.
    tree->setCurrentItem(console.TreeItemOf(*units));
    console.resize(900, 600);
    console.show();

    EXPECT_EQ(console.TreeItemOf(*units)->childCount(), 1);
    ASSERT_EQ(console.ResultList()->topLevelItemCount(), 1);
    EXPECT_EQ(console.ResultList()->topLevelItem(0)->text(0), "Vårdcentralen Norrby");

    const QImage picture = console.grab().toImage();
    EXPECT_TRUE(picture.save(QDir::current().filePath("inventory-tree.png"), "PNG"));
    // The picture covers the whole console, so the tree's rectangle is converted to the console's
    // coordinates. The tree's base colour is handed over as the background, and an area left blank
    // would not reach the required 200 pixels.
    const QRect treeArea(tree->mapTo(&console, QPoint(0, 0)), tree->size());
    EXPECT_GT(test::InkPixels(picture, treeArea, tree->palette().color(QPalette::Base)), 200);
}

} // namespace
} // namespace qor
