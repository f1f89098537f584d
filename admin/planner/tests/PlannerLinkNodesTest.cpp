/*
 * Tests the planner's link nodes and the unit settings dialog the way a user works with them:
 * expand nodes, trigger menu actions, answer modal dialogs. Answers have to be queued with
 * PickNext, OnNextModal or AnswerMessage before the action that opens the dialog, because that
 * action returns only after the dialog has closed. Outcomes are checked in the rows a node shows,
 * in the database through Scalar, and in the recorded server calls and message texts. The two
 * TmUnitSettingsDialogTest cases work without a server and hand the dialog local datasets instead.
 */
#include "AdminObjectNodes.h"
#include "AdminServerWorld.h"
#include "DemoConsoleTree.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FieldDefBuilders.h"
#include "ModalDialogs.h"
#include "PlannerAccessNodes.h"
#include "ScriptedDialogs.h"
#include "SelectUsers.h"
#include "SqlQuery.h"
#include "TmUnitSettingsDialog.h"
#include "TmUnitSettingsNodes.h"
#include "TmWaitListLinkNodes.h"
#include "TmWaitListNodes.h"
#include "UserNodes.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The demo's units and the walk through its tree.
using namespace test;

// Picks the named items in the next "Select ..." picker.
void PickNext(const QStringList& names, QStringList* offered = nullptr)
{
    // The handler runs after PickNext has returned, so the names are captured by value, while the
    // list behind offered must outlive the dialog. It receives every text of the source list in
    // the order shown. Items not named are explicitly deselected, and a name that is not offered
    // is simply not picked.
    test::OnNextModal<TZVAddItems>([names, offered](TZVAddItems& picker) {
        for (int i = 0; i < picker.SrcList().count(); ++i) {
            QListWidgetItem* item = picker.SrcList().item(i);
            if (offered)
                *offered << item->text();
            item->setSelected(names.contains(item->text()));
        }
        picker.accept();
    });
}

class PlannerLinkNodesTest : public ::testing::Test {
protected:
    // Runs one statement and returns a single value. The tests also use it for INSERT and DELETE
    // statements, where the result is dropped or, with RETURNING, is the new id. Binding keys are
    // written without the colon of the placeholder.
    QVariant Scalar(const QString& statement, const QVariantHash& bindings = {})
    {
        SqlQuery query(m_world.Db(), statement);
        for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
            query.Bind(binding.key(), binding.value());
        return query.ExecScalar();
    }

