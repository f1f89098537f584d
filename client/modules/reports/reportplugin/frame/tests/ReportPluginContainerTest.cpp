/*
 * Tests the report frame's decisions with a scripted library in place of a loaded one. A test
 * opens a frame on a command text, sets the library's answers, and triggers a button or RunReport;
 * it then reads the outcome from the recorded dialogs, server queries and executed commands. The
 * factory moves the library into the frame, so answers needed during opening must be set on
 * m_library before Open, and later ones through Library().
 */
#include "AppFolders.h"
#include "ChildControls.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ModalDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "ParamList.h"
#include "ReportArchiveFiles.h"
#include "ReportPluginFakeServer.h"
#include "ReportPluginLibrary.h"
#include "ReportPlugin_ContainerV2.h"
#include "ReportPlugin_Data.h"
#include "ScriptedDialogs.h"
#include "ZVParty.h"
#include "uRunParam.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <map>

namespace qor {
namespace {

using test::Control;

constexpr char kId[] = "{C0000000-0000-0000-0000-000000000003}";

std::unique_ptr<DataSet> OneRow(const QString& value)
{
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef({QStringLiteral("Value"), FieldType::String});
    rows->Append();
    rows->FieldByName(QStringLiteral("Value")).SetAsString(value);
    rows->Post();
    return rows;
}

// A library whose answers the test sets, recording what the frame asked of it.
class ScriptedLibrary final : public ReportPluginLibrary {
public:
    // The defaults describe a fetch and load that succeed for a library with no query, no record
    // file and no extra sets, so a run on them ends without output.
    bool fetched = true;
    ReportPluginRecord record;
    bool loads = true;
    QString queryName;
    std::map<QString, QString> paramLists;
    std::optional<QString> recordName = QString();
    QString xRecordList;
    std::map<QString, QString> xRecordValues;
    QString templateName = QStringLiteral("Standard");
    QString runParamInfo;
    std::vector<int> shownForms;
    QStringList loadedFiles;
    int unloads = 0;

    void SetToolBar(QToolBar*) override {}
    void SetOwnerWindow(QWidget*) override {}
    void SetDebugLog(bool) override {}
    bool FetchLibrary(const QString& id, ReportPluginRecord& into) override
    {
        // The record is filled in even when the fetch is set to fail, so the frame has to go by
        // the result.
        EXPECT_EQ(id, kId);
        into = record;
        return fetched;
    }
    bool LoadPluginDll(const QString& fileName) override
    {
        loadedFiles << fileName;
        return loads;
    }
    void ShowForm(int formIndex) override { shownForms.push_back(formIndex); }
    // Removes the file for real, so a test can see on disk what the frame asked to delete.
    void DeleteFetchedLibrary(const QString& fileName) override { QFile::remove(fileName); }
    void CloseForm() override {}
    void UnloadPluginDll() override { ++unloads; }
    QString QueryName() const override { return queryName; }
    // A name without an entry gives an empty text, which counts as complete parameters.
    QString GetParamList(const QString& name) override
    {
        const auto found = paramLists.find(name);
        return found == paramLists.end() ? QString() : found->second;
    }
    std::optional<QString> GetRecordName() override { return recordName; }
    // Removes the file as well as answering, so a test can tell from the disk that the frame used
    // it.
    std::unique_ptr<DataSet> TakeRecordFile(const QString& fileName) override
    {
        QFile::remove(fileName);
        return OneRow(QStringLiteral("from file"));
    }
    std::unique_ptr<DataSet> GetSelection() override { return nullptr; }
    QString GetXRecordList() override { return xRecordList; }
    std::unique_ptr<DataSet> GetXRecord(const QString& name) override
    {
        const auto found = xRecordValues.find(name);
        return found == xRecordValues.end() ? nullptr : OneRow(found->second);
    }
    QString GetTemplateName() override { return templateName; }
    QString GetRunParamInfo() override { return runParamInfo; }
    QUuid GetGUID() override { return QUuid::fromString(QLatin1String(kId)); }
    QString GetFormInfo(int index) override { return QStringLiteral("GUID=%1 form %2").arg(kId).arg(index); }
    int MajorVersion() const override { return 2; }
    int MinorVersion() const override { return 1; }

