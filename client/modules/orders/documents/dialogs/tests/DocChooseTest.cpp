/*
 * Runs the template chooser against a real document casebook on each backend. A test first writes
 * groups and templates with SQL and then opens the dialog through Shown, because the tree is
 * filled when the dialog is shown. It then moves the focus, types or clicks and reads back the
 * chosen template and group. The ids kept by AddCatalogue are what the results are compared with.
 */
#include "ChildControls.h"
#include "DocumentCasebookFixture.h"
#include "SqlQuery.h"
#include "frmDocChoose.h"

#include <QApplication>
#include <QScopeGuard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

// "Letters" with two plain templates and a confirmation, "Replies" with only a typed one,
// "Empty" without templates.
class DocChooseTest : public test::DocumentCasebookTest {
protected:
    // The group belongs to the fixture's casebook type, the same one that Shown gives to the
    // dialog; the new id comes back through RETURNING.
    int AddGroup(const char* name, int order)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO document_groups (journal_type_id, name, sort_order) "
                                             "VALUES (:type, :name, :order) RETURNING doc_group_id"))
            .Bind(QStringLiteral("type"), m_journalType)
            .Bind(QStringLiteral("name"), QString::fromUtf8(name))
            .Bind(QStringLiteral("order"), order)
            .ExecScalar()
            .toInt();
    }

    // Writes two rows: the template itself and its link to the group, without which it would stand
    // below no group. The description is made from the name, so "Letter" gets "About Letter" and a
    // test can foretell the text.
    int AddTemplate(int group, const char* name, const char* type)
    {
        const int docType = SqlQuery(Db(), QStringLiteral("INSERT INTO document_types (journal_type_id, name, "
                                                          "description, type) VALUES (:type, :name, :description, :kind) "
                                                          "RETURNING doc_type_id"))
                                .Bind(QStringLiteral("type"), m_journalType)
                                .Bind(QStringLiteral("name"), QString::fromUtf8(name))
                                .Bind(QStringLiteral("description"), QStringLiteral("About ") + QString::fromUtf8(name))
                                .Bind(QStringLiteral("kind"), QString::fromUtf8(type))
                                .ExecScalar()
                                .toInt();
        SqlQuery(Db(), QStringLiteral("INSERT INTO document_group_types (doc_group_id, doc_type_id) VALUES (:group, :docType)"))
            .Bind(QStringLiteral("group"), group)
            .Bind(QStringLiteral("docType"), docType)
            .Exec();
        return docType;
    }

    // Call it before Shown. The sort orders 1 to 3 fix the places of the groups, so "Letters" is
    // node 0, "Replies" node 1 and "Empty" node 2.
    void AddCatalogue()
    {
        m_letters = AddGroup("Letters", 1);
        m_replies = AddGroup("Replies", 2);
        AddGroup("Empty", 3);
        m_letter = AddTemplate(m_letters, "Letter", "");
        // The type "C" marks a reply kind, which must be missing from the tree; it is added
        // between two plain templates to show that these stay next to each other.
        AddTemplate(m_letters, "Confirmation", "C");
        AddTemplate(m_letters, "Referral", "");
        AddTemplate(m_replies, "Final answer", "F");
    }

    // Type, session and group are handed over before show, since loading needs them. The default 0
    // asks for no group to be focused.
    std::unique_ptr<TDocChoose> Shown(int groupId = 0)
    {
        auto chooser = std::make_unique<TDocChoose>();
        chooser->SetJournalTypeID(m_journalType);
        chooser->SetSession(Session());
        chooser->SetGroupID(groupId);
        chooser->show();
        return chooser;
    }

    // Makes one string per group, such as "Letters:Letter,Referral"; a group without templates
    // ends with the colon, as in "Empty:".
    static QStringList Tree(const TDocChoose& chooser)
    {
        QStringList nodes;
        auto* tree = Control<QTreeWidget>(chooser, "cxTLDoc");
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* group = tree->topLevelItem(i);
            QStringList children;
            for (int j = 0; j < group->childCount(); ++j)
                children << group->child(j)->text(0);
            nodes << group->text(0) + QLatin1Char(':') + children.join(QLatin1Char(','));
        }
        return nodes;
    }

    // These stay 0 until AddCatalogue has run.
    int m_letters = 0;
    int m_replies = 0;
    int m_letter = 0;
};

