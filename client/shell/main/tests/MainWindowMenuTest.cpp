/*
 * Checks the File menu and the hidden Debug menu of the main window: their entries and order,
 * which entries are enabled at which stage of a session, and what triggering them does. The plain
 * tests log in, trigger an action and look at the window or at the recorded message, while a
 * parameterised test brings the window to one Stage per case and compares the enabled entries with
 * a table. Answers to message boxes and handlers for modal dialogs are set up before the action
 * that opens them, because the action returns only after the dialog is done.
 */
#include "DataRowLinks.h"
#include "DebugSettingsView.h"
#include "MainWindowFixture.h"
#include "ParamName.h"
#include "FramesetSettings.h"

#include <QMenuBar>
#include <QSplitter>
#include <QTreeWidget>

namespace qor::test {
namespace {

class FileMenuTest : public ContainerTest {
protected:
    QMenu& FileMenu() { return *Control<QMenu>(Window(), "mnuFile"); }

    // Finds an entry by its full text, so the ampersand and a shortcut after a tab belong to the
    // search text, as in "P&rint...\tCtrl+P". A miss is recorded as a failure but does not end the
    // test; the menu's own action is returned then, since a reference has to name some object.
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
    // A separator is written as "-", so one list comparison covers the order of the entries and
    // their grouping. There is no login in this test: the menu is complete before it.
    QStringList texts;
    for (const QAction* entry : FileMenu().actions())
        texts.append(entry->isSeparator() ? QStringLiteral("-") : entry->text());

    EXPECT_EQ(Window().menuBar()->actions().value(0), FileMenu().menuAction());
    EXPECT_EQ(FileMenu().title(), "&File");
    EXPECT_EQ(texts, (QStringList{"&Open casebook/Find patient...", "&Close casebook", "R&efresh", "-", "&Settings...",
                                  "&Macro...", "-", "Selec&t date/care provider...", "&Log out/Change user...", "-",
                                  "P&rint...\tCtrl+P", "Se&nd / Print casebook...", "-", "Sa&ve work and exit", "E&xit"}));
}

TEST_F(FileMenuTest, TheDebugMenuIsHiddenAndHoldsTheSupportAidsAndTheDeliberateFailure)
{
    auto* debug = Control<QMenu>(Window(), "mnuDebug");

    EXPECT_FALSE(debug->menuAction()->isVisible());
    EXPECT_EQ(Window().menuBar()->actions().last(), debug->menuAction());
    QStringList texts;
    for (const QAction* entry : debug->actions())
        texts.append(entry->text());
    EXPECT_EQ(texts, (QStringList{"&Settings", "&Container", "&Links", "S&howContainerMenu", "Sho&wNavigator", "&640x480",
                                  "&Exeption", "&1024x768"}));
}

using DebugSettingsTest = ModalDialogTest;

// The whole settings tree of the session, each item below its parent with its value.
TEST_F(DebugSettingsTest, TheSettingsEntryShowsTheSessionsSettingsTree)
{
    ShowAndLogIn(QStringLiteral("anna"));
    TZVFramesetSettings(FrameData()->Settings()).WriteInteger(QStringLiteral("SlideWidth"), 217);

    QStringList path;
    QString value;
    // The handler runs while Trigger is still inside the dialog, so it copies what it finds into
    // path and value, which are checked after the dialog is gone.
    OnNextModal<TfrmDebugSettingsView>([&path, &value](TfrmDebugSettingsView& view) {
        auto* tree = Control<QTreeWidget>(view, "tvSettings");
        const QList<QTreeWidgetItem*> found = tree->findItems(QStringLiteral("SlideWidth"),
                                                              Qt::MatchExactly | Qt::MatchRecursive);
        // With no match or several, value and path stay empty and the checks after the dialog
        // fail, instead of one row being picked by chance.
        if (found.size() == 1) {
            value = found[0]->text(1);
            // Walking from the row up to the root meets SlideWidth, Frameset and dbUser in that
            // order; prepending each turns this into the path from the root down.
            for (const QTreeWidgetItem* row = found[0]; row; row = row->parent())
                path.prepend(row->text(0));
        }
        // A picture of the dialog is saved only if the environment variable names a file. The
        // checks do not depend on it.
        if (const QByteArray shot = qgetenv("QOR_DEBUGSETTINGS_SCREENSHOT"); !shot.isEmpty())
            view.grab().save(QString::fromLocal8Bit(shot));
        // The handler has to close the dialog itself, or Trigger would not return.
        view.reject();
    });
    Trigger("actDebugSettings");

    EXPECT_EQ(value, "217");
    EXPECT_EQ(path, (QStringList{"dbUser", "Frameset", "SlideWidth"}));
}

TEST_F(FileMenuTest, TheContainerReportListsTheShownPartyWithoutTheTicket)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    ASSERT_EQ(Window().ActiveIndex(), 1);