    int UnitID(const QString& name)
    {
        return Scalar(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"), {{"name", name}}).toInt();
    }

    // Child throws when the text is not found or the node has another type, so a test stops here
    // instead of working on a wrong node. The node comes back expanded, with its rows already
    // loaded.
    TZVTmUnitSettingsRootItem& UnitSettings()
    {
        return Child<TZVTmUnitSettingsRootItem>(*m_world.LoggedInServer().FindChild("Settings"), "eBooking settings");
    }

    // Declared before the dialogs, so the world is built first and destroyed last.
    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(PlannerLinkNodesTest, AddUnitGivesEachPickedUnitWithoutSettingsARowOfItsOwn)
{
    // The node is expected as the fifth child of "Settings". With fewer children, value(4) gives
    // an empty string and the check fails without reading past the end.
    EXPECT_EQ(test::ChildTexts(*m_world.LoggedInServer().FindChild("Settings")).value(4), "eBooking settings");
    TZVTmUnitSettingsRootItem& node = UnitSettings();
    ASSERT_EQ(node.ContextMenu->actions(), QList<QAction*>{node.ActionAddUnit()});
    EXPECT_EQ(node.ActionAddUnit()->text(), "Add Unit");
    EXPECT_EQ(test::RowCaptions(node), QStringList{kNorrby}) << "the demo's settings";

    QStringList offered;
    PickNext({kRiga}, &offered);
    node.ActionAddUnit()->trigger();
    // Only units without settings are offered: Norrby already has its demo row, so the other two
    // remain.
    EXPECT_EQ(offered, (QStringList{kOesterby, kRiga}));
    // The unit added last comes first, so the rows do not follow the order in which they were
    // added.
    EXPECT_EQ(test::RowCaptions(node), (QStringList{kRiga, kNorrby}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT web_bookable_before FROM tm_unit_settings WHERE unit_id = :unit"),
                     {{"unit", UnitID(kRiga)}})
                  .toInt(),
              30)
        << "the server's default";

    // A unit that got settings meanwhile is skipped without a word.
    test::OnNextModal<TZVAddItems>([&](TZVAddItems& picker) {
        // Østerby is the only unit still offered. Its row is inserted while the picker is open,
        // after the offer was made and before it is accepted, which is the moment another user
        // could get in between. The value 7 differs from the default of 30, so the checks below
        // can tell a kept row from an overwritten one.
        picker.SrcList().selectAll();
        SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO tm_unit_settings (unit_id, web_bookable_before) VALUES (:unit, 7)"))
            .Bind(QStringLiteral("unit"), UnitID(kOesterby))
            .Exec();
        picker.accept();
    });
    node.ActionAddUnit()->trigger();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM tm_unit_settings WHERE unit_id = :unit"), {{"unit", UnitID(kOesterby)}})
                  .toInt(),
              1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT web_bookable_before FROM tm_unit_settings WHERE unit_id = :unit"),
                     {{"unit", UnitID(kOesterby)}})
                  .toInt(),
              7);
    // The third row is Østerby's: the node shows the settings that were inserted directly,
    // although the action added none itself.
    EXPECT_EQ(test::RowCaptions(node).size(), 3);
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(PlannerLinkNodesTest, EditingStoresTheDialogsValuesAndNoneForWhatIsLeftEmpty)
{
    const int riga = UnitID(kRiga);
    const QVariant reasonList = Scalar(QStringLiteral("SELECT list_id FROM term_usage_lists WHERE usage_id = 20"));
    ASSERT_TRUE(reasonList.isValid()) << "the term usage of the cancellation reasons";
    // The term has to exist before the list entry and the settings row that refer to it. Without
    // the list entry the reason would not be among the choices of the dialog.
    const int reason = Scalar(QStringLiteral("INSERT INTO terms (term_name) VALUES ('Patient ill') RETURNING term_id")).toInt();
    Scalar(QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (:list, :term, 1)"),
           {{"list", reasonList}, {"term", reason}});
    Scalar(QStringLiteral("INSERT INTO tm_unit_settings (unit_id, web_bookable_after, web_bookable_before, "
                          "web_cancel_before, web_cancelation_type, web_info_general, sms_message) VALUES "
                          "(:unit, 150, 14, 24, :reason, 'Book online', 'See you')"),
           {{"unit", riga}, {"reason", reason}});
    TZVTmUnitSettingsRootItem& node = UnitSettings();

    // Queued before OnResultProperties opens the dialog. The stored 150 lies above the highest
    // value of the spin box and is shown as 100. The handler then unticks the cancellation,
    // empties one text and fills another, and leaves the general text alone, so that one save
    // covers cleared, new and untouched values.
    test::OnNextModal<TFormTmUnitSettings>([](TFormTmUnitSettings& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "eBooking unit settings");
        EXPECT_EQ(dialog.seBookAfter->value(), 100) << "shown clamped";
        EXPECT_EQ(dialog.seBookBefore->value(), 14);
        EXPECT_TRUE(dialog.chkWebCancelation->isChecked());
        EXPECT_TRUE(dialog.cboWebCancelation->isEnabled());
        EXPECT_EQ(dialog.cboWebCancelation->currentText(), "Patient ill");
        EXPECT_EQ(dialog.MemoInfoGeneral->toPlainText(), "Book online");
        // Writes a picture of the dialog to the working directory; the test fails if the file
        // cannot be saved.
        EXPECT_TRUE(dialog.grab().toImage().save(QDir::current().filePath("planner-ebooking-settings.png"), "PNG"));
        dialog.chkWebCancelation->setChecked(false);
        EXPECT_FALSE(dialog.cboWebCancelation->isEnabled());
        dialog.MemoSMSMessage->clear();
        dialog.MemoInfoConditions->setPlainText("Cancel in time");
        dialog.accept();
    });
    node.OnResultProperties(Row(node, kRiga));
    // The column name is put into the text of the statement because a placeholder can stand only
    // for a value. Each call reads the table anew, so it shows what the save really stored.
    const auto stored = [&](const char* column) {
        return Scalar(QStringLiteral("SELECT %1 FROM tm_unit_settings WHERE unit_id = :unit").arg(QLatin1String(column)),
                      {{"unit", riga}});
    };
    // Nobody touched this number: the save writes what the spin box shows, so the stored 150
    // becomes 100.
    EXPECT_EQ(stored("web_bookable_after").toInt(), 100);
    EXPECT_TRUE(stored("web_cancelation_type").isNull());
    EXPECT_TRUE(stored("sms_message").isNull());
    EXPECT_EQ(stored("web_info_conditions").toString(), "Cancel in time");
    EXPECT_EQ(stored("web_info_general").toString(), "Book online");
    EXPECT_TRUE(m_dialogs.Calls().empty());

