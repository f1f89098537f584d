/*
 * Tests the ward tree and its dialog against a test server, with members inserted straight into
 * the database and results checked both in the nodes and in the stored rows. The fixture provides
 * the world, scripted answers to message boxes and helpers that expand nodes, find children by
 * caption and run menu commands. Answers and modal handlers have to be set up before the action
 * that needs them, because the dialogs run inside that action. Rows inserted after a list was
 * expanded need a refresh before they show.
 */
#include "AdminObjectNodes.h"
#include "AdminServerWorld.h"
#include "AdminViewLoader.h"
#include "ComputerModule.h"
#include "EditInPatient.h"
#include "InPatientLevels.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "SnapinConsole.h"
#include "SqlQuery.h"
#include "WardNodes.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Reads the children as they are now, without expanding, so the caller expands or refreshes the
// node first.
QStringList ChildTexts(const TScopeItem& node)
{
    QStringList texts;
    for (int i = 0; i < node.ScopeItems().Count(); ++i)
        texts << node.ScopeItems().At(i).Text();
    return texts;
}

QStringList RowTexts(const TScopeItem& node)
{
    QStringList texts;
    for (int i = 0; i < node.ResultItems().Count(); ++i)
        texts << node.ResultItems().At(i).Text();
    return texts;
}

// The node expanded as the console expands it, once.
TZVScopeItem& Expanded(TScopeItem& node)
{
    auto& scope = dynamic_cast<TZVScopeItem&>(node);
    node.Snapin().Expand(node);
    // These helpers throw because GoogleTest's ASSERT macros can only be used in functions
    // returning void, and these return references.
    if (!scope.Expanded())
        throw std::runtime_error(("not expanded: " + node.Text()).toStdString());
    return scope;
}

template <typename Node>
Node& Child(TScopeItem& node, const QString& text)
{
    // The parent is expanded first, as its children do not exist before that. The reference cast
    // then checks the type too: a child of another class throws std::bad_cast.
    TScopeItem* child = Expanded(node).FindChild(text);
    if (!child)
        throw std::runtime_error(("no child " + text).toStdString());
    return dynamic_cast<Node&>(*child);
}

// The wards of the demo's first unit on the logged-in server, its members made through SQL.
class WardNodesTest : public ::testing::Test {
protected:
    TZVScopeItem& Unit()
    {
        TScopeItem& units = *m_world.LoggedInServer().FindChild("Units");
        return dynamic_cast<TZVScopeItem&>(Expanded(units).ScopeItems().At(0));
    }

    TZVWardRoot& Wards() { return Child<TZVWardRoot>(Unit(), "Wards"); }

    // The id is taken from the Wards node, so this call expands the unit but leaves the Wards node
    // itself unexpanded.
    int UnitID() { return Wards().UnitID(); }

