/*
 * Drives the console's nodes that bind catalogue entries to a casebook type, against an embedded
 * demo server, and compares their rows, captions and questions with the demo data. The fixture
 * walks the scope tree to a type's child node and populates or refreshes it; a test then triggers
 * a menu action or calls a node handler. Dialogs are answered by callbacks and message boxes by
 * queued answers, both set up before the action that opens them. Some tests also change or read
 * the database by SQL or a remote facade, to separate what is stored from what the tree shows.
 */
#include "AddItemsPicks.h"
#include "AdminContactTypeFacade.h"
#include "AdminHealthIssuesFacade.h"
#include "AdminFacades.h"
#include "AdminMeasureFacade.h"
#include "AdminServerWorld.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "Error.h"
#include "JournalBindingNodes.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "SnapinItems.h"
#include "SqlQuery.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::ChooseAndAccept;
using test::Offered;
using test::ResultRowTexts;
using test::RowCaptions;

// The demo offers every contact type in every casebook type and one procedure register in each.
class JournalBindingNodesTest : public ::testing::Test {
protected:
    // Walks from the server node through "Casebook types" and the named type to the child with
    // this caption. It reports a missing or wrongly typed node by an exception, because gtest's
    // ASSERT macros need a function returning void and this one returns a reference; gtest turns
    // the exception into a failure of the running test. The node stays owned by the tree.
    template <typename Node>
    Node& CasebookTypeChild(const QString& journalType, const QString& caption)
    {
        auto& types = static_cast<TZVScopeItem&>(*m_world.LoggedInServer().FindChild("Casebook types"));
        // The two parents are expanded on the first visit and then left alone, since Expand on an
        // expanded node would refresh it. A test can therefore ask for several types in turn
        // without rereading the levels above them.
        if (!types.Expanded())
            Expand(types);
        auto* type = dynamic_cast<TZVScopeItem*>(types.FindChild(journalType));
        if (!type)
            throw Exception(QStringLiteral("no casebook type %1").arg(journalType));
        if (!type->Expanded())
            Expand(*type);
        auto* node = dynamic_cast<Node*>(type->FindChild(caption));
        if (!node)
            throw Exception(QStringLiteral("no %1 below %2").arg(caption, journalType));
        // Runs on repeated calls too, so asking for the same node again refreshes its rows. Tests
        // use this to compare a type after another type has been changed.
        Expand(*node);
        return *node;
    }

    // Populates a node on its first opening and marks it expanded, so that a later call takes the
    // refresh path instead of populating it a second time.
    static void Expand(TZVScopeItem& node)
    {
        if (node.Expanded())
            return node.Refresh();
        node.Populate();
        node.SetExpanded(true);
    }

    TZVMeasureJournalRootItem& Procedures(const QString& journalType)
    {
        return CasebookTypeChild<TZVMeasureJournalRootItem>(journalType, "Procedures register");
    }
    TZVContactRootItem& Contacts(const QString& journalType)
    {
        return CasebookTypeChild<TZVContactRootItem>(journalType, "Contact types");
    }
    TZVHealthIssuesJournalRootItem& HealthIssues(const QString& journalType)
    {
        return CasebookTypeChild<TZVHealthIssuesJournalRootItem>(journalType, "Health issues-register");
    }
    TZVDiaJournalRootItem& Diagnoses(const QString& journalType)
    {
        return CasebookTypeChild<TZVDiaJournalRootItem>(journalType, "Diagnoses-register");
    }
    TZVSymbolJournalRootItem& Symbols(const QString& journalType)
    {
        return CasebookTypeChild<TZVSymbolJournalRootItem>(journalType, "Symbols");
    }
    TZVJournalDrawImageRootItem& Backgrounds(const QString& journalType)
    {
        return CasebookTypeChild<TZVJournalDrawImageRootItem>(journalType, "Drawing backgrounds");
    }
    // Ticket of the session the console itself is logged in with, for tests that call a facade
    // directly beside the node under test.
    QString Ticket() { return m_world.LoggedInServer().GetSessionTicket(); }