    // Settings removed meanwhile: nothing is shown and the list stays as it is.
    Scalar(QStringLiteral("DELETE FROM tm_unit_settings WHERE unit_id = :unit"), {{"unit", riga}});
    // The number of calls so far is noted so that mid() leaves only those of the next step. The
    // single GetUnitSettings proves that the server was asked, but that nothing was saved and the
    // rows were not fetched again.
    const qsizetype callsBefore = m_world.Calls().size();
    node.OnResultProperties(Row(node, kRiga));
    EXPECT_EQ(m_world.Calls().mid(callsBefore), QStringList{"AdminTmUnitSettings.GetUnitSettings"});
}

TEST_F(PlannerLinkNodesTest, TheSettingsDialogOpensInTheMiddleOfTheScreenNotOfItsOwner)
{
    QWidget owner;
    // The small owner sits near the top left corner, with its centre at about (110, 85), so a
    // dialog centred on it would lie far from the middle of the screen.
    owner.setGeometry(10, 10, 200, 150);
    owner.show();
    TFormTmUnitSettings dialog(&owner);
    dialog.show();
    const QPoint screenCentre = dialog.screen()->availableGeometry().center();
    // The distance is the sum of the horizontal and vertical offsets. Four pixels leave room for
    // rounding and the window frame.
    EXPECT_LE((dialog.frameGeometry().center() - screenCentre).manhattanLength(), 4)
        << "not over its owner at " << owner.frameGeometry().center().x() << "," << owner.frameGeometry().center().y();
    dialog.close();
}

TEST_F(PlannerLinkNodesTest, RemovingAUnitsSettingsAsksFirst)
{
    const int norrby = UnitID(kNorrby);
    TZVTmUnitSettingsRootItem& node = UnitSettings();
    // The answers are used in the order they are queued: No for the first delete, which must keep
    // the row, and Yes for the second, which must remove it.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    node.OnResultDelete(Row(node, kNorrby));
    EXPECT_TRUE(test::RowCaptions(node).contains(kNorrby));
    node.OnResultDelete(Row(node, kNorrby));
    EXPECT_FALSE(test::RowCaptions(node).contains(kNorrby));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM tm_unit_settings WHERE unit_id = :unit"), {{"unit", norrby}}).toInt(),
              0);
    // The same question is expected twice, once for each attempt, and no other message.
    EXPECT_EQ(m_dialogs.Texts(), QStringList(2, QStringLiteral("Do you want to remove unit: %1 ?").arg(kNorrby)));
}

TEST_F(PlannerLinkNodesTest, SettingsRemovedMeanwhileLeaveTheListWithoutASave)
{
    const int norrby = UnitID(kNorrby);
    // The node must be loaded before the row is deleted from the table. Only then does it still
    // show a unit whose settings the server no longer has.
    TZVTmUnitSettingsRootItem& node = UnitSettings();
    Scalar(QStringLiteral("DELETE FROM tm_unit_settings WHERE unit_id = :unit"), {{"unit", norrby}});
    const qsizetype callsBefore = m_world.Calls().size();
    m_dialogs.AnswerMessage(mrYes);
    node.OnResultDelete(Row(node, kNorrby));
    EXPECT_FALSE(test::RowCaptions(node).contains(kNorrby)) << "the row of settings the server no longer has goes";
    EXPECT_FALSE(m_world.Calls().mid(callsBefore).contains(QStringLiteral("AdminTmUnitSettings.SaveUnitSettings")));
    EXPECT_EQ(m_dialogs.Texts(), QStringList{QStringLiteral("Do you want to remove unit: %1 ?").arg(kNorrby)})
        << "the question only, no failure";
}

