/*
 * Checks the web browser module from single functions up to whole frames. The first tests need no
 * database; the others use a fixture that runs once for each backend, starts a session and makes
 * the module. What would leave the process is caught: message and file dialogs get scripted
 * answers, the system's address handlers are replaced by a recorder, and the module's commands are
 * kept as text. An answer has to be queued before the step that asks for it. Starts, embedding and
 * page loads go on in the event loop, so the tests wait for signals instead of reading the result
 * at once.
 */
#include "CasebookPartySession.h"
#include "CasebookWorld.h"
#include "ChildControls.h"
#include "ContainerHostFlags.h"
#include "CoreSchema.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ExeStarter.h"
#include "FacadeProxy.h"
#include "FakeFrameDataServices.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "frmAddURL.h"
#include "IntSrvFacadeOperations.h"
#include "LoopbackHttpServer.h"
#include "ModalDialogs.h"
#include "ModuleCommandList.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PatientSchema.h"
#include "PrivateWebView.h"
#include "RegItem.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "ShownCaptions.h"
#include "ServerSettings.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPartyContainer.h"
#include "TestPatients.h"
#include "WebAddresses.h"
#include "Webbrowser_Container.h"
#include "WebBrowser_Data.h"
#include "WebBrowser_Mini.h"
#include "WebBrowser_OverView.h"
#include "WebBrowser_Settings.h"
#include "WebBrowserFacade.h"
#include "WebBrowserSettings.h"
#include "WebLinks.h"
#include "X11WindowEmbedder.h"
#include "ZVActionManager.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QPointer>
#include <QProgressBar>
#include <QWebEngineView>
#include <QDesktopServices>
#include <QListWidget>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineHistory>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <httplib.h>

namespace qor {
namespace {

using test::Control;
using namespace WebBrowserFacade::Fields;

// Records what would go to the system's handler of a scheme.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    UrlRecorder()
    {
        // The handler is set for each scheme by itself, so an address of a scheme not in this list
        // would still go to the real system.
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
    }
    ~UrlRecorder() override
    {
        // The handlers belong to the whole process, not to this object, so the same list is taken
        // back here. A scheme added to the constructor has to be added here too.
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // Found by its name at run time, so a new name or a lost Q_INVOKABLE would not fail to
    // compile; the recorder would just stay empty.
    Q_INVOKABLE void Open(const QUrl& url) { opened << url.toString(); }

    QStringList opened;
};

TEST(WebAddressTest, WebAndMailGoToTheSystemLocalPagesToTheFrameAndNothingElseOpens)
{
    // Schemes and file endings count without regard to case (HTTP:, .PNG). A scheme with nothing
    // behind it is refused, and so is a relative path: notes.html does not open,
    // /home/anna/notes.html does. Local programs and scripts are refused with either spelling, as
    // a plain path or as a file address.
    const struct {
        const char* address;
        TWebTarget target;
    } addresses[] = {
        {"https://www.example.org/guide", TWebTarget::SystemHandler},
        {"HTTP://www.example.org/", TWebTarget::SystemHandler},
        {"mailto:care@example.org", TWebTarget::SystemHandler},
        {"/home/anna/notes.html", TWebTarget::BrowserView},
        {"file:///home/anna/scan.PNG", TWebTarget::BrowserView},
        {"/home/anna/readme.txt", TWebTarget::BrowserView},
        {"/usr/bin/xterm", TWebTarget::Refused},
        {"file:///home/anna/run.sh", TWebTarget::Refused},
        {"file:///home/anna/setup.exe", TWebTarget::Refused},
        {"javascript:alert(1)", TWebTarget::Refused},
        {"smb://server/share", TWebTarget::Refused},
        {"https://", TWebTarget::Refused},
        {"mailto:", TWebTarget::Refused},
        {"notes.html", TWebTarget::Refused},
    };
    for (const auto& address : addresses)
        EXPECT_EQ(WebAddressOf(QString::fromLatin1(address.address)).target, address.target) << address.address;
}

// The engine ends the process when it starts as root with its sandbox on.
TEST(WebEngineStartTest, AsRootTheEngineStartsOnlyWithItsSandboxTurnedOff)
{
    // Root, environment and arguments are all handed in, so the cases run under any account and
    // change nothing in the test's own process. One variable or one argument is enough to allow
    // the start. The "--no-sandboxes" row shows that the flag has to be a whole word: a search for
    // the text alone would find "--no-sandbox" in it.
    const struct {
        bool root;
        const char* variable;
        const char* value;
        const char* argument;
        bool mayStart;
    } cases[] = {
        {false, nullptr, nullptr, nullptr, true},
        {true, nullptr, nullptr, nullptr, false},
        {true, "QTWEBENGINE_DISABLE_SANDBOX", "1", nullptr, true},
        {true, "QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox", nullptr, true},
        {true, "QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandboxes", nullptr, false},
        {true, nullptr, nullptr, "--no-sandbox", true},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment;
        if (c.variable)
            environment.insert(QString::fromLatin1(c.variable), QString::fromLatin1(c.value));
        // The program's own name comes first, as in a real argument list.
        QStringList arguments{QStringLiteral("qor")};
        if (c.argument)
            arguments << QString::fromLatin1(c.argument);
        EXPECT_EQ(TPrivateWebView::EngineMayStart(c.root, environment, arguments), c.mayStart)
            << c.root << " " << (c.value ? c.value : "") << " " << (c.argument ? c.argument : "");
    }
}

TEST(ExeStarterTest, OnlyListedProgramsStartWithTheirArgumentsAsGiven)
{
    QTemporaryDir folder;
    const QString link = folder.filePath(QStringLiteral("test-link"));
    // The link has another path but leads to the listed program. A comparison of the path texts
    // alone would refuse it.
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/bin/test"), link));
    TZVExeStarter starter({QStringLiteral("/usr/bin/test")});
    EXPECT_TRUE(starter.IsAllowed(QStringLiteral("/usr/bin/test")));
    EXPECT_TRUE(starter.IsAllowed(link)) << "the same program under another name";
    // The bare name is refused because the list holds a full path. The entry with a semicolon is
    // taken as one file name, not as a command line, so its listed beginning does not help it.
    for (const char* refused : {"/usr/bin/env", "test", "/usr/bin/test; rm -rf /", ""})
        EXPECT_FALSE(starter.IsAllowed(QString::fromLatin1(refused))) << refused;
    // Start refuses by itself as well, so a caller that forgot to ask IsAllowed still starts
    // nothing.
    EXPECT_FALSE(starter.Start(QStringLiteral("/usr/bin/env"), {}));
    EXPECT_FALSE(starter.IsRunning());

    // Double quotes keep "a b" together and are dropped. Single quotes, the dollar sign and the
    // semicolon have no meaning and stay in the text, which gives four arguments.
    EXPECT_EQ(TZVExeStarter::SplitArguments(QStringLiteral("\"a b\" = 'x' $HOME;ls")),
              QStringList({"a b", "=", "'x'", "$HOME;ls"}));
    // The test program reports by its exit code how its arguments arrived: 0 when both sides are
    // equal, 1 when they differ. Had "a b" been split at the blank, it would get five arguments
    // instead of three and end with an error code above 1. The last run would fail if a shell read
    // the semicolon.
    const struct {
        QStringList arguments;
        int exitCode;
    } runs[] = {{{"a b", "=", "a b"}, 0}, {{"a b", "=", "a"}, 1}, {{"$HOME;ls", "=", "$HOME;ls"}, 0}};
    for (const auto& run : runs) {
        // Made before Start, so an early end is not missed, and made anew for each run, so first()
        // belongs to this run although the starter is the same.
        QSignalSpy finished(&starter, &TZVExeStarter::OnFinished);
        ASSERT_TRUE(starter.Start(QStringLiteral("/usr/bin/test"), run.arguments));
        ASSERT_TRUE(finished.wait());
        EXPECT_EQ(finished.first().first().toInt(), run.exitCode) << run.arguments.join(u' ').toStdString();
    }
}

TEST(X11WindowEmbedderTest, TheWindowOfTheProcessIsFoundAndNoneElsewhere)
{
    // Process 42 has two windows, so the first case also settles the order: the earlier one in the
    // list, Journal, wins over Atlas.
    const QList<TClientWindow> windows = {{0x400001, 11, "Splash"}, {0x400002, 42, "Journal"}, {0x400003, 42, "Atlas"}};
    const struct {
        qint64 processId;
        const char* title;
        std::optional<quint32> found;
    } cases[] = {
        {42, "", 0x400002},       {7, "", std::nullopt},       {0, "", std::nullopt}, // no process id, no window
        {7, "Atlas", 0x400003},                                // a title names the window whatever process shows it
        {42, "Splash", 0x400001}, {42, "atlas", std::nullopt}, // titles match exactly
    };
    for (const auto& c : cases)
        EXPECT_EQ(WantedWindow(windows, c.processId, QString::fromLatin1(c.title)), c.found) << c.processId << c.title;
    EXPECT_EQ(TX11WindowEmbedder::ForApplication(), nullptr) << "the offscreen platform is no X11 display";
}

TEST(ContainerHostFlagsTest, HostFlagsGiveTheStartModeTheWaitTheToolBarAndTheActivation)
{
    // A title runs up to the next flag: "-H2Journal-W30" gives "Journal" and 30 seconds. "-W"
    // without a number and "-Wabc-" leave the 15 seconds that also hold without flags. The order
    // of the flags does not matter, as "-B-H2Atlas" shows, and each row checks all five values, so
    // a flag that disturbs another one is noticed.
    const struct {
        const char* flags;
        TContainerStartMode mode;
        const char* title;
        int timeOut;
        bool useHook;
        bool hideToolBar;
    } cases[] = {
        {"", TContainerStartMode::ProcessWindow, "", 15, true, false},
        {"-H2Journal-W30", TContainerStartMode::TitledWindow, "Journal", 30, true, false},
        {"-W", TContainerStartMode::ProcessWindow, "", 15, true, false},
        {"-Wabc-", TContainerStartMode::ProcessWindow, "", 15, true, false},
        {"-H3-NCH", TContainerStartMode::SecondWindow, "", 15, false, false},
        {"-B-H2Atlas", TContainerStartMode::TitledWindow, "Atlas", 15, true, true},
        {"-b-h3-nch", TContainerStartMode::ProcessWindow, "", 15, true, false}, // flags are case-sensitive
    };
    for (const auto& c : cases) {
        const TContainerParamRec rec = ParseHostFlags(QString::fromLatin1(c.flags));
        EXPECT_EQ(rec.startMode, c.mode) << c.flags;
        EXPECT_EQ(rec.windowTitle, QString::fromLatin1(c.title)) << c.flags;
        EXPECT_EQ(rec.timeOutSeconds, c.timeOut) << c.flags;
        EXPECT_EQ(rec.useHook, c.useHook) << c.flags;
        EXPECT_EQ(rec.hideToolBar, c.hideToolBar) << c.flags;
    }
}

// Takes the window on the given try (never with 0): a window of its own that the display never
// shows, and a plain widget in the host standing for its view.
class FakeEmbedder final : public IWindowEmbedder {
public:
    explicit FakeEmbedder(int succeedOnTry) : m_succeedOnTry(succeedOnTry) {}
    TEmbeddedWindow Embed(qint64 processId, const QString& windowTitle, QWidget& host) override
    {
        // Recorded before the decision, so the size of processIds counts failed tries too. With 3,
        // the first two tries return nothing and the third gives a window; each later try succeeds
        // as well, which the "-H3" test uses for its second window.
        processIds << processId;
        titles << windowTitle;
        if (m_succeedOnTry == 0 || int(processIds.size()) < m_succeedOnTry)
            return {};
        // The embedder owns its windows, unlike the X11 one, whose container takes them over. They
        // live as long as it does, even after the frame has deleted the view.
        m_windows.push_back(std::make_unique<QWindow>());
        last = {m_windows.back().get(), new QWidget(&host), QStringLiteral("Sleeper - notes")};
        // The frame passes over a view without a focus policy, so the focus test would fail
        // without this line.
        last.view->setFocusPolicy(Qt::StrongFocus);
        last.view->show();
        shown = true;
        return last;
    }
    // Compares pointers and does not read the view, which the frame may have deleted by then. A
    // test lets the window go by clearing shown; the next successful Embed sets it again.
    bool IsShown(const TEmbeddedWindow& embedded) override { return shown && embedded.view == last.view; }
    bool shown = false;
    QList<qint64> processIds;
    QStringList titles;
    TEmbeddedWindow last;

private:
    int m_succeedOnTry;
    std::vector<std::unique_ptr<QWindow>> m_windows;
};

// Anna at Norrby in her own container, on the web browser server in-process.
class WebBrowserModuleTest : public test::CasebookWorld<test::EmbeddedFacadeTest> {
protected:
    WebBrowserModuleTest() : CasebookWorld({}) {}

    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + IntSrvMigrations() +
               WebBrowserMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterWebBrowserFacade(dispatcher);
        RegisterFrameSetFacade(dispatcher);
    }

