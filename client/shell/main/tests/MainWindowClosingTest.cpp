#include "MainWindowFixture.h"
#include "ParamName.h"

namespace qor::test {
namespace {

const char* const kUnsavedQuestion = "Data has changed. Do you want to close without saving?";
const char* const kEditingQuestion = "Qor is editing! If you close, data will be lost!\nDo you want to close?";

struct UnsavedCase {
    const char* name;
    ModalResult answer;
    bool closes;
};

class UnsavedFrameCloseTest : public ContainerTest, public ::testing::WithParamInterface<UnsavedCase> {};

TEST_P(UnsavedFrameCloseTest, TheAnswerAboutTheChangedFrameDecidesWhetherTheWindowCloses)
{
    ShowAndLogIn(QStringLiteral("anna"));
    OpenModifiedFrame(m_primaryCare, m_maerta);
    m_dialogs.AnswerMessage(GetParam().answer);

    EXPECT_EQ(Window().close(), GetParam().closes);

    ASSERT_EQ(Messages(), QList<QString>{kUnsavedQuestion});
    EXPECT_EQ(m_dialogs.Calls()[0].buttons, mbYesNo);
    EXPECT_EQ(Window().IsLoggedIn(), !GetParam().closes);
    EXPECT_EQ(Window().ContainerCount(), GetParam().closes ? 0 : 2);
    if (GetParam().closes)
        return;
    EXPECT_EQ(Window().ActiveIndex(), 1);
    EXPECT_TRUE(NotifyTimer().IsActive());
    // The refusal let the close guard go: the next request asks again.
    m_dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(Window().close());
    EXPECT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_FALSE(Window().IsLoggedIn());
}

INSTANTIATE_TEST_SUITE_P(Answers, UnsavedFrameCloseTest,
                         ::testing::Values(UnsavedCase{"Yes", mrYes, true}, UnsavedCase{"No", mrNo, false}), test::ParamName{});

TEST_F(ContainerTest, ContainersCloseFromTheLastAndTheFirstRefusalStops)
{
    ShowAndLogIn(QStringLiteral("anna"));
    OpenModifiedFrame(m_primaryCare, m_maerta);
    Window().ExecuteCommand(OpenCommand(m_childHealth, m_maerta));
    Window().ExecuteCommand(OpenCommand(0, 0));
    m_dialogs.AnswerMessage(mrNo);

    EXPECT_FALSE(Window().close());

    EXPECT_EQ(Messages(), QList<QString>{kUnsavedQuestion});
    ASSERT_EQ(Window().ContainerCount(), 2);
    EXPECT_EQ(Window().FindContainer(m_maerta, m_childHealth), -1) << "closed before the refusal";
    // The refusing casebook was shown for the question and stays shown.
    EXPECT_EQ(Window().ActiveIndex(), 1);
    EXPECT_TRUE(Window().ActiveContainer()->isVisible());
    EXPECT_TRUE(Window().IsLoggedIn());
}

TEST_F(ContainerTest, AHiddenWorkspaceIsShownForTheQuestionsOfTheClose)
{
    ShowAndLogIn(QStringLiteral("anna"));
    OpenModifiedFrame(m_primaryCare, m_maerta);
    Trigger("act01HideWorkSpace");
    ASSERT_TRUE(Window().WorkspaceHidden());
    m_dialogs.AnswerMessage(mrNo);

    EXPECT_FALSE(Window().close());

    EXPECT_EQ(Messages(), QList<QString>{kUnsavedQuestion});
    EXPECT_FALSE(Window().WorkspaceHidden());
    EXPECT_TRUE(Window().findChild<QWidget*>(QStringLiteral("pnlFrameset"))->isVisible());
    EXPECT_TRUE(Window().ActiveContainer()->isVisible()) << "the casebook that asked";
}

TEST_F(ContainerTest, AQueuedMacroIsStoppedAndKeepsTheWindowOpenUntilTheGuardTimerFired)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    TZVFramesetContainer* casebook = Window().ActiveContainer();
    casebook->StartMacro({QStringLiteral("Halt"), ShellEditCommand(1)});
    ASSERT_TRUE(casebook->IsMacroRunning());

    EXPECT_FALSE(Window().close());
    EXPECT_FALSE(casebook->IsMacroRunning());
    EXPECT_EQ(casebook->PageCount(), 0) << "the queued step never ran";
    EXPECT_EQ(Window().ContainerCount(), 2);

    // The guard is still set: this request is ignored and lets the guard timer run.
    EXPECT_FALSE(Window().close());
    EXPECT_TRUE(Window().IsLoggedIn());
    m_timers.Advance(1000);

    EXPECT_TRUE(Window().close());
    EXPECT_FALSE(Window().IsLoggedIn());
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

struct LostSessionCase {
    const char* name;
    std::vector<ModalResult> answers;
};

// The server ended the session while a frame holds changes, and the user gives up the login.
class LostSessionTest : public ContainerTest, public ::testing::WithParamInterface<LostSessionCase> {};

TEST_P(LostSessionTest, UnsavedChangesAskBeforeTheProgramEndsAndNoTriesTheLoginAgain)
{
    ShowAndLogIn(QStringLiteral("anna"));
    OpenModifiedFrame(m_primaryCare, m_maerta);
    QCoreApplication::sendPostedEvents();
    ExpireTheSession();
    for (ModalResult answer : GetParam().answers) {
        ExpectCancel();
        m_dialogs.AnswerMessage(answer);
    }

    QCoreApplication::sendPostedEvents();

    ASSERT_EQ(m_seen.size(), 1 + GetParam().answers.size());
    for (size_t login = 1; login < m_seen.size(); ++login)
        EXPECT_EQ(m_seen[login].message, "Ticket has expired. Try logging in again.");
    ASSERT_EQ(m_dialogs.Calls().size(), GetParam().answers.size());
    for (const DialogCall& call : m_dialogs.Calls()) {
        EXPECT_EQ(call.text, kEditingQuestion);
        EXPECT_EQ(call.type, MsgDlgType::mtInformation);
        EXPECT_EQ(call.buttons, MsgDlgButtons(mbOK | mbNo));
    }
    EXPECT_FALSE(Window().IsLoggedIn());
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(Window().ContainerCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, LostSessionTest,
                         ::testing::Values(LostSessionCase{"OkEndsTheProgram", {mrOk}},
                                           LostSessionCase{"NoThenOk", {mrNo, mrOk}}),
                         test::ParamName{});

TEST_F(ContainerTest, AfterNoALoginKeepsTheCasebookAndItsUnsavedFrame)
{
    ShowAndLogIn(QStringLiteral("anna"));
    TZVFrame* frame = OpenModifiedFrame(m_primaryCare, m_maerta);
    QCoreApplication::sendPostedEvents();
    ExpireTheSession();
    ExpectCancel();
    m_dialogs.AnswerMessage(mrNo);
    ExpectLogin(QStringLiteral("anna"));

    QCoreApplication::sendPostedEvents();

    ASSERT_TRUE(Window().IsLoggedIn());
    EXPECT_TRUE(Window().isVisible());
    ASSERT_EQ(Window().ContainerCount(), 2);
    EXPECT_EQ(Window().ActiveContainer()->GetActiveFrame(), frame);
    EXPECT_TRUE(Window().AnyContainerModified());
    EXPECT_EQ(Messages(), QList<QString>{kEditingQuestion});
}

} // namespace
} // namespace qor::test
