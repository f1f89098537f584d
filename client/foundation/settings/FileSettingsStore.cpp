#include "RegItem.h"
#include "SettingsFileFormat.h"
#include "SettingsStore.h"
#include "SettingsValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qor {
namespace {

QFileDevice::Permissions PermissionsOf(SettingsFileAccess access)
{
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    return access == SettingsFileAccess::OwnerOnly ? owner : owner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
}

class FileSettingsStore final : public ISettingsStore {
public:
    FileSettingsStore(QString fileName, SettingsFileAccess access) : m_fileName(std::move(fileName)), m_access(access) {}

    std::unique_ptr<TRegItem> LoadBranch(const QString& branchName) override
    {
        if (!QFileInfo::exists(m_fileName))
            return nullptr;
        QFile file(m_fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw ESettingsError(QStringLiteral("Cannot read the settings file \"%1\": %2").arg(m_fileName, file.errorString()));
        return SettingsBranchFromXml(file.readAll(), branchName, QStringLiteral("the file \"%1\"").arg(m_fileName));
    }

    void SaveBranch(const TRegItem& branch) override
    {
        const QByteArray xml = SettingsBranchToXml(branch);
        LoadBranch(branch.Name()); // a corrupt file is refused, never overwritten
        if (!QDir().mkpath(QFileInfo(m_fileName).absolutePath()))
            Fail(QStringLiteral("its folder cannot be created"));
        QSaveFile file(m_fileName);
        if (!file.open(QIODevice::WriteOnly))
            Fail(file.errorString());
        if (!file.setPermissions(PermissionsOf(m_access)))
            Fail(QStringLiteral("its permissions cannot be set"));
        if (file.write(xml) != xml.size() || !file.commit())
            Fail(file.errorString());
    }

private:
    [[noreturn]] void Fail(const QString& reason) const
    {
        throw ESettingsError(QStringLiteral("Cannot write the settings file \"%1\": %2").arg(m_fileName, reason));
    }

    QString m_fileName;
    SettingsFileAccess m_access;
};

} // namespace

std::unique_ptr<ISettingsStore> MakeFileSettingsStore(QString fileName, SettingsFileAccess access)
{
    return std::make_unique<FileSettingsStore>(std::move(fileName), access);
}

} // namespace qor