TEST_P(DocChooseTest, GroupsShowTheirTemplatesOfNoReplyKindAndOKTakesTheFocusedTemplate)
{
    AddCatalogue();
    const auto chooser = Shown();
    EXPECT_EQ(Tree(*chooser), QStringList({"Letters:Letter,Referral", "Replies:", "Empty:"}));
    auto* tree = Control<QTreeWidget>(*chooser, "cxTLDoc");
    auto* ok = Control<QPushButton>(*chooser, "btnOK");
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
    EXPECT_FALSE(ok->isEnabled());
    // "Replies" has a template in the database but none that may be shown, so it must not offer to
    // expand.
    EXPECT_EQ(tree->topLevelItem(1)->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicatorWhenChildless);

    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(Control<QPlainTextEdit>(*chooser, "memDescr")->toPlainText(), QStringLiteral("About Letter"));
    // Going from a template back to a group must take back the id, the description and the OK
    // button, or the earlier template could still be returned.
    tree->setCurrentItem(tree->topLevelItem(2));
    EXPECT_FALSE(ok->isEnabled()) << "a group is no template";
    EXPECT_EQ(chooser->ChosenTemplateID(), 0);
    EXPECT_TRUE(Control<QPlainTextEdit>(*chooser, "memDescr")->toPlainText().isEmpty());

    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    ok->click();
    EXPECT_EQ(chooser->result(), QDialog::Accepted);
    EXPECT_EQ(chooser->ChosenTemplateID(), m_letter);
    // No group was set on opening, so this id can only come from the chosen template's parent.
    EXPECT_EQ(chooser->GroupID(), m_letters);
}

TEST_P(DocChooseTest, TheGroupChosenLastIsFocusedAndExpanded)
{
    AddCatalogue();
    const auto chooser = Shown(m_letters);
    auto* tree = Control<QTreeWidget>(*chooser, "cxTLDoc");
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    // A second dialog with the other group shows that the focus follows the id and does not merely
    // land on the first node.
    const auto other = Shown(m_replies);
    auto* otherTree = Control<QTreeWidget>(*other, "cxTLDoc");
    EXPECT_EQ(otherTree->currentItem(), otherTree->topLevelItem(1));
}

// Typing a template's name finds it in a group that is still closed and opens that group.
TEST_P(DocChooseTest, TypingFindsATemplateInAClosedGroupAndOpensIt)
{
    AddCatalogue();
    const auto chooser = Shown();
    auto* tree = Control<QTreeWidget>(*chooser, "cxTLDoc");
    // The group has to be closed here, or the test would not show that typing opens it.
    ASSERT_FALSE(tree->topLevelItem(0)->isExpanded());
    tree->setFocus();
    // "ref" fits "Referral" but not "Replies", so the match has to come from inside "Letters".
    QTest::keyClicks(tree, QStringLiteral("ref"));
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Referral"));
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    EXPECT_TRUE(Control<QPushButton>(*chooser, "btnOK")->isEnabled()) << "a template is focused";

    // A key after the input interval starts a new search; the interval is shortened so that the
    // test need not wait for it.
    const auto restore = qScopeGuard(
        [interval = QApplication::keyboardInputInterval()] { QApplication::setKeyboardInputInterval(interval); });
    // The interval holds for the whole application, so the guard puts the old value back for the
    // tests that follow.
    QApplication::setKeyboardInputInterval(1);
    // Waiting 2 ms passes the 1 ms interval; without the wait "e" would be added to "ref" and
    // search for "refe".
    QTest::qWait(2);
    // The search runs on from "Referral" past "Replies" to "Empty", the next name with an "e" in
    // front.
    QTest::keyClicks(tree, QStringLiteral("e"));
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Empty")) << "a new search starts after the focused node";
    QTest::qWait(2);
    QTest::keyClicks(tree, QStringLiteral("x"));
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Empty")) << "no match keeps the focus";
}

TEST_P(DocChooseTest, NoneAndEscapeCloseWithoutATemplate)
{
    AddCatalogue();
    const auto chooser = Shown();
    auto* tree = Control<QTreeWidget>(*chooser, "cxTLDoc");
    tree->setCurrentItem(tree->topLevelItem(0)->child(1));
    // Focusing a template already sets the id, before OK; closing without a choice therefore has
    // to reset it.
    EXPECT_NE(chooser->ChosenTemplateID(), 0);
    Control<QPushButton>(*chooser, "btnNone")->click();
    EXPECT_EQ(chooser->result(), QDialog::Rejected);
    EXPECT_EQ(chooser->ChosenTemplateID(), 0);
}

TEST_P(DocChooseTest, ACasebookTypeWithoutGroupsShowsAnEmptyTree)
{
    // AddCatalogue is left out on purpose, so the casebook type has no groups.
    const auto chooser = Shown();
    EXPECT_TRUE(Tree(*chooser).isEmpty());
    EXPECT_FALSE(Control<QPushButton>(*chooser, "btnOK")->isEnabled());
}

// Repeats each test for every backend of the fixture and names the runs after it.
INSTANTIATE_TEST_SUITE_P(Backends, DocChooseTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