// One row of settings as the server sends it, in a local dataset.
std::unique_ptr<DataSet> SettingsRow(const QVariant& after, const QVariant& reason, const QString& sms)
{
    auto row = std::make_unique<DataSet>();
    for (const char* field : {"UnitID", "WebBookableAfter", "WebBookableBefore", "WebCancelBefore", "WebCancelationType"})
        row->AddFieldDef(FieldDefBuilders::Integer(QLatin1String(field)));
    for (const char* field : {"WebInfoGeneral", "WebInfoConditions", "SMSMessage"})
        row->AddFieldDef(FieldDefBuilders::Memo(QLatin1String(field)));
    // Gives the dialog one value inside its range (3) and one below it (-5), while the caller
    // chooses the number for WebBookableAfter. A QVariant without a value leaves its field null,
    // and the memo fields not set here stay null as well.
    row->Append();
    row->FieldByName("UnitID").SetAsInteger(1);
    row->FieldByName("WebBookableAfter").SetValue(after);
    row->FieldByName("WebBookableBefore").SetAsInteger(3);
    row->FieldByName("WebCancelBefore").SetAsInteger(-5);
    row->FieldByName("WebCancelationType").SetValue(reason);
    if (!sms.isEmpty())
        row->FieldByName("SMSMessage").SetAsString(sms);
    row->Post();
    return row;
}

// The order matters to the tests: combo index 0 is term 7 and index 1 is term 9. Any other id,
// such as 12, is unknown to the dialog.
std::unique_ptr<DataSet> Reasons()
{
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef(FieldDefBuilders::Integer(QStringLiteral("TermID")));
    rows->AddFieldDef(FieldDefBuilders::Text(QStringLiteral("TermName"), 50));
    for (const auto& [id, name] : {std::pair{7, "Ill"}, std::pair{9, "Moved"}}) {
        rows->Append();
        rows->FieldByName("TermID").SetAsInteger(id);
        rows->FieldByName("TermName").SetAsString(QLatin1String(name));
        rows->Post();
    }
    return rows;
}

TEST(TmUnitSettingsDialogTest, TheReasonIsStoredOnlyWhenTickedAndChosen)
{
    struct Case {
        const char* name;
        QVariant stored;
        bool tick;
        int choose; // combo index, -1 for none
        QVariant expected;
    };
    // The reason is stored only when the box is ticked and an entry is chosen. In the first case
    // index 1 gives back the stored 9, in the last index 0 gives 7. The three between end in null:
    // one is unticked, one has no choice, and one starts from 12, which matches no entry.
    const Case cases[] = {
        {"kept", 9, true, 1, 9},
        {"unticked with a reason chosen", 9, false, 1, QVariant()},
        {"ticked without a reason", QVariant(), true, -1, QVariant()},
        {"an unknown stored reason chooses none", 12, true, -1, QVariant()},
        {"a new reason", QVariant(), true, 0, 7},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TFormTmUnitSettings dialog;
        auto reasons = Reasons();
        auto row = SettingsRow(4, test.stored, QString());
        dialog.LoadSettings(*reasons, *row);
        // The tick follows whether a reason is stored, not whether it is known: 12 ticks the box
        // and enables the combo, yet selects nothing.
        EXPECT_EQ(dialog.chkWebCancelation->isChecked(), !test.stored.isNull());
        EXPECT_EQ(dialog.cboWebCancelation->isEnabled(), !test.stored.isNull());
        if (test.stored == 12) {
            EXPECT_EQ(dialog.cboWebCancelation->currentIndex(), -1);
        }
        // Both are set on each pass, so the outcome does not depend on what loading selected. An
        // index can be set from code even while the combo is disabled, which is how the second
        // case gets a chosen reason behind an unticked box.
        dialog.chkWebCancelation->setChecked(test.tick);
        dialog.cboWebCancelation->setCurrentIndex(test.choose);
        dialog.StoreSettings(*row);
        const Field& reason = row->FieldByName("WebCancelationType");
        EXPECT_EQ(reason.IsNull(), test.expected.isNull());
        if (!test.expected.isNull()) {
            EXPECT_EQ(reason.AsInteger(), test.expected.toInt());
        }
    }
}

