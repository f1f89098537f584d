/*
 * Exercises the health issue registers in the console: their active state, the issues under each
 * one, and the Inactive child that holds the issues not marked active. The tests script a dialog,
 * trigger a node's action and read the captions again. Nodes are mostly fetched anew by name
 * through Root(), List() and Inactive(), because a refresh can remove them. Deleting has several
 * outcomes: an unused issue goes, one picked for a patient can be inactivated instead, and a
 * register that still has issues is refused by the server.
 */
#include "AdminFacades.h"
#include "AdminServerWorld.h"
#include "CatalogueNodes.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditHealthIssues.h"
#include "HealthIssueNodes.h"
#include "ModalDialogs.h"
#include "QorData.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

namespace qor {
namespace {

using test::Child;
using test::ChildTexts;
using test::ResultRowTexts;
using test::Row;
using test::RowCaptions;
using test::Trigger;

// The same name is written out in the query of IssueInUse(), so the two have to change together.
constexpr auto kChild = "Child health issues";

// Fills the issue dialog and presses OK.
void FillAndOk(const QString& name, const QString& description, bool active)
{
    // Captured by value, because the lambda runs when the dialog opens, after this function has
    // returned and its reference parameters may be gone. Call it before the action that opens the
    // dialog.
    test::OnNextModal<TZVEditHealthIssues>([name, description, active](TZVEditHealthIssues& dialog) {
        dialog.DBEditName->setText(name);
        dialog.DBMemoDescription->setPlainText(description);
        dialog.DBActive->setChecked(active);
        dialog.Button1Click();
    });
}

// The console on the embedded demo server with its two health-issue registers; the demo's
// patient picked some issues of "Child health issues".
class HealthIssueNodesTest : public ::testing::Test {
protected:
    TZVHealthIssuesListItem& Root()
    {
        return Child<TZVHealthIssuesListItem>(Child<TZVScopeItem>(m_world->LoggedInServer(), "Registers"),
                                              "Health issues-register");
    }
    TZVHealthIssuesRootItem& List(const QString& name) { return Child<TZVHealthIssuesRootItem>(Root(), name); }
    TZVHealthIssuesInactiveItem& Inactive(const QString& name)
    {
        return Child<TZVHealthIssuesInactiveItem>(List(name), "Inactive");
    }
    // The name is queued before the trigger, which asks for it while it runs. The new register is
    // then looked up by name, so the returned node is one that the tree really holds.
    TZVHealthIssuesRootItem& NewRegister(const QString& name)
    {
        m_dialogs.AnswerText(name);
        Trigger(Root(), Root().ActionNewRegister());
        return List(name);
    }
    // The name of an issue of the register that a patient's health issue was picked from.
    QString IssueInUse()
    {
        // Issues of this register that occur in a patient's rows qualify, and the first by name is
        // returned. With no match the result is empty, which the calling test checks before it
        // goes on.
        return SqlQuery(m_world->Db(),
                        "SELECT i.name FROM health_issue_items i JOIN health_issue_registers r "
                        "ON r.health_issues_list_id = i.health_issues_list_id WHERE r.name = 'Child health issues' "
                        "AND i.health_issues_item_id IN (SELECT m_healthissuesitemid FROM health_issue_rows) "
                        "ORDER BY i.name")
            .ExecScalar()
            .toString();
    }
    // Counts how often the named call occurs among those recorded by the world, to tell whether an
    // action reached the server.
    int CountOf(const QString& call) { return int(m_world->Calls().count(call)); }

