#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in InPatientFacade.h.
std::span<const FacadeErrorText> InPatientFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {207, "Not the latest version. Unable to save."},
        // In-patient stays.
        {1040, "The stay does not exist"},
        {1041, "A stay is saved one at a time"},
        {1042, "The patient of the stay does not exist"},
        {1043, "The bed is occupied by another stay in that period"},
        {1044, "The ward, room and bed must belong to the unit, ward and room chosen"},
        {1045, "The stay belongs to other units"},
        {1046, "A care provider of the stay is not a user"},
        {1047, "The unit of the stay does not exist"},
        {1048, "The stay has no admission date"},
        {1049, "A stay keeps the patient it was registered for"},
        {1050, "A stay can not end before it starts"},
        {1051, "A linked row of the stay belongs to another patient"},
    };
    return kTexts;
}

} // namespace qor