    // gtest constructs a new fixture for each test, so a binding removed in one test does not
    // carry over through these objects. The dialogs are declared after the world and are therefore
    // destroyed before it.
    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(JournalBindingNodesTest, ACasebookTypesCataloguesFollowItsUnitsAndAccessLevelsInTheirOrder)
{
    const TZVContactRootItem& contacts = Contacts("Primary care");
    const QStringList children = test::ChildTexts(*contacts.Parent());
    // The comparison starts at "Note templates", so children listed before it do not matter here.
    // From there on the list must match to its end, which makes a new catalogue node below a
    // casebook type show up as a failure in this test.
    EXPECT_EQ(children.mid(children.indexOf("Note templates")),
              (QStringList{"Note templates", "Keywords", "Contact types", "Procedures register", "Health issues-register",
                           "Diagnoses-register", "Symbols", "Document template groups", "Measurement templates",
                           "Drawing backgrounds", "Status check templates", "Time serie templates", "Case templates"}));
}

TEST_F(JournalBindingNodesTest, ContactTypesShowTheirFavouriteFlagWhichARowCommandAlternates)
{
    TZVContactRootItem& node = Contacts("School health");
    ASSERT_EQ(node.Columns.size(), 3);
    EXPECT_EQ(node.Columns[2].Caption, "Favorite");
    EXPECT_EQ(node.Columns[2].Width, 100);
    // A row is its caption and its further columns joined by the given separator, so "Visit|At the
    // unit|Yes" covers the three columns checked above. The demo order is not alphabetical: Visit,
    // Telephone, Home visit, Letter.
    EXPECT_EQ(ResultRowTexts(node, "|"), (QStringList{"Visit|At the unit|Yes", "Telephone|Call with the patient|Yes",
                                                      "Home visit|At the patient's home|No", "Letter|Written answer|No"}));
    EXPECT_EQ(node.ResultItems().At(0).ImageIndex(), 12);
    ASSERT_EQ(node.ResultItemsContextMenu, node.ActionFavourite()->parent());
    EXPECT_EQ(node.ActionFavourite()->text(), "Alternate favorite");

    // No menu is popped up, so the tag that names the node and the chosen rows is set by hand
    // before the action is triggered. The row is looked up by index on each call, which avoids
    // keeping a reference to a row across the previous command.
    const auto alternate = [&node](int row) {
        SetMenuTag(*node.ResultItemsContextMenu, {&node, {&node.ResultItems().At(row)}});
        node.ActionFavourite()->trigger();
    };
    // Covers both directions: row 2, "Home visit", goes from No to Yes, and row 0, "Visit", from
    // Yes to No. The two untouched rows show that the command reaches the chosen row alone.
    alternate(2);
    alternate(0);
    EXPECT_EQ(ResultRowTexts(node, "|"), (QStringList{"Visit|At the unit|No", "Telephone|Call with the patient|Yes",
                                                      "Home visit|At the patient's home|Yes", "Letter|Written answer|No"}));
    EXPECT_EQ(ResultRowTexts(Contacts("Primary care"), "|").first(), "Visit|At the unit|Yes") << "another type's own flag";
}

TEST_F(JournalBindingNodesTest, AnInactiveRegisterCanBeBoundAndShowsTheInactiveImage)
{
    // The register is inactivated before the node is first read, so the dialog and the rows below
    // both work from the changed state.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE measure_lists SET active = :active WHERE name = :name"))
        .Bind(QStringLiteral("active"), false)
        .Bind(QStringLiteral("name"), QStringLiteral("Child health procedures"))
        .Exec();
    TZVMeasureJournalRootItem& node = Procedures("Primary care");
    EXPECT_EQ(RowCaptions(node), QStringList{"Primary care procedures"});
    EXPECT_EQ(node.ResultItems().At(0).ImageIndex(), 13);
    EXPECT_EQ(node.ActionNew()->text(), "New procedures register");

    // The callback has to be registered before trigger(), because a modal dialog runs its own
    // event loop and trigger() does not return until the dialog has closed.
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add procedures register");
        EXPECT_EQ(Offered(dialog), (QStringList{"Child health procedures", "School health procedures"}));
        ChooseAndAccept(dialog, {"Child health procedures"});
    });
    node.ActionNew()->trigger();
    // The newly bound register comes first although it was added last: the rows follow the name,
    // not the order of binding. The image checks below rely on that, with the inactive register at
    // row 0 and the active one at row 1.
    EXPECT_EQ(RowCaptions(node), (QStringList{"Child health procedures", "Primary care procedures"}));
    EXPECT_EQ(node.ResultItems().At(0).ImageIndex(), 14);
    EXPECT_EQ(node.ResultItems().At(1).ImageIndex(), 13);
}

