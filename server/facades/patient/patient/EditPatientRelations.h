#pragma once

#include <QCborArray>
#include <optional>

namespace qor {

class DataSet;
class Database;
struct EditableTable;

// What the patient card keeps beside the patient row. Each read answers one dataset of the
// patient's rows (fields in docs/protocol.md). Each save takes a delta of such a dataset, with
// the optimistic checks of DeltaApply.h (ConcurrencyError), stores a null date or text as
// null, and refuses rows of a patient that does not exist (FacadeError kPatientNotFoundCode).

// Every address row, the domicile (AddressType 0) first.
QCborArray AddressesResult(Database& database, int patientId);
// Also keeps the address columns of the patients row (shown with the patient) equal to the
// patient's domicile address, empty without one.
void SaveAddresses(Database& database, const DataSet& delta);

// The tables of addresses, relatives and employers; their migrations are written from them.
const EditableTable& PatientAddressesTable();
const EditableTable& RelativesTable();
const EditableTable& EmployersTable();

QCborArray RelativesResult(Database& database, int patientId);
// FacadeError kRelativeNameMissingCode for a new or changed relative without a name. Returns
// the number of rows the delta holds.
int SaveRelatives(Database& database, const DataSet& delta);

QCborArray EmployersResult(Database& database, int patientId);
void SaveEmployers(Database& database, const DataSet& delta);

// TermID, TermName, Description of the terms patients may have codes of.
QCborArray CodeTermsResult(Database& database);
// PatientID, TermID, TermName, Code of the patient's codes.
QCborArray PatientCodesResult(Database& database, int patientId);
// Replaces the codes of every patient the rows name, and of `patientId` when given, with the
// rows whose Code is not blank (one per code term and patient; FacadeProtocolError for a term
// named twice). FacadeError kUnknownCodeTermCode for a term that is no code term.
void SavePatientCodes(Database& database, DataSet& codes, std::optional<int> patientId);

} // namespace qor