    void SetUp() override
    {
        CasebookWorld::SetUp();
        // A skip in the base's SetUp ends only that function, so the rest has to be left out here
        // by hand.
        if (IsSkipped())
            return;
        m_casebook.container.kind = ContainerType::ctUser;
        m_casebook.Start({kEmbeddedServerName, m_anna, m_annaUserId, m_annaDataId, m_norrby});
        m_module = std::make_unique<TZVWebBrowserData>(nullptr);
        m_module->SetParty(&m_party);
        // A command is kept as text and not carried out. The tests parse it back to see which
        // frame would open and with what parameters.
        m_module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    }

    void TearDown() override
    {
        // The reverse of SetUp: the module, which works on the session's party, goes first, then
        // the session, then what the base set up.
        m_module.reset();
        m_casebook.End();
        CasebookWorld::TearDown();
    }

    QWidget* Open(TModuleCommand kind, const QList<std::pair<QString, QString>>& params)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miWebBrowser));
        command.SetCommand(kind);
        for (const auto& [name, value] : params)
            command.ParamCommand().ParamList().AddParam(name, value);
        QWidget* frame = nullptr;
        // frame stays null when the module opens no frame, for example when the system's browser
        // takes the address. The tests use that as a result, so null is no error here.
        m_module->CreateFrameForCommand(&m_owner, frame, command);
        if (auto* typed = qobject_cast<TZVFrame*>(frame))
            typed->InitializeFrame();
        return frame;
    }

    // A page of the test's own folder; its path.
    QString WritePage(const char* name, const char* html)
    {
        const QString path = m_pages.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
        // The file is closed when it leaves the scope here, so its text is complete on disk before
        // the caller opens the path.
        return path;
    }

    // An external module offered at Norrby with the flags named (columns of ext_module_units); its id.
    int OfferExtModule(const char* name, const QStringList& flags)
    {
        const int id = SqlQuery(Db(), QStringLiteral("INSERT INTO ext_modules (name, class_id, template) "
                                                     "VALUES (:name, 'runner', '') RETURNING ext_module_id"))
                           .Bind(QStringLiteral("name"), QString::fromLatin1(name))
                           .ExecScalar()
                           .toInt();
        SqlQuery(Db(), QStringLiteral("INSERT INTO ext_module_units (ext_module_id, unit_id) VALUES (:id, :unit)"))
            .Bind(QStringLiteral("id"), id)
            .Bind(QStringLiteral("unit"), m_norrby)
            .Exec();
        // A column name cannot be bound as a parameter, so it is put into the text of the
        // statement. The flags therefore have to be real column names; the id is bound as usual.
        for (const QString& flag : flags)
            SqlQuery(Db(), QStringLiteral("UPDATE ext_module_units SET %1 = TRUE WHERE ext_module_id = :id").arg(flag))
                .Bind(QStringLiteral("id"), id)
                .Exec();
        return id;
    }

    // Anna's link "Guide" to https://www.example.org/guide.
    void StoreGuideLink()
    {
        FacadeDataSet stored = m_module->GetLinks();
        stored->Append();
        stored->FieldByName(kUserID).SetAsInteger(m_annaUserId);
        stored->FieldByName(kName).SetAsString(QStringLiteral("Guide"));
        stored->FieldByName(kURL).SetAsString(QStringLiteral("https://www.example.org/guide"));
        stored->Post();
        // Post completes the record only in this data set. Without SaveLinks, the next GetLinks
        // would not find the link.
        m_module->SaveLinks(*stored);
    }

    // The entries of the module's "Webbrowser" menu item.
    QStringList MenuEntries()
    {
        QStringList entries;
        // The menu is asked for anew on each call, so a test can compare the entries before and
        // after a change. The list stays empty when the module makes no such submenu.
        if (auto* item = m_module->GetMainMenu()->findChild<QMenu*>(QStringLiteral("muWebBrowser")))
            for (const QAction* action : item->actions())
                entries << action->text();
        return entries;
    }

    // The program container for /usr/bin/sleep 30 with the host flags, allowed and confirmed.
    std::unique_ptr<TfrmWebbrowserContainer> SleepContainer(const QString& hostFlags)
    {
        AllowPrograms(QStringLiteral("/usr/bin/sleep"));
        // The answer is queued here although the question comes later, in InitializeFrame. A test
        // that expects a further message adds its own answer after this call, so that the order
        // fits.
        m_dialogs.AnswerMessage(mrYes);
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miWebBrowser));
        command.SetCommand(TModuleCommand::mcCustom1);
        TZVParamList& params = command.ParamCommand().ParamList();
        params.AddParam(QStringLiteral("exe"), QStringLiteral("/usr/bin/sleep"));
        params.AddParam(QStringLiteral("pa"), QStringLiteral("30"));
        if (!hostFlags.isEmpty())
            params.AddParam(QStringLiteral("hp"), hostFlags);
        QWidget* made = nullptr;
        m_module->CreateFrameForCommand(&m_owner, made, command);
        // The frame is a child of m_owner and is owned by the caller as well. That works because a
        // widget deleted first leaves its parent's list of children, so m_owner does not delete it
        // again.
        return std::unique_ptr<TfrmWebbrowserContainer>(qobject_cast<TfrmWebbrowserContainer*>(made));
    }

    // One program on each line. The text replaces the whole setting, so a second call does not add
    // to the first.
    void AllowPrograms(const QString& lines) { SetServerSetting(Db(), QString(kAllowedProgramsSetting), lines); }

    test::CasebookPartySession m_casebook;
    // This reference and the next one point into m_casebook, which has to stay declared before
    // them.
    TZVFrameData& m_session = m_casebook.session;
    TZVParty& m_party = m_casebook.party;
    std::unique_ptr<TZVWebBrowserData> m_module;
    // The parent of the frames the module makes. Those that no test takes over are deleted
    // together with it.
    QWidget m_owner;
    QStringList m_executed;
    test::ScriptedDialogs m_dialogs;
    UrlRecorder m_urls;
    QTemporaryDir m_pages;
};