    // ShowForm here sends no signal, so a frame stays unready until a test calls this.
    void BecomeReady(bool ready) { emit ReadyChanged(ready); }
};

// An empty argument leaves its parameter out of the command, so a case with "" tests a missing
// parameter and not an empty one.
QString Command(const QString& dllId, const QString& runParam = {}, const QString& buttonState = {})
{
    TZVModuleParamCommand command;
    command.SetViewState(TViewState::vsEdit);
    command.SetDataRowID(-1);
    command.ParamList().AddParam(QStringLiteral("DllID"), dllId);
    if (!runParam.isEmpty())
        command.ParamList().AddParam(QStringLiteral("RunParam"), runParam);
    if (!buttonState.isEmpty())
        command.ParamList().AddParam(QStringLiteral("BtnState"), buttonState);
    return command.ToString();
}

// The report frame over a scripted library on the fake report plug-in server.
class ReportPluginContainerTest : public ::testing::Test {
protected:
    // The library file is created empty on disk so that its deletion can be observed. The factory
    // moves m_library into the frame, so it serves one Open; a test that opens again must put a
    // new library in m_library first.
    explicit ReportPluginContainerTest(int adminLevel = 1) : m_server(adminLevel)
    {
        m_library->record = {m_dir.filePath("00000001.so"), 3, QStringLiteral("Visits")};
        QFile(m_library->record.fileName).open(QIODevice::WriteOnly);
        SetReportPluginLibraryFactory([this](QWidget*) { return std::move(m_library); });
        m_party.SetFrameData(&m_server.FrameData());
        m_module.SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    }
    // The factory captures this fixture, so it must not outlast it.
    ~ReportPluginContainerTest() override { SetReportPluginLibraryFactory(nullptr); }

