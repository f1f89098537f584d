/*
 * Drives the allowed programs node through its context menu and its delete callback, and checks
 * the outcome in the node's rows and in the WebBrowserPrograms setting. Dialogs are answered by
 * script: a modal handler or a queued answer has to be in place before the command that opens the
 * dialog. The test is one sequence in which each step builds on the rows the former left, and it
 * ends with the demo's list restored.
 */
#include "AdminServerWorld.h"
#include "AllowedProgramNodes.h"
#include "ComputerModule.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "ServerSettings.h"

#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <gtest/gtest.h>

namespace qor {
namespace {

// "Allowed programs" of the logged-in demo server.
class AllowedProgramNodesTest : public ::testing::Test {
protected:
    TZVAllowedProgramRootItem& Node()
    {
        auto* node = dynamic_cast<TZVAllowedProgramRootItem*>(m_world.LoggedInServer().FindChild("Allowed programs"));
        if (!node)
            throw std::runtime_error("no node");
        // Populate is called here only while the node is not expanded; later calls return the node
        // as the commands left it, so the rows also show whether a command updated them.
        if (!node->Expanded()) {
            node->Populate();
            node->SetExpanded(true);
        }
        return *node;
    }
    QStringList Rows()
    {
        QStringList texts;
        for (int i = 0; i < Node().ResultItems().Count(); ++i)
            texts << Node().ResultItems().At(i).Text();
        return texts;
    }
    void AddFromMenu(const QString& path)
    {
        test::OnNextModal<QInputDialog>([path](QInputDialog& dialog) {
            dialog.setTextValue(path);
            dialog.accept();
        });
        QMenu& menu = *Node().ContextMenu;
        ASSERT_EQ(menu.actions().size(), 1);
        EXPECT_EQ(menu.actions().at(0)->text(), "&Add program...");
        menu.actions().at(0)->trigger();
    }

    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(AllowedProgramNodesTest, TheAdministratorAddsAndRemovesTheProgramsTheClientMayStart)
{
    const QStringList demo = Rows();
    EXPECT_TRUE(demo.contains("/usr/bin/xclock")) << "the demo lists desktop programs";
    EXPECT_FALSE(demo.contains("/usr/bin/xterm")) << "no terminal: it would start anything";
    AddFromMenu("/opt/viewer/bin/viewer");
    EXPECT_TRUE(Rows().contains("/opt/viewer/bin/viewer"));
    EXPECT_TRUE(ServerSetting(m_world.Db(), QStringLiteral("WebBrowserPrograms")).contains("/opt/viewer/bin/viewer"));

    // A bare program name is refused with one message, which this answer closes.
    m_dialogs.AnswerMessage(mrOk);
    AddFromMenu("viewer");
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "An allowed program needs its whole path, from /, without .. and control characters");
    EXPECT_FALSE(Rows().contains("viewer"));

    // The first removal takes the No and keeps the row, the second takes the Yes.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    const auto removeViewer = [&] {
        // Returns straight from the deletion, because the index and count of the loop no longer
        // fit a list that has lost a row.
        for (int i = 0; i < Node().ResultItems().Count(); ++i)
            if (Node().ResultItems().At(i).Text() == "/opt/viewer/bin/viewer")
                return Node().OnResultDelete(Node().ResultItems().At(i));
    };
    removeViewer();
    EXPECT_TRUE(Rows().contains("/opt/viewer/bin/viewer")) << "answered No";
    removeViewer();
    EXPECT_EQ(m_dialogs.Calls().back().text,
              "Do you want to remove the program /opt/viewer/bin/viewer from the allowed programs?");
    EXPECT_EQ(Rows(), demo);
}

} // namespace
} // namespace qor
