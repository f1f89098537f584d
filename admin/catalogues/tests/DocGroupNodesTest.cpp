/*
 * Tests the template groups below a casebook type: making, renaming and deleting groups, and
 * adding and removing their templates. Expected offers are computed with SQL on the server's own
 * database and compared with the ids in the add dialog, because templates of different types share
 * names. The fixture walks down the tree by caption, and a test queues its answers before it
 * triggers a command. A group only refers to templates, so several tests check that a template
 * outlives its group or stays in another one.
 */
#include "AddItemsPicks.h"
#include "AdminServerWorld.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "DocGroupNodes.h"
#include "Error.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "ShownFailures.h"
#include "SqlQuery.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QListWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::ChildTexts;
using test::Offered;
using test::RowCaptions;

// The ids the dialog offers, in order.
QList<int> OfferedIds(const TZVAddItemList& dialog)
{
    // The id lies in each line's user data; the visible text would not tell templates of the same
    // name apart.
    QList<int> ids;
    for (int line = 0; line < dialog.SrcList().count(); ++line)
        ids << dialog.SrcList().item(line)->data(Qt::UserRole).toInt();
    return ids;
}

// The demo's primary care keeps "Letter to patient" and "Referral letter" in "Letters",
// "Received letter", "Confirmation" and "Referral answer" in "Received"; child health's "Letters"
// holds primary care's "Letter to patient" too. The general casebooks of the other editions have
// templates of the same names.
class DocGroupNodesTest : public ::testing::Test {
protected:
    int TemplateId(const char* journalType, const char* name)
    {
        // The casebook type is part of the condition because the name alone fits templates of
        // several types. The inner join leaves out templates without a type.
        return SqlQuery(m_world.Db(), QStringLiteral("SELECT t.doc_type_id FROM document_types t JOIN journal_types j "
                                                     "ON j.journal_type_id = t.journal_type_id "
                                                     "WHERE j.name = ? AND t.name = ?"))
            .Bind(0, QString::fromUtf8(journalType))
            .Bind(1, QString::fromUtf8(name))
            .ExecScalar()
            .toInt();
    }

    // Every template but those given, in the order of the add list.
    QList<int> TemplatesBut(const QList<int>& left)
    {
        // The id as second key gives templates of the same name a fixed order; the lists are
        // compared position by position.
        SqlQuery query(m_world.Db(), QStringLiteral("SELECT doc_type_id FROM document_types ORDER BY name, doc_type_id"));
        query.Exec();
        QList<int> ids;
        while (query.Next())
            if (!left.contains(query.Value(0).toInt()))
                ids << query.Value(0).toInt();
        return ids;
    }

    // Marks the node as expanded after the first Populate, so that a later call refreshes it
    // instead of populating it again.
    static void Expand(TZVScopeItem& node)
    {
        if (node.Expanded())
            return node.Refresh();
        node.Populate();
        node.SetExpanded(true);
    }

    // Reads a node only on the first visit, and throws with both captions when the path is wrong.
    // It returns the base class; callers cast to the node class they expect.
    static TZVScopeItem& Child(TZVScopeItem& parent, const QString& caption)
    {
        auto* node = dynamic_cast<TZVScopeItem*>(parent.FindChild(caption));
        if (!node)
            throw Exception(QStringLiteral("no %1 below %2").arg(caption, parent.Text()));
        if (!node->Expanded())
            Expand(*node);
        return *node;
    }

    TZVDocGroupRootItem& Groups(const QString& journalType)
    {
        TZVScopeItem& types = Child(m_world.LoggedInServer(), "Casebook types");
        return dynamic_cast<TZVDocGroupRootItem&>(Child(Child(types, journalType), "Document template groups"));
    }

