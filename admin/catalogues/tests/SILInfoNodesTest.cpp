/*
 * Drives the node that holds the SIL server URL list, together with its modal editor, against the
 * embedded demo server. A test fetches the node with Sil(), hands Edit() a closure that plays the
 * user, and then compares two views of the outcome: the node's result rows and the text that
 * Stored() gets from the server facade. Closures and message answers are queued first and used up
 * when the dialog or message appears, so they must be in place before the step that opens it.
 */
#include "AdminFacades.h"
#include "AdminSILFacade.h"
#include "AdminServerWorld.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ListWidgetCaptions.h"
#include "ModalDialogs.h"
#include "SILInfoNodes.h"
#include "ScriptedDialogs.h"
#include "ServerSettings.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

namespace sil = AdminSILFacade;

using test::Child;
using test::ListCaptions;
using test::ResultRowTexts;

// The console on the embedded demo server, whose Swedish drug-database list is empty and whose
// Danish list names the demo's spreadsheet.
class SILInfoNodesTest : public ::testing::Test {
protected:
    // Walks from the logged-in server through Settings and "Prescription (SV)" to "SIL". The
    // result of the cast is dereferenced at once, so the server must offer a scope item called
    // "Settings".
    TSILInfoRootItem& Sil()
    {
        auto& settings = *dynamic_cast<TZVScopeItem*>(m_world.LoggedInServer().FindChild("Settings"));
        return Child<TSILInfoRootItem>(Child<TPrescSVItem>(settings, "Prescription (SV)"), "SIL");
    }
    // Asks the server instead of the node, so a test can tell what was saved from what is
    // displayed. A data set without rows becomes "none", which keeps a removed list distinct from
    // a stored but empty text.
    QString Stored(int type)
    {
        const FacadeDataSet rows =
            CoAdminSIL::CreateRemote("embedded").Call(m_world.LoggedInServer().GetSessionTicket(), sil::GetServerUrls, type);
        return rows->IsEmpty() ? QStringLiteral("none") : rows->FieldByName("URLList").AsString();
    }
    // Runs the editor on the node, edited by act, which closes it.
    void Edit(TSILInfoRootItem& node, std::function<void(TZVEditSilInfo&)> act)
    {
        // The closure has to be queued before the trigger, because the action opens the editor
        // modally and the closure is what closes it again.
        test::OnNextModal<TZVEditSilInfo>(std::move(act));
        test::Trigger(node, node.ActionEditUrlList());
    }