TEST_F(JournalBindingNodesTest, RemovingABindingAsksKeepsTheRegisterAndItIsOfferedAgain)
{
    TZVMeasureJournalRootItem& node = Procedures("Primary care");
    // Two answers are queued and used in order: No for the first delete, Yes for the second. After
    // No the row is still at index 0, so the same call can be repeated, and both questions appear
    // in the recorded texts.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    node.OnResultDelete(node.ResultItems().At(0));
    EXPECT_EQ(RowCaptions(node), QStringList{"Primary care procedures"}) << "answered No";
    node.OnResultDelete(node.ResultItems().At(0));
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Do you want to remove procedures-register: Primary care procedures ?",
                                              "Do you want to remove procedures-register: Primary care procedures ?"}));
    EXPECT_TRUE(RowCaptions(node).isEmpty());

    // Looks at what is offered and then cancels, so the check itself binds nothing and the node
    // must still be empty afterwards.
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& dialog) {
        EXPECT_TRUE(Offered(dialog).contains("Primary care procedures"));
        dialog.reject();
    });
    node.ActionNew()->trigger();
    EXPECT_TRUE(RowCaptions(node).isEmpty());
}

// The node is read again after Cancel, so a binding made meanwhile shows; once every register
// is bound the dialog offers nothing.
TEST_F(JournalBindingNodesTest, TheNodeIsReadAgainAfterCancelAndAFullTypeIsOfferedNothing)
{
    // Row 3 is "Letter", the last of the four demo contact types. Removing it first is what gives
    // the dialog something to offer, as this type starts with all of them bound.
    TZVContactRootItem& contacts = Contacts("School health");
    m_dialogs.AnswerMessage(mrYes);
    contacts.OnResultDelete(contacts.ResultItems().At(3));
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"Do you want to delete contact type Letter ?"});
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add contact type");
        EXPECT_EQ(Offered(dialog), QStringList{"Letter"}) << "offered again once removed";
        ChooseAndAccept(dialog, {"Letter"});
    });
    contacts.ActionNew()->trigger();
    EXPECT_EQ(RowCaptions(contacts).last(), "Letter");

    TZVMeasureJournalRootItem& node = Procedures("School health");
    // Binds a register through the facade, behind the back of the node that is already on screen.
    // The id is searched for by name, since the test knows the demo's names and not its ids.
    const TRemoteFacade remote = CoAdminMeasure::CreateRemote("embedded");
    const FacadeDataSet all = remote.Call(Ticket(), AdminMeasureFacade::GetMeasureLists);
    for (all->First(); !all->Eof(); all->Next())
        if (all->FieldByName("Name").AsString() == "Child health procedures")
            remote.Call(Ticket(), AdminMeasureFacade::AddJournalTypeMeasureList, all->FieldByName("MeasureListID").AsInteger(),
                        node.JournalTypeID);
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& dialog) {
        // Of the three registers, "School health procedures" was bound from the start and "Child
        // health procedures" has just been bound through the facade. One is left, which shows that
        // the dialog's offer reflects the stored bindings and not the node's older rows.
        EXPECT_EQ(Offered(dialog), QStringList{"Primary care procedures"});
        dialog.reject();
    });
    node.ActionNew()->trigger();
    EXPECT_EQ(RowCaptions(node), (QStringList{"Child health procedures", "School health procedures"}));

    // Binds the third and last register, so that the next dialog opens with an empty list.
    // Accepting that one with nothing chosen must leave the count at 3.
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& dialog) { ChooseAndAccept(dialog, {"Primary care procedures"}); });
    node.ActionNew()->trigger();
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& dialog) {
        EXPECT_TRUE(Offered(dialog).isEmpty());
        dialog.accept();
    });
    node.ActionNew()->trigger();
    EXPECT_EQ(RowCaptions(node).size(), 3);
}

