/*
 * Checks the help, macro and about actions of the main window without opening a browser or a help
 * viewer. A recorder takes the place of the help service and the tool launcher and keeps what the
 * window asks of them. The web help address comes from a row in the suite's shared database, which
 * the tests rewrite and the fixture puts back. Dialogs are answered by steps registered before the
 * action is triggered, because the action returns only after its dialog has closed.
 */
#include "AboutBox.h"
#include "ExternalTools.h"
#include "HelpService.h"
#include "MacroStorage.h"
#include "MainWindowFixture.h"
#include "SystemInfo.h"
#include "WebHelp.h"
#include "ZVFrameData.h"
#include "ZVFramesetContainer.h"
#include "ZVTreeList.h"
#include "Zlib.h"
#include "frmSelectMacro.h"

#include <QLabel>

namespace qor::test {
namespace {

class RecordingHelp final : public HelpService, public IToolLauncher {
public:
    RecordingHelp()
    {
        // The service installed before is kept and put back by the destructor, while the launcher
        // is simply set to null. The object must therefore outlive every call the window makes to
        // either.
        m_previous = InstallHelpService(this);
        InstallToolLauncher(this);
    }
    ~RecordingHelp() override
    {
        InstallHelpService(m_previous);
        InstallToolLauncher(nullptr);
    }
    void ShowHelpTopic(int context) override { topics.append(context); }
    // Programs and addresses share one list and the arguments are dropped, so a check that the
    // list holds one entry also rules out a started program.
    void StartProgram(const QString& program, const QStringList&) override { addresses.append(program); }
    void OpenAddress(const QString& address) override { addresses.append(address); }

    QList<int> topics;
    QStringList addresses;

private:
    HelpService* m_previous = nullptr;
};

class HelpTest : public ContainerTest {
protected:
    // Replaces the Frameset row by deleting and inserting. A null setting stops after the delete,
    // which leaves the system without the row.
    static void StoreSetting(const QVariant& setting)
    {
        SqlQuery(Db(), QStringLiteral("DELETE FROM system_settings WHERE name = 'Frameset'")).Exec();
        if (setting.isNull())
            return;
        SqlQuery(Db(), QStringLiteral("INSERT INTO system_settings (name, setting) VALUES ('Frameset', :setting)"))
            .Bind(QStringLiteral("setting"), setting)
            .Exec();
    }
    static void StoreHelpUrl(const QString& url)
    {
        StoreSetting(url.isNull() ? QVariant() : QVariant(ZlibCompress(QStringLiteral("HelpURL=%1\r\n").arg(url).toUtf8())));
    }
    // The demo setting stays as it was for the other tests.
    void SetUp() override
    {
        ContainerTest::SetUp();
        m_demoSetting =
            SqlQuery(Db(), QStringLiteral("SELECT setting FROM system_settings WHERE name = 'Frameset'")).ExecScalar();
    }
    // Runs after a failed assertion too. If there was no row at the start, m_demoSetting is null
    // and this only deletes.
    void TearDown() override { StoreSetting(m_demoSetting); }

    QVariant m_demoSetting;

    RecordingHelp m_help;
};

TEST_F(HelpTest, HelpGoesToTheWebHelpWhenTheSystemSettingNamesAWebAddress)
{
    ShowAndLogIn(QStringLiteral("anna"));

    // The setting changes after the login, so each press has to read it afresh. The missing
    // address, the file address and the one without a question mark each give topic 33; only the
    // last, ending in "?", can take the fields and is opened.
    StoreHelpUrl(QString());
    Trigger("act00Help");
    StoreHelpUrl(QStringLiteral("file:///etc/passwd?"));
    Trigger("act00Help");
    StoreHelpUrl(QStringLiteral("https://help.example.org/qor"));
    Trigger("act00Help");
    StoreHelpUrl(QStringLiteral("https://help.example.org/q?"));
    Trigger("act00Help");

    EXPECT_EQ(m_help.topics, (QList<int>{33, 33, 33}))
        << "no web help, no address other than http or https, none the fields cannot follow";
    ASSERT_EQ(m_help.addresses.size(), 1);
    EXPECT_TRUE(m_help.addresses[0].startsWith("https://help.example.org/q?hc=33&la=")) << m_help.addresses[0].toStdString();
    EXPECT_TRUE(m_help.addresses[0].endsWith("&ap=QorClient&ve=" + MajorMinorVersion(GetExeVersion())))
        << "the program's own version";
}

TEST_F(HelpTest, MacroAsksBeforeStoppingARunningMacroAndAboutShowsTheProgram)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    // The leading Halt stops the macro before its edit command, so it still counts as running when
    // the action is triggered.
    Window().ActiveContainer()->StartMacro({QStringLiteral("Halt"), ShellEditCommand(1)});
    // Queued beforehand because the question comes up inside the trigger. Cancel must leave the
    // macro running.
    m_dialogs.AnswerMessage(mrCancel);

    Trigger("act01Macro");
    EXPECT_TRUE(Window().ActiveContainer()->IsMacroRunning());
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Macro running. Do you want the macro to stop?");

    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtInformation);
}

TEST_F(HelpTest, AMacroChosenFromTheListRunsInTheShownCasebook)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    TZVFramesetContainer& casebook = *Window().ActiveContainer();
    ASSERT_TRUE(FrameData() && FrameData()->Settings());
    TMactoListCommand lists(*FrameData()->Settings());
    // The macro is stored under the id {M1}, and the next call ties that id to the journal type of
    // the open casebook.
    lists.StoreMacro(true, int(ContainerType::ctCasebook), QStringLiteral("{M1}"), QStringLiteral("Morning"),
                     QStringLiteral("Halt#") + ShellEditCommand(1));
    lists.AddCasebookMacro(true, casebook.Party().JournalTypeID(), QStringLiteral("{M1}"));
    bool chosen = false;
    OnNextModal<TfrmSelectMacro>([&chosen](TfrmSelectMacro& dialog) {
        auto* macros = dialog.findChild<TZVTreeList*>(QStringLiteral("tlMacros"));
        // Index 1 needs at least two rows. With fewer, chosen stays false and OK is still clicked,
        // so the dialog closes and the test fails at the assertion instead of hanging.
        if (macros && macros->GetRowCount() > 1) {
            macros->SetSelectedIndex(1);
            chosen = true;
        }
        dialog.OKBtn()->click();
    });
    Trigger("act01Macro");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(Window().ActiveContainer(), &casebook);
    ASSERT_TRUE(casebook.IsMacroRunning()) << "halted before its step";
    EXPECT_EQ(casebook.Macro().Name(), QStringLiteral("Morning"));
    EXPECT_EQ(casebook.Macro().MacroID(), QStringLiteral("{M1}"));
}

TEST_F(HelpTest, AboutShowsTheAboutBoxModallyWithTheProgramsVersion)
{
    ShowAndLogIn(QStringLiteral("anna"));
    QString version;
    bool shown = false;
    OnNextModal<TAboutBox>([&](TAboutBox& box) {
        shown = true;
        // Without the label version stays empty, and the comparison below fails.
        if (const auto* label = box.findChild<QLabel*>(QStringLiteral("Version")))
            version = label->text();
        // Ends the modal loop; the trigger below returns only then.
        box.accept();
    });
    Trigger("act00About");
    EXPECT_TRUE(shown);
    EXPECT_EQ(version, QStringLiteral("Version %1").arg(GetExeVersion()));
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "no message box besides";
}

} // namespace
} // namespace qor::test
