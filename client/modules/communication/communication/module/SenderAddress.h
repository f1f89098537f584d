#pragma once

namespace qor {

class DataSet;
class TZVMessageFrame;

// Appends the received message's sender as one address row (AddressId, Name, Address1,
// Address2, ZipCode, City): the register's row for a sender of the register, the envelope's
// FromSystem for one outside it; nothing when the register row is gone.
void AppendSenderAddress(DataSet& address, TZVMessageFrame& frame);

// The register's row of the sender's address; nothing when it is gone.
void AppendRegisteredSenderAddress(DataSet& address, int addressId);

} // namespace qor
