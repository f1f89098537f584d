#pragma once

#include <QCborArray>
#include <QList>
#include <QString>
#include <QVariantHash>

namespace qor {

class CallContext;
class DataSet;
struct AddressLikeness;
struct EditableTable;
struct FieldDef;

// The register's addresses and their persons, as the clients edit them.
const EditableTable& AddressesTable();
const EditableTable& AddressPersonsTable();

// Server codes of the register's validation (texts in AddressErrorTexts.cpp).
inline constexpr int kEidExistsCode = 88;  // another address has the EID
inline constexpr int kInvalidEidCode = 89; // an EID of blanks only
inline constexpr int kAddressNameMissingCode = 280;
inline constexpr int kPersonNameMissingCode = 281;

// Address rows: AddressID, Name, Address1, Address2, ZipCode, City, State, District, Country,
// PhoneNumber, FaxNumber, Email, HomePage, EID, Comment, Active, UserCodeSysID.
QCborArray NewAddressResult(CallContext& context);
QCborArray AddressResult(CallContext& context, int addressId);
QCborArray AddressesByEidResult(CallContext& context, const QString& eid);
// Every address (inactive ones when asked) with PersonCount, the number of its active persons,
// by name; groupId above 0: the members of that group only.
QCborArray AddressListResult(CallContext& context, int groupId, bool includeInactive);
QCborArray SimilarAddressesResult(CallContext& context, const AddressLikeness& values);

// Applies the delta and returns the id of its last row. Refuses a name of blanks (280), an EID
// of blanks (89) or of another address (88), a user code system that is none, and, unless the
// caller is an administrator, a set or changed EID or user code system (197). A deleted address
// takes its persons, codes, message types, usages and group memberships with it.
int SaveAddresses(CallContext& context, const DataSet& delta);

// Person rows: PersonID, AddressID, Name, Title, PhoneNumber, MobilePhone, Email, Pager, EID,
// Comment, Active.
QCborArray NewPersonResult(CallContext& context);
QCborArray PersonResult(CallContext& context, int personId);
QCborArray AddressPersonsResult(CallContext& context, int addressId);
// Applies the delta (a null Active is stored as true) and returns the number of rows written.
// Refuses a name of blanks (281) and an address that does not exist.
int SavePersons(CallContext& context, const DataSet& delta);

// The rows of a select with named bindings, as a dataset of the fields.
QCborArray QueryRows(CallContext& context, const QString& statement, const QList<FieldDef>& fields, const QVariantHash& bindings);

// FacadeError 15 unless the address exists.
void RequireAddress(CallContext& context, int addressId);

} // namespace qor
