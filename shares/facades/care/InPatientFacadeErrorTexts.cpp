/*
 * Maps the in-patient server codes to the English messages for them. The codes come from the
 * facade's constants, so a renumbering in InPatientFacade.h reaches this table by itself, while a
 * new code needs its own row here.
 */
#include "FacadeErrorTexts.h"
#include "InPatientFacade.h"

namespace qor {

// The texts of the server codes declared in InPatientFacade.h.
std::span<const FacadeErrorText> InPatientFacadeErrorTexts()
{
    // Code 207 stands apart from the run 1040 to 1051, so a row's position can not be worked out
    // from its code.
    static constexpr FacadeErrorText kTexts[] = {
        {InPatientFacade::kStaleStayVersionCode, "Not the latest version. Unable to save."},
        // In-patient stays.
        {InPatientFacade::kStayNotFoundCode, "The stay does not exist"},
        {InPatientFacade::kOneStayAtATimeCode, "A stay is saved one at a time"},
        {InPatientFacade::kStayPatientNotFoundCode, "The patient of the stay does not exist"},
        {InPatientFacade::kBedOccupiedCode, "The bed is occupied by another stay in that period"},
        {InPatientFacade::kPlacementCode, "The ward, room and bed must belong to the unit, ward and room chosen"},
        {InPatientFacade::kStayOfAnotherUnitCode, "The stay belongs to other units"},
        {InPatientFacade::kStayCareProviderNotFoundCode, "A care provider of the stay is not a user"},
        {InPatientFacade::kStayUnitNotFoundCode, "The unit of the stay does not exist"},
        {InPatientFacade::kStayWithoutAdmissionCode, "The stay has no admission date"},
        {InPatientFacade::kStayPatientChangedCode, "A stay keeps the patient it was registered for"},
        {InPatientFacade::kStayEndsBeforeStartCode, "A stay can not end before it starts"},
        {InPatientFacade::kStayLinkOfAnotherPatientCode, "A linked row of the stay belongs to another patient"},
    };
    // Returning the view copies no rows; they live as long as the program.
    return kTexts;
}

} // namespace qor
