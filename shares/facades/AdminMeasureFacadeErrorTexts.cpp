/*
 * Gives the English sentences for two separate runs of procedure-register codes, 1423 to 1424 and
 * 1640 to 1644, as one constant table.
 */
#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminMeasureFacade.h.
std::span<const FacadeErrorText> AdminMeasureFacadeErrorTexts()
{
    // 1423 and 1424 repeat the values of kMeasureListUnknownCode and kMeasureListBoundCode as
    // plain literals, so renumbering either constant means changing its row too.
    static constexpr FacadeErrorText kTexts[] = {
        {1423, "The procedure register does not exist"},
        {1424, "The casebook type offers the procedure register already"},
        {1640, "The procedure register holds entries and can not be deleted"},
        {1641, "The procedure register is in use and can not be deleted"},
        {1642, "A procedure or folder needs a name"},
        {1643, "A procedure or folder stands at the top of its register or in one of its folders, once"},
        {1644, "Selected item has subitems and can not be deleted."},
    };
    return kTexts;
}

} // namespace qor
