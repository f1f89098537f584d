#include "AddItemsPicks.h"
#include "AdminServerWorld.h"
#include "ComputerModule.h"
#include "DocGroupNodes.h"
#include "Error.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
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

// The demo's primary care keeps "Letter to patient" and "Referral letter" in "Letters",
// "Received letter", "Confirmation" and "Referral answer" in "Received".
class DocGroupNodesTest : public ::testing::Test {
protected:
    static void Expand(TZVScopeItem& node)
    {
        if (node.Expanded())
            return node.Refresh();
        node.Populate();
        node.SetExpanded(true);
    }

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
    m_dialogs.AnswerText(QString()).AnswerText(std::nullopt);
    groups.ActionNewGroup()->trigger();
    groups.ActionNewGroup()->trigger();
    EXPECT_EQ(ChildTexts(groups), (QStringList{"", "Letters", "Received"})) << "an empty name, then Cancel";

    m_dialogs.AnswerText(QStringLiteral("Sent letters"));
    dynamic_cast<TZVScopeItem&>(*groups.FindChild("Letters")).OnScopeProperties();
    EXPECT_EQ(ChildTexts(groups), (QStringList{"", "Received", "Sent letters"}));

    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    auto& received = dynamic_cast<TZVScopeItem&>(*groups.FindChild("Received"));
    EXPECT_FALSE(received.OnScopeDelete());
    EXPECT_TRUE(received.OnScopeDelete());
    const QStringList asked = m_dialogs.Texts();
    EXPECT_EQ(asked.mid(asked.size() - 2), (QStringList{"Do you want to delete document template group: Received ?",
                                                        "Do you want to delete document template group: Received ?"}));
    groups.Refresh();
    EXPECT_EQ(ChildTexts(groups), (QStringList{"", "Sent letters"}));
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& dialog) {
        EXPECT_EQ(Offered(dialog), (QStringList{"Confirmation", "Received letter", "Referral answer"}))
            << "the deleted group's templates";
        dialog.reject();
    });
    dynamic_cast<TZVDocGroupItem&>(Child(groups, "Sent letters")).ActionAddDocType()->trigger();
}

TEST_F(DocGroupNodesTest, ATemplateTakenOutOfAGroupIsOfferedToTheTypesGroupsAgain)
{
    TZVDocGroupItem& letters = Group("Primary care", "Letters");
    EXPECT_EQ(RowCaptions(letters), (QStringList{"Letter to patient", "Referral letter"}));
    m_dialogs.AnswerMessage(mrYes);
    letters.OnResultDelete(letters.ResultItems().At(1));
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"Do you want to remove document template: Referral letter ?"});
    EXPECT_EQ(RowCaptions(letters), QStringList{"Letter to patient"});

    TZVDocGroupItem& received = Group("Primary care", "Received");
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Document templates");
        EXPECT_EQ(Offered(dialog), QStringList{"Referral letter"}) << "neither grouped ones nor another type's";
        dialog.SrcList().item(0)->setSelected(true);
        dialog.accept();
    });
    received.ActionAddDocType()->trigger();
    EXPECT_EQ(RowCaptions(received),
              (QStringList{"Confirmation", "Received letter", "Referral answer", "Referral letter"}));
}

// A template made on "Registers" belongs to no casebook type: any type's group may take it.
TEST_F(DocGroupNodesTest, ATemplateOfNoCasebookTypeIsOfferedToEveryTypesGroups)
{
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