    // A member under the parent; its id.
    int Insert(const QString& table, const QString& parentColumn, int parentId, const QString& name, bool active)
    {
        SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO %1 (%2, name, description, active) VALUES (:parent, :name, "
                                              "'', :active)")
                                   .arg(table, parentColumn))
            .Bind("parent", parentId)
            .Bind("name", name)
            .Bind("active", active)
            .Exec();
        return IdOf(table, name);
    }

    // Members are looked up by name alone, so a test has to give each one a name not used
    // elsewhere in the table. The result is 0 when there is no such row.
    int IdOf(const QString& table, const QString& name)
    {
        // Any table other than the two named here is treated as the bedplaces table.
        const QString key = table == "ip_wards" ? "ward_id" : table == "ip_rooms" ? "room_id" : "bed_id";
        SqlQuery query(m_world.Db(), QStringLiteral("SELECT %1 FROM %2 WHERE name = :name").arg(key, table));
        query.Bind("name", name).Exec();
        return query.Next() ? query.Value(0).toInt() : 0;
    }

    // Active and description of the stored member; empty when there is none.
    QVariantList Stored(const QString& table, const QString& name)
    {
        SqlQuery query(m_world.Db(), QStringLiteral("SELECT active, description FROM %1 WHERE name = :name").arg(table));
        query.Bind("name", name).Exec();
        if (!query.Next())
            return {};
        // A null description comes back as an invalid variant, which keeps it apart from an empty
        // text.
        return {query.Value(0).toBool(), query.Value(1).isNull() ? QVariant() : query.Value(1)};
    }

    // Runs the menu command of the node as the console does: the node in the command's tag.
    static void RunMenuCommand(TScopeItem& node, const QString& caption)
    {
        // A failed ASSERT here leaves only this helper; the test that called it goes on.
        ASSERT_NE(node.ContextMenu, nullptr);
        // The command reads its node from this tag, so the tag is set before the trigger.
        SetMenuTag(*node.ContextMenu, TMenuTag{&node, {}});
        const QList<QAction*> actions = node.ContextMenu->actions();
        ASSERT_EQ(actions.size(), 1);
        EXPECT_EQ(actions.at(0)->text(), caption);
        actions.at(0)->trigger();
    }

    // The texts cover each message since the fixture was built. A test that needs only the latest
    // ones has to cut off the earlier part itself.
    QStringList DialogTexts() const
    {
        QStringList texts;
        for (const test::DialogCall& call : m_dialogs.Calls())
            texts << call.text;
        return texts;
    }

    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(WardNodesTest, TheWardsNodeIsTheUnitsLastChildAndEachLevelListsItsInactiveNodeFirst)
{
    TZVScopeItem& unit = Unit();
    ASSERT_EQ(ChildTexts(Expanded(unit)).last(), "Wards");
    TZVWardRoot& wards = Wards();
    EXPECT_TRUE(wards.HasChildren()) << "expandable before its first expansion";
    ASSERT_EQ(wards.Columns.size(), 2);
    EXPECT_EQ(wards.Columns.at(0).Caption, "Name");
    EXPECT_EQ(wards.Columns.at(1).Caption, "Description");
    EXPECT_EQ(wards.Columns.at(1).Width, 250);

    // The members are inserted while the Wards node is still unexpanded; its first expansion then
    // reads them all, and no refresh is needed.
    const int ward = Insert("ip_wards", "unit_id", UnitID(), "A ward", true);
    Insert("ip_wards", "unit_id", UnitID(), "An old ward", false);
    SqlQuery(m_world.Db(), "UPDATE ip_wards SET description = 'North wing' WHERE name = 'A ward'").Exec();
    const int room = Insert("ip_rooms", "ward_id", ward, "Room 1", true);
    Insert("ip_rooms", "ward_id", ward, "Room 0", false);
    Insert("ip_beds", "room_id", room, "Bed 1", true);
    Insert("ip_beds", "room_id", room, "Bed 2", false);

    const QStringList texts = ChildTexts(Expanded(wards));
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.first(), "Inactive wards");
    EXPECT_TRUE(texts.contains("A ward"));
    EXPECT_FALSE(texts.contains("An old ward"));
    auto& inactiveWards = Child<TZVInActiveWard>(wards, "Inactive wards");
    EXPECT_EQ(inactiveWards.ContextMenu, nullptr);
    // The exact match also shows that the inactive node adds no inactive node of its own.
    EXPECT_EQ(ChildTexts(Expanded(inactiveWards)), QStringList{"An old ward"});

    auto& wardNode = Child<TZVWardItem>(wards, "A ward");
    EXPECT_EQ(wardNode.ImageIndex(), 25);
    EXPECT_EQ(wardNode.SubItems(), QStringList{"North wing"});
    EXPECT_EQ(ChildTexts(Expanded(wardNode)), (QStringList{"Inactive rooms", "Room 1"}));
    auto& inactiveRooms = Child<TZVInActiveRoom>(wardNode, "Inactive rooms");
    EXPECT_EQ(ChildTexts(Expanded(inactiveRooms)), QStringList{"Room 0"});
    // Neither list node stands for a stored member, so there is nothing to edit or delete on it.
    EXPECT_FALSE(inactiveRooms.OnScopeDelete || inactiveRooms.OnScopeProperties);

    auto& roomNode = Child<TZVRoomItem>(wardNode, "Room 1");
    EXPECT_EQ(roomNode.ImageIndex(), 24);
    // The active bedplace is missing from the children on purpose: it shows up as a row, checked
    // next.
    EXPECT_EQ(ChildTexts(Expanded(roomNode)), QStringList{"Inactive bedplaces"});
    EXPECT_EQ(RowTexts(roomNode), QStringList{"Bed 1"});
    auto& inactiveBeds = Child<TZVInActiveBed>(roomNode, "Inactive bedplaces");
    EXPECT_EQ(RowTexts(Expanded(inactiveBeds)), QStringList{"Bed 2"});
    EXPECT_EQ(inactiveBeds.ScopeItems().Count(), 0);
    // The row commands do exist here, since they act on the bedplaces and not on the node.
    EXPECT_TRUE(inactiveBeds.OnResultDelete && inactiveBeds.OnResultProperties);
}

