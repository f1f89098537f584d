/*
 * Drives the unit, casebook type and access level nodes of the administration tree through their
 * own actions and dialogs, then checks node texts, message texts, database rows and what the
 * server answers. A test fetches a root with RootOf, picks a child by its caption and triggers an
 * action on it. Dialogs open inside that action, so their answers are prepared beforehand: message
 * answers queue in m_dialogs, and OnNextModal holds the code that operates the next modal dialog.
 * m_dialogs also records each message, and that record grows through the whole test.
 */
#include "AccessLevelNodes.h"
#include "AdminServerWorld.h"
#include "AdminUnitFacade.h"
#include "ComputerModule.h"
#include "EditAccessLevel.h"
#include "EditUnit.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "JournalTypeNodes.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "UnitNodes.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::TAdminServerWorld;

// googletest builds a new fixture object for each test, so the world, the queued answers and the
// recorded messages start afresh and no test depends on another's changes.
class OrganisationNodesTest : public ::testing::Test {
protected:
    // Finds the root by its C++ type through dynamic_cast, not by its caption, and returns the
    // first match populated and expanded. A missing root throws, which fails the test at once
    // instead of handing back a null pointer.
    template <typename Root>
    Root& RootOf()
    {
        TZVComputerItem& server = m_world.LoggedInServer();
        for (int i = 0; i < server.ScopeItems().Count(); ++i)
            if (auto* root = dynamic_cast<Root*>(&server.ScopeItems().At(i))) {
                // Children are loaded here, so a test that prepares rows with SQL has to write
                // them before it calls RootOf.
                root->Populate();
                root->SetExpanded(true);
                return *root;
            }
        throw Exception(QStringLiteral("no such root below the server node"));
    }

    // Gives the captions of the direct children in tree order. The list is a copy, so one taken
    // before an action can be compared with the tree after it.
    static QStringList Texts(const TScopeItem& node)
    {
        QStringList texts;
        for (int i = 0; i < node.ScopeItems().Count(); ++i)
            texts << node.ScopeItems().At(i).Text();
        return texts;
    }

    // Matches the whole caption, case included, and returns the first hit. An unknown caption
    // throws the Exception below, and a node that is not a TZVObjectScopeItem makes the reference
    // cast throw std::bad_cast, so callers need no null check.
    static TZVObjectScopeItem& Child(const TScopeItem& node, const QString& text)
    {
        for (int i = 0; i < node.ScopeItems().Count(); ++i)
            if (node.ScopeItems().At(i).Text() == text)
                return dynamic_cast<TZVObjectScopeItem&>(node.ScopeItems().At(i));
        throw Exception(QStringLiteral("no node %1").arg(text));
    }

    // Returns the texts of all messages since the test began, not just those of the last step.
    // Comparing the whole list therefore also proves that no unexpected message appeared in
    // between.
    QStringList Shown() const
    {
        QStringList texts;
        for (const test::DialogCall& call : m_dialogs.Calls())
            texts << call.text;
        return texts;
    }

    TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

// indexOf gives -1 for a caption that is not there, so the strict comparisons catch a missing root
// as well as a wrong order: without "Casebook types" the first EXPECT_LT would compare 0 < -1 and
// fail.
TEST_F(OrganisationNodesTest, TheServerNodeShowsTheRootsInTheirOrder)
{
    TZVComputerItem& server = m_world.LoggedInServer();
    const QStringList roots = Texts(server);
    const qsizetype units = roots.indexOf("Units");
    const qsizetype journalTypes = roots.indexOf("Casebook types");
    const qsizetype accessLevels = roots.indexOf("Accesslevels");
    EXPECT_EQ(units, 0);
    EXPECT_LT(units, journalTypes);
    EXPECT_LT(journalTypes, accessLevels);
}

// Covers the life of a unit from creation to deletion, with the two ways a deletion can stop: the
// unit is in use, or the question is answered No.
TEST_F(OrganisationNodesTest, ANewUnitIsAddedAndOnlyAnUnusedUnitIsDeleted)
{
    auto& units = RootOf<TZVUnitRootItem>();
    const QStringList demoUnits = Texts(units);
    ASSERT_TRUE(demoUnits.contains("Vårdcentralen Norrby"));

    // The handler is set before the trigger because the dialog runs inside trigger(), which
    // returns when the dialog has closed.
    test::OnNextModal<TZVEditUnit>([](TZVEditUnit& dialog) { dialog.reject(); });
    units.Module().ActionNew->trigger();
    EXPECT_EQ(Texts(units), demoUnits) << "a cancelled dialog adds no node";

    test::OnNextModal<TZVEditUnit>([](TZVEditUnit& dialog) {
        dialog.Edit(AdminUnitFacade::Fields::kName).setText(QStringLiteral("Ny enhet"));
        // QLineEdit::setText does not emit textEdited, which Qt reserves for typing, so the signal
        // is sent by hand to make the change look typed to the dialog.
        emit dialog.Edit(AdminUnitFacade::Fields::kName).textEdited(QStringLiteral("Ny enhet"));
        dialog.Confirm();
    });
    units.Module().ActionNew->trigger();
    // Compares with the count taken before the cancelled attempt, so exactly one node may have
    // been added by the two dialogs together.
    EXPECT_EQ(Texts(units).size(), demoUnits.size() + 1);

    // The four answers are used up in order by the three deletions below: Yes and Ok for the demo
    // unit (the question, then the refusal), No for the first try on "Ny enhet", and Yes for the
    // second.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk).AnswerMessage(mrNo).AnswerMessage(mrYes);
    EXPECT_FALSE(Child(units, "Vårdcentralen Norrby").OnScopeDelete()) << "the demo unit has users";
    EXPECT_FALSE(Child(units, "Ny enhet").OnScopeDelete()) << "answered No";
    EXPECT_TRUE(Child(units, "Ny enhet").OnScopeDelete());
    // The question about "Ny enhet" stands twice because the answer No ends the first attempt
    // without a further message.
    EXPECT_EQ(Shown(), (QStringList{"Do you want to delete unit Vårdcentralen Norrby ?",
                                    "Unit Vårdcentralen Norrby is in use and can not be deleted",
                                    "Do you want to delete unit Ny enhet ?", "Do you want to delete unit Ny enhet ?"}));
    // Asks the database itself, since a node gone from the tree would not prove that the row was
    // deleted.
    EXPECT_EQ(SqlQuery(m_world.Db(), QStringLiteral("SELECT COUNT(*) FROM units WHERE name = 'Ny enhet'")).ExecScalar().toInt(),
              0);
}

// Edits an existing unit through its node. The new name begins with "AAA" so that it sorts to the
// top, which tells a list read anew and sorted from one where the caption was merely changed in
// place.
TEST_F(OrganisationNodesTest, RenamingAUnitThroughItsPropertiesRefreshesTheRoot)
{
    auto& units = RootOf<TZVUnitRootItem>();
    test::OnNextModal<TZVEditUnit>([](TZVEditUnit& dialog) {
        QLineEdit& name = dialog.Edit(AdminUnitFacade::Fields::kName);
        name.setText(QStringLiteral("AAA Norrby"));
        emit name.textEdited(name.text());
        dialog.Confirm();
    });
    Child(units, "Vårdcentralen Norrby").OnScopeProperties();
    EXPECT_EQ(Texts(units).first(), "AAA Norrby") << "the root lists the units anew, by name";
    EXPECT_FALSE(Texts(units).contains("Vårdcentralen Norrby"));
}

TEST_F(OrganisationNodesTest, TheRootsShowTheirColumnsBesideTheNames)
{
    // Removes the address the demo data may hold, so that the insert below leaves exactly one
    // address row for the unit and the expected columns do not depend on the demo data.
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM unit_addresses WHERE unit_id = (SELECT unit_id FROM units "
                                          "WHERE name = 'Vårdcentralen Norrby')"))
        .Exec();
    SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO unit_addresses (unit_id, address1, address2, zip_code, city) "
                                          "SELECT unit_id, 'Storgatan 1', 'Box 7', '12345', 'Norrby' FROM units "
                                          "WHERE name = 'Vårdcentralen Norrby'"))
        .Exec();
    // The root is fetched after the address is written, because RootOf loads the rows.
    auto& units = RootOf<TZVUnitRootItem>();
    // The columns follow the order address1, address2, zip_code, city; the name is the node's text
    // and not part of SubItems.
    EXPECT_EQ(Child(units, "Vårdcentralen Norrby").SubItems(), (QStringList{"Storgatan 1", "Box 7", "12345", "Norrby"}));

    // The two first casebook types by name, one private to its unit and one not.
    SqlQuery names(m_world.Db(), QStringLiteral("SELECT journal_type_id, name FROM journal_types ORDER BY name LIMIT 2"));
    names.Exec();
    QList<std::pair<int, QString>> twoTypes;
    while (names.Next())
        twoTypes.append({names.Value(0).toInt(), names.Value(1).toString()});
    // An ASSERT and not an EXPECT, because twoTypes[0] and twoTypes[1] are indexed below and the
    // test must stop if there are fewer than two.
    ASSERT_EQ(twoTypes.size(), 2);
    for (const auto& [id, name] : twoTypes) {
        // Deletes before inserting, so each type ends up with one properties row whether or not it
        // had one.
        SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM journal_type_properties WHERE journal_type_id = :type"))
            .Bind(QStringLiteral("type"), id)
            .Exec();
        // unit_private is true just for the type whose id equals that of the first entry, so the
        // two rows differ in this column alone and must show "Yes" and "No" below.
        SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO journal_type_properties (journal_type_id, use_time, unit_private, "
                                              "keyword_must_exist, force_contact, cps_shared) VALUES (:type, FALSE, :private, "
                                              "FALSE, FALSE, FALSE)"))
            .Bind(QStringLiteral("type"), id)
            .Bind(QStringLiteral("private"), id == twoTypes[0].first)
            .Exec();
    }
    auto& types = RootOf<TZVJournalTypeRootItem>();
    EXPECT_EQ(Child(types, twoTypes[0].second).SubItems(), QStringList{"Yes"});
    EXPECT_EQ(Child(types, twoTypes[1].second).SubItems(), QStringList{"No"});
}

