#pragma once

#include <QString>

#include <memory>

namespace qor {

class DataSet;
class TZVParty;

// The report item of the address card; no other prints.
inline constexpr auto kAddressCardReport = "Address_Card1";

// A one-row copy of the fields of the source's current row (type and size kept); no row when
// the source has none.
std::unique_ptr<DataSet> CardCopy(const DataSet& source, const QStringList& fields);

// The address card of the address and person (their current rows) through the report manager:
// the address as the main dataset "Address", the person as the related dataset "Person" by
// AddressID. False without printing for another report item.
bool PrintAddressCard(const TZVParty* party, const QString& reportName, const DataSet& address, bool directPrint,
                      const DataSet& person);

// The fields the card takes of an address and of a person.
const QStringList& AddressCardFields();
const QStringList& PersonCardFields();

} // namespace qor
