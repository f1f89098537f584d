/*
 * Runs the portal module against an embedded server and a test portal that decrypts what it is
 * sent. The fixtures build on each other: the server's schema and facades, then a unit with a name
 * and an eid, then an open casebook with the module on it. Ticket, vector and portal address are
 * left to each test, because the view asks for its page once, on initialization, and whatever it
 * needs must be set before OpenView. Dialogs and addresses sent to the system's browser are
 * recorded, so a test can also check that nothing was shown or opened.
 */
#include "CasebookWorld.h"
#include "ModuleCasebookTest.h"
#include "CoreSchema.h"
#include "CpsPortal.h"
#include "AddressServices.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "TermSchema.h"
#include "ModuleCommandList.h"
#include "OpenModuleCommand.h"
#include "ServerSettings.h"
#include "SqlQuery.h"
#include "StandInPortal.h"
#include "TicketEncryption.h"
#include "ZVMiniStringGrid.h"
#include "cps_Data.h"
#include "cps_Mini.h"
#include "cps_OverView.h"
#include "cps_Settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

// The same bytes go to the unit's ticket row as Base64 and to the test portal raw; the portal can
// decrypt the Info just because both sides share them.
const QByteArray kKey = QByteArray::fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
// Goes to the session's settings as hexadecimal digits and to the test portal as raw bytes.
const QByteArray kIv = QByteArray::fromHex("f0e1d2c3b4a5968778695a4b3c2d1e0f");
// The query and document texts expected below repeat this number, so change them together.
constexpr auto kNorrbyEid = "7350000000017";

// The units, their EIDs and tickets, and the portal's address.
class CpsServer : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() +
               QList<Migration>{AddressServiceMigration()};
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterFrameSetFacade(dispatcher);
        RegisterAddressServiceFacades(dispatcher);
        RegisterCpsFacade(dispatcher);
    }
};

// Norrby, with its EID, is "Norrby & Co".
class CpsWorld : public test::CasebookWorld<CpsServer> {
protected:
    CpsWorld() : CasebookWorld({.norrby = {.primary = 3}}) {}

    void SetUp() override
    {
        CasebookWorld::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself before it touches the database.
        if (IsSkipped())
            return;
        // The ampersand makes the XML escaping visible in the text the portal decrypts.
        SqlQuery(Db(), QStringLiteral("UPDATE units SET name = :name WHERE unit_id = :unit"))
            .Bind(QStringLiteral("name"), QStringLiteral("Norrby & Co"))
            .Bind(QStringLiteral("unit"), m_norrby)
            .Exec();
        // Without this row the unit has no eid, and BuildAuthentTicketUrl refuses an empty one
        // even when a ticket exists.
        SqlQuery(Db(), QStringLiteral("INSERT INTO unit_addresses (unit_id, eid) VALUES (:unit, :eid)"))
            .Bind(QStringLiteral("unit"), m_norrby)
            .Bind(QStringLiteral("eid"), QString::fromLatin1(kNorrbyEid))
            .Exec();
    }
};