TEST_P(WebBrowserModuleTest, WithTheDefaultBrowserAWebLinkOpensThereAndAnythingElseNowhere)
{
    TZVWebBrowserSettings(WebBrowserSettingsRoot(*m_session.Settings())).SetDefaultBrowser(true);
    // Open gives null both when the address was handed over and when it was refused. The recorder
    // and the message tell the two cases apart.
    EXPECT_EQ(Open(TModuleCommand::mcOverView, {{"url", "https://www.example.org/guide"}}), nullptr);
    EXPECT_EQ(m_urls.opened, QStringList({"https://www.example.org/guide"}));

    m_dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(Open(TModuleCommand::mcOverView, {{"url", "file:///usr/bin/xterm"}}), nullptr);
    // Still the one address from before: the refused file did not reach the system's handler.
    EXPECT_EQ(m_urls.opened.size(), 1);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_TRUE(m_dialogs.Calls()[0].text.contains(QStringLiteral("file:///usr/bin/xterm")));

    TZVWebBrowserSettings(WebBrowserSettingsRoot(*m_session.Settings())).SetDefaultBrowser(false);
    // With the setting off and no address given, the module makes its own frame.
    EXPECT_NE(qobject_cast<TfrmWebBrowserOverView*>(Open(TModuleCommand::mcOverView, {})), nullptr);
}

TEST_P(WebBrowserModuleTest, TheBrowserFrameShowsLocalPagesAndHandsMailAddressesOn)
{
    const QString page =
        WritePage("guide.html", "<html><body><p>Vaccination guide</p><a href=\"mailto:ward@example.org\">Mail</a></body></html>");

    auto* browser = qobject_cast<TfrmWebBrowserOverView*>(Open(TModuleCommand::mcOverView, {{"url", page}, {"ca", "Guide"}}));
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(Control<QTextBrowser>(*browser, "WebBrowser1")->toPlainText().contains(QStringLiteral("Vaccination guide")));
    EXPECT_EQ(browser->Caption(), QStringLiteral("Guide"));
    // Sends the signal of a click on the link directly, so the page need not be shown and the
    // link's place in it need not be known.
    emit Control<QTextBrowser>(*browser, "WebBrowser1")->anchorClicked(QUrl(QStringLiteral("mailto:ward@example.org")));
    EXPECT_EQ(m_urls.opened, QStringList({"mailto:ward@example.org"}));
    // A refused address leaves the recorder as it was and is named in the status line, without a
    // message box.
    browser->Navigate(QStringLiteral("javascript:alert(1)"));
    EXPECT_EQ(m_urls.opened.size(), 1);
    EXPECT_TRUE(Control<QLabel>(*browser, "pnlStatus")->text().contains(QStringLiteral("not opened")));
}

TEST_P(WebBrowserModuleTest, SavingALinkWithAKnownAddressAsksBeforeOverwriting)
{
    auto* browser = qobject_cast<TfrmWebBrowserOverView*>(Open(TModuleCommand::mcOverView, {}));
    ASSERT_NE(browser, nullptr);
    Control<QLineEdit>(*browser, "edtURL")->setText(QStringLiteral("https://www.example.org/guide"));
    const auto saveAs = [&](const char* name) {
        // Arranged before the click, because the click runs the dialog and returns only after it
        // has closed. The name with a leading blank is tried first to see that OK goes off, then
        // the real one to see that it comes back.
        test::OnNextModal<TfrmAddURL>([name](TfrmAddURL& dialog) {
            auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOK"));
            dialog.findChild<QLineEdit*>(QStringLiteral("edtName"))->setText(QStringLiteral(" leading"));
            EXPECT_FALSE(ok->isEnabled()) << "a name beginning with a blank";
            dialog.findChild<QLineEdit*>(QStringLiteral("edtName"))->setText(QString::fromLatin1(name));
            ASSERT_TRUE(ok->isEnabled());
            ok->click();
        });
        Control<QToolButton>(*browser, "btnFavorites")->click();
    };
    // Three saves of one address: the first finds none and asks nothing, the second is answered No
    // and leaves "Guide", the third is answered Yes and renames it. That gives two questions and
    // one link.
    saveAs("Guide");
    m_dialogs.AnswerMessage(mrNo);
    saveAs("Other name");
    m_dialogs.AnswerMessage(mrYes);
    saveAs("Renamed");
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("The link already exits. Do you want to overwrite it?"));
    const FacadeDataSet links = m_module->GetLinks();
    ASSERT_EQ(links->RecordCount(), 1);
    EXPECT_EQ(links->FieldByName(kName).AsString(), QStringLiteral("Renamed"));
}

TEST_P(WebBrowserModuleTest, OpenFileShowsPagesStartsProgramsAndTextInTheContainerAndRefusesTheRest)
{
    // OpenFile asks for a file first and then shows its message, so the two answers are queued in
    // that order.
    m_dialogs.AnswerFiles({QStringLiteral("/home/anna/table.ods")}).AnswerMessage(mrOk);
    m_module->OpenFile();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Can´t load the file"));
    EXPECT_TRUE(m_executed.isEmpty());
    // A page goes to the browser frame under "url"; programs and plain text go to the container
    // under "exe". Nothing is started or loaded, since the command is only recorded, so the files
    // in the home folder need not exist.
    const struct {
        const char* file;
        TModuleCommand command;
        const char* param;
    } cases[] = {
        {"/home/anna/notes.html", TModuleCommand::mcOverView, "url"},
        {"/home/anna/setup.exe", TModuleCommand::mcCustom1, "exe"},
        {"/home/anna/notes.txt", TModuleCommand::mcCustom1, "exe"},
        {"/usr/bin/test", TModuleCommand::mcCustom1, "exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Emptied for each case, so the size and the first entry belong to this file alone.
        m_executed.clear();
        m_dialogs.AnswerFiles({QString::fromLatin1(c.file)});
        m_module->OpenFile();
        ASSERT_EQ(m_executed.size(), 1);
        TZVOpenModuleCommand command;
        command.Parse(m_executed[0]);
        EXPECT_EQ(command.GetCommand(), c.command);
        EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QString::fromLatin1(c.param)), QString::fromLatin1(c.file));
    }
}