// Tries to delete a casebook type and an access level that the demo data uses. Each attempt is
// confirmed with Yes, so it is the use, not the answer, that stops it.
TEST_F(OrganisationNodesTest, CasebookTypesAndAccessLevelsInUseStay)
{
    auto& types = RootOf<TZVJournalTypeRootItem>();
    ASSERT_FALSE(Texts(types).isEmpty());
    const QString first = Texts(types).first();
    // Yes answers the question and Ok closes the error that follows.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    EXPECT_FALSE(Child(types, first).OnScopeDelete());
    // The size is asserted before Calls()[1] is read; entry 0 is the question and entry 1 the
    // refusal.
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("Casebook type %1 is in use and can not be deleted.").arg(first));
    EXPECT_EQ(m_dialogs.Calls()[1].type, MsgDlgType::mtError);

    auto& levels = RootOf<TZVAccessLevelRootItem>();
    const QString demoLevel = QString::fromUtf8("Læger, Østerby");
    const QStringList demoLevels = {demoLevel, QString::fromUtf8("Skolhälsovård, Norrby")};
    // Fixes both the content and the order of the list, so that the same comparison at the end
    // shows the refused deletion left it untouched.
    ASSERT_EQ(Texts(levels), demoLevels);
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    EXPECT_FALSE(Child(levels, demoLevel).OnScopeDelete());
    // The record still holds the two messages about the casebook type, so this deletion adds
    // entries 2 and 3 and its refusal is at index 3.
    ASSERT_EQ(m_dialogs.Calls().size(), 4u);
    EXPECT_EQ(m_dialogs.Calls()[3].text, QStringLiteral("Access level %1 is in use and can not be deleted").arg(demoLevel));
    EXPECT_EQ(Texts(levels), demoLevels);
}

