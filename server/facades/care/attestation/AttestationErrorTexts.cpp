#include "FacadeErrorTexts.h"
#include "AttestationFacadeOperations.h"

namespace qor {

// The texts of the server codes the attestation area raises.
std::span<const FacadeErrorText> AttestationErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Attestation and drafts.
        {kEntryNotSignableHereCode, "The entry is kept by a module whose entries are not signed in the attestation list"},
    };
    return kTexts;
}

} // namespace qor
