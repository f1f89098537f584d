#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in TalonLvFacade.h.
std::span<const FacadeErrorText> TalonLvFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {184, "Number not stated."},
        {185, "Diagnose required."},
        {186, "Wrong number of main diagnosis."},
        {187, "Talon can only be deleted by owner."},
        // Latvian outpatient talons.
        {1240, "A talon is saved as exactly one talon row"},
        {1241, "The talon does not exist"},
        {1242, "A talon keeps its patient, casebook and unit"},
        {1243, "The talon's patient does not exist"},
        {1540, "The patient's talon attributes are saved one row at a time"},
        {1541, "The talon report code systems are saved as one row"},
        {1542, "The talon list cannot be read"},
        {1782, "The health agency's service did not take the talon report"},
    };
    return kTexts;
}

} // namespace qor
