/*
 * Checks the life of a plug-in's record file: it is created in the session folder, read once into
 * a data set and deleted by that reading. The failing cases are an empty file, which is reported
 * to the user, and a path leading outside the folder, which must be left untouched.
 */
#include "PluginTempFiles.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace qor {
namespace {

// A failed ASSERT leaves just this helper, not the calling test. The file is closed on return, so
// the bytes are on disk before the test reads them.
void Write(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray OneRow()
{
    DataSet rows;
    rows.AddFieldDef({QStringLiteral("Name"), FieldType::String, 20});
    rows.Append();
    rows.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Märta"));
    rows.Post();
    return rows.ToCbor(MarshalOptions::AllRecords);
}

TEST(PluginTempFilesTest, NewFilesLieInTheSessionFolderClosedToOthers)
{
    const QString fileName = NewPluginTempFile(QStringLiteral("rep"));
    EXPECT_TRUE(fileName.endsWith(QStringLiteral(".rep")));
    EXPECT_TRUE(IsInPluginSessionFolder(fileName));
    // Masks out the read bits of group and others: a folder with mode 0700 gives 0 and passes, one
    // with 0750 does not.
    EXPECT_EQ(QFile::permissions(PluginSessionFolder()) & (QFile::ReadGroup | QFile::ReadOther), 0);
    QFile::remove(fileName);
}

TEST(PluginTempFilesTest, ARecordFileIsReadAndDeleted)
{
    const QString fileName = NewPluginTempFile(QStringLiteral("rep"));
    Write(fileName, OneRow());
    const std::unique_ptr<DataSet> rows = TakeRecordFile(fileName);
    ASSERT_NE(rows, nullptr);
    rows->First();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Märta"));
    EXPECT_FALSE(QFile::exists(fileName));
}

TEST(PluginTempFilesTest, AnEmptyRecordFileIsReportedAndDeleted)
{
    test::ScriptedDialogs dialogs;
    // The answer is scripted before the call, because TakeRecordFile opens the message itself.
    dialogs.AnswerMessage(mrOk);
    const QString fileName = NewPluginTempFile(QStringLiteral("rep"));
    EXPECT_EQ(TakeRecordFile(fileName), nullptr);
    // An ASSERT, since the next lines index the first call.
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("No report Record was generated!"));
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtInformation);
    EXPECT_FALSE(QFile::exists(fileName));
}

// Tries two ways out of the folder: a plain path elsewhere, and a link whose own name lies inside
// the folder but whose target does not. Judging by the name alone would let the link through.
TEST(PluginTempFilesTest, AFileOutsideTheSessionFolderIsNeitherReadNorDeleted)
{
    QTemporaryFile outside(QDir::tempPath() + QStringLiteral("/outside-XXXXXX.rep"));
    ASSERT_TRUE(outside.open());
    outside.write(OneRow());
    // The temporary file stays open, so its row is flushed; a nullptr below then cannot come from
    // an empty file.
    outside.flush();
    const QString linked = NewPluginTempFile(QStringLiteral("rep"));
    // The name must be free, as QFile::link does not replace an existing file.
    QFile::remove(linked);
    ASSERT_TRUE(QFile::link(outside.fileName(), linked));
    for (const QString& fileName : {outside.fileName(), linked}) {
        EXPECT_FALSE(IsInPluginSessionFolder(fileName)) << fileName.toStdString();
        EXPECT_EQ(TakeRecordFile(fileName), nullptr) << fileName.toStdString();
    }
    EXPECT_TRUE(QFile::exists(outside.fileName()));
    // Removes the link itself, not its target; the QTemporaryFile deletes its own file.
    QFile::remove(linked);
}

} // namespace
} // namespace qor
