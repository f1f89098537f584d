/*
 * Tests the system-setting nodes from the rows they show, through their dialogs, to the blob in
 * the database. SettingNode() finds a node by its type below the server's Settings and populates
 * it; RowTexts() then reads what the user would see and StoredBlob() what was saved. Setting
 * dialogs are answered by a handler registered with OnNextModal before the edit starts, message
 * boxes by answers queued in m_dialogs. Between them the tests cover a first save, a changed
 * setting, a cancelled dialog and a failing read.
 */
#include "AdminServerWorld.h"
#include "ComputerModule.h"
#include "EditSystemSettingDialogs.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "SystemSettingDocument.h"
#include "SystemSettingFrameset.h"
#include "SystemSettingRootItems.h"
#include "Zlib.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace qor {
namespace {

QStringList RowTexts(const TScopeItem& node)
{
    QStringList rows;
    for (int i = 0; i < node.ResultItems().Count(); ++i) {
        const TResultItem& row = node.ResultItems().At(i);
        // Gives one string per row, such as "URL to help system = " for an empty value, so that a
        // whole node can be compared with one list.
        rows.append(row.Text() + " = " + row.SubItems().join(", "));
    }
    return rows;
}

// The settings nodes below the logged-in demo server.
class SystemSettingNodesTest : public ::testing::Test {
protected:
    // The type argument picks the node, so captions play no part in the search. Each call
    // populates the node it finds, and for that reason the tests call it once and keep the
    // reference.
    template <typename Node>
    Node& SettingNode()
    {
        TZVScopeItem& server = m_world.LoggedInServer();
        auto* settings = dynamic_cast<TZVSettingsRootItem*>(server.FindChild("Settings"));
        EXPECT_NE(settings, nullptr);
        // EXPECT_NE above does not stop the method, so the loop condition also guards against a
        // null settings node; the search then ends in the exception.
        for (int i = 0; settings && i < settings->ScopeItems().Count(); ++i) {
            if (auto* node = dynamic_cast<Node*>(&settings->ScopeItems().At(i))) {
                node->Populate();
                node->SetExpanded(true);
                return *node;
            }
        }
        throw std::runtime_error("no such settings node");
    }

    // The tests take an empty result as the sign that the setting has no stored blob.
    QByteArray StoredBlob(const QString& name)
    {
        return SqlQuery(m_world.Db(), QStringLiteral("SELECT setting FROM system_settings WHERE name = :name"))
            .Bind(QStringLiteral("name"), name)
            .ExecScalar()
            .toByteArray();
    }

    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(SystemSettingNodesTest, WithoutAStoredDocumentSettingTheDefaultsAreShownAndTheFirstEditAddsIt)
{
    auto& node = SettingNode<TSystemSettingDocumentRootItem>();
    EXPECT_EQ(node.Text(), "Document settings");
    EXPECT_EQ(RowTexts(node), (QStringList{"Warning threshold for scanned attachments = 3.00 MB",
                                           "Size limit for scanned attachments = Disabled"}));
    EXPECT_TRUE(StoredBlob("Document").isEmpty());

    // The handler has to be in place before Edit(), which does not return until the dialog is
    // closed.
    test::OnNextModal<TfrmEditSystemSettingDocument>([](TfrmEditSystemSettingDocument& dialog) {
        // The default of 3 * 1048576 bytes, shown above as 3.00 MB.
        EXPECT_EQ(dialog.SpinEditWarning->value(), 3145728);
        EXPECT_EQ(dialog.SpinEditMax->value(), 0);
        dialog.SpinEditWarning->setValue(4 * 1048576);
        dialog.SpinEditMax->setValue(2 * 1048576);
        dialog.accept();
    });
    node.Edit();
    TSystemSettingDocument stored;
    stored.LoadFromBlob(StoredBlob("Document"));
    // The limit set after the threshold pulls the threshold down to it.
    EXPECT_EQ(stored.GetSizeWarningThreshold(), 2 * 1048576);
    EXPECT_EQ(stored.GetSizeMaxLimit(), 2 * 1048576);
    EXPECT_EQ(RowTexts(node), (QStringList{"Warning threshold for scanned attachments = 2.00 MB",
                                           "Size limit for scanned attachments = 2.00 MB"}));
    // Edit() turns exceptions into a message box, so an empty call list shows that the save ran
    // without a failure.
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(SystemSettingNodesTest, TheFramesetEditKeepsTheOtherValuesAndCancelSavesNothing)
{
    auto& node = SettingNode<TSystemSettingFramesetRootItem>();
    EXPECT_EQ(RowTexts(node), QStringList{"URL to help system = "});
    const QByteArray before = StoredBlob("Frameset");

    test::OnNextModal<TfrmEditSystemSettingFrameset>([](TfrmEditSystemSettingFrameset& dialog) {
        // Text is typed before the dialog is rejected, so the unchanged blob below shows that
        // Cancel drops real input.
        dialog.EditURL->setText("https://help.example.org/qor");
        dialog.reject();
    });
    node.Edit();
    EXPECT_EQ(StoredBlob("Frameset"), before);

    QMenu& menu = *node.ContextMenu;
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions().at(0)->text(), "Edit");
    test::OnNextModal<TfrmEditSystemSettingFrameset>([](TfrmEditSystemSettingFrameset& dialog) {
        dialog.EditURL->setText("https://help.example.org/qor");
        dialog.accept();
    });
    // This time the edit starts from the menu, which also tests that the command is connected to
    // Edit().
    menu.actions().at(0)->trigger();
    // The stored document is compressed text with one name=value per line. ShowPhoto is not in the
    // dialog, so its line shows that the edit kept the values it does not offer.
    EXPECT_EQ(QString::fromUtf8(ZlibDecompress(StoredBlob("Frameset"), 1 << 16)).split("\r\n", Qt::SkipEmptyParts),
              (QStringList{"ShowPhoto=1", "HelpURL=https://help.example.org/qor"}));
    EXPECT_EQ(RowTexts(node), QStringList{"URL to help system = https://help.example.org/qor"});
}

TEST_F(SystemSettingNodesTest, AFailingEditIsShownAndSavesNothing)
{
    auto& node = SettingNode<TSystemSettingDocumentRootItem>();
    // Changed only after the node was populated, so the failure comes from the read at the start
    // of the edit. The setting dialog never opens, which is why no handler is registered for it.
    node.SetSessionTicket("no-such-ticket");
    m_dialogs.AnswerMessage(mrOk);
    node.Edit();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Session not found");
    EXPECT_TRUE(StoredBlob("Document").isEmpty());
}

} // namespace
} // namespace qor