// A contact type inactivated while the dialog was open is refused; the refusal is shown.
TEST_F(JournalBindingNodesTest, ARefusedBindingIsShownAndBindsNothing)
{
    // "Letter" is unbound first, because a bound contact type would not be offered and could not
    // be chosen in the dialog below.
    TZVContactRootItem& node = Contacts("School health");
    m_dialogs.AnswerMessage(mrYes);
    node.OnResultDelete(node.ResultItems().At(3));
    // The order inside the callback matters. The dialog has already filled its list when the term
    // is inactivated, so "Letter" can still be chosen. The answer to the refusal is queued before
    // the choice is accepted, because the message comes up before trigger() returns to the test.
    test::OnNextModal<TZVAddItemList>([this](TZVAddItemList& dialog) {
        SqlQuery(m_world.Db(), QStringLiteral("UPDATE terms SET active = :active WHERE term_name = :name"))
            .Bind(QStringLiteral("active"), false)
            .Bind(QStringLiteral("name"), QStringLiteral("Letter"))
            .Exec();
        m_dialogs.AnswerMessage(mrOk);
        ChooseAndAccept(dialog, {"Letter"});
    });
    node.ActionNew()->trigger();
    EXPECT_EQ(m_dialogs.Texts().last(), "The term is no active contact type");
    // Reads the rows again from the server, so the comparison shows that nothing was stored and
    // does not depend on what the node kept after the refusal.
    node.Refresh();
    EXPECT_EQ(RowCaptions(node), (QStringList{"Visit", "Telephone", "Home visit"}));
}

// What the registers' nodes show and ask; the demo offers "Child health" its health-issue
// registers, the general casebook types the adult one, and each type its own diagnosis registers.
TEST_F(JournalBindingNodesTest, RegisterNodesBindAnyRegisterAndAskBeforeRemovingOne)
{
    // One row per kind of register. The node is given as a function, so it is looked up when its
    // case runs. "bound" is what the demo binds to the type, and "take" is a register that the
    // case adds and removes again.
    const struct {
        std::function<TZVJournalBindingRootItem&()> node;
        const char* menuItem;
        const char* menuCaption;
        const char* addCaption;
        const char* addLabel;
        QStringList bound;
        const char* take;
        const char* question;
    } cases[] = {
        {[this]() -> TZVJournalBindingRootItem& { return HealthIssues("Primary care"); },
         "miNewList",
         "New Health issues-register",
         "Add Health issues-register",
         "Health issues-register:",
         {"Adult health issues"},
         "Child health issues",
         "Do you want to remove Health issues-register: Child health issues ?"},
        {[this]() -> TZVJournalBindingRootItem& { return Diagnoses("School health"); },
         "miNewList",
         "New diagnoses register",
         "Add diagnoses-register",
         "Diagnoses-register:",
         {"School health diagnoses"},
         "Former primary care codes",
         "Do you want to delete diagnoses-register Former primary care codes ?"},
    };
    for (const auto& kind : cases) {
        TZVJournalBindingRootItem& node = kind.node();
        // Adds the node's caption to a failure message, as the same checks run for both kinds.
        SCOPED_TRACE(node.Text().toStdString());
        ASSERT_EQ(node.Columns.size(), 1);
        EXPECT_EQ(node.Columns[0].Caption, node.Text());
        EXPECT_EQ(node.Columns[0].Width, 250);
        EXPECT_EQ(RowCaptions(node), kind.bound);
        EXPECT_EQ(node.ActionNew()->objectName(), kind.menuItem);
        EXPECT_EQ(node.ActionNew()->text(), kind.menuCaption);
        test::OnNextModal<TZVAddItemList>([&kind](TZVAddItemList& dialog) {
            EXPECT_EQ(dialog.windowTitle(), kind.addCaption);
            EXPECT_TRUE(Offered(dialog).contains(kind.take)) << "every register, active or not";
            for (const QString& bound : kind.bound)
                EXPECT_FALSE(Offered(dialog).contains(bound)) << "a bound register is not offered";
            ChooseAndAccept(dialog, {kind.take});
        });
        node.ActionNew()->trigger();
        EXPECT_TRUE(RowCaptions(node).contains(kind.take));
        // The row is found by caption, since a newly bound register need not be the last one. The
        // case then removes what it added, and the final comparison with "bound" shows that the
        // type is back where it started.
        const int row = int(RowCaptions(node).indexOf(kind.take));
        m_dialogs.AnswerMessage(mrYes);
        node.OnResultDelete(node.ResultItems().At(row));
        EXPECT_EQ(m_dialogs.Texts().last(), kind.question);
        EXPECT_EQ(RowCaptions(node), kind.bound) << "the register stays in its catalogue";
    }
    // "Former primary care codes" is the register the second case bound to another type. Its image
    // here marks it as inactive, so that case also showed that an inactive register can be bound.
    TZVDiaJournalRootItem& diagnoses = Diagnoses("Primary care");
    EXPECT_EQ(RowCaptions(diagnoses), (QStringList{"Former primary care codes", "Primary care diagnoses"}));
    EXPECT_EQ(diagnoses.ResultItems().At(0).ImageIndex(), 14) << "an inactive register";
    EXPECT_EQ(diagnoses.ResultItems().At(1).ImageIndex(), 13);
}