    m_dialogs.AnswerMessage(mrOk);
    Trigger("actDebugContainer");

    ASSERT_FALSE(Messages().isEmpty());
    const QStringList lines = Messages().last().split(QLatin1Char('\n'));
    for (const QString& expected :
         {QStringLiteral("PartyIndex:1"), QStringLiteral("JournalTypeID:%1").arg(m_primaryCare), QStringLiteral("AllowNew:True"),
          QStringLiteral("Patient.ID:%1").arg(m_maerta), QStringLiteral("LoginUser.ID:%1").arg(FrameData()->LoginUser().ID()),
          QStringLiteral("Enhet:") + FrameData()->UnitName(), QStringLiteral("SessionPrivate:False")})
        EXPECT_TRUE(lines.contains(expected)) << expected.toStdString();
    // The line after the unit's is empty or does not exist; value() gives an empty string for
    // both.
    EXPECT_EQ(lines.value(lines.indexOf(QStringLiteral("Enhet:") + FrameData()->UnitName()) + 1), QString());
    // The ticket is looked for in the whole message and not line by line, so it would also be
    // found inside a longer line.
    EXPECT_FALSE(Messages().last().contains(FrameData()->Ticket()));
}

TEST_F(FileMenuTest, TheLinksReportShowsTheClipboardLinksFirst)
{
    ShowAndLogIn(QStringLiteral("anna"));
    // The cast to a reference throws if the list is of another type, and the reference makes the
    // changes below land in the session's own list.
    auto& clipboard = dynamic_cast<TZVDataRowLinkList&>(*FrameData()->GetLinkList(kClientLinks));
    clipboard.Subject = QStringLiteral("Lab");
    TZVDataRowLink& link = clipboard.AddLink();
    link.DataRowID = 77;
    link.PatientID = m_maerta;
    link.Caption = QStringLiteral("Blood count");

    m_dialogs.AnswerMessage(mrOk);
    Trigger("actDebugLinks");

    ASSERT_FALSE(Messages().isEmpty());
    const QStringList lines = Messages().last().split(QLatin1Char('\n'));
    const qsizetype block = lines.indexOf(QStringLiteral("Client Link...."));
    // The lines below are counted from the heading, so without it there is nothing sensible to
    // compare.
    ASSERT_GE(block, 0);
    EXPECT_EQ(lines.first(), "Subject:....Lab");
    EXPECT_EQ(lines.value(block + 1), "DataRowID:.....77");
    EXPECT_EQ(lines.value(block + 2), QStringLiteral("PatientID:.....%1").arg(m_maerta));
    // The caption stands five lines below the heading; the lines in between that are not compared
    // here may hold anything.
    EXPECT_EQ(lines.value(block + 5), "DataRowCaption:Blood count");
    EXPECT_FALSE(lines.contains(QStringLiteral("System Link....")));
}

TEST_F(FileMenuTest, TheLargeDebugSizeGivesAFixedNavigatorItsFirstWidth)
{
    ShowAndLogIn(QStringLiteral("anna"));
    auto* splitter = Control<QSplitter>(Window(), "Splitter1");
    // The navigator starts with a share other than the expected 186, so the check shows that the
    // action itself moved the splitter.
    splitter->setSizes({300, 600});

    Trigger("actDebug1024x768");

    EXPECT_EQ(Window().size(), QSize(1024, 768));
    EXPECT_EQ(splitter->sizes().value(0), 186);
    EXPECT_TRUE(Action("act03NavigatorOnOff").isChecked());
}

// How far a session has come when the menu is looked at. ReachStage turns each value into the
// steps that lead there.
enum class Stage { BeforeLogin, MyWork, Casebook, CasebookWithFrame, MyWorkBesideACasebook, SessionEnded };

// One row of the table: the stage to reach and the expected enabled state of five entries. Exit
// has no column because the test expects it to be enabled at each stage.
struct EnabledCase {
    const char* name;
    Stage stage;
    bool open;
    bool close;
    bool refresh;
    bool logOut;
    bool print;
};

// googletest finds this function through the namespace of EnabledCase and then prints the name of
// a failing case instead of its raw bytes.
void PrintTo(const EnabledCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class FileMenuEnabledTest : public FileMenuTest, public ::testing::WithParamInterface<EnabledCase> {
protected:
    // BeforeLogin returns before anything is shown; the other stages start with the same login.
    // MyWork needs no further step and falls to the default branch. The ASSERT inside leaves only
    // this helper, not the test that called it.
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
            // Refresh and Print depend on what the shown frame says it can do, so the frame is
            // told that it can do both. The other stages leave them disabled.
            frame->SetCanRefresh(true);
            frame->SetCanPrint(true);
            break;
        }
        // The casebook with its frame stays open while My work is shown again. Close is expected
        // to be disabled all the same, so the entries follow the shown container and not the open
        // ones.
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

// The five flags stand for open, close, refresh, log out and print. The row Casebook, for example,
// reads true, true, false, true, false: another casebook can be opened, this one closed and the
// user logged out, but without a frame there is nothing to refresh or print.
INSTANTIATE_TEST_SUITE_P(
    Stages, FileMenuEnabledTest,
    ::testing::Values(EnabledCase{"BeforeLogin", Stage::BeforeLogin, false, false, false, false, false},
                      EnabledCase{"MyWork", Stage::MyWork, true, false, false, true, false},
                      EnabledCase{"Casebook", Stage::Casebook, true, true, false, true, false},
                      EnabledCase{"CasebookWithAFrame", Stage::CasebookWithFrame, true, true, true, true, true},
                      EnabledCase{"MyWorkBesideACasebook", Stage::MyWorkBesideACasebook, true, false, false, true, false},
                      EnabledCase{"SessionEnded", Stage::SessionEnded, false, false, false, false, false}),
    test::ParamName{});

TEST_F(FileMenuTest, TheEntriesRunTheirActions)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));

    Entry("&Close casebook").trigger();
    // Part of the closing is left to posted events, so they are delivered before the containers
    // are counted. The one that remains is My work.
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(Window().ContainerCount(), 1);
}

// A request that only stopped a macro leaves the close guard set; Exit still closes.
TEST_F(FileMenuTest, ExitClosesTheWindowEvenWhileTheCloseGuardIsSet)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    // The macro has a step left after Halt, so it is still under way when the window is asked to
    // close.
    Window().ActiveContainer()->StartMacro({QStringLiteral("Halt"), ShellEditCommand(1)});
    ASSERT_FALSE(Window().close());
    ASSERT_FALSE(Window().close()) << "the guard holds";

    Entry("E&xit").trigger();

    // Exit does more than hide the window: the session is over and My work is gone too, hence 0
    // containers and not the 1 that remains after closing a casebook.
    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(Window().IsLoggedIn());
    EXPECT_EQ(Window().ContainerCount(), 0);
}

} // namespace
} // namespace qor::test
