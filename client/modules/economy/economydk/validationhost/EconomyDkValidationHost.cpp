#include "EconomyDk_ValidationDll.h"
#include "Registry.h"

namespace qor {

// Bills validate through the library the server keeps, verified against the machine's pinned key.
bool RegisterEconomyDkValidationHost()
{
    economydk::TEconomyDk::InstallValidationHostMaker([](const economydk::TEconomyDk& economy) {
        const QByteArray key = economydk::ConfiguredBillValidationKey(Registry(RegistryRoot::LocalMachine));
        return std::make_unique<economydk::TValidationDll>(economy, key);
    });
    return true;
}

} // namespace qor