TEST(TmUnitSettingsDialogTest, NumbersAreKeptFromZeroToAHundredAndAnEmptyTextIsNone)
{
    TFormTmUnitSettings dialog;
    auto reasons = Reasons();
    // Together with the fixed values of SettingsRow this covers both ends of the range: 150 is cut
    // to 100, 3 stays, and -5 is raised to 0.
    auto row = SettingsRow(150, QVariant(), "Welcome");
    dialog.LoadSettings(*reasons, *row);
    EXPECT_EQ(dialog.seBookAfter->value(), 100);
    EXPECT_EQ(dialog.seBookBefore->value(), 3);
    EXPECT_EQ(dialog.seCancelBefore->value(), 0);
    EXPECT_EQ(dialog.MemoSMSMessage->toPlainText(), "Welcome");
    EXPECT_TRUE(dialog.MemoInfoGeneral->toPlainText().isEmpty());
    dialog.MemoSMSMessage->clear();
    dialog.MemoInfoGeneral->setPlainText("Open weekdays");
    // The numbers go back as shown, so the row now holds 100 and 0 in place of 150 and -5. The
    // text that was cleared and the one that was never set both end up null, not empty.
    dialog.StoreSettings(*row);
    EXPECT_EQ(row->FieldByName("WebBookableAfter").AsInteger(), 100);
    EXPECT_EQ(row->FieldByName("WebCancelBefore").AsInteger(), 0);
    EXPECT_TRUE(row->FieldByName("SMSMessage").IsNull());
    EXPECT_TRUE(row->FieldByName("WebInfoConditions").IsNull());
    EXPECT_EQ(row->FieldByName("WebInfoGeneral").AsString(), "Open weekdays");
}

// An access level of the test's below "Accesslevels", with the planner's nodes.
class PlannerAccessNodesTest : public PlannerLinkNodesTest {
protected:
    // The level is inserted after the base class has built the world and before a test body walks
    // the tree, so "Nurses" is there when "Accesslevels" is expanded.
    PlannerAccessNodesTest()
    {
        m_levelId =
            Scalar(QStringLiteral("INSERT INTO access_levels (name) VALUES ('Nurses') RETURNING access_level_id")).toInt();
    }

    TZVObjectScopeItem& Level()
    {
        return Child<TZVObjectScopeItem>(*m_world.LoggedInServer().FindChild("Accesslevels"), "Nurses");
    }

    // The name has to be one of the demo's waiting lists; otherwise Child throws. Nodes are
    // expanded only once, so call this after the changes that the list's children should show.
    TZVTmWaitListScopeItem& WaitList(const QString& name)
    {
        return Child<TZVTmWaitListScopeItem>(*m_world.LoggedInServer().FindChild("Waitinglist"), name);
    }

    int m_levelId = 0;
};

TEST_F(PlannerAccessNodesTest, AnAccessLevelGetsAndLosesThePlannersOfUnits)
{
    EXPECT_EQ(test::ChildTexts(Expanded(Level())),
              (QStringList{"Users", "Casebook types", "Access to Time Managers", "Waitinglist", "Reports"}));
    auto& planners = Child<TZVTmAccessUnitRootItem>(Level(), "Access to Time Managers");
    EXPECT_TRUE(test::RowCaptions(planners).isEmpty());
    ASSERT_EQ(planners.Columns.size(), 5);

    PickNext({kOesterby, kRiga});
    // The menu action opens the picker queued above and returns when the links are saved and the
    // rows reloaded, so the checks can follow at once.
    planners.Module().ActionAdd->trigger();
    EXPECT_EQ(test::RowCaptions(planners), (QStringList{kOesterby, kRiga}));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM tm_access_units WHERE access_level_id = :level"),
                     {{"level", m_levelId}})
                  .toInt(),
              2);

    // RemoveLink asks, removes the link and returns true. It is called directly here, so the test
    // refreshes the node itself before it reads the rows.
    m_dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(planners.RemoveLink(Row(planners, kRiga)));
    planners.Refresh();
    EXPECT_EQ(test::RowCaptions(planners), QStringList{kOesterby});
    EXPECT_EQ(m_dialogs.Texts(), QStringList{QStringLiteral("Do you want to remove unit %1 ?").arg(kRiga)});
}

