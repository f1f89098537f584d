#include "DataError.h"
#include "FacadeProxy.h"
#include "RegItem.h"
#include "SettingsFileFormat.h"
#include "SettingsStore.h"
#include "SettingsValues.h"
#include "Zlib.h"

namespace qor {
namespace {

class DatabaseSettingsStore final : public ISettingsStore {
public:
    DatabaseSettingsStore(TUserRec userRec, SettingsScope scope)
        : m_session{userRec.server, userRec.ticket}, m_userRec(std::move(userRec)), m_scope(scope)
    {
    }

    std::unique_ptr<TRegItem> LoadBranch(const QString& branchName) override
    {
        const std::optional<QByteArray> blob = FacadeProxy::Call(m_session, SettingsFacade::LoadSettings, m_scope, OwnerId(),
                                                                 branchName);
        if (!blob)
            return nullptr;
        const QString source = QStringLiteral("the database branch \"%1\"").arg(branchName);
        QByteArray xml;
        try {
            xml = ZlibDecompress(*blob);
        } catch (const DataError& error) {
            throw ESettingsError(QStringLiteral("The settings in %1 are corrupt: %2").arg(source, error.Message()));
        }
        return SettingsBranchFromXml(xml, branchName, source);
    }

    void SaveBranch(const TRegItem& branch) override
    {
        const QByteArray blob = ZlibCompress(SettingsBranchToXml(branch));
        LoadBranch(branch.Name()); // a corrupt stored branch is refused, never overwritten
        FacadeProxy::Call(m_session, SettingsFacade::SaveSettings, m_scope, OwnerId(), branch.Name(), blob);
    }

private:
    int OwnerId() const { return m_scope == SettingsScope::User ? m_userRec.userId : m_userRec.unitId; }

    FacadeSession m_session;
    TUserRec m_userRec;
    SettingsScope m_scope;
};

} // namespace

std::unique_ptr<ISettingsStore> MakeDatabaseSettingsStore(TUserRec userRec, SettingsScope scope)
{
    return std::make_unique<DatabaseSettingsStore>(std::move(userRec), scope);
}

} // namespace qor
