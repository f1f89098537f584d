/*
 * Runs the linking dialog against a casebook on each backend, with two parents, a child below each
 * and one free document. SetUp stores the documents, fills the tree as a caller of the dialog must
 * and loads the links of "Referral". The tests then focus nodes and click the buttons. Message
 * boxes are answered by a script, and the outcome is checked both in the list and in the stored
 * parent.
 */
#include "ChildControls.h"
#include "DocumentCasebookFixture.h"
#include "ScriptedDialogs.h"
#include "frmDocLinc.h"

#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DocumentFacade::Fields;
using test::Control;

// "Referral" with its answer "Answer", "Other" with its answer "Reply", and "Loose"; the dialog
// is opened for "Referral" with every document in the tree below one group.
class DocLincTest : public test::DocumentCasebookTest {
protected:
    void SetUp() override
    {
        DocumentCasebookTest::SetUp();
        // A skip in the base class does not leave this method by itself, so the rest is passed
        // over here.
        if (IsSkipped())
            return;
        m_referral = AddDocument(QStringLiteral("Referral"), {});
        // The third argument is the parent, so the ids of "Referral" and "Other" must exist before
        // those of their answers.
        m_answer = AddDocument(QStringLiteral("Answer"), {}, m_referral);
        m_other = AddDocument(QStringLiteral("Other"), {});
        m_reply = AddDocument(QStringLiteral("Reply"), {}, m_other);
        m_loose = AddDocument(QStringLiteral("Loose"), {});
        m_dialog.SetSession(Session());
        m_dialog.SetDocumentName(QStringLiteral("Referral"));
        // The group comes first, because document nodes go below the last group.
        m_dialog.AddGroupNode(QStringLiteral("Norrby"));
        // Parent 0 becomes an empty text, which the dialog takes as "no parent"; the text "0"
        // would make it ask its question.
        for (const auto& [id, name, parent] : {std::tuple{m_referral, "Referral", 0},
                                               {m_answer, "Answer", m_referral},
                                               {m_other, "Other", 0},
                                               {m_reply, "Reply", m_other},
                                               {m_loose, "Loose", 0}})
            m_dialog.AddDocumentNode(QStringLiteral("2026-01-01"), QString::fromLatin1(name), id,
                                     parent > 0 ? QString::number(parent) : QString());
        // Needs the session set above, since it reads from the server.
        m_dialog.LoadLinks(m_referral);
    }

    QStringList Linked() const
    {
        QStringList names;
        for (int row = 0; row < m_dialog.LinkedDocuments().count(); ++row)
            names << m_dialog.LinkedDocuments().item(row)->text();
        return names;
    }

    // Searches below the group as well, and in column 1, which holds the name. The name must be in
    // the tree, as first() needs a match.
    void Focus(const char* name)
    {
        m_dialog.AllDocuments().setCurrentItem(
            m_dialog.AllDocuments().findItems(QString::fromLatin1(name), Qt::MatchExactly | Qt::MatchRecursive, 1).first());
    }

    // Reads the stored document afresh, so it tests what was saved and not what the dialog shows.
    // No parent reads as 0.
    int ParentOf(int dataRowId)
    {
        auto [document, a, ad, p, w] = FacadeProxy::Call(Session(), DocumentFacade::GetDocument, dataRowId);
        const Field& parent = document->FieldByName(kParentDataRowId);
        return parent.AsInteger();
    }

    TZVDocLinc m_dialog;
    int m_referral = 0, m_answer = 0, m_other = 0, m_reply = 0, m_loose = 0;
};

TEST_P(DocLincTest, TheLinkedDocumentsAreListedAndAGroupCannotBeAdded)
{
    EXPECT_EQ(Linked(), QStringList({"Answer"}));
    EXPECT_TRUE(Control<QPushButton>(m_dialog, "btnRemove")->isEnabled());
    // LoadLinks switches Add off, and nothing has been focused since.
    EXPECT_FALSE(Control<QPushButton>(m_dialog, "btnAdd")->isEnabled());
    m_dialog.AllDocuments().setCurrentItem(m_dialog.AllDocuments().topLevelItem(0));
    EXPECT_FALSE(Control<QPushButton>(m_dialog, "btnAdd")->isEnabled());
    Focus("Loose");
    EXPECT_TRUE(Control<QPushButton>(m_dialog, "btnAdd")->isEnabled());
}

TEST_P(DocLincTest, AddingLinksOnlyWhatKeepsTheHierarchyOneLevelDeep)
{
    // answers holds the replies to the message boxes in order, an empty message means that no box
    // may appear, and linked tells whether the name joins the list.
    struct Case {
        const char* name;
        std::vector<ModalResult> answers;
        const char* message;
        bool linked;
    };
    // The cases build on each other. "Other" has no parent, so no question comes, but "Reply"
    // below it stops the linking. "Reply" is first refused with Cancel and stays out, then
    // accepted with OK and moves.
    const Case cases[] = {
        {"Referral", {mrOk}, "You cannot link the document to itself!", false},
        {"Other", {mrOk}, "This document is the parentdocument to other documents!", false},
        {"Reply", {mrCancel}, "This document is already attached to another parentdocument. Do you want to continue?", false},
        {"Loose", {}, "", true},
        {"Reply", {mrOk}, "This document is already attached to another parentdocument. Do you want to continue?", true},
    };
    QStringList expected{"Answer"};
    for (const Case& c : cases) {
        // A new script for each case, so that Calls()[0] is the first box of this case.
        test::ScriptedDialogs dialogs;
        for (const ModalResult answer : c.answers)
            dialogs.AnswerMessage(answer);
        Focus(c.name);
        Control<QPushButton>(m_dialog, "btnAdd")->click();
        if (*c.message) {
            ASSERT_FALSE(dialogs.Calls().empty()) << c.name;
            EXPECT_EQ(dialogs.Calls()[0].text, QString::fromLatin1(c.message));
        } else {
            EXPECT_TRUE(dialogs.Calls().empty()) << c.name;
        }
        if (c.linked)
            expected << QString::fromLatin1(c.name);
        QStringList linked = Linked();
        // Both lists are sorted, because the order in which the server returns links is not under
        // test.
        linked.sort();
        expected.sort();
        EXPECT_EQ(linked, expected) << c.name;
    }
    EXPECT_EQ(ParentOf(m_reply), m_referral) << "moved from its other parent";
    // The refused "Other" must still be a top document after losing its only child.
    EXPECT_EQ(ParentOf(m_other), 0);
}

TEST_P(DocLincTest, RemovingUnlinksTheSelectedDocument)
{
    m_dialog.LinkedDocuments().setCurrentRow(0);
    Control<QPushButton>(m_dialog, "btnRemove")->click();
    // "Answer" was the only link, so the list is empty and Remove must be off.
    EXPECT_TRUE(Linked().isEmpty());
    EXPECT_FALSE(Control<QPushButton>(m_dialog, "btnRemove")->isEnabled());
    // The document still exists and merely has no parent any more.
    EXPECT_EQ(ParentOf(m_answer), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, DocLincTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