// Follows one casebook type through both kinds of link: it is removed from a unit and added back,
// then linked to a new access level, whose access type is changed afterwards.
TEST_F(OrganisationNodesTest, RelationNodesLinkAndUnlinkCasebookTypesUnitsAndLevels)
{
    auto& units = RootOf<TZVUnitRootItem>();
    TZVObjectScopeItem& norrby = Child(units, "Vårdcentralen Norrby");
    norrby.Populate();
    // Has to hold before going on, because the next step takes the child at index 2 and relies on
    // that being "Casebook types".
    ASSERT_EQ(Texts(norrby),
              (QStringList{"Users", "Administrators", "Casebook types", "Integrated software", "Planner resources", "Waitinglist",
                           "Laboratories", "Schools", "Child care centres", "Cashregister", "Wards"}));
    auto& typesOfUnit = dynamic_cast<TZVLinkRootItem&>(norrby.ScopeItems().At(2));
    typesOfUnit.Populate();
    typesOfUnit.SetExpanded(true);
    const int linked = typesOfUnit.ResultItems().Count();
    ASSERT_GT(linked, 0) << "the demo unit works in casebook types";
    // The text is kept as a value since the row it comes from is removed next, while the name is
    // still needed to find the type in the pickers.
    const QString firstType = typesOfUnit.ResultItems().At(0).Text();
    EXPECT_EQ(typesOfUnit.Columns.size(), 2);

    // Unlinked and linked again through the picker, which then offers it.
    m_dialogs.AnswerMessage(mrYes);
    ASSERT_TRUE(typesOfUnit.RemoveLink(typesOfUnit.ResultItems().At(0)));
    // The node is refreshed explicitly after RemoveLink before its rows are counted; after
    // ActionAdd the count is checked without such a call.
    typesOfUnit.Refresh();
    EXPECT_EQ(typesOfUnit.ResultItems().Count(), linked - 1);
    test::OnNextModal<TZVAddItems>([&](TZVAddItems& dialog) {
        const QList<QListWidgetItem*> offered = dialog.SrcList().findItems(firstType, Qt::MatchExactly);
        // ASSERT_EQ returns from the lambda alone, not from the test. It guards first() below,
        // which must not be called on an empty list.
        ASSERT_EQ(offered.size(), 1);
        offered.first()->setSelected(true);
        dialog.accept();
    });
    typesOfUnit.Module().ActionAdd->trigger();
    EXPECT_EQ(typesOfUnit.ResultItems().Count(), linked);
    // One text in total: the removal asks, while adding the type back shows no message.
    EXPECT_EQ(Shown(), (QStringList{QStringLiteral("Do you want to remove casebook type %1 ?").arg(firstType)}));

    // A level linked to a casebook type from the level's side writes.
    auto& levels = RootOf<TZVAccessLevelRootItem>();
    // A new level is made so that it starts without casebook types, which lets the count after
    // linking be exactly 1.
    test::OnNextModal<TZVEditAccessLevel>([](TZVEditAccessLevel& dialog) {
        dialog.NameEdit().setText(QStringLiteral("Nurses"));
        emit dialog.NameEdit().textEdited(QStringLiteral("Nurses"));
        dialog.Confirm();
    });
    levels.Module().ActionNew->trigger();
    TZVObjectScopeItem& nurses = Child(levels, "Nurses");
    nurses.Populate();
    // Found by caption here, so this step does not depend on the order of the level's child nodes.
    auto& typesOfLevel = dynamic_cast<TZVLinkRootItem&>(*nurses.FindChild("Casebook types"));
    typesOfLevel.Populate();
    typesOfLevel.SetExpanded(true);
    // The level's list has three columns where the unit's has two; the access type is the last
    // one, which is why the checks below read SubItems().last().
    EXPECT_EQ(typesOfLevel.Columns.size(), 3);
    test::OnNextModal<TZVAddItems>([&](TZVAddItems& dialog) {
        dialog.SrcList().findItems(firstType, Qt::MatchExactly).first()->setSelected(true);
        dialog.accept();
    });
    typesOfLevel.Module().ActionAdd->trigger();
    ASSERT_EQ(typesOfLevel.ResultItems().Count(), 1);
    EXPECT_EQ(typesOfLevel.ResultItems().At(0).SubItems().last(), "Write");

    // The access type changed through the row's properties shows in the row.
    test::OnNextModal<TZVEditAccessType>([](TZVEditAccessType& dialog) {
        // The checked button mirrors the row: button 3 stands for "Write", the type the new link
        // was given, and button 1 for "Read".
        EXPECT_TRUE(dialog.Button(3).isChecked());
        dialog.Button(1).setChecked(true);
        dialog.accept();
    });
    typesOfLevel.OnResultProperties(typesOfLevel.ResultItems().At(0));
    EXPECT_EQ(typesOfLevel.ResultItems().At(0).SubItems().last(), "Read");
}

