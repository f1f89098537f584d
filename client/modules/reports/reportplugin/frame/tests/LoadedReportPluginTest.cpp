/*
 * Runs the report frame on a demo plug-in library whose bytes and signature the fake server hands
 * out, with the dialogs scripted and the executed commands recorded. The fixture pins the public
 * key and fills the server, then Open takes a frame through binding, showing and initialising. The
 * tests follow such a frame from a ready form to an archive command, and check the message and the
 * closing that an unknown id leads to.
 */
#include "ChildControls.h"
#include "LoadedReportPlugin.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "ParamList.h"
#include "Registry.h"
#include "ReportArchiveFiles.h"
#include "ReportPluginFakeServer.h"
#include "ReportPlugin_ContainerV2.h"
#include "ReportPlugin_Data.h"
#include "ScriptedDialogs.h"
#include "ZVParty.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

constexpr char kDemoId[] = "{D0000000-0000-0000-0000-000000000004}";

QByteArray ReadFile(const QString& fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

// The report frame over the plug-in loader, on a server that gives the demo plug-in signed with
// the test key, the key pinned in this test's machine configuration.
class LoadedReportPluginTest : public ::testing::Test {
protected:
    LoadedReportPluginTest()
    {
        // The configuration path must be set before the key is written, so that the key lands in
        // the temporary directory and not in the real machine settings.
        qputenv("XDG_CONFIG_DIRS", m_machine.path().toUtf8());
        Registry(RegistryRoot::LocalMachine)
            .WriteBinary(QString::fromLatin1(kReportPluginKey), QStringLiteral("PluginPublicKey"),
                         QByteArray::fromHex(ReadFile(QStringLiteral(QOR_REPORTDEMO_TEST_KEY)).trimmed()));
        const QString library = QStringLiteral(QOR_REPORTDEMO_V3);
        m_server.libraries[kDemoId] = {QStringLiteral("Patients by birth year"), 1, ReadFile(library),
                                       ReadFile(library + QStringLiteral(".sig"))};
        UseLoadedReportPlugins();
        m_party.SetFrameData(&m_server.FrameData());
        m_module.SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    }
    ~LoadedReportPluginTest() override
    {
        // The frame goes first, while the library factory and the key configuration it was opened
        // with are still in place.
        m_frame.reset();
        SetReportPluginLibraryFactory(nullptr);
        qunsetenv("XDG_CONFIG_DIRS");
    }

    // Binding comes before InitializeFrame, which reads the DllID from the bound command. Pending
    // events are processed at the end, so a test sees the frame after they are handled.
    TfrmReportPluginContainerV2& Open(const QString& dllId)
    {
        TZVModuleParamCommand command;
        command.SetViewState(TViewState::vsEdit);
        command.ParamList().AddParam(QStringLiteral("DllID"), dllId);
        m_frame = std::make_unique<TfrmReportPluginContainerV2>();
        m_frame->BindToModule({&m_party, command.ToString(), QString(), TModuleCommand::mcEdit, &m_module, TModuleID::miReport});
        m_frame->resize(600, 400);
        m_frame->show();
        m_frame->InitializeFrame();
        QCoreApplication::processEvents();
        return *m_frame;
    }

    QTemporaryDir m_machine;
    test::ReportPluginFakeServer m_server{1};
    TZVParty m_party;
    TZVReportPluginData m_module{nullptr};
    test::ScriptedDialogs m_dialogs;
    std::unique_ptr<TfrmReportPluginContainerV2> m_frame;
    QStringList m_executed;
};

TEST_F(LoadedReportPluginTest, TheServersSignedLibraryShowsItsFormAndSaysWhenItIsReady)
{
    TfrmReportPluginContainerV2& frame = Open(kDemoId);
    EXPECT_EQ(frame.Caption(), "Patients by birth year");
    EXPECT_TRUE(m_dialogs.Calls().empty());
    EXPECT_TRUE(frame.IsReady()) << "the demo form is ready with its first years";
    EXPECT_TRUE(Control<QToolButton>(frame, "btnRun")->isEnabled());
}

TEST_F(LoadedReportPluginTest, RunTakesTheLibrarysRecordsAndTheServersQueryIntoAnArchiveForTheViewFrame)
{
    Control<QToolButton>(Open(kDemoId), "btnRun")->click();
    EXPECT_TRUE(m_dialogs.Calls().empty());
    // The query gets the form's untouched starting values, three complete name=value lines, so the
    // parameter check lets the run through.
    EXPECT_EQ(m_server.queries, QStringList({QString(kDemoId) + "|Patients|FromYear=1930\r\nToYear=2020\r\nSex=A"}));
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand view;
    view.Parse(m_executed.front());
    const TZVParamList& params = view.ParamCommand().ParamList();
    const QString archive = params.GetParam("RepFile");
    EXPECT_TRUE(IsSessionReportArchive(archive));
    EXPECT_EQ(params.GetParam("RepTemplName"), "Patients by birth year-QorReportPluginDemo");
    // No view frame opens the archive here, so the test removes it itself.
    DeleteSessionReportArchive(archive);
}

// The message's answer and the close handler are set before InitializeFrame, because the failed
// fetch shows its message and closes the frame inside that call. The id is well formed but not
// among the server's libraries, so it is the fetch that fails and not the id check.
TEST_F(LoadedReportPluginTest, AnUnknownPluginClosesTheFrameWithItsMessage)
{
    m_dialogs.AnswerMessage(mrOk);
    int closed = 0;
    m_frame = std::make_unique<TfrmReportPluginContainerV2>();
    TZVModuleParamCommand command;
    command.ParamList().AddParam(QStringLiteral("DllID"), QStringLiteral("{E0000000-0000-0000-0000-000000000005}"));
    m_frame->BindToModule({&m_party, command.ToString(), QString(), TModuleCommand::mcEdit, &m_module, TModuleID::miReport});
    m_frame->SetOnClose([&closed](TZVFrame&) { ++closed; });
    m_frame->InitializeFrame();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text, "Can´t load Report");
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace qor