TEST_F(WardNodesTest, TheMenuCommandsMakeActiveMembersWithEmptyDescriptionsUnlessUnticked)
{
    struct Step {
        const char* command;
        const char* name;
        bool untick;
        const char* table;
    };
    // Each step works on the member made by the one before: the room goes into East ward and the
    // bedplace into East room. The last one is unticked to cover a new member that is inactive
    // from the start.
    const Step steps[] = {{"New ward", "East ward", false, "ip_wards"},
                          {"New room", "East room", false, "ip_rooms"},
                          {"New bedplace", "East bed", true, "ip_beds"}};
    TZVScopeItem* node = &Expanded(Wards());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        // The handler is registered first because the command does not return until the dialog has
        // closed.
        test::OnNextModal<TZVEditInPatient>([&step](TZVEditInPatient& dialog) {
            EXPECT_EQ(dialog.windowTitle(), step.command);
            EXPECT_EQ(dialog.ID, 0);
            EXPECT_TRUE(dialog.EditName->text().isEmpty());
            EXPECT_TRUE(dialog.cbActive->isChecked()) << "a new member is active";
            dialog.EditName->setText(step.name);
            dialog.cbActive->setChecked(!step.untick);
            dialog.btnOK->click();
        });
        RunMenuCommand(*node, step.command);
        // East ward is stored as true with an empty description, East bed as false with an empty
        // description.
        EXPECT_EQ(Stored(step.table, step.name), (QVariantList{!step.untick, QString()}));
        // The command has already refreshed the node, so the new member can be found below it. A
        // bedplace is no node, which leaves the walk at East room for the checks after the loop.
        if (std::string(step.table) != "ip_beds")
            node = &Child<TZVScopeItem>(*node, step.name);
    }
    EXPECT_TRUE(RowTexts(*node).isEmpty()) << "an inactive bedplace is not listed as active";
    EXPECT_EQ(RowTexts(Expanded(Child<TZVInActiveBed>(*node, "Inactive bedplaces"))), QStringList{"East bed"});
    // A failed load or save would have been shown in a message, so an empty list means that none
    // occurred.
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