TEST_P(WebBrowserModuleTest, TheContainerNamesAMissingFileAndStartsADocumentWithItsAllowedProgram)
{
    // The frame is made even though the file is missing, and it shows the reason itself. No dialog
    // appears, as the check for the file comes before the question.
    auto* missing = qobject_cast<TfrmWebbrowserContainer*>(Open(TModuleCommand::mcCustom1, {{"exe", "/home/anna/setup.exe"}}));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(Control<QLabel>(*missing, "lblStatus")->text(), QStringLiteral("Can´t find the exe file: /home/anna/setup.exe"));
    EXPECT_EQ(missing->Caption(), QStringLiteral("setup.exe"));
    EXPECT_TRUE(m_dialogs.Calls().empty());

    // The desktop opens plain text with /usr/bin/test.
    QTemporaryDir desktop;
    // A small desktop of its own: the list in config names the entry that opens text/plain, and
    // the entry in data names the program. The result then does not depend on what is installed
    // for text files on the machine.
    ASSERT_TRUE(QDir(desktop.path()).mkpath(QStringLiteral("config")) &&
                QDir(desktop.path()).mkpath(QStringLiteral("data/applications")));
    const auto write = [&](const QString& file, const QByteArray& text) {
        QFile out(desktop.path() + file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    };
    write(QStringLiteral("/config/mimeapps.list"), "[Default Applications]\ntext/plain=checker.desktop;\n");
    write(QStringLiteral("/data/applications/checker.desktop"),
          "[Desktop Entry]\nType=Application\nName=Checker\nExec=test -f %f\n");
    write(QStringLiteral("/notes.txt"), "Visit notes\n");
    // Point the lookup of associated programs at the folder. They hold for the whole process and
    // are unset again at the end of the test.
    qputenv("XDG_CONFIG_HOME", (desktop.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (desktop.path() + QStringLiteral("/data")).toLocal8Bit());
    const QString document = desktop.path() + QStringLiteral("/notes.txt");
    // Static, so the choice of program and arguments can be checked without a frame. The "-x" is
    // given to see that it is dropped for a document.
    const TStartRec start = TfrmWebbrowserContainer::PrepareStart(document, {QStringLiteral("-x")});
    EXPECT_EQ(start.program, QStringLiteral("/usr/bin/test"));
    EXPECT_EQ(start.arguments, QStringList{document}) << "the document alone, the parameters not used";

    auto* refused = qobject_cast<TfrmWebbrowserContainer*>(Open(TModuleCommand::mcCustom1, {{"exe", document}}));
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(Control<QLabel>(*refused, "lblStatus")->text().contains(QStringLiteral("not among")))
        << "its program is not allowed";
    // The same document as before; only the list has changed. What has to be listed is the
    // associated program, not the document.
    AllowPrograms(QStringLiteral("/usr/bin/test"));
    m_dialogs.AnswerMessage(mrYes);
    auto* started = qobject_cast<TfrmWebbrowserContainer*>(Open(TModuleCommand::mcCustom1, {{"exe", document}}));
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(m_dialogs.Calls().back().text,
              QStringLiteral("Do you want to start the program %1 %2?").arg(start.program, document));
    // The spy is made only after Open has returned, so the test counts on the end being reported
    // from the event loop and not during the start.
    QSignalSpy finished(started->Starter(), &TZVExeStarter::OnFinished);
    ASSERT_TRUE(finished.wait());
    EXPECT_EQ(finished.first().first().toInt(), 0) << "test -f found the document, given as one argument";
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
}

TEST_P(WebBrowserModuleTest, AProgramThatDoesNotStartShowsTheUndefinedWaitError)
{
    QTemporaryDir folder;
    const QString broken = folder.path() + QStringLiteral("/broken");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // No valid program, yet it exists, may be executed and gets listed below. Every check before
    // the start passes, so the failure comes from the start itself.
    file.write(QByteArray(64, '\x7f'));
    // Linux refuses to execute a file that is still open for writing, so without this the start
    // would fail for another reason.
    file.close();
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    AllowPrograms(broken);
    // The first answer is for the question before the start, the second for the error message.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    auto* container = qobject_cast<TfrmWebbrowserContainer*>(Open(TModuleCommand::mcCustom1, {{"exe", broken}}));
    ASSERT_NE(container, nullptr);
    // The failure may be reported while Open still runs or later from the event loop. Waiting
    // without this test could miss a signal that has already gone.
    if (m_dialogs.Calls().size() < 2) {
        QSignalSpy failed(container->Starter(), &TZVExeStarter::OnFailed);
        ASSERT_TRUE(failed.wait());
    }
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_TRUE(m_dialogs.Calls()[1].text.startsWith(QStringLiteral("WAIT UNDEFINED ERROR\n")))
        << m_dialogs.Calls()[1].text.toStdString();
    // Something has to follow the line break: the text the starter gives along with the failure.
    EXPECT_GT(m_dialogs.Calls()[1].text.size(), QStringLiteral("WAIT UNDEFINED ERROR\n").size()) << "with the system's text";
}

TEST_P(WebBrowserModuleTest, TheContainerStartsOnlyAnAllowedProgramTheUserConfirmed)
{
    // No program is listed yet, so the refusal shows with a program that exists and would run.
    auto* refused = qobject_cast<TfrmWebbrowserContainer*>(
        Open(TModuleCommand::mcCustom1, {{"exe", "/usr/bin/test"}, {"pa", "-n x"}}));
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(Control<QLabel>(*refused, "lblStatus")->text().contains(QStringLiteral("not among")));
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "nothing is asked for a program not allowed";

    // The relative path in the second line does not keep the program in the first from being
    // accepted.
    AllowPrograms(QStringLiteral("/usr/bin/test\nrelative/program"));
    m_dialogs.AnswerMessage(mrNo);
    auto* declined = qobject_cast<TfrmWebbrowserContainer*>(
        Open(TModuleCommand::mcCustom1, {{"exe", "/usr/bin/test"}, {"pa", "-n x"}}));
    ASSERT_NE(declined, nullptr);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to start the program /usr/bin/test -n x?"));
    EXPECT_FALSE(declined->Starter()->IsRunning());
    // No start, no process id. With 0 an embedder looking for the window of a process finds none.
    EXPECT_EQ(declined->Starter()->ProcessId(), 0);

    m_dialogs.AnswerMessage(mrYes);
    auto* started = qobject_cast<TfrmWebbrowserContainer*>(
        Open(TModuleCommand::mcCustom1, {{"exe", "/usr/bin/test"}, {"pa", "-n x"}, {"ca", "Test"}}));
    ASSERT_NE(started, nullptr);
    QSignalSpy finished(started->Starter(), &TZVExeStarter::OnFinished);
    ASSERT_TRUE(finished.wait());
    // "-n x" asks whether the text x is not empty, so exit code 0 shows that both arguments
    // arrived.
    EXPECT_EQ(finished.first().first().toInt(), 0);
    // The frame connected to the signal before the spy did, so its status text is set by the time
    // the wait is over.
    EXPECT_TRUE(Control<QLabel>(*started, "lblStatus")->text().contains(QStringLiteral("ended")));
}

TEST_P(WebBrowserModuleTest, TheSettingsPageKeepsPreferencesAndStoresTheChangedLinksOnSave)
{
    StoreGuideLink();

    QWidget* made = nullptr;
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miWebBrowser));
    command.SetCommand(TModuleCommand::mcSettings);
    m_module->CreateFrameForCommand(&m_owner, made, command);
    auto* page = qobject_cast<TZVWebBrowser_SettingsFrame*>(made);
    ASSERT_NE(page, nullptr);
    TZVCustomTreeNavigator navigator;
    navigator.AddGroup(ngLinks);
    // The navigator is filled with the stored link before anything changes, so the end of the test
    // can show that saving the page replaces its items.
    m_module->AddNavigatorItems(&navigator, ContainerType::ctUser);
    QList<std::pair<int, int>> stateChanges;
    // Set before the page is used, so a notice sent too early, while links are only being edited,
    // would be recorded too and break the count at the end.
    m_module->SetOnStateChange([&stateChanges](TZVdaModule&, int kind, int value) { stateChanges << std::pair{kind, value}; });
    ASSERT_EQ(MenuEntries(), QStringList({"Webbrowser", "Open file...", "Guide"}));
    page->ActivatePage();
    auto* list = Control<QListWidget>(*page, "lstLincs");
    ASSERT_EQ(list->count(), 1);
    // Nothing is selected after loading, and without a selection there is no link to edit.
    EXPECT_FALSE(Control<QPushButton>(*page, "btnEdit")->isEnabled());
    // With the system's browser on, no frame takes links, so the choice of a new frame for each
    // link is switched off.
    Control<QCheckBox>(*page, "chkDefaultBrowser")->click();
    EXPECT_FALSE(Control<QCheckBox>(*page, "chkNewTab")->isEnabled());

    const auto addLink = [&](const char* name, const char* url) {
        test::OnNextModal<TfrmAddURL>([name, url](TfrmAddURL& dialog) {
            dialog.SetLink(QString::fromLatin1(url), QString::fromLatin1(name));
            // The dialog is filled through SetLink, which also switches OK on, since both texts
            // are given. Without that the click would do nothing and the dialog would stay open.
            dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        Control<QPushButton>(*page, "btnNew")->click();
    };
    // Needed for the first call only, which uses the address of the stored link. The second
    // address is new and nothing is asked.
    m_dialogs.AnswerMessage(mrNo);
    addLink("Same address", "https://www.example.org/guide");
    EXPECT_EQ(list->count(), 1) << "No keeps the stored link";
    addLink("Atlas", "https://www.example.org/atlas");
    ASSERT_EQ(list->count(), 2);
    // The list is in the order of the names, so row 0 is "Atlas", although it was added last, and
    // row 1 is "Guide".
    list->setCurrentRow(0);
    test::OnNextModal<TfrmAddURL>([](TfrmAddURL& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("edtName"))->setText(QStringLiteral("Atlas, new"));
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    Control<QPushButton>(*page, "btnEdit")->click();
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Atlas, new")) << "a link not stored yet is found by its name";
    // GetLinks reads the stored links again, not the page's copy, and still finds only the first
    // one.
    EXPECT_TRUE(m_module->GetLinks()->RecordCount() == 1) << "nothing is stored before the page saves";
    list->setCurrentRow(1);
    Control<QPushButton>(*page, "btnDelete")->click();

    page->SavePage();
    const FacadeDataSet links = m_module->GetLinks();
    ASSERT_EQ(links->RecordCount(), 1);
    // Goes to the one record that is left, so that the name below is read from it.
    links->First();
    EXPECT_EQ(links->FieldByName(kName).AsString(), QStringLiteral("Atlas, new"));
    EXPECT_TRUE(TZVWebBrowserSettings(WebBrowserSettingsRoot(*m_session.Settings())).GetDefaultBrowser());
    EXPECT_EQ(navigator.findItems(QStringLiteral("Guide"), Qt::MatchRecursive).size(), 0);
    EXPECT_EQ(navigator.findItems(QStringLiteral("Atlas, new"), Qt::MatchRecursive).size(), 1);
    EXPECT_EQ(MenuEntries(), QStringList({"Webbrowser", "Open file...", "Atlas, new"}));
    // One save gives one notice, however many links were added, renamed or deleted before it.
    EXPECT_EQ(stateChanges, (QList<std::pair<int, int>>{{kModuleStateMenu, kModuleMenuChanged}}));
}

TEST_P(WebBrowserModuleTest, LinksBecomeNavigatorItemsAndCommandsAndExternalModulesCommandsWhereShown)
{
    StoreGuideLink();
    OfferExtModule("Summary", {"casebook"});

    TZVCustomTreeNavigator navigator;
    navigator.AddGroup(ngLinks);
    // Links are offered in the user's own container but not in a casebook, where the module adds
    // no item and returns null.
    EXPECT_EQ(m_module->AddNavigatorItems(&navigator, ContainerType::ctCasebook), nullptr);
    TZVNavigatorItem* item = m_module->AddNavigatorItems(&navigator, ContainerType::ctUser);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetGroupID(), int(ngLinks));
    EXPECT_EQ(item->text(0), QStringLiteral("Guide"));
    // Runs what a choice of the item would run; the command ends up in m_executed and carries the
    // address and the link's name as caption.
    item->GetOverviewAction()->trigger();
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand opened;
    opened.Parse(m_executed[0]);
    EXPECT_EQ(opened.ParamCommand().ParamList().GetParam(QStringLiteral("url")), QStringLiteral("https://www.example.org/guide"));
    EXPECT_EQ(opened.ParamCommand().ParamList().GetParam(QStringLiteral("ca")), QStringLiteral("Guide"));

    const auto captions = [this](ContainerType kind) {
        // A new list for each call, since the module adds its commands to the list it is given.
        // Caption and parameters are joined into one text, so one comparison covers both.
        TZVOpenModuleCommandList list(ModuleIDToInt(TModuleID::miWebBrowser));
        m_module->GetModuleCommands(kind, list);
        QStringList texts;
        for (int index = 0; index < list.Count(); ++index)
            texts << list.GetItem(index).caption + u' ' + list.GetItem(index).command->ParamCommand().GetParamsText();
        return texts;
    };
    const QStringList myWork = captions(ContainerType::ctUser);
    TZVOpenModuleCommandList offered(ModuleIDToInt(TModuleID::miWebBrowser));
    m_module->GetModuleCommands(ContainerType::ctCasebook, offered);
    ASSERT_EQ(offered.Count(), 1);
    EXPECT_EQ(m_module->GetCommandCaption(offered.GetItem(0).command->ToString()), QStringLiteral("External-Summary"));
    TZVOpenModuleCommandList links(ModuleIDToInt(TModuleID::miWebBrowser));
    m_module->GetModuleCommands(ContainerType::ctUser, links);
    ASSERT_EQ(links.Count(), 1);
    EXPECT_EQ(m_module->GetCommandCaption(links.GetItem(0).command->ToString()), QStringLiteral("Webbrowser-Guide"));
    // A link that does not exist, perhaps deleted since the command was stored, falls back to the
    // module's plain caption.
    EXPECT_EQ(m_module->GetCommandCaption(QStringLiteral("miWebBrowser;mcOverView;-1:URLID|9999")), QStringLiteral("Webbrowser"));
    ASSERT_EQ(myWork.size(), 1) << "the external module is not shown in My work";
    // Only the beginning is compared, because the id after the bar comes from the database. The
    // same holds for ExtID below.
    EXPECT_TRUE(myWork[0].startsWith(QStringLiteral("Webbrowser-Guide URLID|"))) << myWork[0].toStdString();
    const QStringList casebook = captions(ContainerType::ctCasebook);
    ASSERT_EQ(casebook.size(), 1);
    EXPECT_TRUE(casebook[0].startsWith(QStringLiteral("External-Summary ExtID|"))) << casebook[0].toStdString();
}

// An integration server that names a page for every external module and records the runs.
class FakeExternalModules final : public IExternalModules {
public:
    bool IsConnected() const override { return connected; }
    void Execute(int extModuleId, const QString& data) override { executed << std::pair{extModuleId, data}; }
    QString MiniModuleString(int) override { return page; }

    bool connected = true;
    QString page;
    QList<std::pair<int, QString>> executed;
};

TEST_P(WebBrowserModuleTest, MiniPanelsShowALinkOrTheExternalModulesPageAndOpenIt)
{
    StoreGuideLink();
    const QString summaryId = QString::number(OfferExtModule("Summary", {"mywork", "minimodule"}));
    OfferExtModule("Visit", {"mywork"});
    QString caption;
    bool visible = true;
    QStringList variants;
    m_module->GetMiniVariants(ContainerType::ctUser, caption, visible, variants);
    // The part before the semicolon is what SetParams takes later: the address for a link, "Ext"
    // and the id for an external module. "Visit" lacks the minimodule flag and is left out.
    EXPECT_EQ(variants, QStringList({"https://www.example.org/guide;Guide", "Ext" + summaryId + ";Summary"}));

    const QString page = WritePage("summary.html", "<p>Summary of the day</p>");
    FakeExternalModules modules;
    modules.page = page;
    // Installed for the whole process while the object lives on this test's stack, so it has to be
    // taken out again before the test ends.
    InstallExternalModules(&modules);
    TfrmWebBrowserMini external;
    external.SetParty(&m_party);
    external.SetParams("Ext" + summaryId);
    external.LoadData();
    EXPECT_TRUE(Control<QTextBrowser>(external, "WebBrowser1")->toPlainText().contains(QStringLiteral("Summary of the day")));
    // For an external module, opening the panel runs the module at the integration server; no
    // command goes through the handler.
    external.OpenOverview();
    ASSERT_EQ(modules.executed.size(), 1);
    EXPECT_EQ(modules.executed[0].first, summaryId.toInt());
    InstallExternalModules(nullptr);

    TfrmWebBrowserMini link;
    link.SetParty(&m_party);
    link.SetParams(QStringLiteral("mailto:ward@example.org"));
    link.SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    link.LoadData();
    EXPECT_TRUE(Control<QTextBrowser>(link, "WebBrowser1")->toPlainText().contains(QStringLiteral("ward@example.org")))
        << "an address the system's handler takes shows as its link";
    EXPECT_TRUE(m_urls.opened.isEmpty()) << "nothing opens before the panel is activated";
    // For a link, the panel opens nothing itself. It passes a command on, and whoever carries that
    // out decides where the address goes.
    link.OpenOverview();
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand opened;
    opened.Parse(m_executed[0]);
    EXPECT_EQ(opened.ParamCommand().ParamList().GetParam(QStringLiteral("url")), QStringLiteral("mailto:ward@example.org"));
}

TEST_P(WebBrowserModuleTest, SendToActionsSendTheFirstClipboardRowWithItsPatient)
{
    const int summary = OfferExtModule("Summary", {"send_to"});
    OfferExtModule("Visit", {"casebook"});
    FakeExternalModules modules;
    InstallExternalModules(&modules);
    TZVActionManager* actions = m_module->GetActionManager(ContainerType::ctUser);
    ASSERT_NE(actions, nullptr);
    // Only the module with the send_to flag becomes an action; "Visit" is there to be left out.
    ASSERT_EQ(actions->Actions().size(), 1);
    QAction* sendTo = actions->Actions().first();
    EXPECT_TRUE(sendTo->objectName().startsWith(QStringLiteral("act48"))) << sendTo->objectName().toStdString();
    EXPECT_EQ(sendTo->text(), QStringLiteral("Summary"));
    EXPECT_TRUE(sendTo->isEnabled());

    // Both lists start empty. The clipboard below has to be fetched after this call, since the
    // lists from before are replaced.
    m_session.SetLinkLists(std::make_unique<TZVDataRowLinkList>(), std::make_unique<TZVDataRowLinkList>());
    // The action stays enabled with an empty clipboard, so the trigger itself has to cope with
    // having no row.
    sendTo->trigger();
    EXPECT_TRUE(modules.executed.isEmpty()) << "an empty link clipboard sends nothing";
    const int patient = test::AddTestPatient(Db(), {.name = QStringLiteral("Öberg, Märta"),
                                                    .codeNumber = QStringLiteral("194803122383"),
                                                    .codeNumberType = QStringLiteral("P"),
                                                    .sex = QStringLiteral("K")});
    auto* clipboard = dynamic_cast<TZVDataRowLinkList*>(m_session.GetLinkList(1));
    ASSERT_NE(clipboard, nullptr);
    TZVDataRowLink& link = clipboard->AddLink();
    link.PatientID = patient;
    link.DataRowID = 77;
    link.ModuleID = TModuleID::miVaccination;
    sendTo->trigger();
    ASSERT_EQ(modules.executed.size(), 1);
    EXPECT_EQ(modules.executed[0].first, summary);
    const QStringList lines = modules.executed[0].second.split(u'\n');
    // The count of the lines is checked first, because the indexes below would read past the end
    // of a shorter text.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("<#SEND_P_NAME>=Öberg, Märta"));
    EXPECT_EQ(lines[2], QStringLiteral("<#SEND_P_CODENUMBER>=194803122383"));
    EXPECT_EQ(lines[4], QStringLiteral("<#SEND_P_ID>=") + QString::number(patient));
    EXPECT_EQ(lines[6], QStringLiteral("<#SEND_DATAROWID>=77"));
    EXPECT_EQ(lines[7], QStringLiteral("<#SEND_MODULEID>=18"));

    // The action and the clipboard are as before, so the missing connection alone keeps the count
    // at 1.
    modules.connected = false;
    sendTo->trigger();
    EXPECT_EQ(modules.executed.size(), 1) << "nothing goes without the integration server";
    InstallExternalModules(nullptr);
}

TEST_P(WebBrowserModuleTest, TheMenuOffersTheBrowserTheLinksAndTheExternalModulesOfTheContainer)
{
    StoreGuideLink();
    const int visit = OfferExtModule("Visit", {"mywork"});
    OfferExtModule("Summary", {"mywork", "send_to"});
    FakeExternalModules modules;
    InstallExternalModules(&modules);
    QMenu* menu = m_module->GetMainMenu();
    ASSERT_NE(menu, nullptr);
    auto* item = menu->findChild<QMenu*>(QStringLiteral("muWebBrowser"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->title(), QStringLiteral("WWW-Links"));
    // The order is fixed: the browser, the file command, the links, then the external modules. The
    // indexes 3 and 2 below rely on it.
    EXPECT_EQ(MenuEntries(), QStringList({"Webbrowser", "Open file...", "Guide", "Visit"}))
        << "a send-to target is no menu entry";
    // An external module runs at the integration server, while the link at index 2 becomes a
    // command for the module. Each entry is checked at the place where its effect shows.
    item->actions()[3]->trigger();
    ASSERT_EQ(modules.executed.size(), 1);
    EXPECT_EQ(modules.executed[0].first, visit);
    item->actions()[2]->trigger();
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_TRUE(m_executed[0].contains(QStringLiteral("www.example.org/guide")));
    InstallExternalModules(nullptr);
}

// Without links and menu modules My work's overview menu has the plain "Webbrowser" item.
TEST_P(WebBrowserModuleTest, WithoutLinksOrMenuModulesMyWorkOffersThePlainBrowserItem)
{
    // The module is shown in My work but is a send-to target, so it does not count as a menu entry
    // and the submenu is not made.
    OfferExtModule("Summary", {"mywork", "send_to"});
    QMenu* menu = m_module->GetMainMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->findChild<QMenu*>(QStringLiteral("muWebBrowser")), nullptr);
    QStringList overview;
    for (const QMenu* visa : menu->findChildren<QMenu*>(QStringLiteral("mnuVisa")))
        for (const QAction* action : visa->actions())
            overview << action->objectName();
    // Comparing the whole list also shows that the item stands there once and nothing else beside
    // it.
    EXPECT_EQ(overview, QStringList{"act0BViewBrowser"});
}

TEST_P(WebBrowserModuleTest, TheContainerTriesTheEmbedderUntilTheProgramsWindowIsThere)
{
    const std::unique_ptr<TfrmWebbrowserContainer> container = SleepContainer(QString());
    ASSERT_NE(container, nullptr);
    FakeEmbedder embedder(3);
    // Set before InitializeFrame, because the frame looks for an embedder when the program reports
    // its start and does not ask again.
    container->SetEmbedder(&embedder);
    QSignalSpy embedded(container.get(), &TfrmWebbrowserContainer::OnEmbedded);
    const test::TShownCaptions tab(*container);
    container->InitializeFrame();
    // The first try needs a tick of the timer, and no event loop has run since the start, so the
    // file name still stands.
    EXPECT_EQ(container->Caption(), QStringLiteral("sleep")) << "the file name until the window is there";
    ASSERT_TRUE(embedded.wait());
    EXPECT_EQ(container->Caption(), QStringLiteral("Sleeper - notes")) << "without \"ca\", the window's title";
    EXPECT_EQ(tab.Last(), QStringLiteral("Sleeper - notes")) << "the frame's tab follows";
    // Two empty tries and one that succeeds. The count also shows that the timer stopped after the
    // success, as far as the wait lets it be seen.
    EXPECT_EQ(embedder.processIds.size(), 3);
    EXPECT_EQ(embedder.processIds.first(), container->Starter()->ProcessId());
    EXPECT_EQ(embedder.titles.first(), QString()) << "the process's window";
    EXPECT_TRUE(Control<QLabel>(*container, "lblStatus")->isHidden());
    EXPECT_EQ(container->GetModuleMenu(nullptr), nullptr) << "Close stays on the tool bar";
    Control<QToolButton>(*container, "btnAvbryt")->click();
    EXPECT_FALSE(container->Starter()->IsRunning()) << "Close ends the program";
}

TEST_P(WebBrowserModuleTest, HostFlagsHideTheToolBarNameTheWindowAndLimitTheWait)
{
    const std::unique_ptr<TfrmWebbrowserContainer> hidden = SleepContainer(QStringLiteral("-B-W1"));
    ASSERT_NE(hidden, nullptr);
    FakeEmbedder never(0);
    hidden->SetEmbedder(&never);
    // For the time-out message. The answer to the start question was queued in SleepContainer and
    // is used first.
    m_dialogs.AnswerMessage(mrOk);
    hidden->InitializeFrame();
    EXPECT_TRUE(hidden->ToolBar()->isHidden());
    QMenu* menu = hidden->GetModuleMenu(nullptr);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Close"));
    // The start question is the first call, the time-out message the second. The limit of 10
    // seconds is far above the one second of the flag, so a slow machine does not fail the test.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_dialogs.Calls().size() == 2; }, 10000));
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("WAIT TIMEOUT... "));
    EXPECT_EQ(never.processIds.size(), 1000 / 200) << "tries for the one second -W gives";

    // The same frame with other flags: a title reaches the embedder without its flag and without
    // the "-W30" behind it, and the tool bar stays.
    const std::unique_ptr<TfrmWebbrowserContainer> titled = SleepContainer(QStringLiteral("-H2Journal-W30"));
    FakeEmbedder embedder(1);
    titled->SetEmbedder(&embedder);
    QSignalSpy embedded(titled.get(), &TfrmWebbrowserContainer::OnEmbedded);
    titled->InitializeFrame();
    ASSERT_TRUE(embedded.wait());
    EXPECT_EQ(embedder.titles, QStringList({"Journal"}));
    EXPECT_FALSE(titled->ToolBar()->isHidden());
}

TEST_P(WebBrowserModuleTest, TheFrameTakesTheFocusWhenTheProgramsWindowBecomesActiveUnlessNCH)
{
    m_owner.resize(400, 300);
    auto* elsewhere = new QLineEdit(&m_owner);
    m_owner.show();
    m_owner.activateWindow();
    // A widget has the focus only in an active window, so the checks with hasFocus mean nothing
    // before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_owner));
    for (const bool withNotices : {true, false}) {
        const std::unique_ptr<TfrmWebbrowserContainer> container = SleepContainer(withNotices ? QString()
                                                                                              : QStringLiteral("-NCH"));
        FakeEmbedder embedder(1);
        container->SetEmbedder(&embedder);
        QSignalSpy embedded(container.get(), &TfrmWebbrowserContainer::OnEmbedded);
        container->InitializeFrame();
        ASSERT_TRUE(embedded.wait());
        ASSERT_EQ(container->window(), &m_owner);
        container->show();
        // The focus is put outside the container on purpose. The frame leaves a focus that is
        // already inside it where it is, and the test would then show nothing.
        elsewhere->setFocus();
        ASSERT_TRUE(elsewhere->hasFocus());
        // The display reports the program's window active.
        emit qApp->focusWindowChanged(embedder.last.window);
        // Both sides are checked: with notices the view gains the focus and the line edit loses
        // it; with "-NCH" nothing moves.
        EXPECT_EQ(embedder.last.view->hasFocus(), withNotices) << (withNotices ? "notices on" : "-NCH");
        EXPECT_EQ(elsewhere->hasFocus(), !withNotices);
    }
}

TEST_P(WebBrowserModuleTest, WhenTheWindowGoesTheFrameClosesOrWithH3TakesTheNextWindowOnce)
{
    // The frame checks its window only while it is visible, and a child is visible only when its
    // parent is. Without this the loss of the window would not be noticed.
    m_owner.show();
    for (const bool secondWindow : {false, true}) {
        SCOPED_TRACE(secondWindow ? "-H3" : "no flags");
        std::unique_ptr<TfrmWebbrowserContainer> owned = SleepContainer(secondWindow ? QStringLiteral("-H3") : QString());
        // Becomes null when the frame deletes itself, where a plain pointer would be left
        // dangling.
        const QPointer<TfrmWebbrowserContainer> container = owned.get();
        FakeEmbedder embedder(1);
        container->SetEmbedder(&embedder);
        QSignalSpy embedded(container.data(), &TfrmWebbrowserContainer::OnEmbedded);
        container->InitializeFrame();
        container->show();
        ASSERT_TRUE(embedded.wait());
        QSignalSpy destroyed(container.data(), &QObject::destroyed);
        owned.release(); // the frame deletes itself when it closes
        if (secondWindow) {
            // The next check of the frame, up to a second later, finds the window gone and starts
            // the embed timer again. Its first try gets a new window and sets shown, so OnEmbedded
            // comes well within the 5 seconds.
            embedder.shown = false;
            ASSERT_TRUE(embedded.wait(5000)) << "the next window of the program";
            EXPECT_EQ(embedder.processIds.size(), 2);
            EXPECT_TRUE(destroyed.isEmpty());
        }
        // Without flags this is the first loss, with "-H3" the second. The frame looks for a
        // further window only once, so it closes in both passes.
        embedder.shown = false;
        ASSERT_TRUE(destroyed.wait(5000)) << "the frame closes when its window goes";
    }
}

// Two pages on loopback, "/guide" linking to "/atlas"; each names its title. "/alert" shows a
// script's message, then names its title.
class LoopbackPages {
public:
    LoopbackPages()
    {
        // The script stands still at the message until it is answered or passed over. The new
        // title after it therefore shows that the script went on.
        m_http.Http().Get("/alert", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html><head><title>Ward alert</title></head><body><script>alert('Take the pills');"
                                 "document.title = 'Alert done';</script></body></html>",
                                 "text/html");
        });
        for (const char* name : {"guide", "atlas"})
            m_http.Http().Get(std::string("/") + name, [name](const httplib::Request&, httplib::Response& response) {
                response.set_content(std::string("<html><head><title>Ward ") + name + "</title></head><body><a href=\"/atlas\">" +
                                         name + "</a></body></html>",
                                     "text/html");
            });
        // All pages are registered before the server starts, so no request can come too early.
        m_http.Start();
    }
    QString Url(const char* page) const { return m_http.Url(u'/' + QLatin1String(page)); }