// A casebook whose type is offered a register reads it: the pickers' reads go through the pairs.
TEST_F(JournalBindingNodesTest, ABoundHealthIssueRegisterIsWhatTheCasebooksOfTheTypeRead)
{
    TZVHealthIssuesJournalRootItem& node = HealthIssues("Child health");
    const QStringList demo = RowCaptions(node);
    ASSERT_FALSE(demo.isEmpty());
    const TRemoteFacade remote = CoAdminHealthIssues::CreateRemote("embedded");
    // Reads the registers the way the health-issue facade serves them for a casebook type, without
    // passing through the nodes. Agreement with the node's rows then means that the binding is
    // what the read follows, not merely what the console displays.
    const auto casebookRegisters = [&](const QString& journalType) {
        const int typeId = SqlQuery(m_world.Db(), QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"))
                               .Bind(QStringLiteral("name"), journalType)
                               .ExecScalar()
                               .toInt();
        QStringList names;
        const FacadeDataSet rows = remote.Call(Ticket(), AdminHealthIssuesFacade::GetRegisters, typeId);
        for (rows->First(); !rows->Eof(); rows->Next())
            names << rows->FieldByName("Name").AsString();
        return names;
    };
    EXPECT_EQ(casebookRegisters("Child health"), demo);
    ASSERT_EQ(demo.size(), 2);
    // The two demo registers are told apart by position: last() is already bound to "School
    // health", so first() is the one it lacks and the one the dialog below can offer.
    EXPECT_EQ(casebookRegisters("School health"), QStringList{demo.last()}) << "the demo's school register";

    TZVHealthIssuesJournalRootItem& school = HealthIssues("School health");
    // The callback holds a reference to demo, which lives until the end of the test, while the
    // callback runs inside the trigger() on the next line.
    test::OnNextModal<TZVAddItemList>([&demo](TZVAddItemList& dialog) { ChooseAndAccept(dialog, {demo.first()}); });
    school.ActionNew()->trigger();
    EXPECT_EQ(casebookRegisters("School health"), demo);
    EXPECT_EQ(casebookRegisters("Child health"), demo) << "the register is offered to both types";
}

TEST_F(JournalBindingNodesTest, SymbolsShowTheirDescriptionOnOneLineAndJoinTheEnd)
{
    // Stores a description with a line break to see how it fits into a single row: "No
    // MRI\r\nwithout clearance." must come out as "No MRI without clearance.", with the two break
    // characters replaced by one space.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE symbol_catalogue SET description = :text WHERE name = 'Pacemaker'"))
        .Bind(QStringLiteral("text"), QStringLiteral("No MRI\r\nwithout clearance."))
        .Exec();
    TZVSymbolJournalRootItem& node = Symbols("Primary care");
    ASSERT_EQ(node.Columns.size(), 2);
    EXPECT_EQ(node.Columns[0].Caption, "Name");
    EXPECT_EQ(node.Columns[0].Width, 100);
    EXPECT_EQ(node.Columns[1].Caption, "Description");
    EXPECT_EQ(node.Columns[1].Width, 400);
    EXPECT_EQ(node.ActionNew()->objectName(), "miNewSymbol");
    EXPECT_EQ(node.ActionNew()->text(), "New symbol");
    const QStringList demo = RowCaptions(node);
    const int pacemaker = int(demo.indexOf("Pacemaker"));
    // indexOf gives -1 when the symbol is absent, and the assert stops the test before that value
    // is used as a row number.
    ASSERT_GE(pacemaker, 0);
    EXPECT_EQ(ResultRowTexts(node, "|").at(pacemaker), "Pacemaker|No MRI without clearance.");
    EXPECT_EQ(node.ResultItems().At(0).ImageIndex(), 16);

    m_dialogs.AnswerMessage(mrYes);
    node.OnResultDelete(node.ResultItems().At(pacemaker));
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"Do you want to remove symbol: Pacemaker ?"});
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add symbol");
        EXPECT_EQ(Offered(dialog), QStringList{"Pacemaker"}) << "only the symbol not offered";
        ChooseAndAccept(dialog, {"Pacemaker"});
    });
    node.ActionNew()->trigger();
    // A symbol that is bound again goes to the end of the list, whatever place it had before. That
    // differs from the procedure registers above and the backgrounds below, which return to their
    // place by name.
    EXPECT_EQ(RowCaptions(node).last(), "Pacemaker");
    EXPECT_EQ(RowCaptions(node).size(), demo.size());
}

