/*
 * Checks how the planner code nodes start and command the view that shows the codes. A recording
 * view stands in for the real one: a node receives it through OnInitOCX and keeps using it for
 * later commands, so the tests can read back the ticket, arguments, invoked methods and refreshes.
 * Without an open view a command ends in a message box, whose answer must be queued first.
 */
#include "AdminServerWorld.h"
#include "AdminViewControl.h"
#include "ComputerModule.h"
#include "ScriptedDialogs.h"
#include "TmCodeNodes.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

// A planner code view that records what its node asks of it.
class TRecordingCodeView : public IAdminViewCommands {
public:
    QWidget* Widget() override { return m_widget.get(); }
    void SetAxBorderStyle(int style) override { border = style; }
    void InitForm(const QString& ticket, const QString&) override { InitForm(ticket, QString(), {}); }
    // The two-argument form ends here too, with an empty argument list, so one place records both
    // ways of starting.
    void InitForm(const QString& ticket, const QString&, const QVariantList& arguments) override
    {
        startedWith = ticket;
        this->arguments = arguments;
    }
    void DoRefresh() override { ++refreshes; }
    // Only "NewCode" is reported as handled, but each method name asked for is recorded.
    bool Invoke(const QString& method) override
    {
        invoked << method;
        return method == QLatin1StringView("NewCode");
    }
    // Destroys the widget while the view object lives on, so Widget() gives null from then on, as
    // for a view the console has closed.
    void Close() { m_widget.reset(); }

    int border = -1;
    QString startedWith;
    QVariantList arguments;
    int refreshes = 0;
    QStringList invoked;

private:
    std::unique_ptr<QWidget> m_widget = std::make_unique<QWidget>();
};

class TmCodeNodesTest : public ::testing::Test {
protected:
    // Expands the registers before looking below them, and then the codes node so that its
    // Inactive child exists. It throws when the node is missing, because a reference has to be
    // returned.
    TZVTmCodeRootItem& Codes()
    {
        TScopeItem& registers = *m_world.LoggedInServer().FindChild("Registers");
        registers.Snapin().Expand(registers);
        auto* codes = dynamic_cast<TZVTmCodeRootItem*>(dynamic_cast<TZVScopeItem&>(registers).FindChild("Planner codes"));
        if (!codes)
            throw std::runtime_error("no planner codes below the registers");
        codes->Snapin().Expand(*codes);
        return *codes;
    }

    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(TmCodeNodesTest, BothNodesStartThePlannerCodeViewTheInactiveOneOnTheInactiveCodes)
{
    TZVTmCodeRootItem& codes = Codes();
    EXPECT_EQ(codes.ViewTypeObject, "{5FA48AC0-290B-47F8-B0DE-D4DFCAEEDB9A}");
    EXPECT_EQ(test::ChildTexts(codes), QStringList{"Inactive"});
    auto& inactive = dynamic_cast<TZVTmCodeRootItem&>(codes.ScopeItems().At(0));
    EXPECT_TRUE(inactive.ShowsInactive());
    EXPECT_EQ(inactive.ViewTypeObject, codes.ViewTypeObject);
    EXPECT_EQ(inactive.ContextMenu, nullptr);
    ASSERT_NE(codes.ContextMenu, nullptr);
    QStringList commands;
    for (const QAction* action : codes.ContextMenu->actions())
        commands << action->text();
    EXPECT_EQ(commands, (QStringList{"New planner code", "Export", "Import"}));

    for (TZVTmCodeRootItem* node : {&codes, &inactive}) {
        TRecordingCodeView view;
        node->OnInitOCX(view);
        EXPECT_EQ(view.border, 0);
        EXPECT_EQ(view.startedWith, m_world.LoggedInServer().GetSessionTicket());
        // The one argument is a boolean: false for the main node, true for the inactive one.
        EXPECT_EQ(view.arguments, QVariantList{node == &inactive});
    }
}

TEST_F(TmCodeNodesTest, NewPlannerCodeRunsInTheOpenViewAndImportReloadsIt)
{
    TZVTmCodeRootItem& codes = Codes();
    // No view has been started yet, so the command must answer with a message instead.
    m_dialogs.AnswerMessage(mrOk);
    codes.ActionNew()->trigger();
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"The view of Planner codes is not open"});

    TRecordingCodeView view;
    codes.OnInitOCX(view);
    codes.ActionNew()->trigger();
    EXPECT_EQ(view.invoked, QStringList{"NewCode"});

    // Even with no file chosen, the import asks the open view to reload once.
    m_dialogs.AnswerFiles({});
    codes.ActionImport()->trigger();
    EXPECT_EQ(view.refreshes, 1);

    // A view the console has closed is not asked any more.
    view.Close();
    m_dialogs.AnswerFiles({});
    codes.ActionImport()->trigger();
    EXPECT_EQ(view.refreshes, 1);
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
}

} // namespace
} // namespace qor
