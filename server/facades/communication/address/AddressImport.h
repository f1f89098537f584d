#pragma once

class QCborArray;

namespace qor {

class CallContext;
class DataSet;

// The addresses of a received address-register message, written whole or not at all, by an
// administrator (197): each row of entries writes the address fields it carries into the stored
// address of its AddressID (15 for none), or, where that is null, into a new address; then the
// address starts to accept those types of its place in addedTypes (a list of type names per row)
// that the catalogue knows and it does not accept yet, without a receipt. Each address passes
// the checks of SaveAddresses; an inactive type is refused (15).
void ImportAddresses(CallContext& context, DataSet& entries, const QCborArray& addedTypes);

} // namespace qor
