#include "PluginTempFiles.h"

#include "DataSet.h"
#include "Error.h"
#include "MessageDialogs.h"
#include "ZVTempFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcPluginFiles, "qor.reportplugin.files")

QTemporaryDir& SessionFolder()
{
    static QTemporaryDir folder = [] {
        const TZVTempFile probe; // makes and checks the user's private folder
        return QTemporaryDir(QFileInfo(probe.FileName()).absolutePath() + QStringLiteral("/plugins-XXXXXX"));
    }();
    if (!folder.isValid())
        throw EZVTempFileError(QStringLiteral("Cannot create the folder for report plug-ins"));
    return folder;
}

} // namespace

QString PluginSessionFolder()
{
    return SessionFolder().path();
}

QString NewPluginTempFile(const QString& extension)
{
    const auto file = TZVTempFile::CreateIn(PluginSessionFolder(), extension, false);
    return file->FileName();
}

bool IsInPluginSessionFolder(const QString& fileName)
{
    const QFileInfo file(fileName);
    return file.exists() && file.isFile() &&
           QFileInfo(file.canonicalFilePath()).absolutePath() == QDir(PluginSessionFolder()).canonicalPath();
}

std::unique_ptr<DataSet> TakeRecordFile(const QString& fileName)
{
    if (!IsInPluginSessionFolder(fileName)) {
        qCWarning(lcPluginFiles).noquote() << "A report plug-in named a record file outside its folder:" << fileName;
        return nullptr;
    }
    QFile file(fileName);
    if (file.size() <= 0) {
        file.remove();
        MessageDlgDefault(QStringLiteral("No report Record was generated!"), MsgDlgType::mtInformation, mbOK, mbOK, 0);
        return nullptr;
    }
    std::unique_ptr<DataSet> records;
    if (file.open(QIODevice::ReadOnly)) {
        try {
            records = DataSet::FromCbor(file.readAll());
        } catch (const Exception& error) {
            qCWarning(lcPluginFiles).noquote() << "The report record file" << fileName << "does not parse:" << error.Message();
        }
        file.close();
    }
    file.remove();
    return records;
}

} // namespace qor
