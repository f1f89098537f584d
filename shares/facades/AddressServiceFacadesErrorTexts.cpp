#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AddressServiceFacades.h.
std::span<const FacadeErrorText> AddressServiceFacadesErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The message server and clients of the console.
        {1820, "No message client has this EAN"},
        {1821, "Another unit is connected to this message client"},
        {1822, "Message types are only changed here, never added or removed"},
        {1823, "The unit does not exist"},
        {1824, "An EAN takes at most 40 characters"},
        {1825, "A service address must be an https address"},
        {1826, "Unknown Gantu service"},
        // The message clients added by the console's import.
        {2180, "A message client of this EAN exists already"},
        {2181, "Message clients are only added here"},
        {2182, "A new message client needs its EAN, public key, private key set, pass phrase and a key status of F, I or N"},
    };
    return kTexts;
}

} // namespace qor