    // On a second call the new frame is built before the old one is destroyed, and the old one's
    // destructor then deletes 00000001.so; the scripted load does not need the file. The close
    // handler is set before InitializeFrame, which may already close the frame.
    TfrmReportPluginContainerV2& Open(const QString& command)
    {
        m_frame = std::make_unique<TfrmReportPluginContainerV2>();
        m_frame->BindToModule({&m_party, command, QString(), TModuleCommand::mcEdit, &m_module, TModuleID::miReport});
        m_frame->SetOnClose([this](TZVFrame&) { ++m_closed; });
        m_frame->InitializeFrame();
        return *m_frame;
    }
    // The cast holds because the fixture's factory makes no other type; it needs an open frame.
    ScriptedLibrary& Library() { return static_cast<ScriptedLibrary&>(m_frame->Library()); }
    QToolButton* Button(const char* name) { return Control<QToolButton>(*m_frame, name); }
    // Whether the tool bar offers the button (it lays out by its entries).
    bool Offered(const char* name)
    {
        // These tests don't call show on the frame, so the button's own isVisible would not tell
        // what the frame chose; the visible flag of its tool bar entry does.
        QToolButton* button = Button(name);
        auto* toolBar = qobject_cast<QToolBar*>(button->parentWidget());
        for (QAction* entry : toolBar->actions())
            if (toolBar->widgetForAction(entry) == button)
                return entry->isVisible();
        ADD_FAILURE() << name << " is not on the tool bar";
        return false;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<ScriptedLibrary> m_library = std::make_unique<ScriptedLibrary>();
    test::ReportPluginFakeServer m_server;
    TZVParty m_party;
    TZVReportPluginData m_module{nullptr};
    test::ScriptedDialogs m_dialogs;
    std::unique_ptr<TfrmReportPluginContainerV2> m_frame;
    QStringList m_executed;
    int m_closed = 0;
};

// The record says form 3. A missing parameter and "five" both fail to read as a number and keep 3,
// while "5" replaces it.
TEST_F(ReportPluginContainerTest, TheFetchedLibraryShowsItsFormUnderTheReportsName)
{
    const struct {
        const char* runParam;
        int form;
    } cases[] = {{"", 3}, {"5", 5}, {"five", 3}};
    for (const auto& c : cases) {
        m_library = std::make_unique<ScriptedLibrary>();
        m_library->record = {m_dir.filePath("00000001.so"), 3, QStringLiteral("Visits")};
        Open(Command(kId, c.runParam));
        EXPECT_EQ(Library().loadedFiles, QStringList({m_dir.filePath("00000001.so")}));
        EXPECT_EQ(Library().shownForms, std::vector<int>{c.form}) << c.runParam;
        EXPECT_EQ(m_frame->Caption(), "Visits");
    }
    EXPECT_TRUE(m_dialogs.Calls().empty());
    EXPECT_EQ(m_closed, 0);
}

TEST_F(ReportPluginContainerTest, AReportTheServerDoesNotHaveClosesTheFrame)
{
    m_library->fetched = false;
    m_dialogs.AnswerMessage(mrOk);
    Open(Command(kId));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text, "Can´t load Report");
    EXPECT_EQ(m_closed, 1);
}

// No message and no closing follow a failed load. Ready and loaded are both false, which is the
// case where Close is enabled without a ready form.
TEST_F(ReportPluginContainerTest, ALibraryThatDoesNotLoadLeavesTheFrameEmptyUnderItsNameAndClosable)
{
    m_library->loads = false;
    Open(Command(kId));
    EXPECT_TRUE(Library().shownForms.empty());
    EXPECT_EQ(m_frame->Caption(), "Visits");
    EXPECT_EQ(m_closed, 0);
    EXPECT_FALSE(Button("btnRun")->isEnabled());
    ASSERT_TRUE(Button("btnClose")->isEnabled());
    Button("btnClose")->click();
    EXPECT_EQ(m_closed, 1);
}

// With "-1" Open loads nothing, so the load can still be set to fail afterwards. The load button
// goes off even though the load failed.
TEST_F(ReportPluginContainerTest, AFileThatDoesNotLoadLeavesTheFrameClosable)
{
    Open(Command("-1"));
    Library().loads = false;
    m_dialogs.AnswerFiles({m_dir.filePath("mine.so")});
    Button("btnLoad")->click();
    EXPECT_FALSE(Button("btnLoad")->isEnabled());
    EXPECT_TRUE(Button("btnClose")->isEnabled());
}

// "RunHide,LayoutHide" is lowered and matches both words, but the second assignment replaces 2
// with 4, so Run stays on the tool bar. With "hideall" the value is 6 and both go. The enabled
// state is checked apart from this: a hidden button is still enabled once the library is ready.
TEST_F(ReportPluginContainerTest, ButtonsWaitForTheLibraryAndFollowTheButtonState)
{
    const struct {
        const char* state;
        bool run;
        bool layout;
    } cases[] = {{"", true, true}, {"runhide", false, true}, {"RunHide,LayoutHide", true, false}, {"hideall", false, false}};
    for (const auto& c : cases) {
        m_library = std::make_unique<ScriptedLibrary>();
        Open(Command(kId, {}, c.state));
        EXPECT_FALSE(Button("btnRun")->isEnabled());
        EXPECT_FALSE(Button("btnClose")->isEnabled());
        Library().BecomeReady(true);
        EXPECT_TRUE(Button("btnRun")->isEnabled());
        EXPECT_TRUE(Button("btnEdit")->isEnabled()) << "an administrator may edit the layout";
        EXPECT_EQ(Offered("btnRun"), c.run) << c.state;
        EXPECT_EQ(Offered("btnEdit"), c.layout) << c.state;
        EXPECT_FALSE(Offered("btnLoad"));
        EXPECT_EQ(Button("btnRun")->text(), "Run...") << "no Alt keys";
        Library().BecomeReady(false);
        EXPECT_FALSE(Button("btnRun")->isEnabled());
    }
}

// The parameters reach the server unchanged, joined to the id and query name by "|" in the fake's
// record. One click gives one query and one command.
TEST_F(ReportPluginContainerTest, RunArchivesTheReportAndOpensItInTheViewFrame)
{
    Open(Command(kId));
    Library().queryName = QStringLiteral("Visits");
    Library().paramLists = {{"Visits", "From=2026-01-01\r\nTo=2026-12-31"}};
    Library().BecomeReady(true);
    Button("btnRun")->click();

    ASSERT_EQ(m_server.queries.size(), 1);
    EXPECT_EQ(m_server.queries.front(), QString(kId) + "|Visits|From=2026-01-01\r\nTo=2026-12-31");
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand view;
    view.Parse(m_executed.front());
    EXPECT_EQ(view.GetModuleID(), 117);
    EXPECT_EQ(view.GetCommand(), TModuleCommand::mcView);
    const TZVParamList& params = view.ParamCommand().ParamList();
    EXPECT_TRUE(IsSessionReportArchive(params.GetParam("RepFile"))) << "the view frame will accept it";
    EXPECT_EQ(params.GetParam("RepName"), "Visits");
    EXPECT_EQ(params.GetParam("RepTemplName"), "Visits-Standard");
    DeleteSessionReportArchive(params.GetParam("RepFile"));
}

// The first run ends at "To=", before any records are asked for. Clearing the lists makes the
// parameters an empty, complete text, so the second run reaches the record file, whose size of 0
// leads to the message and its removal. The query name is still set, yet no query is sent, because
// a named file takes precedence.
TEST_F(ReportPluginContainerTest, ARunStopsAtIncompleteParametersAndAtAnEmptyRecordFile)
{
    Open(Command(kId));
    Library().queryName = QStringLiteral("Visits");
    Library().paramLists = {{"Visits", "From=2026-01-01\r\nTo="}};
    m_dialogs.AnswerMessage(mrOk);
    m_frame->RunReport(TfrmReportPluginContainerV2::TRunMode::Run);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().back().text, "Wrong type of parameters:\r\nFrom=2026-01-01\r\nTo=");