// The access type chosen for a level in a casebook type's "Accesslevels" node is what the server
// then gives the level's users: mads's demo level writes in Østerby's Child health without signing.
TEST_F(OrganisationNodesTest, TheAccessTypeOfALevelInACasebookTypeIsWhatTheServerGivesItsUsers)
{
    const int osterby = SqlQuery(m_world.Db(), QStringLiteral("SELECT unit_id FROM units WHERE name = :name"))
                            .Bind(QStringLiteral("name"), QString::fromUtf8("Lægehuset Østerby"))
                            .ExecScalar()
                            .toInt();
    auto& types = RootOf<TZVJournalTypeRootItem>();
    TZVObjectScopeItem& childHealth = Child(types, QStringLiteral("Child health"));
    const int childHealthId = childHealth.ObjectID();
    // Asks the server anew at each call and with mads's own ticket, so the result is what his
    // session is given and not what the administrator's tree shows.
    const auto madsAccess = [&] {
        return FacadeProxy::Call({QStringLiteral("embedded"), m_world.ClientTicket(QStringLiteral("mads"))},
                                 FrameSetFacade::GetAccessLevel, osterby, childHealthId);
    };
    // The starting value, which the tree shows as "Delegated write" in the row checked below.
    EXPECT_EQ(madsAccess(), 2);

    childHealth.Populate();
    auto& levels = dynamic_cast<TZVLinkRootItem&>(*childHealth.FindChild("Accesslevels"));
    levels.Populate();
    levels.SetExpanded(true);
    // Joins the texts of a row with "|", so one string checks both the level and its access type,
    // and the list proves there is a single row.
    ASSERT_EQ(test::ResultRowTexts(levels, QStringLiteral("|")),
              QStringList{QString::fromUtf8("Læger, Østerby|Delegated write")});
    test::OnNextModal<TZVEditAccessType>([](TZVEditAccessType& dialog) {
        // Button numbers and server values agree through the test: 2 is "Delegated write", 3 is
        // "Write" and 1 is "Read".
        EXPECT_TRUE(dialog.Button(2).isChecked());
        dialog.Button(3).setChecked(true);
        dialog.accept();
    });
    levels.OnResultProperties(levels.ResultItems().At(0));
    EXPECT_EQ(test::ResultRowTexts(levels, QStringLiteral("|")), QStringList{QString::fromUtf8("Læger, Østerby|Write")});
    EXPECT_EQ(madsAccess(), 3);

    // A second change, now downwards, shows that access is also taken away: from 3 to 1 with the
    // same ticket holder.
    test::OnNextModal<TZVEditAccessType>([](TZVEditAccessType& dialog) {
        dialog.Button(1).setChecked(true);
        dialog.accept();
    });
    levels.OnResultProperties(levels.ResultItems().At(0));
    EXPECT_EQ(madsAccess(), 1);
}

} // namespace
} // namespace qor