private:
    test::LoopbackHttpServer m_http;
};

// The pages the print preview that Print opens shows once the page is rendered into it; -1 when no
// preview is shown. The preview is closed.
int PreviewPagesOfPrint(TfrmWebBrowserOverView& browser)
{
    constexpr int kRenderingLimitMs = 30000;
    int pages = -1;
    QElapsedTimer waited;
    waited.start();
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        // Print may need some ticks before its dialog is up; until then there is nothing to look
        // at.
        if (!preview)
            return;
        auto* sheets = preview->findChild<QPrintPreviewWidget*>();
        if (sheets && sheets->pageCount() > 0)
            pages = sheets->pageCount();
        else if (waited.elapsed() < kRenderingLimitMs)
            return;
        // Reached when pages are there or when the time is up. In the second case pages keeps -1,
        // and the preview is closed as well, so Print returns and the test cannot hang.
        watch.stop();
        preview->reject();
    });
    // Started before Print, which returns only after its modal dialog has closed. The ticks come
    // from the dialog's own event loop.
    watch.start(50);
    browser.Print();
    return pages;
}

TEST_P(WebBrowserModuleTest, WebPagesLoadInTheFrameWithTitleProgressAndPrint)
{
    const LoopbackPages pages;
    // Declared after the server, so the frame and its page are gone before the server stops.
    std::unique_ptr<QWidget> opened(Open(TModuleCommand::mcOverView, {}));
    auto* browser = qobject_cast<TfrmWebBrowserOverView*>(opened.get());
    ASSERT_NE(browser, nullptr);
    const auto load = [browser](const std::function<void()>& start) {
        // The engine's view may not exist before the first web address. If it does, the spy is set
        // before the start; if not, right after it, since loading goes on in the event loop. The
        // result is the flag loadFinished carries, and false when there is no view or nothing
        // comes within 30 seconds.
        QWebEngineView* view = browser->findChild<QWebEngineView*>(QStringLiteral("WebEngine1"));
        std::unique_ptr<QSignalSpy> finished(view ? new QSignalSpy(view, &QWebEngineView::loadFinished) : nullptr);
        start();
        view = browser->findChild<QWebEngineView*>(QStringLiteral("WebEngine1"));
        if (!finished && view)
            finished = std::make_unique<QSignalSpy>(view, &QWebEngineView::loadFinished);
        return finished && (!finished->isEmpty() || finished->wait(30000)) && finished->takeFirst().at(0).toBool();
    };
    ASSERT_TRUE(load([&] { browser->Navigate(pages.Url("guide")); })) << "the engine loads the page from loopback";
    auto* view = browser->findChild<QWebEngineView*>(QStringLiteral("WebEngine1"));
    // The title can arrive after the page has finished loading. It is waited for only if it is not
    // there yet, as the signal would not come a second time.
    if (view->title() != QStringLiteral("Ward guide")) {
        ASSERT_TRUE(QSignalSpy(view, &QWebEngineView::titleChanged).wait(10000));
    }
    EXPECT_EQ(browser->CaptionLabel()->text(), QStringLiteral("  Webbrowser - Ward guide"));
    EXPECT_EQ(Control<QLineEdit>(*browser, "edtURL")->text(), pages.Url("guide"));
    EXPECT_EQ(Control<QProgressBar>(*browser, "Gauge1")->value(), 100);
    EXPECT_TRUE(Control<QProgressBar>(*browser, "Gauge1")->isHidden()) << "the gauge goes when the page is complete";
    EXPECT_FALSE(Control<QToolButton>(*browser, "btnStop")->isEnabled());
    EXPECT_TRUE(m_urls.opened.isEmpty()) << "nothing went to the system's browser";

    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("page.pdf")));
    QSignalSpy printed(browser, &TfrmWebBrowserOverView::printed);
    // Printing goes on after this call returns, so the printer and the folder of its file have to
    // live until the printed signal.
    browser->PrintTo(printer);
    ASSERT_TRUE(printed.wait(30000));
    EXPECT_TRUE(printed.first().at(0).toBool());
    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with these five characters; this shows that a document was written and not
    // just an empty file.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    EXPECT_GE(PreviewPagesOfPrint(*browser), 1) << "Print opens the preview of the page";

    browser->Navigate(QStringLiteral("file:///usr/bin/xterm"));
    // A local program is refused before the engine gets it, so the view still shows the page from
    // before.
    EXPECT_EQ(view->url().toString(), pages.Url("guide")) << "the engine does not leave the web";
}

