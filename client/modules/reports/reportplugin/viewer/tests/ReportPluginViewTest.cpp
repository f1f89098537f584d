#include "ChildControls.h"
#include "FrameDataServerFixture.h"
#include "ModuleParamCommand.h"
#include "PageView.h"
#include "PrintDialogState.h"
#include "RecordingPrinting.h"
#include "ReportArchive.h"
#include "ReportArchiveFiles.h"
#include "ReportPlugin_View.h"
#include "ScriptedDialogs.h"
#include "ZVParty.h"
#include "frRpPlugInView.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The three parameters are those InitializeFrame reads; "Visits" becomes the caption "Visits
// Report".
QString ViewParams(const QString& file)
{
    TZVModuleParamCommand command;
    command.SetViewState(TViewState::vsView);
    command.ParamList().AddParam(QStringLiteral("RepFile"), file);
    command.ParamList().AddParam(QStringLiteral("RepName"), QStringLiteral("Visits"));
    command.ParamList().AddParam(QStringLiteral("RepTemplName"), QStringLiteral("Visits-Standard"));
    return command.ToString();
}

void Write(const QString& path, const QByteArray& bytes)
{
    // Truncating an existing archive keeps its path, so a file made by NewReportArchiveFile still
    // belongs to the session after this.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

PageList OnePage()
{
    PageList pages;
    pages.Pages().push_back({QSizeF(794, 1123), {TextRun{QPointF(40, 40), FontSpec{}, Qt::black, "Visits"}}});
    return pages;
}

// Anna's session on the demo server, the view frame of a command naming an archive.
class ReportPluginViewTest : public test::FrameDataServerTest {
protected:
    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        StartSessionAs(QStringLiteral("anna"));
        m_party.SetFrameData(&m_frameData);
        m_party.Patient().Assign(m_frameData.GetPatient(Ids().obergPatientId));
        // Calls made while setting up are dropped, so a test counts just its own.
        Calls().Forget();
    }

    // InitializeFrame shows its messages before this returns, so a test must script the answer
    // before calling it.
    std::unique_ptr<TfrmReportPluginView> Open(const QString& file)
    {
        auto frame = std::make_unique<TfrmReportPluginView>();
        frame->BindToModule({&m_party, ViewParams(file), QString(), TModuleCommand::mcView, nullptr, TModuleID::miReport});
        frame->InitializeFrame();
        return frame;
    }

    TZVParty m_party;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(ReportPluginViewTest, AnArchiveOfThisSessionIsShownPrintedWithALogAndDeletedWithTheFrame)
{
    const QString archive = NewReportArchiveFile();
    Write(archive, WriteArchive(OnePage()));
    auto frame = Open(archive);
    EXPECT_EQ(frame->Caption(), "Visits Report");
    // The pages compare equal after going through WriteArchive and the frame's reading.
    EXPECT_EQ(frame->Viewer().Viewer().Pages(), OnePage());
    EXPECT_TRUE(frame->CanPrint());
    EXPECT_TRUE(m_dialogs.Calls().empty());

    test::RecordingPrinting printing;
    frame->Print();
    EXPECT_EQ(printing.printer.printed.size(), 1u);
    EXPECT_EQ(Calls().CallsOf("LogPrintout"), 1);
    // The same frame prints again, now with the dialog cancelled; the log count has to stay at 1.
    printing.dialog.answerOk = false;
    frame->Print();
    EXPECT_EQ(Calls().CallsOf("LogPrintout"), 1) << "a cancelled print is not logged";
    // This state belongs to the process, so the flag is put back for the tests that follow.
    ProcessPrintDialogState().printCancelled = false;

    // Destroying the frame is what deletes the file, so the check has to come after it.
    frame.reset();
    EXPECT_FALSE(QFile::exists(archive));
}

TEST_F(ReportPluginViewTest, AMissingOrEmptyArchiveIsReported)
{
    const QString empty = NewReportArchiveFile();
    const struct {
        QString file;
        const char* message;
    } cases[] = {
        {empty, "No report was generated!"},
        {QStringLiteral("/nonexistent/report.rep"), "Cant find report at: /nonexistent/report.rep"},
    };
    for (const auto& c : cases) {
        // Each case has its own dialogs, so the expected count of one message starts afresh.
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrOk);
        auto frame = Open(c.file);
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls().back().text, c.message);
        EXPECT_EQ(frame->Viewer().Viewer().PageCount(), 0);
    }
    // The frame of each case is destroyed at the end of its loop pass, before this check.
    EXPECT_FALSE(QFile::exists(empty)) << "closing deletes the empty archive too";
}

TEST_F(ReportPluginViewTest, AFileThisSessionDidNotMakeIsNeitherShownNorDeleted)
{
    QTemporaryDir elsewhere;
    const QString foreign = elsewhere.filePath("visits.rep");
    // The content is a valid archive, which leaves the file's origin as the one reason to refuse
    // it.
    Write(foreign, WriteArchive(OnePage()));
    m_dialogs.AnswerMessage(mrOk);
    auto frame = Open(foreign);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_TRUE(m_dialogs.Calls().front().text.contains("not made by this session"));
    EXPECT_EQ(frame->Viewer().Viewer().PageCount(), 0);
    frame.reset();
    // The frame cleared its path when it refused the file, and the session record does not hold it
    // either.
    EXPECT_TRUE(QFile::exists(foreign));
}

TEST_F(ReportPluginViewTest, ADamagedArchiveIsReportedAsAnError)
{
    const QString archive = NewReportArchiveFile();
    // The file is the session's own and not empty, so it passes the frame's checks and fails in
    // the reading.
    Write(archive, "not an archive");
    m_dialogs.AnswerMessage(mrOk);
    auto frame = Open(archive);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    // The exception from ShowArchive arrives as an error dialog and does not leave
    // InitializeFrame.
    EXPECT_EQ(m_dialogs.Calls().front().type, MsgDlgType::mtError);
    EXPECT_EQ(frame->Viewer().Viewer().PageCount(), 0);
}

} // namespace
} // namespace qor
