#include "FacadeErrors.h"

#include <iterator>

namespace qor {

// Texts of the server's error codes (HRESULT 0x80040200 + code).
const FacadeErrorText kFacadeErrorTexts[] = {
    {12, "Session ticket has expired"},
    {13, "Session not found"},
    {15, "You dont have read access"},
    {25, "Wrong Username/Password"},
    {80, "Cannot delete document ,\nthere are linked documents."},
    {88, "Incorrect EID. Stated EID already exits."},
    {89, "Invalid EID."},
    {101, "TmItem not found"},
    {102, "TmItem version not found"},
    {103, "TmItem is not available"},
    {116, "User does not have access to TmItem"},
    {136, "Message must be sent by owner"},
    {144, "Health issue is canceled and can not be canceled again"},
    {145, "Share is in use and can not be deleted"},
    {146, "Access level is in use and can not be deleted"},
    {147, "Unit is in use and can not be deleted"},
    {151, "Start/end date overlapps a previous child care center registration"},
    {152, "Start date can not be later then end date"},
    {170, "Sequence ID missing."},
    {171, "Origin Datarow ID missing."},
    {172, "Sequence ID not stated."},
    {173, "Multiple records not allowed"},
    {183, "Record is in use and can not be deleted"},
    {184, "Number not stated."},
    {185, "Diagnose required."},
    {186, "Wrong number of main diagnosis."},
    {187, "Talon can only be deleted by owner."},
    {192, "User must change password"},
    {193, "Password has expired"},
    {196, "Address for SMS-service not found"},
    {197, "Administrative rights required"},
    {206, "Casebook type is in use and can not be deleted."},
    {207, "Not the latest version. Unable to save."},
    {241, "Client version does not match the server"},
    {242, "You do not have write access"},
    {243, "You do not have sign access"},
    {244, "You are not a member of the unit"},
    {245, "Too many failed logins. Try again later."},
    {246, "The new password does not meet the password policy"},
    {250, "Data row not found"},
    {251, "The data row version is signed already"},
    {261, "You can only use predefined keywords in this casebook"},
    {270, "EID not specified for selected Unit"},
    {271, "Message type is not active"},
    {272, "Message not found"},
    // The address register's validation.
    {280, "Addressname is missing"},
    {281, "Name of person is missing"},
    // The planner's bookings, waiting lists and templates.
    {340, "The unit has no planner"},
    {341, "The user or resource does not belong to the unit"},
    {342, "The appointment ends before it starts"},
    {343, "Reservation not found"},
    {344, "Waiting-list entry not found"},
    {345, "Template period not found"},
    {346, "Invalid identifier"},
    {347, "Waiting list not found"},
};
const int kFacadeErrorTextCount = int(std::size(kFacadeErrorTexts));

} // namespace qor
