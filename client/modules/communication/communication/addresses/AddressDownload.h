#pragma once

#include <QString>

namespace qor {

// The request that opens the outside address-download page for the session's unit; the Info is
// encrypted with the unit's ticket (client/modules/records/cps TicketEncryption.h).

// "<Info><UnitId>eid</UnitId><UserId>userId</UserId><UserIdType>docId</UserIdType></Info>".
QString IdentityDocument(const QString& eid, int userId);

// The page: url, "?UnitId=" eid, "&Info=" the encrypted identity, "&Client=Qor",
// "&DecryptMethod=Ticket", each value form-encoded (the Eid too).
QString AddressDownloadPage(const QString& url, const QString& eid, const QString& encryptedInfo);

} // namespace qor