TEST_P(WebBrowserModuleTest, AMiniPanelOfAWebLinkShowsThePageItself)
{
    const LoopbackPages pages;
    TfrmWebBrowserMini link;
    link.SetParty(&m_party);
    link.SetParams(pages.Url("guide"));
    link.LoadData();
    auto* view = link.findChild<QWebEngineView*>(QStringLiteral("WebEngine1"));
    ASSERT_NE(view, nullptr) << "a web page shows in the panel, not as its link";
    // Made after LoadData, which has only begun to load; the end is reported from the event loop,
    // so nothing is missed.
    QSignalSpy finished(view, &QWebEngineView::loadFinished);
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_TRUE(finished.takeFirst().at(0).toBool()) << "the engine loads the page from loopback";
    if (view->title() != QStringLiteral("Ward guide")) {
        ASSERT_TRUE(QSignalSpy(view, &QWebEngineView::titleChanged).wait(10000));
    }
    EXPECT_EQ(view->url().toString(), pages.Url("guide"));
    // The panel itself is never shown, so isVisible would be false for both views. isVisibleTo
    // tells which one would show along with the panel.
    EXPECT_TRUE(view->isVisibleTo(&link));
    EXPECT_FALSE(Control<QTextBrowser>(link, "WebBrowser1")->isVisibleTo(&link));
    EXPECT_TRUE(m_urls.opened.isEmpty()) << "nothing went to the system's browser";
}