TEST_F(PlannerAccessNodesTest, TheUsersOfAnAccessLevelArePickedAndRemovedBelowIt)
{
    auto& users = Child<TZVUserRootInAcc>(Level(), "Users");
    EXPECT_TRUE(test::RowCaptions(users).isEmpty());
    QString picked;
    // Takes the first user offered, whoever it is, and keeps the name for the checks below. The
    // widgets are found by object name, so renaming "lbUsers" or "btnOK" in the dialog breaks this
    // test.
    test::OnNextModal<TZVAddUsers>([&picked](TZVAddUsers& dialog) {
        auto* list = dialog.findChild<QListWidget*>("lbUsers");
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->count(), 0);
        picked = list->item(0)->text();
        list->item(0)->setSelected(true);
        dialog.findChild<QPushButton*>("btnOK")->click();
    });
    users.Module().ActionAdd->trigger();
    ASSERT_EQ(test::RowCaptions(users), QStringList{picked});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM access_level_users WHERE access_level_id = :level"),
                     {{"level", m_levelId}})
                  .toInt(),
              1);

    m_dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(users.RemoveLink(Row(users, picked)));
    // The removal is checked in the table alone, so the node needs no refresh here.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM access_level_users WHERE access_level_id = :level"),
                     {{"level", m_levelId}})
                  .toInt(),
              0);
}

TEST_F(PlannerAccessNodesTest, AWaitingListAddedToAnAccessLevelShowsItBelowTheList)
{
    auto& lists = Child<TZVTmWaitListRootInAccItem>(Level(), "Waitinglist");
    PickNext({"Physiotherapy"});
    lists.Module().ActionAdd->trigger();
    EXPECT_EQ(test::RowCaptions(lists), QStringList{"Physiotherapy"});

    // Fetched only after the link exists, so that its children load with it. The same link is then
    // seen from the other side: the level has the list, and the list names the level.
    TZVTmWaitListScopeItem& physiotherapy = WaitList("Physiotherapy");
    EXPECT_EQ(test::ChildTexts(Expanded(physiotherapy)), (QStringList{"Accesslevels", "Units"}));
    EXPECT_EQ(test::RowCaptions(Child<TZVAccessLevelRootInWaitList>(physiotherapy, "Accesslevels")), QStringList{"Nurses"});
    const QStringList units = test::RowCaptions(Child<TZVUnitRootInWaitList>(physiotherapy, "Units"));
    ASSERT_FALSE(units.isEmpty()) << "a list's unit is listed first";

    // Removing the level below the list takes the list from the level.
    auto& levels = Child<TZVAccessLevelRootInWaitList>(physiotherapy, "Accesslevels");
    m_dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(levels.RemoveLink(Row(levels, "Nurses")));
    // This node was filled before the link was removed from the other side and still holds the old
    // row; the refresh reads the rows again.
    lists.Refresh();
    EXPECT_TRUE(test::RowCaptions(lists).isEmpty());
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"Do you want to remove access level Nurses ?"});
}

TEST_F(PlannerAccessNodesTest, AUnitAddedBelowAWaitingListIsServedByIt)
{
    TZVTmWaitListScopeItem& vaccination = WaitList("Vaccination");
    auto& units = Child<TZVUnitRootInWaitList>(vaccination, "Units");
    const QStringList before = test::RowCaptions(units);
    ASSERT_EQ(before.size(), 1);
    // Picks a unit that the list does not serve yet: Østerby if it serves Rīga, otherwise Rīga.
    // The test therefore does not depend on which unit the demo gives the list.
    const QString other = before.first() == kRiga ? kOesterby : kRiga;
    PickNext({other});
    units.Module().ActionAdd->trigger();
    // The new unit is expected after the existing one. The copy is needed because before is const
    // and the operator appends to its left side.
    EXPECT_EQ(test::RowCaptions(units), QStringList(before) << other);
    // Exactly one row must link this list and unit; a count of 2 would mean that the link was
    // stored twice.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM tm_wait_list_units WHERE tm_wait_list_id = :list AND unit_id = :unit"),
                     {{"list", vaccination.TmWaitListID()}, {"unit", UnitID(other)}})
                  .toInt(),
              1);
}

} // namespace
} // namespace qor
