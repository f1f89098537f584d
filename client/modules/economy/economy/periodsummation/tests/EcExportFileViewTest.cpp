/*
 * Tests the frame that shows a logged export file and saves its text to disk. The fixture creates
 * one summation, each test logs a file for it, opens the frame by a command and compares labels,
 * text and saved bytes. File dialogs are answered by ScriptedDialogs, so an answer has to be
 * queued before Save clicks the button. The files go to a temporary folder that is removed with
 * the fixture.
 */
#include "DateUtils.h"
#include "EcExportFileView.h"
#include "EcSummationFacade.h"
#include "EconomyFrameWorld.h"
#include "ManualClock.h"
#include "ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using ExportFileView = TfrmEcExportFileView;

class EcExportFileViewTest : public test::EconomyFrameWorld {
protected:
    void SetUp() override
    {
        EconomyFrameWorld::SetUp();
        // A skip in the base SetUp ends only that function, so this one has to stop by itself
        // before it uses the database.
        if (IsSkipped())
            return;
        RegisterEcExportFileView();
        const int daily = AddSummationType(m_clinic, QStringLiteral("Daily"), 0);
        AddCashSession(m_desk1, At(5), At(5, 17));
        m_summation = FacadeProxy::Call(Anna(), EcSummationFacade::CreateModuleSummation, m_clinic, At(20), 0, daily);
    }
    void TearDown() override
    {
        EconomyFrameWorld::TearDown();
        // The frame makers are shared by all tests of the program; setting an empty one takes back
        // what SetUp registered.
        TZVEconomyData::TFrameMakers::Set(TEconomyFrame::ExportFileView, {});
    }

    // Without the summation the command lacks "TrSummationID", although the logged file still
    // belongs to one.
    ExportFileView* OpenFile(int trFileExportLogId, bool withSummation = true)
    {
        QList<std::pair<QString, QString>> params = {{QStringLiteral("Name"), QStringLiteral("ExportFileView")},
                                                     {QStringLiteral("TrFileExportLogID"), QString::number(trFileExportLogId)},
                                                     {QStringLiteral("EcSummationTypeName"), QStringLiteral("Daily")}};
        if (withSummation)
            params.append({QStringLiteral("TrSummationID"), QString::number(m_summation)});
        return Open<ExportFileView>(Command(TModuleCommand::mcOverView, params));
    }

    static void Save(ExportFileView& view) { view.findChild<QToolButton*>(QStringLiteral("btnSaveAsFile"))->click(); }
    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        // The marker keeps a file that was never written apart from one that is empty, which the
        // empty-file test depends on.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    test::ManualClock m_clock{At(20, 14)};
    test::ScriptedDialogs m_dialogs;
    QTemporaryDir m_folder;
    int m_summation = 0;
};

TEST_P(EcExportFileViewTest, TheLoggedFileIsShownWithItsHeadingAndSavedLineByLine)
{
    // The seconds are not zero, so a label that dropped them would not match.
    const QDateTime created(At(20).date(), QTime(9, 15, 30));
    const int log = AddFileExportLog(m_summation, QStringLiteral("Bank file"), QStringLiteral("HEAD;1\nROW;2"), created);
    ExportFileView* view = OpenFile(log);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Caption(), QStringLiteral("Period summation: %1 File: Bank file").arg(m_summation));
    EXPECT_EQ(view->DescriptionLabel().text(), QStringLiteral("Bank file"));
    EXPECT_EQ(view->CreatedLabel().text(), DateToShortStr(false, created) + u' ' + TimeToLongStr(created.time()))
        << "the short date and the long time";
    EXPECT_EQ(view->CreatedByLabel().text(), m_sessionData.GetUserByDataID(m_annaDataId).Name());
    // Guards the line before it, which would also hold if both names were empty.
    EXPECT_FALSE(view->CreatedByLabel().text().isEmpty());
    EXPECT_EQ(view->SummationLabel().text(), QStringLiteral("Daily , # %1").arg(m_summation));
    EXPECT_EQ(view->FileText().toPlainText(), QStringLiteral("HEAD;1\nROW;2"));
    view->resize(700, 350);
    ASSERT_TRUE(view->grab().save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("exportfileview.png"))));

    const QString target = m_folder.filePath(QStringLiteral("bank.txt"));
    m_dialogs.AnswerFiles({target});
    Save(*view);
    // The text has no line break at its end, but the saved file has one after each line, the last
    // included.
    EXPECT_EQ(Contents(target), QByteArray("HEAD;1\nROW;2\n"));

    const QString untouched = m_folder.filePath(QStringLiteral("cancelled.txt"));
    // No file name is the answer of a cancelled dialog.
    m_dialogs.AnswerFiles({});
    Save(*view);
    EXPECT_FALSE(QFile::exists(untouched));
}

TEST_P(EcExportFileViewTest, AnEmptyFileSavesEmptyAndAMissingSummationShowsZero)
{
    const int log = AddFileExportLog(m_summation, QStringLiteral("Empty"), QString(), At(20, 9));
    ExportFileView* view = OpenFile(log, false);
    ASSERT_NE(view, nullptr);
    // The number comes from the command and not from the log entry, so it is 0 here.
    EXPECT_EQ(view->Caption(), QStringLiteral("Period summation: 0 File: Empty"));
    EXPECT_EQ(view->SummationLabel().text(), QStringLiteral("Daily , # 0"));
    EXPECT_TRUE(view->FileText().toPlainText().isEmpty());
    const QString target = m_folder.filePath(QStringLiteral("empty.txt"));
    m_dialogs.AnswerFiles({target});
    Save(*view);
    // No lines means no bytes, not a single line break.
    EXPECT_EQ(Contents(target), QByteArray());
}

// Runs each test once for every backend the test library lists.
INSTANTIATE_TEST_SUITE_P(Backends, EcExportFileViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