TEST_P(WebBrowserModuleTest, AnOpenBrowserFrameTakesTheNextLinkOnlyWithNewTabOff)
{
    const LoopbackPages pages;
    std::unique_ptr<QWidget> opened(Open(TModuleCommand::mcOverView, {{"url", pages.Url("guide")}, {"ca", "Guide"}}));
    auto* browser = qobject_cast<TfrmWebBrowserOverView*>(opened.get());
    ASSERT_NE(browser, nullptr);
    auto* view = browser->findChild<QWebEngineView*>(QStringLiteral("WebEngine1"));
    ASSERT_NE(view, nullptr);
    QSignalSpy finished(view, &QWebEngineView::loadFinished);
    ASSERT_TRUE(finished.wait(30000));
    const test::TShownCaptions tab(*browser);
    const auto link = [&pages](const char* page, const char* caption) {
        TZVModuleParamCommand command;
        command.ParamList().AddParam(QStringLiteral("url"), pages.Url(page));
        command.ParamList().AddParam(QStringLiteral("ca"), QString::fromLatin1(caption));
        return command.ToString();
    };
    const QString atlas = link("atlas", "Atlas");
    const QString guide = link("guide", "Guide");
    TZVWebBrowserSettings settings(WebBrowserSettingsRoot(*m_session.Settings()));
    // Holds because a new frame for each link is the setting when nobody has changed it.
    EXPECT_FALSE(browser->IsSameCommand(atlas)) << "a new link opens a new frame";
    EXPECT_TRUE(browser->IsSameCommand(guide)) << "the frame's own address";

    settings.SetNewTab(false);
    // The same question as above with the same command; only the setting differs.
    EXPECT_TRUE(browser->IsSameCommand(atlas));
    EXPECT_EQ(Control<QLineEdit>(*browser, "edtURL")->text(), pages.Url("guide")) << "the question alone changes nothing";
    ASSERT_TRUE(browser->TakeSameCommand(atlas));
    // The field shows this text between the start of the load and its end, and the new address
    // only after that.
    EXPECT_EQ(Control<QLineEdit>(*browser, "edtURL")->text(), QStringLiteral("Loading..."));
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(Control<QLineEdit>(*browser, "edtURL")->text(), pages.Url("atlas"));
    if (view->title() != QStringLiteral("Ward atlas")) {
        ASSERT_TRUE(QSignalSpy(view, &QWebEngineView::titleChanged).wait(10000));
    }
    EXPECT_EQ(browser->CaptionLabel()->text(), QStringLiteral("  Atlas - Ward atlas")) << "the reused frame takes the caption";
    EXPECT_EQ(tab.Last(), QStringLiteral("Atlas")) << "and its tab the link's";
    // The reused frame keeps its history, so the first page can be gone back to.
    EXPECT_TRUE(Control<QToolButton>(*browser, "btnBack")->isEnabled());

    // This setting comes before the one for new frames: even with that one off, the frame does not
    // take the link.
    settings.SetDefaultBrowser(true);
    EXPECT_FALSE(browser->TakeSameCommand(guide)) << "the system's browser takes links";
}