// The delete of a ward or room: the question, then on a refusal the offer or the refusal text.
TEST_F(WardNodesTest, ADeleteRemovesAnUnusedMemberAndOffersToInactivateOneInUse)
{
    // The answers are used in order, one for each message. An empty stored list means the row is
    // gone from the table, and leavesList is the value the delete has to return.
    struct Case {
        const char* name;
        const char* level; // "ward" or "room"
        bool active;
        bool used;
        QList<ModalResult> answers;
        bool leavesList;
        QVariantList stored;
        QStringList texts;
    };
    // Each level has an active and an inactive member in use. Busy answers Yes twice and ends up
    // inactive; Old busy is inactive already, so its second message is a plain refusal closed with
    // OK. The unused cases end after the first question.
    const QList<Case> cases = {
        {"Unused", "ward", true, false, {mrYes}, true, {}, {"Do you want to delete ward: Unused ?"}},
        {"Kept", "ward", true, false, {mrNo}, false, {true, QString()}, {"Do you want to delete ward: Kept ?"}},
        {"Busy",
         "ward",
         true,
         true,
         {mrYes, mrYes},
         true,
         {false, QString()},
         {"Do you want to delete ward: Busy ?", "Ward Busy is in use. Do you want to inactivate the ward ?"}},
        {"Busy kept",
         "ward",
         true,
         true,
         {mrYes, mrNo},
         false,
         {true, QString()},
         {"Do you want to delete ward: Busy kept ?", "Ward Busy kept is in use. Do you want to inactivate the ward ?"}},
        {"Old busy",
         "ward",
         false,
         true,
         {mrYes, mrOk},
         false,
         {false, QString()},
         {"Do you want to delete ward: Old busy ?", "Ward Old busy is in use and can not be deleted."}},
        {"Busy room",
         "room",
         true,
         true,
         {mrYes, mrYes},
         true,
         {false, QString()},
         {"Do you want to delete room: Busy room ?", "Room Busy room is in use. Do you want to inactivate the room ?"}},
        {"Old room",
         "room",
         false,
         true,
         {mrYes, mrOk},
         false,
         {false, QString()},
         {"Do you want to delete room: Old room ?", "Room Old room is in use and can not be deleted."}},
    };
    // The room cases need a ward to hang on; this one is shared by them.
    const int holder = Insert("ip_wards", "unit_id", UnitID(), "Holder", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool ward = QString(c.level) == "ward";
        const QString table = ward ? "ip_wards" : "ip_rooms";
        const int id = ward ? Insert(table, "unit_id", UnitID(), c.name, c.active)
                            : Insert(table, "ward_id", holder, c.name, c.active);
        // A member counts as in use once something is stored below it: a room for a ward, a
        // bedplace for a room.
        if (c.used && ward)
            Insert("ip_rooms", "ward_id", id, QString(c.name) + " use", true);
        if (c.used && !ward)
            Insert("ip_beds", "room_id", id, QString(c.name) + " use", true);

        // The cast gives both branches a common base type, so the conditional yields a reference
        // to the node itself.
        TZVScopeItem& above = ward ? static_cast<TZVScopeItem&>(Wards()) : Child<TZVWardItem>(Wards(), "Holder");
        TZVScopeItem& list = c.active ? above : Child<TZVScopeItem>(above, ward ? "Inactive wards" : "Inactive rooms");
        // Earlier rounds may have expanded this list already, and then the row just inserted
        // appears only after a refresh.
        Expanded(list).Refresh();
        auto& node = Child<TZVScopeItem>(list, c.name);
        for (ModalResult answer : c.answers)
            m_dialogs.AnswerMessage(answer);
        // The record of messages grows over all rounds, so its length here marks where this
        // round's texts begin.
        const size_t before = m_dialogs.Calls().size();

        EXPECT_EQ(node.OnScopeDelete(), c.leavesList);
        EXPECT_EQ(Stored(table, c.name), c.stored);
        QStringList asked = DialogTexts().mid(static_cast<qsizetype>(before));
        EXPECT_EQ(asked, c.texts);
        // An unused answer would mean that an expected message never came up.
        EXPECT_TRUE(m_dialogs.AllAnswersUsed());
        // Two texts mean the delete was refused. An active member then gets a question, an
        // inactive one a notice of another type.
        if (c.texts.size() == 2) {
            EXPECT_EQ(m_dialogs.Calls().back().type, c.active ? MsgDlgType::mtConfirmation : MsgDlgType::mtCustom);
        }
    }
}

TEST_F(WardNodesTest, AWardGoneMeanwhileLeavesTheTreeWithoutAMessage)
{
    Insert("ip_wards", "unit_id", UnitID(), "Gone", true);
    auto& node = Child<TZVWardItem>(Wards(), "Gone");
    // The node was created before the row is removed, so the tree still shows a ward the server no
    // longer has.
    SqlQuery(m_world.Db(), "DELETE FROM ip_wards WHERE name = 'Gone'").Exec();
    m_dialogs.AnswerMessage(mrYes);
    // The second read finds no row, which counts as deleted; the one recorded text shows that
    // neither offer nor refusal followed.
    EXPECT_TRUE(node.OnScopeDelete());
    EXPECT_EQ(DialogTexts(), QStringList{"Do you want to delete ward: Gone ?"});
}

