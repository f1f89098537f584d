#pragma once

#include <QString>

namespace qor {

// What the checks before sending a stored prescription are given.
struct TPrescriptionSendFacts {
    int dataRowId = 0;
    int patientId = 0;
    int unitId = 0;
    int ownedBy = 0; // the owner's user data id
    int fee = 0;
    int addressId = 0; // the receiving pharmacy
    // A drug row needs the special prescription form.
    bool specialForm = false;
    // The receiver is one of the prescriber's central pharmacies.
    bool centralPharmacy = false;
};

// The checks and the sending of a stored prescription as an electronic message; installed by the
// part that builds the message.
class IPrescriptionSending {
public:
    virtual ~IPrescriptionSending() = default;
    // Lines ending in CR LF of what is missing for the patient (code number when the facts ask
    // for a central pharmacy or the special form, address for the special form), the unit, the
    // prescriber and the receiver; empty when sending may go ahead.
    virtual QString Check(const TPrescriptionSendFacts& facts) = 0;
    // True when the message left or was put on the "To send" list.
    virtual bool Send(int dataRowId) = 0;
};

// Kept, not owned; nullptr removes it.
void SetPrescriptionSending(IPrescriptionSending* sending);
IPrescriptionSending* PrescriptionSending();

} // namespace qor