// Addresses sent to the system's browser.
class SystemBrowser : public QObject {
    Q_OBJECT

public:
    // While this object lives, http and https addresses given to QDesktopServices are handed to
    // Open and no real browser starts.
    SystemBrowser()
    {
        for (const QString& scheme : {QStringLiteral("http"), QStringLiteral("https")})
            QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    // The handlers point at this object, so they are taken away before it is gone.
    ~SystemBrowser() override
    {
        for (const QString& scheme : {QStringLiteral("http"), QStringLiteral("https")})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QStringList pages;

public slots:
    // Has to stay a slot of this name: QDesktopServices invokes it by the string "Open".
    void Open(const QUrl& url) { pages << url.toString(QUrl::FullyEncoded); }
};

// The view must have its browser. Where the web engine may not start there is no such child, and
// the result must not be used.
QWebEngineView& WebBrowserOf(QWidget& view)
{
    return *view.findChild<QWebEngineView*>(QStringLiteral("WebBrowser1"));
}

// Whether the page loads (false when it fails or does not finish in time).
bool Loads(QWebEngineView& browser)
{
    // The load was started by InitializeFrame, and its signal arrives through the event loop. Call
    // this before anything else runs the loop, or the signal may be gone before the spy listens.
    QSignalSpy finished(&browser, &QWebEngineView::loadFinished);
    return finished.wait(30000) && finished.takeFirst().at(0).toBool();
}

QString PlainTextOf(QWebEnginePage& page)
{
    // toPlainText answers later through a callback, so a local event loop waits for it.
    QEventLoop loop;
    QString text;
    page.toPlainText([&](const QString& shown) {
        text = shown;
        loop.quit();
    });
    // Ends the wait after 10 seconds if no answer comes; the text is then empty and the caller's
    // comparison fails.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return text;
}

// Anna at Norrby in Märta's casebook, the portal module on it and the portal on loopback.
class CpsModuleTest : public test::TModuleCasebookTest<CpsWorld, TZVcpsData> {
protected:
    void SetUp() override
    {
        CpsWorld::SetUp();
        if (IsSkipped())
            return;
        OpenCasebook(4711, m_primary);
        // Set on the party in memory, which is where InfoDocument reads the PatientId.
        m_party.Patient().SetCodeNumber(QStringLiteral("19121212-1212"));
    }

    void GiveNorrbyTicket()
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO unit_authent_tickets (unit_id, ticket) VALUES (:unit, :ticket)"))
            .Bind(QStringLiteral("unit"), m_norrby)
            .Bind(QStringLiteral("ticket"), QString::fromLatin1(kKey.toBase64()))
            .Exec();
    }
    void ConfigureInitVector()
    {
        bool create = true;
        // Creates the settings node when it is not there yet. The vector lives in the session's
        // settings, whereas the portal's address goes to the server's settings in the database.
        m_session.Settings()->FindOrAdd(QString(kTicketInitVectorPath), create)->SetValue(QString::fromLatin1(kIv.toHex()));
    }
    void ConfigurePortal(const QString& url)
    {
        SetServerSetting(Db(), QString(kCpsPortalUrlSetting), url);
        SetServerSetting(Db(), QString(kCpsPortalPlainHttpSetting), QStringLiteral("True"));
    }

    QWidget* Make(TModuleCommand kind)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miCPS));
        command.SetCommand(kind);
        QWidget* frame = nullptr;
        // Fills frame by reference; it stays null for a command kind without a registered frame.
        // The frame has no parent, so the caller must take ownership.
        m_module->CreateFrameForCommand(nullptr, frame, command);
        return frame;
    }
    // The portal view as the container opens it.
    std::unique_ptr<TfrmcpsOverView> OpenView()
    {
        std::unique_ptr<TfrmcpsOverView> view(qobject_cast<TfrmcpsOverView*>(Make(TModuleCommand::mcOverView)));
        // Making the frame loads nothing; the page is requested here.
        if (view)
            view->InitializeFrame();
        return view;
    }
    // As a fixture member it catches addresses from before SetUp until the test object is
    // destroyed.
    SystemBrowser m_systemBrowser;
};

