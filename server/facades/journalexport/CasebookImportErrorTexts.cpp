#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes the journalexport area raises.
std::span<const FacadeErrorText> CasebookImportErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Casebooks received from other installations.
        {1170, "The casebook does not read"},
        {1171, "The casebook is of a version this server does not read"},
        {1172, "The casebook holds rows of a module this server does not keep"},
        {1173, "The casebook was imported already"},
        {1174, "No single patient matches the casebook"},
        {1175, "The casebook holds a field its module does not take"},
    };
    return kTexts;
}

} // namespace qor
