#include "MainWindowFixture.h"
#include "ParamName.h"

#include <QMenuBar>

namespace qor::test {
namespace {

class FileMenuTest : public ContainerTest {
protected:
    QMenu& FileMenu() { return *Control<QMenu>(Window(), "mnuFile"); }

    QAction& Entry(const char* text)
    {
        for (QAction* entry : FileMenu().actions()) {
            if (entry->text() == QString::fromUtf8(text))
                return *entry;
        }
        ADD_FAILURE() << "no entry " << text;
        return *FileMenu().menuAction();
    }
};

TEST_F(FileMenuTest, TheFileMenuComesFirstWithTheEntriesOfTheWindowsActions)
{
    QStringList texts;
    for (const QAction* entry : FileMenu().actions())
        texts.append(entry->isSeparator() ? QStringLiteral("-") : entry->text());

    EXPECT_EQ(Window().menuBar()->actions().value(0), FileMenu().menuAction());
    EXPECT_EQ(FileMenu().title(), "&File");
    EXPECT_EQ(texts, (QStringList{"&Open casebook/Find patient...", "&Close casebook", "R&efresh", "-", "&Settings...", "&Macro...", "-",
                                  "Selec&t date/care provider...",
                                  "&Log out/Change user...", "-", "P&rint...\tCtrl+P", "Se&nd / Print casebook...", "-", "Sa&ve work and exit",
                                  "E&xit"}));
}

TEST_F(FileMenuTest, TheDebugMenuIsHiddenAndHoldsTheDeliberateFailure)
{
    auto* debug = Control<QMenu>(Window(), "mnuDebug");

    EXPECT_FALSE(debug->menuAction()->isVisible());
    ASSERT_EQ(debug->actions().size(), 1);
    EXPECT_EQ(debug->actions()[0]->text(), "&Exeption");
}

enum class Stage { BeforeLogin, MyWork, Casebook, CasebookWithFrame, MyWorkBesideACasebook, SessionEnded };

struct EnabledCase {
    const char* name;
    Stage stage;
    bool open;
    bool close;
    bool refresh;
    bool logOut;
    bool print;
};

void PrintTo(const EnabledCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class FileMenuEnabledTest : public FileMenuTest, public ::testing::WithParamInterface<EnabledCase> {
protected:
    void ReachStage(Stage stage)
    {
        if (stage == Stage::BeforeLogin)
            return;
        ShowAndLogIn(QStringLiteral("anna"));
        switch (stage) {
        case Stage::Casebook:
            Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
            break;
        case Stage::CasebookWithFrame: {
            Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta) + ShellEditCommand(1));
            TZVFrame* frame = Window().ActiveContainer()->GetActiveFrame();
            ASSERT_NE(frame, nullptr);
            frame->SetCanRefresh(true);
            frame->SetCanPrint(true);
            break;
        }
        case Stage::MyWorkBesideACasebook:
            Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta) + ShellEditCommand(1));
            Window().ExecuteCommand(OpenCommand(0, 0));
            break;
        case Stage::SessionEnded:
            Window().EndSession();
            break;
        default:
            break;
        }
    }
};

TEST_P(FileMenuEnabledTest, TheEntriesFollowTheSessionAndTheShownContainer)
{
    const EnabledCase& expected = GetParam();
    ReachStage(expected.stage);

    EXPECT_EQ(Entry("&Open casebook/Find patient...").isEnabled(), expected.open);
    EXPECT_EQ(Entry("&Close casebook").isEnabled(), expected.close);
    EXPECT_EQ(Entry("R&efresh").isEnabled(), expected.refresh);
    EXPECT_EQ(Entry("&Log out/Change user...").isEnabled(), expected.logOut);
    EXPECT_EQ(Entry("P&rint...\tCtrl+P").isEnabled(), expected.print);
    EXPECT_TRUE(Entry("E&xit").isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Stages, FileMenuEnabledTest,
    ::testing::Values(EnabledCase{"BeforeLogin", Stage::BeforeLogin, false, false, false, false, false},
                      EnabledCase{"MyWork", Stage::MyWork, true, false, false, true, false},
                      EnabledCase{"Casebook", Stage::Casebook, true, true, false, true, false},
                      EnabledCase{"CasebookWithAFrame", Stage::CasebookWithFrame, true, true, true, true, true},
                      EnabledCase{"MyWorkBesideACasebook", Stage::MyWorkBesideACasebook, true, false, false, true,
                                  false},
                      EnabledCase{"SessionEnded", Stage::SessionEnded, false, false, false, false, false}),
    test::ParamName{});

TEST_F(FileMenuTest, TheEntriesRunTheirActions)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));

    Entry("&Close casebook").trigger();
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(Window().ContainerCount(), 1);
}

// A request that only stopped a macro leaves the close guard set; Exit still closes.
TEST_F(FileMenuTest, ExitClosesTheWindowEvenWhileTheCloseGuardIsSet)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    Window().ActiveContainer()->StartMacro({QStringLiteral("Halt"), ShellEditCommand(1)});
    ASSERT_FALSE(Window().close());
    ASSERT_FALSE(Window().close()) << "the guard holds";

    Entry("E&xit").trigger();

    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(Window().IsLoggedIn());
    EXPECT_EQ(Window().ContainerCount(), 0);
}

} // namespace
} // namespace qor::test
