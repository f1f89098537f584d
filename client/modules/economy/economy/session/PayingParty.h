#pragma once

#include <QString>

namespace qor {

class IFrameDataServices;
class TThisEcSession;

// The address block of the liable payer of a payment.
struct TPayingParty {
    QString PartyType, Name, Address1, Address2, ZipCode, City, State, Country, CareOf;

    bool operator==(const TPayingParty&) const = default;
};

// The payer of a payment from the session's patient, relative and company: the company for an
// addressId of 1 or more; else the patient for a relativeId below 1; else the patient in care of
// the relative, at the relative's address.
TPayingParty GetPayingParty(const TThisEcSession& session, int addressId, int relativeId);
// The same for the patient, loaded into a session of its own with that company or relative.
TPayingParty GetPayingParty(IFrameDataServices& frameData, int patientId, int addressId, int relativeId);
// The payer as printed: a block without Address1 is read again, for a company (addressId of 1 or
// more) from the address register, else for a relative of the patient from the patient's
// relatives, then with the relative's own name and care-of; a payer not found stays as it was.
TPayingParty PrintedPayer(IFrameDataServices& frameData, const TPayingParty& payer, int patientId, int addressId, int relativeId);

} // namespace qor
