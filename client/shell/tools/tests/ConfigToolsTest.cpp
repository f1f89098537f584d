/*
 * Drives the tool list dialog through its own controls, found by object name, and reads the list
 * file back to see what was stored. Each test has its own temporary folder, and scripted answers
 * replace the file, text and message dialogs that would otherwise wait for a user. A test writes
 * the list file before it builds the dialog, because the entries are loaded by then, and queues
 * the answers before the click that uses them up.
 */
#include "ChildControls.h"
#include "ExternalTools.h"
#include "ScopedEnv.h"
#include "ScriptedDialogs.h"
#include "frmConfigTools.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace qor::test {
namespace {

// m_home is initialised from the path of m_folder, so m_folder must stay declared above it.
class ConfigToolsTest : public ::testing::Test {
protected:
    QString ToolsPath() const { return m_folder.path() + QStringLiteral("/Qor/") + QLatin1String(kToolsFileName); }
    void WriteTools(const QList<TExternalTool>& tools)
    {
        // WriteToolsFile makes no folder, so the Qor level is made here; a test that skips this
        // helper starts without it.
        QDir().mkpath(m_folder.path() + QStringLiteral("/Qor"));
        ASSERT_TRUE(WriteToolsFile(ToolsPath(), tools));
    }
    // The entries as the list shows them: the file line "A;cmd;x" appears as "A=cmd;x".
    QStringList Entries(TfrmConfigTools& dialog)
    {
        QStringList texts;
        auto* list = Control<QListWidget>(dialog, "lstTools");
        for (int row = 0; row < list->count(); ++row)
            texts.append(list->item(row)->text());
        return texts;
    }
    void Select(TfrmConfigTools& dialog, int row) { Control<QListWidget>(dialog, "lstTools")->setCurrentRow(row); }
    QLineEdit* Caption(TfrmConfigTools& dialog) { return Control<QLineEdit>(dialog, "edtCaption"); }

    QTemporaryDir m_folder;
    ScopedEnv m_home{"QOR_HOME", m_folder.path().toUtf8()};
    ScriptedDialogs m_dialogs;
};

// The dialog shows the whole command after the first separator and writes it back unchanged.
TEST_F(ConfigToolsTest, OkWritesEveryEntryBackWithItsWholeCommand)
{
    WriteTools({{QStringLiteral("A"), QStringLiteral("cmd;x")}, {QStringLiteral("B"), QStringLiteral("b")}});
    TfrmConfigTools dialog(ToolsPath());

    EXPECT_EQ(Entries(dialog), (QStringList{"A=cmd;x", "B=b"}));
    EXPECT_FALSE(Caption(dialog)->isEnabled()) << "nothing selected";
    dialog.accept();

    EXPECT_FALSE(dialog.ListChanged());
    const QList<TExternalTool> stored = ReadToolsFile(ToolsPath());
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].Command, "cmd;x");
}

TEST_F(ConfigToolsTest, EditingTheSelectedEntryChangesItButAnEmptyEditLeavesIt)
{
    WriteTools({{QStringLiteral("Editor"), QStringLiteral("gedit")}});
    TfrmConfigTools dialog(ToolsPath());
    Select(dialog, 0);
    ASSERT_TRUE(Caption(dialog)->isEnabled());
    EXPECT_EQ(Caption(dialog)->text(), "Editor");
    EXPECT_FALSE(dialog.ListChanged()) << "filling the edits is no change";

    // Clearing empties the edit but not the entry, so the typed letters build the new caption from
    // nothing: "T", "Te", "Tex", "Text".
    Caption(dialog)->clear();
    EXPECT_EQ(Entries(dialog), QStringList{"Editor=gedit"});
    QTest::keyClicks(Caption(dialog), QStringLiteral("Text"));
    Caption(dialog)->setText(QStringLiteral("Te;xt"));
    // setText emits textChanged but not textEdited, so the dialog has to follow textChanged for
    // "kate" to reach the entry.
    Control<QLineEdit>(dialog, "edtLink")->setText(QStringLiteral("kate"));
    dialog.accept();

    EXPECT_TRUE(dialog.ListChanged());
    EXPECT_EQ(Entries(dialog), QStringList{"Text=kate"}) << "a separator in the caption is refused";
    ASSERT_EQ(ReadToolsFile(ToolsPath()).size(), 1);
    EXPECT_EQ(ReadToolsFile(ToolsPath())[0].Caption, "Text");
}