TEST_F(WardNodesTest, AnInactiveWardTickedActiveMovesToTheActiveListOnRefresh)
{
    Insert("ip_wards", "unit_id", UnitID(), "Sleeping", false);
    auto& inactive = Child<TZVInActiveWard>(Wards(), "Inactive wards");
    auto& node = Child<TZVWardItem>(inactive, "Sleeping");
    test::OnNextModal<TZVEditInPatient>([](TZVEditInPatient& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit ward");
        EXPECT_EQ(dialog.EditName->text(), "Sleeping");
        EXPECT_FALSE(dialog.cbActive->isChecked());
        dialog.MemoDesc->setPlainText("Woken");
        dialog.cbActive->setChecked(true);
        dialog.btnOK->click();
    });
    node.OnScopeProperties();
    // The edit refreshes the parent, here the inactive list, so the ward's old node is gone and
    // must not be used again.
    EXPECT_TRUE(ChildTexts(inactive).isEmpty()) << "the edit refreshed the inactive list";
    EXPECT_EQ(Stored("ip_wards", "Sleeping"), (QVariantList{true, "Woken"}));
    // The list of active wards sits one level higher and is not touched by that edit, so it is
    // refreshed separately.
    Wards().Refresh();
    EXPECT_TRUE(ChildTexts(Wards()).contains("Sleeping"));
}

TEST_F(WardNodesTest, BedplaceRowsAreEditedAndDeletedOnTheirRoom)
{
    const int ward = Insert("ip_wards", "unit_id", UnitID(), "Beds ward", true);
    const int room = Insert("ip_rooms", "ward_id", ward, "Beds room", true);
    Insert("ip_beds", "room_id", room, "Bed A", true);
    Insert("ip_beds", "room_id", room, "Bed B", true);
    auto& roomNode = Child<TZVRoomItem>(Child<TZVWardItem>(Wards(), "Beds ward"), "Beds room");
    Expanded(roomNode);
    ASSERT_EQ(RowTexts(roomNode), (QStringList{"Bed A", "Bed B"}));

    test::OnNextModal<TZVEditInPatient>([](TZVEditInPatient& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit bedplace");
        EXPECT_EQ(dialog.Kind, 3);
        dialog.EditName->setText("Bed C");
        dialog.MemoDesc->setPlainText("By the window");
        dialog.btnOK->click();
    });
    // Bed A is renamed to Bed C and the rows are read again, which moves it behind Bed B. Index 0
    // is therefore Bed B in the delete further down.
    roomNode.OnResultProperties(roomNode.ResultItems().At(0));
    EXPECT_EQ(RowTexts(roomNode), (QStringList{"Bed B", "Bed C"}));
    EXPECT_EQ(roomNode.ResultItems().At(1).SubItems(), QStringList{"By the window"});

    m_dialogs.AnswerMessage(mrYes);
    // The row handler refreshes the room itself, so the next check needs no refresh, unlike the
    // delete of a ward or room node.
    roomNode.OnResultDelete(roomNode.ResultItems().At(0));
    EXPECT_EQ(DialogTexts(), QStringList{"Do you want to delete bedplace: Bed B ?"});
    EXPECT_EQ(RowTexts(roomNode), QStringList{"Bed C"});
    EXPECT_TRUE(Stored("ip_beds", "Bed B").isEmpty());
}