    // Declared before the dialogs, so the world is constructed first and destroyed last.
    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(SILInfoNodesTest, TheEditorAddsReplacesMovesAndDeletesEntriesAndTheRowsCountFromZero)
{
    TSILInfoRootItem& node = Sil();
    EXPECT_EQ(node.ResultItems().Count(), 0);
    EXPECT_EQ(node.Columns[0].Caption, "SIL Server URL");
    Edit(node, [](TZVEditSilInfo& editor) {
        EXPECT_EQ(editor.windowTitle(), "Edit SIL Info");
        EXPECT_EQ(editor.Label1->text(), "SIL Server URL list:");
        EXPECT_EQ(editor.ListBox1->count(), 0);
        editor.btnAdd->click();
        EXPECT_EQ(editor.ListBox1->count(), 0) << "an empty edit adds nothing";
        for (const char* url : {"https://a.example.org/", "https://b.example.org/", "https://c.example.org/"}) {
            editor.EditStr->setText(url);
            editor.btnAdd->click();
        }
        editor.SpeedButtonUp->click();
        EXPECT_EQ(editor.ListBox1->count(), 3) << "nothing moves without a selection";
        // With a, b, c in the list and c current, the first click moves c to row 1 and the second
        // to row 0. The third has nowhere to go and must leave both the order c, a, b and the
        // current row as they are.
        editor.ListBox1->setCurrentRow(2);
        editor.SpeedButtonUp->click();
        editor.SpeedButtonUp->click();
        editor.SpeedButtonUp->click();
        EXPECT_EQ(ListCaptions(*editor.ListBox1),
                  (QStringList{"https://c.example.org/", "https://a.example.org/", "https://b.example.org/"}));
        EXPECT_EQ(editor.ListBox1->currentRow(), 0);
        // The selection travels with the entry: c goes down to row 1, giving a, c, b. Replace then
        // overwrites that row with d, which is why a, d, b is stored further down.
        editor.SpeedButtonDown->click();
        // Qt emits itemClicked for mouse clicks and not for a current row set in code, so the
        // signal is raised by hand to have the entry copied into the edit field.
        emit editor.ListBox1->itemClicked(editor.ListBox1->currentItem());
        EXPECT_EQ(editor.EditStr->text(), "https://c.example.org/");
        editor.EditStr->setText("https://d.example.org/");
        editor.btnReplace->click();
        editor.findChild<QPushButton*>("btnOK")->click();
    });
    // The list is stored as one text, with a carriage return and line feed between entries and
    // none after the last.
    EXPECT_EQ(Stored(sil::kSILType), "https://a.example.org/\r\nhttps://d.example.org/\r\nhttps://b.example.org/");
    EXPECT_EQ(ResultRowTexts(node, "|"),
              (QStringList{"0. https://a.example.org/", "1. https://d.example.org/", "2. https://b.example.org/"}));
    EXPECT_EQ(Stored(sil::kVEXType), "VEX.xls") << "the other type keeps its own list";

    Edit(node, [](TZVEditSilInfo& editor) {
        EXPECT_EQ(editor.ListBox1->count(), 3);
        editor.ListBox1->setCurrentRow(0);
        editor.btnDelete->click();
        editor.EditStr->setText("https://e.example.org/");
        editor.btnAdd->click();
        editor.reject();
    });
    EXPECT_EQ(ResultRowTexts(node, "|").size(), 3) << "Cancel writes nothing";
}

TEST_F(SILInfoNodesTest, AListEndingInALineBreakHasNoEmptyLastEntry)
{
    // Written straight to the database, before the node is looked up, with bare line feeds and one
    // at the end. Splitting "a\nb\n" at each break would give a, b and an empty third entry, which
    // neither the rows nor the editor may show.
    SetServerSetting(m_world.Db(), QStringLiteral("DrugDatabaseURLs"),
                     QStringLiteral("https://a.example.org/\nhttps://b.example.org/\n"));
    TSILInfoRootItem& node = Sil();
    EXPECT_EQ(ResultRowTexts(node, "|"), (QStringList{"0. https://a.example.org/", "1. https://b.example.org/"}));
    Edit(node, [](TZVEditSilInfo& editor) {
        EXPECT_EQ(ListCaptions(*editor.ListBox1), (QStringList{"https://a.example.org/", "https://b.example.org/"}));
        editor.findChild<QPushButton*>("btnOK")->click();
    });
    EXPECT_TRUE(m_dialogs.Texts().isEmpty()) << "the unchanged list is stored again";
    // Pressing OK without a change still rewrites the text: the bare line feeds come back as
    // carriage return and line feed, and the closing break is gone.
    EXPECT_EQ(Stored(sil::kSILType), "https://a.example.org/\r\nhttps://b.example.org/");
}

TEST_F(SILInfoNodesTest, AnEmptiedListIsRemovedAndARefusedAddressPassesOn)
{
    TSILInfoRootItem& node = Sil();
    Edit(node, [](TZVEditSilInfo& editor) {
        editor.EditStr->setText("https://a.example.org/");
        editor.btnAdd->click();
        editor.findChild<QPushButton*>("btnOK")->click();
    });
    ASSERT_EQ(ResultRowTexts(node, "|"), QStringList{"0. https://a.example.org/"});
    Edit(node, [](TZVEditSilInfo& editor) {
        editor.ListBox1->setCurrentRow(0);
        editor.btnDelete->click();
        editor.findChild<QPushButton*>("btnOK")->click();
    });
    // Saving an empty list leaves no row behind on the server, so Stored() reports "none" instead
    // of an empty text.
    EXPECT_EQ(Stored(sil::kSILType), "none");
    EXPECT_EQ(node.ResultItems().Count(), 0);

    // Queued without Edit(), because this part calls EditUrlList() itself. The exception then
    // reaches the test, whereas the menu action turns it into a message.
    test::OnNextModal<TZVEditSilInfo>([](TZVEditSilInfo& editor) {
        editor.EditStr->setText("http://plain.example.org/");
        editor.btnAdd->click();
        editor.findChild<QPushButton*>("btnOK")->click();
    });
    EXPECT_THROW(node.EditUrlList(), EOleException);
    EXPECT_EQ(Stored(sil::kSILType), "none");

    // "Edit URL list" shows the refusal to the user.
    m_dialogs.AnswerMessage(mrOk);
    // The same address, this time through the action: the exception must not leave it, and its
    // text must arrive as the message answered above.
    EXPECT_NO_THROW(Edit(node, [](TZVEditSilInfo& editor) {
        editor.EditStr->setText("http://plain.example.org/");
        editor.btnAdd->click();
        editor.findChild<QPushButton*>("btnOK")->click();
    }));
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"A drug-database server address must be an https address"});
    EXPECT_EQ(Stored(sil::kSILType), "none");
}

} // namespace
} // namespace qor
