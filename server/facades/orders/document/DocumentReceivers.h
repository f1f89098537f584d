#pragma once

#include "FacadeOp.h"

namespace qor {

class DataSet;
class Database;

// The receiver of each document version as the editor wrote it: an address row (AddressId of
// the register or none, Name, Address1, Address2, ZipCode, City) and a person row (PersonId or
// none, Name, Title), each there or not, in document_receivers. The EID comes from the register.
namespace DocumentReceivers {

// The first row of each recordset, in the layouts of DocumentFacade::AddressFields and
// PersonFields; its ids 0 or less count as none. FacadeProtocolError for a recordset without
// the layout's fields.
struct Receiver {
    QList<QVariant> address; // empty: no address row
    QList<QVariant> person;  // empty: no person row
    int AddressId() const;
    int PersonId() const;
};
Receiver FromRecordsets(const DataSet& address, const DataSet& person);

void Store(Database& database, int dataRowId, int version, const Receiver& receiver);
void Copy(Database& database, int dataRowId, int fromVersion, int toVersion);
void RemoveAll(Database& database, int dataRowId);
// The stored rows of the version in the facade's layouts; none, one row each.
FacadeDataSet ReadAddress(Database& database, int dataRowId, int version);
FacadeDataSet ReadPerson(Database& database, int dataRowId, int version);

} // namespace DocumentReceivers

} // namespace qor