// A bedplace of the demo that a stay uses: inactivated from its room, then refused when inactive.
TEST_F(WardNodesTest, ABedplaceInUseIsInactivatedAndThenRefused)
{
    // Read whole before the console acts: an open query keeps its snapshot of the database.
    const QVariantList found = [this] {
        // Picks an active bedplace that some stay refers to; the ordering makes the choice
        // repeatable. The query lives inside the lambda and is closed when it returns.
        SqlQuery used(m_world.Db(), "SELECT w.unit_id, w.name, r.name, b.name, b.bed_id FROM ip_beds b JOIN ip_rooms r "
                                    "ON r.room_id = b.room_id JOIN ip_wards w ON w.ward_id = r.ward_id WHERE b.active = "
                                    "TRUE AND EXISTS (SELECT 1 FROM ip_stays s WHERE s.bed_id = b.bed_id) ORDER BY b.bed_id");
        used.Exec();
        if (!used.Next())
            return QVariantList{};
        return QVariantList{used.Value(0), used.Value(1), used.Value(2), used.Value(3), used.Value(4)};
    }();
    // An empty list, returned when no such bedplace exists, stops the test here before the values
    // are indexed.
    ASSERT_EQ(found.size(), 5) << "the demo has a stay in a bedplace";
    const int unitId = found.at(0).toInt();
    const QString bed = found.at(3).toString();
    const int bedId = found.at(4).toInt();
    // A deleted row gives an invalid value and an inactive one a valid false, so the checks below
    // can tell the two apart.
    const auto bedActive = [this, bedId] {
        return SqlQuery(m_world.Db(), "SELECT active FROM ip_beds WHERE bed_id = :id").Bind("id", bedId).ExecScalar();
    };
    TScopeItem& units = Expanded(*m_world.LoggedInServer().FindChild("Units"));
    TZVObjectScopeItem* unit = nullptr;
    // The bedplace may belong to any unit, so the unit is searched by id instead of taking the
    // first. The loop ends as soon as one matches.
    for (int i = 0; i < units.ScopeItems().Count() && !unit; ++i)
        if (auto* node = dynamic_cast<TZVObjectScopeItem*>(&units.ScopeItems().At(i)); node && node->ObjectID() == unitId)
            unit = node;
    ASSERT_NE(unit, nullptr);
    auto& room = Child<TZVRoomItem>(Child<TZVWardItem>(Child<TZVWardRoot>(*unit, "Wards"), found.at(1).toString()),
                                    found.at(2).toString());
    // The row is looked up by name at each use, because a refresh rebuilds the rows and an older
    // pointer would no longer be valid.
    const auto rowOf = [&bed](TScopeItem& node) -> TResultItem* {
        const qsizetype index = RowTexts(node).indexOf(bed);
        return index < 0 ? nullptr : &node.ResultItems().At(static_cast<int>(index));
    };
    ASSERT_NE(rowOf(Expanded(room)), nullptr);

    // The first Yes confirms the delete, the second accepts the offer that follows the refusal.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrYes);
    room.OnResultDelete(*rowOf(room));
    EXPECT_EQ(rowOf(room), nullptr) << "the inactivated bedplace left the active rows";
    ASSERT_TRUE(bedActive().isValid()) << "inactivated, not deleted";
    EXPECT_FALSE(bedActive().toBool());

    // The inactive node is fetched only now, after the room's refresh, so its rows include the
    // bedplace just made inactive.
    auto& inactive = Child<TZVInActiveBed>(room, "Inactive bedplaces");
    ASSERT_NE(rowOf(Expanded(inactive)), nullptr);
    // OK closes the refusal notice, which asks nothing. The handler gets false, does not refresh,
    // and the row stays.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    inactive.OnResultDelete(*rowOf(inactive));
    EXPECT_NE(rowOf(inactive), nullptr);
    EXPECT_TRUE(bedActive().isValid()) << "the refused bedplace is kept";
    EXPECT_EQ(DialogTexts(), (QStringList{"Do you want to delete bedplace: " + bed + " ?",
                                          "Bedplace " + bed + " is in use. Do you want to inactivate the bedplace ?",
                                          "Do you want to delete bedplace: " + bed + " ?",
                                          "Bedplace " + bed + " is in use and can not be deleted."}));
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
}