// The frame of a command with these parameters, once its first page has loaded and its title is
// the one given.
TfrmWebBrowserOverView* LoadedBrowser(QWidget* opened, const QString& title)
{
    auto* browser = qobject_cast<TfrmWebBrowserOverView*>(opened);
    auto* view = browser ? browser->findChild<QWebEngineView*>(QStringLiteral("WebEngine1")) : nullptr;
    // Waits for the title and not for the end of the load, since a script may set the title late.
    // Null covers a wrong frame, a missing engine view and a title that does not come within 30
    // seconds.
    if (!view || !QTest::qWaitFor([view, &title] { return view->title() == title; }, 30000))
        return nullptr;
    return browser;
}

TEST_P(WebBrowserModuleTest, ThePagesScriptMessagesShowOnlyWithTheSilentFlagOff)
{
    const LoopbackPages pages;
    for (const char* flags : {"", "-s"}) {
        // Without flags the frame is silent; "-s" turns the silence off, so the message is
        // expected in the second pass.
        const bool shown = *flags != 0;
        const size_t before = m_dialogs.Calls().size();
        if (shown)
            m_dialogs.AnswerMessage(mrOk);
        std::unique_ptr<QWidget> opened(Open(TModuleCommand::mcOverView, {{"url", pages.Url("alert")}, {"pa", flags}}));
        // The title comes after the message in the script, so it is reached in both passes: the
        // silent frame passes over the message without stopping the script.
        ASSERT_NE(LoadedBrowser(opened.get(), QStringLiteral("Alert done")), nullptr) << flags;
        // Compared with the count from before this pass, because the list of calls grows over both
        // passes.
        ASSERT_EQ(m_dialogs.Calls().size() - before, shown ? 1u : 0u) << flags;
        if (shown) {
            EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Take the pills"));
        }
    }
}

TEST_P(WebBrowserModuleTest, WithTheNoHistoryFlagTheStartPageCannotBeGoneBackTo)
{
    const LoopbackPages pages;
    for (const char* flags : {"", "-n"}) {
        // History is kept without flags and dropped with "-n", the other way round from a flag
        // that switches something on.
        const bool kept = *flags == 0;
        std::unique_ptr<QWidget> opened(Open(TModuleCommand::mcOverView, {{"url", pages.Url("guide")}, {"pa", flags}}));
        TfrmWebBrowserOverView* browser = LoadedBrowser(opened.get(), QStringLiteral("Ward guide"));
        ASSERT_NE(browser, nullptr) << flags;
        auto* view = browser->findChild<QWebEngineView*>(QStringLiteral("WebEngine1"));
        QSignalSpy finished(view, &QWebEngineView::loadFinished);
        browser->Navigate(pages.Url("atlas"));
        ASSERT_TRUE(finished.wait(30000)) << flags;
        // Checked on the frame's button and on the engine's own history, so a button that is
        // merely switched off while the page can still be reached would be noticed.
        EXPECT_EQ(Control<QToolButton>(*browser, "btnBack")->isEnabled(), kept) << flags;
        EXPECT_EQ(view->history()->canGoBack(), kept) << flags;
    }
}

// Runs each test of the fixture once for every backend, with the backend as part of its name, so a
// failure shows which one it belongs to.
INSTANTIATE_TEST_SUITE_P(Backends, WebBrowserModuleTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

#include "WebBrowserTest.moc"
