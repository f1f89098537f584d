#include "MainWindowFixture.h"
#include "ZVActionManager.h"

namespace qor::test {
namespace {

// "Send to" of the main popup menu while a casebook of a patient shows the test module's frame.
class SendToMenuTest : public ContainerTest {
protected:
    void SetUp() override
    {
        ContainerTest::SetUp();
        ShowAndLogIn(QStringLiteral("anna"));
        Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta) + ShellEditCommand(1));
    }

    QMenu& SendTo() { return *Control<QMenu>(Window(), "mnuSendTo"); }
    QAction* Entry() { return SendTo().findChild<QAction*>(QStringLiteral("act44LabOrder_SendTo_")); }
    void OpenSendTo() { QMetaObject::invokeMethod(&SendTo(), "aboutToShow"); }
};

TEST_F(SendToMenuTest, TheCasebooksModuleActionOfferedForSendingIsAnEntryThatRunsIt)
{
    ASSERT_NE(Entry(), nullptr);
    EXPECT_EQ(Entry()->text(), QStringLiteral("Lab order"));
    OpenSendTo();
    EXPECT_TRUE(Entry()->isEnabled());
    EXPECT_EQ(TestModuleOf(*Window().MyWorkContainer()).offeredActions, QStringList{"act44LabOrder"})
        << "My work's module is asked, without the entry's ending";
    Entry()->trigger();
    EXPECT_EQ(TestModuleOf(*Window().ActiveContainer()).labOrders, 1) << "the casebook's action runs";
}

TEST_F(SendToMenuTest, AnEntryWhoseModuleRefusesTheDataIsDisabled)
{
    TestModuleOf(*Window().MyWorkContainer()).acceptsSendTo = false;
    OpenSendTo();
    ASSERT_NE(Entry(), nullptr);
    EXPECT_FALSE(Entry()->isEnabled());
}

// "My work" offers only what its modules offer there: the patient-bound action is the casebook's.
TEST_F(SendToMenuTest, TheEntriesFollowTheShownContainer)
{
    ASSERT_NE(Entry(), nullptr);
    Trigger("act03ToggleStart_patient");
    ASSERT_EQ(Window().ActiveIndex(), 0);
    EXPECT_NE(Entry(), nullptr) << "My work's laboratory module offers it as well";
    Trigger("act03ToggleStart_patient");
    EXPECT_NE(Entry(), nullptr);
}

// A list the module links (actions it shares with others) offers its actions like the module's own.
TEST_F(SendToMenuTest, ALinkedListsActionIsOfferedToo)
{
    TShellTestModule& module = TestModuleOf(*Window().ActiveContainer());
    auto* shared = new TZVActionManager(&module);
    shared->AddAction(QStringLiteral("act44LabShared"), QStringLiteral("Shared lab order"));
    module.ModuleActions().LinkActionList(*shared);
    Trigger("act03ToggleStart_patient");
    Trigger("act03ToggleStart_patient");
    auto* entry = SendTo().findChild<QAction*>(QStringLiteral("act44LabShared_SendTo_"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("Shared lab order"));
}

} // namespace
} // namespace qor::test
