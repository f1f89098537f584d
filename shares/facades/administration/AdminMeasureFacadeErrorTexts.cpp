/*
 * Gives the procedure register error codes their English texts, in a table that lives as long as
 * the program.
 */
#include "FacadeErrorTexts.h"
#include "AdminMeasureFacade.h"

namespace qor {

// The texts of the server codes declared in AdminMeasureFacade.h.
std::span<const FacadeErrorText> AdminMeasureFacadeErrorTexts()
{
    // A refused deletion has separate codes for a register with entries and one in use. The place
    // text covers two cases: a new entry under no folder of its register, and a stored entry being
    // moved, hence "once".
    static constexpr FacadeErrorText kTexts[] = {
        {AdminMeasureFacade::kMeasureListUnknownCode, "The procedure register does not exist"},
        {AdminMeasureFacade::kMeasureListBoundCode, "The casebook type offers the procedure register already"},
        {AdminMeasureFacade::kListNotEmptyCode, "The procedure register holds entries and can not be deleted"},
        {AdminMeasureFacade::kListInUseCode, "The procedure register is in use and can not be deleted"},
        {AdminMeasureFacade::kItemNameMissingCode, "A procedure or folder needs a name"},
        {AdminMeasureFacade::kItemPlaceInvalidCode,
         "A procedure or folder stands at the top of its register or in one of its folders, once"},
        {AdminMeasureFacade::kItemHasSubItemsCode, "Selected item has subitems and can not be deleted."},
    };
    return kTexts;
}

} // namespace qor