    Library().paramLists.clear();
    const QString empty = m_dir.filePath("records.cbor");
    QFile(empty).open(QIODevice::WriteOnly);
    Library().recordName = empty;
    m_dialogs.AnswerMessage(mrOk);
    m_frame->RunReport(TfrmReportPluginContainerV2::TRunMode::Run);
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls().back().text, "No Main report Record was generated!" + empty);
    EXPECT_FALSE(QFile::exists(empty));
    EXPECT_TRUE(m_executed.isEmpty());
    EXPECT_TRUE(m_server.queries.isEmpty());
}

// The empty parameters pass the check, then the main record is null as there is neither file nor
// query, so none of the modes reaches the report manager.
TEST_F(ReportPluginContainerTest, WithoutRecordFileOrQueryNameNothingHappens)
{
    Open(Command(kId));
    for (const auto mode : {TfrmReportPluginContainerV2::TRunMode::Run, TfrmReportPluginContainerV2::TRunMode::Print,
                            TfrmReportPluginContainerV2::TRunMode::Layout})
        m_frame->RunReport(mode);
    EXPECT_TRUE(m_dialogs.Calls().empty());
    EXPECT_TRUE(m_executed.isEmpty());
    EXPECT_TRUE(m_server.queries.isEmpty());
}

// Each name takes a different path: Units has rows in the library, Staff falls back to a query
// with "Unit=4", and Rooms stops at "Floor=". The four bytes in the record file only make it
// non-empty, since the scripted library answers with its own row.
TEST_F(ReportPluginContainerTest, ExtraRecordSetsComeFromTheLibraryOrFromItsCompleteQueries)
{
    Open(Command(kId));
    const QString records = m_dir.filePath("records.cbor");
    QFile file(records);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("rows");
    file.close();
    Library().recordName = records;
    Library().xRecordList = QStringLiteral("Units;Staff;Rooms");
    Library().xRecordValues = {{"Units", "unit"}};
    Library().paramLists = {{"Staff", "Unit=4"}, {"Rooms", "Floor="}};
    m_frame->RunReport(TfrmReportPluginContainerV2::TRunMode::Run);
    EXPECT_FALSE(QFile::exists(records)) << "the record file is taken";
    EXPECT_EQ(m_server.queries, QStringList({QString(kId) + "|Staff|Unit=4"}))
        << "Units came from the library, Rooms' parameters are incomplete";
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand view;
    view.Parse(m_executed.front());
    DeleteSessionReportArchive(view.ParamCommand().ParamList().GetParam("RepFile"));
}

TEST_F(ReportPluginContainerTest, ClosingTheFrameRemovesTheFetchedLibrary)
{
    Open(Command(kId));
    ASSERT_TRUE(QFile::exists(m_dir.filePath("00000001.so")));
    m_frame.reset();
    EXPECT_FALSE(QFile::exists(m_dir.filePath("00000001.so")));
}