    std::optional<test::TAdminServerWorld> m_world{std::in_place};
    test::ScriptedDialogs m_dialogs;
};

TEST_F(HealthIssueNodesTest, RegistersShowTheirStateAndAnInactiveChildEvenWhenEveryIssueIsActive)
{
    TZVHealthIssuesListItem& root = Root();
    EXPECT_EQ(root.Columns.size(), 2);
    EXPECT_EQ(ChildTexts(root), (QStringList{"Adult health issues", kChild, "School health issues"}));
    TZVHealthIssuesRootItem& school = List("School health issues");
    EXPECT_EQ(school.SubItems(), QStringList{"Active"});
    EXPECT_EQ(school.ImageIndex(), 13);
    EXPECT_EQ(ChildTexts(school), QStringList{"Inactive"});
    // Not alphabetical: Vision impairment stands before Reading difficulties.
    EXPECT_EQ(RowCaptions(school), (QStringList{"Headache", "Scoliosis", "Vision impairment", "Reading difficulties"}))
        << "the register's order";
    EXPECT_TRUE(ResultRowTexts(school, "|").contains("Scoliosis|Forward bend test positive"));
    EXPECT_TRUE(RowCaptions(Inactive("School health issues")).isEmpty());

    test::OnNextModal<TZVEditHealthIssuesList>([](TZVEditHealthIssuesList& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Properties Health issues-register");
        EXPECT_EQ(dialog.edtName->text(), "School health issues");
        dialog.cbActive->setChecked(false);
        dialog.accept();
    });
    List("School health issues").OnScopeProperties();
    EXPECT_EQ(List("School health issues").SubItems(), QStringList{"Inactive"});
    EXPECT_EQ(List("School health issues").ImageIndex(), 14);

    // An empty optional stands for Cancel in the name prompt.
    m_dialogs.AnswerText(std::nullopt);
    Trigger(Root(), Root().ActionNewRegister());
    // The one update is the change of School health issues to inactive above; the cancelled prompt
    // must not add a second.
    EXPECT_EQ(CountOf("AdminHealthIssues.UpdateHealthIssuesLists"), 1) << "Cancel sends nothing";
    EXPECT_EQ(m_dialogs.Calls().back().caption, "New Health issues-register");
    NewRegister("Dental");
    EXPECT_EQ(ChildTexts(Root()), (QStringList{"Adult health issues", kChild, "Dental", "School health issues"}));
    EXPECT_EQ(List("Dental").SubItems(), QStringList{"Active"});
}

TEST_F(HealthIssueNodesTest, ANewIssueIsActiveOnlyWhenCheckedAndEditingMovesItBetweenTheLists)
{
    TZVHealthIssuesRootItem& dental = NewRegister("Dental");
    m_dialogs.AnswerMessage(mrOk);
    // The first click has no name, so it raises the message answered by the queued OK and leaves
    // the dialog open; the second, with a name, saves the issue. The active box stays unchecked
    // throughout, which puts Caries under Inactive.
    test::OnNextModal<TZVEditHealthIssues>([](TZVEditHealthIssues& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "New Health issue");
        EXPECT_FALSE(dialog.DBActive->isChecked());
        dialog.Button1Click();
        EXPECT_TRUE(dialog.isVisible()) << "no name";
        dialog.DBEditName->setText("Caries");
        dialog.DBMemoDescription->setPlainText("Two or more\nsurfaces");
        dialog.Button1Click();
    });
    Trigger(dental, dental.ActionNewIssue());
    EXPECT_EQ(m_dialogs.Texts().back(), "You must supply a name.");
    EXPECT_TRUE(RowCaptions(List("Dental")).isEmpty()) << "not checked active: listed under Inactive";
    EXPECT_EQ(ResultRowTexts(Inactive("Dental"), "|"), QStringList{"Caries|Two or more surfaces"});

    FillAndOk("Gingivitis", QString(), true);
    Trigger(List("Dental"), List("Dental").ActionNewIssue());
    EXPECT_EQ(RowCaptions(List("Dental")), QStringList{"Gingivitis"});
    EXPECT_EQ(Row(List("Dental"), "Gingivitis").ImageIndex(), 12);

