#include "RegItem.h"
#include "SettingsRegistryMap.h"
#include "SettingsStore.h"

namespace qor {
namespace {

const QString kSettingsKey = QStringLiteral("\\software\\Kavlen\\Qor\\");

class RegistrySettingsStore final : public ISettingsStore {
public:
    explicit RegistrySettingsStore(std::unique_ptr<Registry> registry) : m_registry(std::move(registry)) {}

    std::unique_ptr<TRegItem> LoadBranch(const QString& branchName) override
    {
        const std::optional<RegistryKeyTree> key = m_registry->ReadTree(kSettingsKey + branchName);
        return key ? SettingsBranchOf(*key, branchName) : nullptr;
    }

    void SaveBranch(const TRegItem& branch) override
    {
        m_registry->WriteTree(kSettingsKey + branch.Name(), RegistryTreeOf(branch));
    }

private:
    std::unique_ptr<Registry> m_registry;
};

} // namespace

std::unique_ptr<ISettingsStore> MakeRegistrySettingsStore(std::unique_ptr<Registry> registry)
{
    return std::make_unique<RegistrySettingsStore>(std::move(registry));
}

} // namespace qor