// "Visits=4" is one entry, so the dialog is skipped and form 0 is shown, not 4. No file name is
// kept for the destructor, so the chosen file survives the frame.
TEST_F(ReportPluginContainerTest, ALibraryFromAFileWithOneFormShowsItWithoutAsking)
{
    Open(Command("-1"));
    EXPECT_TRUE(Offered("btnLoad"));
    EXPECT_TRUE(Library().loadedFiles.isEmpty());
    const QString chosen = m_dir.filePath("mine.so");
    QFile(chosen).open(QIODevice::WriteOnly);
    Library().runParamInfo = QStringLiteral("Visits=4");
    m_dialogs.AnswerFiles({chosen});
    Button("btnLoad")->click();
    EXPECT_EQ(Library().loadedFiles, QStringList({chosen}));
    EXPECT_EQ(Library().shownForms, std::vector<int>{0}) << "one form is form 0, whatever its line names";
    EXPECT_FALSE(Button("btnLoad")->isEnabled());
    m_frame.reset();
    EXPECT_TRUE(QFile::exists(chosen)) << "the user's file is never deleted";
}

TEST_F(ReportPluginContainerTest, ALibraryFromAFileWithSeveralFormsAsksWhichOne)
{
    Open(Command("-1"));
    Library().runParamInfo = QStringLiteral("Visits=4\r\nReferrals=6");
    m_dialogs.AnswerFiles({m_dir.filePath("mine.so")});
    // Set before the click, since the dialog blocks inside it. Double-clicking the second entry
    // picks "Referrals=6", and form 6 is shown.
    test::OnNextModal<TfrmRunParam>([](TfrmRunParam& dialog) {
        auto* forms = Control<QListWidget>(dialog, "lstForms");
        emit forms->itemDoubleClicked(forms->item(1));
    });
    Button("btnLoad")->click();
    EXPECT_EQ(Library().shownForms, std::vector<int>{6});
}

// The traced case has to stay last: the file is removed at the start of each case and read after
// the loop. No library was chosen in it, so the expected text has a null id and an empty report
// name.
TEST_F(ReportPluginContainerTest, TheTraceIsWrittenOnlyForALibraryFromAFileWithDebugLogging)
{
    QTemporaryDir home;
    const QByteArray previousHome = qgetenv("QOR_HOME");
    // The log directory depends on this variable, so it has to be set before the trace path is
    // built.
    qputenv("QOR_HOME", home.path().toUtf8());
    const QString trace = QDir(GetUserLogDir()).filePath("Report.txt");
    const struct {
        const char* dllId;
        bool debugLog;
        bool traced;
    } cases[] = {{kId, true, false}, {"-1", false, false}, {"-1", true, true}};
    for (const auto& c : cases) {
        QFile::remove(trace);
        m_server.FrameData().SetDebugLog(c.debugLog);
        m_library = std::make_unique<ScriptedLibrary>();
        Open(Command(c.dllId));
        m_frame->RunReport(TfrmReportPluginContainerV2::TRunMode::Print);
        EXPECT_EQ(QFile::exists(trace), c.traced) << c.dllId << ' ' << c.debugLog;
    }
    QFile file(trace);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("***\nGuid={00000000-0000-0000-0000-000000000000}\nReportName=\n"));
    m_server.FrameData().SetDebugLog(false);
    qputenv("QOR_HOME", previousHome);
}

// The flag is set before Open, because the button's visibility is worked out during
// InitializeFrame. The record's form number 3 comes back in the text.
TEST_F(ReportPluginContainerTest, DllInfoNamesTheInterfaceVersionAndTheShownForm)
{
    m_server.FrameData().SetDebugStart(true);
    Open(Command(kId));
    EXPECT_TRUE(Offered("btnDllInfo"));
    m_dialogs.AnswerMessage(mrOk);
    Button("btnDllInfo")->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text, QString("Interface ver:2.1\r\nGUID=%1 form 3").arg(kId));
    m_server.FrameData().SetDebugStart(false);
}

// The same fixture with admin level 0, which leaves Run usable and Layout disabled.
class ReportPluginContainerUserTest : public ReportPluginContainerTest {
protected:
    ReportPluginContainerUserTest() : ReportPluginContainerTest(0) {}
};

TEST_F(ReportPluginContainerUserTest, OnlyAnAdministratorEditsTheLayout)
{
    Open(Command(kId));
    Library().BecomeReady(true);
    EXPECT_TRUE(Button("btnRun")->isEnabled());
    EXPECT_FALSE(Button("btnEdit")->isEnabled());
}

} // namespace
} // namespace qor