// The demo offers its three backgrounds to every casebook type.
TEST_F(JournalBindingNodesTest, DrawingBackgroundsAreBoundAndRemovedKeepingTheBackground)
{
    // Gives one background a description before the node is read. The other two have none, and
    // their row texts therefore end directly after the separator.
    SqlQuery(m_world.Db(), QStringLiteral("UPDATE draw_body_images SET description = 'Whole figure' WHERE name = 'Body, front'"))
        .Exec();
    TZVJournalDrawImageRootItem& node = Backgrounds("Primary care");
    ASSERT_EQ(node.Columns.size(), 2);
    EXPECT_EQ(node.Columns[0].Caption, "Name");
    EXPECT_EQ(node.Columns[1].Caption, "Description");
    EXPECT_EQ(node.ImageIndex(), -1);
    EXPECT_EQ(ResultRowTexts(node, "|"), (QStringList{"Acupuncture points|", "Body, back|", "Body, front|Whole figure"}));
    EXPECT_EQ(node.ResultItems().At(0).ImageIndex(), -1);

    m_dialogs.AnswerMessage(mrYes);
    node.OnResultDelete(test::Row(node, "Body, back"));
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"Do you want to remove image Body, back ?"});
    EXPECT_EQ(RowCaptions(node), (QStringList{"Acupuncture points", "Body, front"}));
    // Opens the same node below another casebook type: removing a binding concerns one type, so
    // the three backgrounds are still listed there.
    EXPECT_EQ(RowCaptions(Backgrounds("School health")).size(), 3) << "another type keeps it";

    EXPECT_EQ(node.ActionNew()->text(), "New");
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add image");
        EXPECT_EQ(Offered(dialog), QStringList{"Body, back"}) << "the background stays in the register";
        ChooseAndAccept(dialog, {"Body, back"});
    });
    node.ActionNew()->trigger();
    // "Body, back" returns between the other two, at its place by name, and not at the end.
    EXPECT_EQ(RowCaptions(node), (QStringList{"Acupuncture points", "Body, back", "Body, front"}));
}

} // namespace
} // namespace qor
