#include "FacadeErrorTexts.h"
#include "PrescDkFacade.h"

namespace qor {

// The texts of the server codes declared in PrescDkFacade.h.
std::span<const FacadeErrorText> PrescDkFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Danish prescription forms and patient information.
        {PrescDkFacade::kTooManyDrugRecordsCode, "A prescription form holds at most 99 drugs"},
        {PrescDkFacade::kPackageWithoutDrugCode, "A package line belongs to no drug record"},
        {PrescDkFacade::kDrugRecordRefusedCode, "A drug record needs a name and a sort order of its own"},
        {PrescDkFacade::kPrescriptionOfOtherPatientCode, "The prescription belongs to another casebook"},
        {PrescDkFacade::kPatientInfoRowsCode, "Patient information is saved one row at a time"},
    };
    return kTexts;
}

} // namespace qor