    // Child leaves a visited node as it is, so the extra Expand makes each call read the group's
    // templates again.
    TZVDocGroupItem& Group(const QString& journalType, const QString& name)
    {
        auto& group = dynamic_cast<TZVDocGroupItem&>(Child(Groups(journalType), name));
        Expand(group);
        return group;
    }

    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(DocGroupNodesTest, GroupsAreCreatedWithAnyNameRenamedAndDeletedWhileTheirTemplatesStay)
{
    TZVDocGroupRootItem& groups = Groups("Primary care");
    EXPECT_EQ(ChildTexts(groups), (QStringList{"Letters", "Received"}));
    // The empty text is OK with nothing typed, the missing one is Cancel; only the first makes a
    // group.
    m_dialogs.AnswerText(QString()).AnswerText(std::nullopt);
    groups.ActionNewGroup()->trigger();
    groups.ActionNewGroup()->trigger();
    EXPECT_EQ(ChildTexts(groups), (QStringList{"", "Letters", "Received"})) << "an empty name, then Cancel";

    m_dialogs.AnswerText(QStringLiteral("Sent letters"));
    // A group's properties are just its name, asked for with a text prompt.
    dynamic_cast<TZVScopeItem&>(*groups.FindChild("Letters")).OnScopeProperties();
    // The renamed group moves behind "Received", as the list is sorted by name.
    EXPECT_EQ(ChildTexts(groups), (QStringList{"", "Received", "Sent letters"}));

    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    auto& received = dynamic_cast<TZVScopeItem&>(*groups.FindChild("Received"));
    // No leaves the group in place and returns false, so the same node can be asked again.
    EXPECT_FALSE(received.OnScopeDelete());
    EXPECT_TRUE(received.OnScopeDelete());
    const QStringList asked = m_dialogs.Texts();
    EXPECT_EQ(asked.mid(asked.size() - 2), (QStringList{"Do you want to delete document template group: Received ?",
                                                        "Do you want to delete document template group: Received ?"}));
    groups.Refresh();
    EXPECT_EQ(ChildTexts(groups), (QStringList{"", "Sent letters"}));
    // The renamed group keeps its two templates, so these alone are left out of the offer.
    const QList<int> offered = TemplatesBut(
        {TemplateId("Primary care", "Letter to patient"), TemplateId("Primary care", "Referral letter")});
    // Makes sure that the comparison really covers a template of the deleted group.
    ASSERT_TRUE(offered.contains(TemplateId("Primary care", "Received letter")));
    test::OnNextModal<TZVAddItemList>([&](TZVAddItemList& dialog) {
        EXPECT_EQ(OfferedIds(dialog), offered) << "the deleted group's templates among all others";
        dialog.reject();
    });
    dynamic_cast<TZVDocGroupItem&>(Child(groups, "Sent letters")).ActionAddDocType()->trigger();
}

TEST_F(DocGroupNodesTest, ARenameOrDeleteTheServerCannotStoreIsShownAndTheGroupStays)
{
    TZVDocGroupRootItem& groups = Groups("Primary care");
    // With the table renamed the server can store no change to a group, while the nodes already
    // read stay in the tree.
    SqlQuery(m_world.Db(), QStringLiteral("ALTER TABLE document_groups RENAME TO document_groups_away")).Exec();
    auto& letters = dynamic_cast<TZVScopeItem&>(*groups.FindChild("Letters"));
    // The verbs raise the server's refusal, which the console shows.
    m_dialogs.AnswerText(QStringLiteral("Sent letters")).AnswerMessage(mrOk);
    RunShowingFailure(letters.OnScopeProperties);
    // Yes confirms the delete, Ok closes the failure that follows.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    RunShowingFailure([&] { letters.OnScopeDelete(); });
    // Picks out the plain message boxes, so the name prompt and the delete question are not
    // counted.
    const QStringList failures = test::ShownFailures(m_dialogs);
    ASSERT_EQ(failures.size(), 2) << "the rename's and the delete's";
    EXPECT_FALSE(failures[0].isEmpty() || failures[1].isEmpty());
    EXPECT_EQ(ChildTexts(groups), (QStringList{"Letters", "Received"}));
}

// "Add document template" offers every template not yet in the group, of whatever casebook type.
TEST_F(DocGroupNodesTest, ATemplateInGroupsOfTwoTypesIsOfferedToNeitherAndTakenOutOfOneStaysInTheOther)
{
    const int letter = TemplateId("Primary care", "Letter to patient");
    const int certificate = TemplateId("Child health", "Certificate for school");
    // Opens the add dialog, notes the ids and cancels, so the group is unchanged and can be asked
    // repeatedly. The reference to ids is valid because the trigger returns only after the dialog
    // has closed.
    const auto offeredBy = [](TZVDocGroupItem& group) {
        QList<int> ids;
        test::OnNextModal<TZVAddItemList>([&](TZVAddItemList& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Document templates");
            ids = OfferedIds(dialog);
            dialog.reject();
        });
        group.ActionAddDocType()->trigger();
        return ids;
    };
    TZVDocGroupItem& primaryLetters = Group("Primary care", "Letters");
    TZVDocGroupItem& childLetters = Group("Child health", "Letters");
    EXPECT_EQ(RowCaptions(childLetters), QStringList{"Letter to patient"});
    // Both of the group's own templates are left out, though one of them is in the other type's
    // group too.
    EXPECT_EQ(offeredBy(primaryLetters), TemplatesBut({letter, TemplateId("Primary care", "Referral letter")}));
    EXPECT_EQ(offeredBy(childLetters), TemplatesBut({letter}));
    const QList<int> received = offeredBy(Group("Primary care", "Received"));
    // The letter is in two other groups and the certificate belongs to child health; neither keeps
    // them from being offered here.
    EXPECT_TRUE(received.contains(letter) && received.contains(certificate)) << "another type's template too";

    m_dialogs.AnswerMessage(mrYes);
    // Row 0 is the only one, as checked above.
    childLetters.OnResultDelete(childLetters.ResultItems().At(0));
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"Do you want to remove document template: Letter to patient ?"});
    EXPECT_TRUE(RowCaptions(childLetters).isEmpty());
    // Read again from the server, so the check does not rest on rows from before the removal.
    Expand(primaryLetters);
    EXPECT_EQ(RowCaptions(primaryLetters), (QStringList{"Letter to patient", "Referral letter"}));
    // The group is empty now, so nothing is left out, not even the template just removed.
    EXPECT_EQ(offeredBy(childLetters), TemplatesBut({}));

    test::OnNextModal<TZVAddItemList>([&](TZVAddItemList& dialog) {
        // Selects by id, since other types may have a template of the same name; lines that do not
        // match are deselected.
        for (int line = 0; line < dialog.SrcList().count(); ++line)
            dialog.SrcList().item(line)->setSelected(OfferedIds(dialog)[line] == certificate ||
                                                     OfferedIds(dialog)[line] == letter);
        dialog.accept();
    });
    childLetters.ActionAddDocType()->trigger();
    EXPECT_EQ(RowCaptions(childLetters), (QStringList{"Certificate for school", "Letter to patient"}));
}

// A template made on "Registers" belongs to no casebook type: any type's group may take it.
TEST_F(DocGroupNodesTest, ATemplateOfNoCasebookTypeIsOfferedToEveryTypesGroups)
{
    // No casebook type is given in the insert, so the template has none. TemplateId could not find
    // it, which is why it is picked by its name below.
    SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO document_types (name) VALUES ('Lab answer')")).Exec();
    TZVDocGroupItem& received = Group("Primary care", "Received");
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& dialog) {
        EXPECT_TRUE(Offered(dialog).contains("Lab answer"));
        for (int line = 0; line < dialog.SrcList().count(); ++line)
            dialog.SrcList().item(line)->setSelected(dialog.SrcList().item(line)->text() == "Lab answer");
        dialog.accept();
    });
    received.ActionAddDocType()->trigger();
    EXPECT_TRUE(RowCaptions(received).contains("Lab answer"));
}

} // namespace
} // namespace qor