TEST_F(ConfigToolsTest, AddingAsksTheCaptionAndACancelledQuestionKeepsTheFileName)
{
    TfrmConfigTools dialog(ToolsPath());
    // Answers are used up in click order, one file and then one caption for each "Add tool".
    // std::nullopt is the cancelled question, after which the entry keeps "viewer", the last part
    // of the chosen path.
    m_dialogs.AnswerFiles({QStringLiteral("/opt/tools/viewer")}).AnswerText(std::nullopt);
    m_dialogs.AnswerFiles({QStringLiteral("/opt/tools/other")}).AnswerText(QStringLiteral("Other tool"));

    QTest::mouseClick(Control<QPushButton>(dialog, "btnAdd"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(dialog, "btnAdd"), Qt::LeftButton);

    EXPECT_EQ(Entries(dialog), (QStringList{"viewer=/opt/tools/viewer", "Other tool=/opt/tools/other"}));
    // Call 0 is the file choice and call 1 the caption question of the first click. The size is
    // asserted first because the indexes below must exist.
    ASSERT_GE(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[1].caption, "Add tools");
    EXPECT_EQ(m_dialogs.Calls()[1].text, "/opt/tools/viewer");
    EXPECT_TRUE(dialog.ListChanged());
    dialog.accept();
    EXPECT_EQ(ReadToolsFile(ToolsPath()).size(), 2) << "the missing last folder level is made";
}

TEST_F(ConfigToolsTest, DeletingRemovesTheSelectedEntryAndCancelWritesNothing)
{
    WriteTools({{QStringLiteral("A"), QStringLiteral("a")}, {QStringLiteral("B"), QStringLiteral("b")}});
    TfrmConfigTools dialog(ToolsPath());
    Select(dialog, 0);

    QTest::mouseClick(Control<QPushButton>(dialog, "btnDelete"), Qt::LeftButton);
    dialog.reject();

    EXPECT_EQ(Entries(dialog), QStringList{"B=b"});
    // B is still listed, but no entry is selected after the deletion, so the edits are empty and
    // disabled.
    EXPECT_TRUE(Caption(dialog)->text().isEmpty());
    EXPECT_FALSE(Caption(dialog)->isEnabled());
    EXPECT_EQ(ReadToolsFile(ToolsPath()).size(), 2);
}

// A list that cannot be written is reported and stays in the open dialog; the folder is made only
// when its last level alone is missing.
TEST_F(ConfigToolsTest, AListThatCannotBeWrittenIsReportedAndTheDialogStaysOpen)
{
    // Two ways to fail: for the first path both a and b are missing, one level more than the
    // dialog makes; for the second a folder already has the file's name, so no file can be opened
    // there.
    const QString twoLevelsMissing = m_folder.path() + QStringLiteral("/a/b/") + QLatin1String(kToolsFileName);
    const QString folderInPlaceOfTheFile = m_folder.path() + QStringLiteral("/Qor/") + QLatin1String(kToolsFileName);
    ASSERT_TRUE(QDir().mkpath(folderInPlaceOfTheFile));
    for (const QString& path : {twoLevelsMissing, folderInPlaceOfTheFile}) {
        SCOPED_TRACE(path.toStdString());
        // A new script for each path starts its calls at zero, so the three calls counted below
        // are the file choice, the caption question and the error message.
        ScriptedDialogs dialogs;
        dialogs.AnswerFiles({QStringLiteral("/opt/tools/viewer")}).AnswerText(QStringLiteral("Viewer")).AnswerMessage(mrOk);
        TfrmConfigTools dialog(path);
        dialog.show();
        QTest::mouseClick(Control<QPushButton>(dialog, "btnAdd"), Qt::LeftButton);

        dialog.accept();

        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(Entries(dialog), QStringList{"Viewer=/opt/tools/viewer"});
        ASSERT_EQ(dialogs.Calls().size(), 3u);
        EXPECT_TRUE(dialogs.Calls()[2].text.contains(path)) << dialogs.Calls()[2].text.toStdString();
    }
    EXPECT_FALSE(QFile::exists(m_folder.path() + QStringLiteral("/a")));
}

} // namespace
} // namespace qor::test
