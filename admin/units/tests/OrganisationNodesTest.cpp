#include "AccessLevelNodes.h"
#include "AdminServerWorld.h"
#include "AdminUnitFacade.h"
#include "ComputerModule.h"
#include "EditUnit.h"
#include "JournalTypeNodes.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "UnitNodes.h"

#include <QAction>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::TAdminServerWorld;

class OrganisationNodesTest : public ::testing::Test {
protected:
    template <typename Root>
    Root& RootOf()
    {
        TZVComputerItem& server = m_world.LoggedInServer();
        for (int i = 0; i < server.ScopeItems().Count(); ++i)
            if (auto* root = dynamic_cast<Root*>(&server.ScopeItems().At(i))) {
                root->Populate();
                root->SetExpanded(true);
                return *root;
            }
        throw Exception(QStringLiteral("no such root below the server node"));
    }

    static QStringList Texts(const TScopeItem& node)
    {
        QStringList texts;
        for (int i = 0; i < node.ScopeItems().Count(); ++i)
            texts << node.ScopeItems().At(i).Text();
        return texts;
    }

    static TZVObjectScopeItem& Child(const TScopeItem& node, const QString& text)
    {
        for (int i = 0; i < node.ScopeItems().Count(); ++i)
            if (node.ScopeItems().At(i).Text() == text)
                return dynamic_cast<TZVObjectScopeItem&>(node.ScopeItems().At(i));
        throw Exception(QStringLiteral("no node %1").arg(text));
    }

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

TEST_F(OrganisationNodesTest, TheServerNodeShowsTheRootsInTheirOrder)
{
    TZVComputerItem& server = m_world.LoggedInServer();
    EXPECT_EQ(Texts(server).mid(0, 3), (QStringList{"Units", "Casebook types", "Accesslevels"}));
}

TEST_F(OrganisationNodesTest, ANewUnitIsAddedAndOnlyAnUnusedUnitIsDeleted)
{
    auto& units = RootOf<TZVUnitRootItem>();
    const QStringList demoUnits = Texts(units);
    ASSERT_TRUE(demoUnits.contains("Vårdcentralen Norrby"));

    test::OnNextModal<TZVEditUnit>([](TZVEditUnit& dialog) { dialog.reject(); });
    units.Module().ActionNew->trigger();
    EXPECT_EQ(Texts(units), demoUnits) << "a cancelled dialog adds no node";

    test::OnNextModal<TZVEditUnit>([](TZVEditUnit& dialog) {
        dialog.Edit(AdminUnitFacade::Fields::kName).setText(QStringLiteral("Ny enhet"));
        emit dialog.Edit(AdminUnitFacade::Fields::kName).textEdited(QStringLiteral("Ny enhet"));
        dialog.Confirm();
    });
    units.Module().ActionNew->trigger();
    EXPECT_EQ(Texts(units).size(), demoUnits.size() + 1);

    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk).AnswerMessage(mrNo).AnswerMessage(mrYes);
    EXPECT_FALSE(Child(units, "Vårdcentralen Norrby").OnScopeDelete()) << "the demo unit has users";
    EXPECT_FALSE(Child(units, "Ny enhet").OnScopeDelete()) << "answered No";
    EXPECT_TRUE(Child(units, "Ny enhet").OnScopeDelete());
    EXPECT_EQ(Shown(), (QStringList{"Do you want to delete unit Vårdcentralen Norrby ?",
                                    "Unit Vårdcentralen Norrby is in use and can not be deleted",
                                    "Do you want to delete unit Ny enhet ?", "Do you want to delete unit Ny enhet ?"}));
    EXPECT_EQ(SqlQuery(m_world.Db(), QStringLiteral("SELECT COUNT(*) FROM units WHERE name = 'Ny enhet'")).ExecScalar().toInt(), 0);
}

TEST_F(OrganisationNodesTest, CasebookTypesAndAccessLevelsInUseStay)
{
    auto& types = RootOf<TZVJournalTypeRootItem>();
    ASSERT_FALSE(Texts(types).isEmpty());
    const QString first = Texts(types).first();
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    EXPECT_FALSE(Child(types, first).OnScopeDelete());
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("Casebook type %1 is in use and can not be deleted.").arg(first));
    EXPECT_EQ(m_dialogs.Calls()[1].type, MsgDlgType::mtError);

    auto& levels = RootOf<TZVAccessLevelRootItem>();
    EXPECT_TRUE(Texts(levels).isEmpty()) << "the demo has no access levels";
}

} // namespace
} // namespace qor