TEST_P(CpsModuleTest, TheModuleGivesItsFramesByCommandKindAndOffersOnlyItsOverview)
{
    const struct {
        TModuleCommand kind;
        // Null where the module should give no frame for the kind.
        const char* className;
    } cases[] = {
        {TModuleCommand::mcMini, "qor::TfrmcpsMini"},
        {TModuleCommand::mcSettings, "qor::TZVcpsSettingsFrame"},
        {TModuleCommand::mcOverView, "qor::TfrmcpsOverView"},
        {TModuleCommand::mcNew, nullptr},
        {TModuleCommand::mcView, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        std::unique_ptr<QWidget> frame(Make(c.kind));
        // Without a frame the left side is a null const char*, which compares equal to the empty
        // QByteArray on the right.
        EXPECT_EQ(frame ? frame->metaObject()->className() : nullptr, c.className ? QByteArray(c.className) : QByteArray());
    }
    EXPECT_EQ(m_module->Caption(), QStringLiteral("Patient overview"));
    EXPECT_EQ(m_module->ModuleContexts(), 0x20u);
    EXPECT_EQ(m_module->AddNavigatorItems(nullptr, ContainerType::ctCasebook), nullptr);
    TZVOpenModuleCommandList commands(ModuleIDToInt(TModuleID::miCPS));
    m_module->GetModuleCommands(ContainerType::ctCasebook, commands);
    ASSERT_EQ(commands.Count(), 1);
    EXPECT_EQ(commands.GetItem(0).command->GetCommand(), TModuleCommand::mcOverView);
    EXPECT_EQ(m_module->GetModuleImage(QString()).index, TZVcpsData::kImageIndex);
}

TEST_P(CpsModuleTest, TheMenuHoldsThePortalOnlyWhileOneIsConfigured)
{
    EXPECT_EQ(m_module->GetMainMenu(), nullptr) << "no portal";
    ConfigurePortal(QStringLiteral("https://portal.example.org/overview"));
    QMenu* menu = m_module->GetMainMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(m_module->PortalUrl(), QStringLiteral("https://portal.example.org/overview"));
    auto* item = menu->findChild<QAction*>(QStringLiteral("muViewcps"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("CPS patient overview"));
    // Triggers the menu item rather than the module's action, so the link between the two is
    // tested as well.
    item->trigger();
    EXPECT_EQ(m_executed, QStringList{"miCPS;mcOverView;-1:"});
    // PortalUrl still holds the earlier address here, so the menu can disappear only if
    // GetMainMenu overwrites it.
    ConfigurePortal(QString());
    EXPECT_EQ(m_module->GetMainMenu(), nullptr) << "read again each time";
}

TEST_P(CpsModuleTest, TheMiniPanelShowsNothingAndOpensThePortalView)
{
    std::unique_ptr<TfrmcpsMini> mini(qobject_cast<TfrmcpsMini*>(Make(TModuleCommand::mcMini)));
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(mini->Caption(), QStringLiteral("CPS"));
    mini->LoadData();
    EXPECT_EQ(mini->Grid().objectName(), QStringLiteral("grdData"));
    EXPECT_EQ(mini->Grid().RowCount(), 0);
    QStringList opened;
    // The handler has to be in place before the key press, which executes the command at once.
    mini->SetOnExecuteCommand([&](QObject*, const QString& text) { opened << text; });
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(mini.get(), &enter);
    EXPECT_EQ(opened, QStringList{"miCPS;mcOverView;-1:"});
}

TEST_P(CpsModuleTest, ThePortalOpensForThePatientWithTheInfoItDecrypts)
{
    // Constructed first because its base address is what gets configured. Eid, key and vector
    // match what the database and the settings receive below.
    test::StandInPortal portal(QString::fromLatin1(kNorrbyEid), kKey, kIv);
    ConfigurePortal(portal.BaseUrl());
    GiveNorrbyTicket();
    ConfigureInitVector();
    const std::unique_ptr<TfrmcpsOverView> view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(m_dialogs.Calls().empty());
    QWebEngineView& browser = WebBrowserOf(*view);
    ASSERT_TRUE(Loads(browser)) << "the portal's page shows in the view";
    EXPECT_TRUE(m_systemBrowser.pages.isEmpty()) << "nothing goes to the system's browser";
    const QString page = browser.url().toString(QUrl::FullyEncoded);
    EXPECT_TRUE(page.startsWith(portal.BaseUrl() + QStringLiteral("?UnitId=7350000000017&Info="))) << page.toStdString();
    EXPECT_TRUE(page.endsWith(QStringLiteral("&Name=&Client=Qor&DecryptMethod=Ticket"))) << page.toStdString();
    // Building again gives the same address because document, ticket and vector are unchanged; a
    // vector chosen anew for each call would break this comparison.
    const QString built = m_module->BuildAuthentTicketUrl();
    EXPECT_EQ(page, QUrl(built).toString(QUrl::FullyEncoded)) << "the page as built, the same again";
    // Takes what follows "&Info=" and cuts it at the next ampersand: "?UnitId=1&Info=ab%3d&Name="
    // would give "ab%3d".
    const QString info = built.section(QStringLiteral("&Info="), 1).section(u'&', 0, 0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9%]+$")).match(info).hasMatch()) << info.toStdString();
    // Depends on the fixture's exact values. Another key, vector or unit name may encrypt to
    // Base64 without a plus or slash, or to a length that needs no padding, and the check would
    // then fail though the encoding is right.
    EXPECT_TRUE(info.contains(QStringLiteral("%2b")) && info.contains(QStringLiteral("%2f")) &&
                info.endsWith(QStringLiteral("%3d")))
        << "Base64's + / = form-encoded in lower case";
    // The portal shows the decrypted document as plain text, so &amp; appears literally: the name
    // was escaped once, before encryption.
    EXPECT_EQ(PlainTextOf(*browser.page()),
              QStringLiteral("<Info><PatientId>19121212-1212</PatientId><UnitId>7350000000017</UnitId>"
                             "<UnitName>Norrby &amp; Co</UnitName><UserName>Anna Berg</UserName><UserId>%1</UserId>"
                             "<UserIdType>docId</UserIdType><Qualification/></Info>")
                  .arg(m_annaUserId))
        << "the portal decrypted the Info of the patient, unit and user";
    const QWebEngineProfile& profile = *browser.page()->profile();
    EXPECT_TRUE(profile.isOffTheRecord());
    EXPECT_EQ(profile.httpCacheType(), QWebEngineProfile::NoCache);
    EXPECT_EQ(profile.persistentCookiesPolicy(), QWebEngineProfile::NoPersistentCookies);
    // Settings made on the default profile would reach other views that use it, so the browser
    // must have a profile of its own.
    EXPECT_NE(&profile, QWebEngineProfile::defaultProfile());
    EXPECT_FALSE(browser.history()->canGoBack());
    EXPECT_LE(browser.history()->count(), 1) << "the page leaves no history entry behind";
    EXPECT_EQ(view->Caption(), QStringLiteral("Patient overview"));
    // The view itself is not shown, so isVisible would be false for any button. isVisibleTo tells
    // whether this button was hidden on its own account.
    EXPECT_FALSE(view->findChild<QToolButton*>(QStringLiteral("btnSettings"))->isVisibleTo(view.get()));
}

TEST_P(CpsModuleTest, WithoutPortalTicketOrInitVectorNothingOpens)
{
    // The steps add up, as all run in one test on the same session: first nothing is set, then
    // address and vector but no ticket, then the ticket with the vector blanked.
    const std::function<void()> steps[] = {
        [] {},
        [this] {
            ConfigurePortal(QStringLiteral("http://127.0.0.1:9/overview"));
            ConfigureInitVector();
        },
        [this] {
            GiveNorrbyTicket();
            // Find relies on the node that the step before created.
            m_session.Settings()->Find(QString(kTicketInitVectorPath))->SetValue(QString());
        },
    };
    // Each entry lists the messages of all steps so far, because the recorded calls are not
    // cleared between steps. The last one therefore repeats the ticket warning before the vector
    // error.
    const QStringList messages[] = {
        {},
        {QStringLiteral("No authentication ticket is available, action will be aborted")},
        {QStringLiteral("No authentication ticket is available, action will be aborted"),
         QStringLiteral("No initialisation vector of 32 hexadecimal digits is set in \"Common\\TicketEncryption\\InitVector\"")},
    };
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        steps[step]();
        // Must be given before OpenView, since the message box comes up while the frame
        // initializes.
        m_dialogs.AnswerMessage(mrOk);
        const std::unique_ptr<TfrmcpsOverView> view = OpenView();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(m_systemBrowser.pages.isEmpty());
        EXPECT_TRUE(WebBrowserOf(*view).url().isEmpty()) << "the view opens nothing";
        QStringList asked;
        for (const auto& call : m_dialogs.Calls())
            asked << call.text;
        EXPECT_EQ(asked, messages[step]);
    }
}

// Repeats each test of the fixture for every backend that AllBackends returns.
INSTANTIATE_TEST_SUITE_P(Backends, CpsModuleTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

#include "CpsModuleTest.moc"