    test::OnNextModal<TZVEditHealthIssues>([](TZVEditHealthIssues& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit Health issue");
        EXPECT_EQ(dialog.DBEditName->text(), "Caries");
        dialog.DBActive->setChecked(true);
        dialog.Button1Click();
    });
    TZVHealthIssuesInactiveItem& inactive = Inactive("Dental");
    inactive.OnResultProperties(Row(inactive, "Caries"));
    EXPECT_TRUE(RowCaptions(inactive).isEmpty());
    // The edit was made from the Inactive child, so the register's own rows are refreshed before
    // Caries is looked for there.
    List("Dental").Refresh();
    EXPECT_EQ(RowCaptions(List("Dental")), (QStringList{"Caries", "Gingivitis"})) << "in the register's order";
    EXPECT_FALSE(inactive.OnResultDelete) << "issues under Inactive are not deleted";
}

TEST_F(HealthIssueNodesTest, AnIssueInUseIsInactivatedWhenTheUserAgreesAndAnUnusedOneIsDeleted)
{
    const QString used = IssueInUse();
    ASSERT_FALSE(used.isEmpty());
    TZVHealthIssuesRootItem& child = List(kChild);
    const int issues = int(RowCaptions(child).size());

    // Two questions come in turn: Yes agrees to the delete, then No turns down the inactivation
    // offered because the issue is in use.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrNo);
    child.OnResultDelete(Row(child, used));
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{QStringLiteral("Do you want to delete Health issue: %1 ?").arg(used),
                                              "Item is in use, do you want to inactivate the item?"}));
    EXPECT_TRUE(RowCaptions(List(kChild)).contains(used)) << "declined: the issue stays active";

    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrYes);
    List(kChild).OnResultDelete(Row(List(kChild), used));
    EXPECT_FALSE(RowCaptions(List(kChild)).contains(used));
    EXPECT_EQ(RowCaptions(Inactive(kChild)), QStringList{used}) << "kept on the server, inactive";

    FillAndOk("Unused", QString(), true);
    Trigger(List(kChild), List(kChild).ActionNewIssue());
    m_dialogs.AnswerMessage(mrYes);
    List(kChild).OnResultDelete(Row(List(kChild), "Unused"));
    // Traced from five active issues: inactivating the used one leaves four, adding Unused makes
    // five, and deleting it leaves four, which is issues - 1.
    EXPECT_EQ(int(RowCaptions(List(kChild)).size()), issues - 1);
    EXPECT_EQ(RowCaptions(Inactive(kChild)), QStringList{used}) << "deleted, not inactivated";
}

TEST_F(HealthIssueNodesTest, ARegisterWithIssuesStaysAndAnEmptyOneGoesAfterTheQuestion)
{
    m_dialogs.AnswerMessage(mrYes);
    // Yes only settles the question; the refusal comes from the server and leaves OnScopeDelete as
    // an exception.
    EXPECT_THROW(List(kChild).OnScopeDelete(), EOleException) << "the server keeps a register with issues";
    EXPECT_EQ(m_dialogs.Texts().back(), QStringLiteral("Do you want to delete Health issues-register: %1?").arg(kChild));

    NewRegister("Dental");
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    EXPECT_FALSE(List("Dental").OnScopeDelete());
    EXPECT_TRUE(ChildTexts(Root()).contains("Dental")) << "No keeps it";
    // The result is false here just as it was after No, so it does not tell whether the register
    // was deleted; the children of the root do.
    EXPECT_FALSE(List("Dental").OnScopeDelete()) << "the refresh removes the node";
    EXPECT_EQ(ChildTexts(Root()), (QStringList{"Adult health issues", kChild, "School health issues"}));
}

TEST_F(HealthIssueNodesTest, TheExportHoldsEveryIssueOfTheRegisterWithItsDescription)
{
    TZVHealthIssuesRootItem& dental = NewRegister("Dental");
    // One issue is saved inactive and one active, so the count of two below shows that the export
    // does not filter by state.
    FillAndOk("Caries", "Two or more surfaces", false);
    Trigger(dental, dental.ActionNewIssue());
    FillAndOk("Gingivitis", QString(), true);
    Trigger(List("Dental"), List("Dental").ActionNewIssue());
    QTemporaryDir folder;
    const QString file = folder.filePath("health-issues.xml");
    m_dialogs.AnswerFiles({file});
    Trigger(List("Dental"), List("Dental").ActionExport());
    TXMLQorData document = LoadQorData(file);
    ASSERT_EQ(document.Data().RegHealthIssuesReg().Count(), 1);
    TXMLRegHealthIssuesReg exported = document.Data().RegHealthIssuesReg().Items(0);
    EXPECT_EQ(exported.Name(), "Dental");
    // ASSERT rather than EXPECT, since the lines below read items 0 and 1.
    ASSERT_EQ(exported.HealthIssuesRegItem().Count(), 2) << "the inactive one too";
    EXPECT_EQ(exported.HealthIssuesRegItem().Items(0).Name(), "Caries");
    EXPECT_EQ(exported.HealthIssuesRegItem().Items(0).Description(), "Two or more surfaces");
    EXPECT_EQ(exported.HealthIssuesRegItem().Items(1).Name(), "Gingivitis");
}

} // namespace
} // namespace qor
