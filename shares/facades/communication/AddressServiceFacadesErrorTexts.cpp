#include "FacadeErrorTexts.h"
#include "AddressServiceFacades.h"

namespace qor {

// The texts of the server codes declared in AddressServiceFacades.h.
std::span<const FacadeErrorText> AddressServiceFacadesErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The message server and clients of the console.
        {AdminOrvexFacade::kUnknownMessageClientCode, "No message client has this EAN"},
        {AdminOrvexFacade::kClientConnectedElsewhereCode, "Another unit is connected to this message client"},
        {AdminOrvexFacade::kMessageTypeFixedCode, "Message types are only changed here, never added or removed"},
        {AdminOrvexFacade::kUnknownUnitCode, "The unit does not exist"},
        {AdminOrvexFacade::kMessageTextTooLongCode, "An EAN takes at most 40 characters"},
        {AdminGantuFacade::kServiceUrlNotUsableCode, "A service address must be an https address"},
        {AdminGantuFacade::kUnknownServiceCode, "Unknown Gantu service"},
        // The message clients added by the console's import.
        {AdminOrvexFacade::kMessageClientExistsCode, "A message client of this EAN exists already"},
        {AdminOrvexFacade::kMessageClientsOnlyAddedCode, "Message clients are only added here"},
        {AdminOrvexFacade::kMessageClientIncompleteCode,
         "A new message client needs its EAN, public key, private key set, pass phrase and a key status of F, I or N"},
    };
    return kTexts;
}

} // namespace qor