TEST_F(WardNodesTest, TheDialogShowsItsTextsAndAFailedSaveStillClosesWithOk)
{
    TZVEditInPatient dialog;
    EXPECT_EQ(dialog.cbActive->text(), "Active");
    EXPECT_EQ(dialog.btnOK->text(), "OK");
    EXPECT_TRUE(dialog.btnOK->isDefault());
    EXPECT_EQ(dialog.btnCancel->text(), "Cancel");
    EXPECT_EQ(dialog.Button1->text(), "Help");
    EXPECT_TRUE(dialog.MemoDesc->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);

    // The result starts as Accepted so that Rejected afterwards can only come from Load.
    dialog.setResult(QDialog::Accepted);
    dialog.Load();
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "Kind 0 loads nothing";
    EXPECT_EQ(dialog.ds, nullptr);

    dialog.Kind = 1;
    dialog.ParentID = UnitID();
    dialog.ServerName = Wards().GetServerName();
    dialog.Ticket = Wards().GetSessionTicket();
    dialog.Load();
    ASSERT_NE(dialog.ds, nullptr);
    dialog.EditName->setText("Never stored");
    // The ticket is spoiled after loading, so Load succeeds with a valid session and just the save
    // fails.
    dialog.Ticket = "no-such-ticket";
    m_dialogs.AnswerMessage(mrOk);
    // The slot is called directly, without exec, so the result it leaves can be read straight
    // away.
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(DialogTexts(), QStringList{"Session not found"});
    EXPECT_TRUE(Stored("ip_wards", "Never stored").isEmpty());
}

// The console with a ward selected and the ward dialog, saved as wards-node.png and wards-dialog.png.
TEST_F(WardNodesTest, Screenshot)
{
    const int ward = Insert("ip_wards", "unit_id", UnitID(), "Surgery", true);
    SqlQuery(m_world.Db(), "UPDATE ip_wards SET description = 'Second floor' WHERE name = 'Surgery'").Exec();
    Insert("ip_rooms", "ward_id", ward, "Room 12", true);
    Insert("ip_rooms", "ward_id", ward, "Room 14", true);
    TZVWardRoot& wards = Wards();
    // Expanding the ward creates its room nodes before the console shows the tree.
    Expanded(Child<TZVWardItem>(wards, "Surgery"));

    // No library can be loaded from here, yet the ward list still fills, as the rows checked below
    // show.
    TAdminViewLoader views{QStringLiteral("/nonexistent/libqoradminx.so")};
    TSnapinConsole console(m_world.Snapin(), views);
    console.resize(900, 460);
    console.show();
    console.ScopeTree()->expandAll();
    console.SelectScopeItem(wards);
    const QTreeWidget& rows = *console.ResultList();
    ASSERT_EQ(rows.columnCount(), 2);
    QStringList shown;
    for (int row = 0; row < rows.topLevelItemCount(); ++row)
        shown << rows.topLevelItem(row)->text(0) + "|" + rows.topLevelItem(row)->text(1);
    // The inactive node has no description, so nothing follows its bar. The exact match also
    // requires that the unit has no other active wards.
    EXPECT_EQ(shown, (QStringList{"Inactive wards|", "Surgery|Second floor"}));
    EXPECT_TRUE(console.grab().save(QStringLiteral("wards-node.png")));

    // Declared after the console, the dialog is destroyed before it. In the other order the parent
    // would try to delete an object that lives on the stack.
    TZVEditInPatient dialog(&console);
    dialog.setWindowTitle("Edit ward");
    dialog.Kind = 1;
    dialog.ID = ward;
    dialog.ServerName = wards.GetServerName();
    dialog.Ticket = wards.GetSessionTicket();
    dialog.Load();
    EXPECT_EQ(dialog.EditName->text(), "Surgery");
    EXPECT_EQ(dialog.MemoDesc->toPlainText(), "Second floor");
    // Shown with show and not exec, since exec would wait for someone to close the dialog.
    dialog.show();
    EXPECT_TRUE(dialog.grab().save(QStringLiteral("wards-dialog.png")));
}

TEST(InPatientCoClassTest, ItCarriesTheServersClassId)
{
    // EXPECT_STREQ compares the characters; comparing the pointers would say nothing about the
    // text.
    EXPECT_STREQ(kAdminInPatientClass.classId, "{1817E65F-BA3C-48DA-901D-E52A62BF15B9}");
}

} // namespace
} // namespace qor
