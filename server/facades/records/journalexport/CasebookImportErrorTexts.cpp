#include "FacadeErrorTexts.h"
#include "CasebookDocument.h"
#include "CasebookTransfer.h"

namespace qor {

// The texts of the server codes the journalexport area raises.
std::span<const FacadeErrorText> CasebookImportErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Casebooks received from other installations.
        {kCasebookMalformedCode, "The casebook does not read"},
        {kCasebookVersionUnknownCode, "The casebook is of a version this server does not read"},
        {kCasebookModuleUnknownCode, "The casebook holds rows of a module this server does not keep"},
        {kCasebookImportedAlreadyCode, "The casebook was imported already"},
        {kCasebookPatientUnmatchedCode, "No single patient matches the casebook"},
        {kCasebookFieldInvalidCode, "The casebook holds a field its module does not take"},
    };
    return kTexts;
}

} // namespace qor
