/*
 * Answers the lookups that several co-classes share, each with one query whose rows RowsResult
 * turns into a CBOR dataset. The two patient lookups differ only in their columns and go through
 * PatientRows; the journal types and code-number types have queries of their own. Nothing is kept
 * between calls but the constant field lists.
 */
#include "SharedLookups.h"

#include "GetPatientFacade.h"
#include "LookupRows.h"
#include "PatientAddressFields.h"
#include "SqlQuery.h"

namespace qor {

namespace {

namespace address = PatientAddressFields;
namespace patient = EditPatientFacade::Fields;

// Reads one patient by id. The caller passes the select list and the field definitions separately,
// so the two must be changed together: each column is given the field's name as its alias, and
// both callers list them in the same order.
QCborArray PatientRows(Database& database, const QString& columns, const QList<FieldDef>& fields, int patientId)
{
    // The columns are pasted into the SQL as they are, so they must be fixed text from the code,
    // as both callers pass; the id is bound as a value instead.
    SqlQuery query(database, QStringLiteral("SELECT %1 FROM patients WHERE patient_id = :patient").arg(columns));
    query.Bind(QStringLiteral("patient"), patientId);
    return RowsResult(query, fields);
}

} // namespace

QCborArray PatientRecordResult(Database& database, int patientId)
{
    // Built once, on the first call, and only read afterwards, so later calls share it.
    static const QList<FieldDef> fields = {IntegerField(patient::kPatientID),
                                           TextField(patient::kCodeNumber, 40),
                                           TextField(patient::kCodeNumberType, 10),
                                           DateTimeField(patient::kBirthDate),
                                           TextField(patient::kName, 200),
                                           TextField(patient::kNMark, 2),
                                           TextField(patient::kSex, 10),
                                           TextField(patient::kTitle, 100),
                                           TextField(address::kAddress1, 200),
                                           TextField(address::kAddress2, 200),
                                           TextField(address::kZipCode, 20),
                                           TextField(address::kCity, 100),
                                           TextField(address::kCountry, 100),
                                           TextField(patient::kHomePhone, 40),
                                           TextField(patient::kMobilePhone, 40),
                                           IntegerField(patient::kFDUserID),
                                           IntegerField(patient::kFDUnitID),
                                           IntegerField(patient::kFDStatus),
                                           BooleanField(patient::kInterpreterNeeded),
                                           BooleanField(patient::kDeceased),
                                           DateTimeField(patient::kDeceasedDate),
                                           BooleanField(patient::kPrivate),
                                           BooleanField(patient::kDoubleReg),
                                           DateTimeField(patient::kCreated)};
    // The aliases translate the table's column names into those of the facade, such as
    // private_patient into Private and double_registered into DoubleReg. A new field needs an
    // entry here and one in the list above.
    return PatientRows(database,
                       QStringLiteral("patient_id AS PatientID, code_number AS CodeNumber, code_number_type AS CodeNumberType, "
                                      "birth_date AS BirthDate, name AS Name, n_mark AS NMark, sex AS Sex, title AS Title, "
                                      "address1 AS Address1, address2 AS Address2, zip_code AS ZipCode, city AS City, "
                                      "country AS Country, home_phone AS HomePhone, mobile_phone AS MobilePhone, "
                                      "fd_user_id AS FDUserID, fd_unit_id AS FDUnitID, fd_status AS FDStatus, "
                                      "interpreter_needed AS InterpreterNeeded, deceased AS Deceased, "
                                      "deceased_date AS DeceasedDate, private_patient AS Private, "
                                      "double_registered AS DoubleReg, created AS Created"),
                       fields, patientId);
}

QCborArray PatientPersonResult(Database& database, int patientId)
{
    // A subset of the full record, without address, phones and the FD fields, for callers that
    // only need to identify the person.
    static const QList<FieldDef> fields = {
        IntegerField(patient::kPatientID),   TextField(patient::kName, 200),          TextField(patient::kTitle, 100),
        TextField(patient::kCodeNumber, 40), TextField(patient::kCodeNumberType, 10), DateTimeField(patient::kBirthDate),
        TextField(patient::kSex, 10),        BooleanField(patient::kDeceased),        DateTimeField(patient::kDeceasedDate)};
    return PatientRows(database,
                       QStringLiteral("patient_id AS PatientID, name AS Name, title AS Title, code_number AS CodeNumber, "
                                      "code_number_type AS CodeNumberType, birth_date AS BirthDate, sex AS Sex, "
                                      "deceased AS Deceased, deceased_date AS DeceasedDate"),
                       fields, patientId);
}

QCborArray UnitJournalTypesResult(Database& database, int unitId)
{
    // A row in journal_type_access is not enough: a level of 0 counts as no access, and an
    // inactive type is left out whatever the level. So a unit with levels 0 and 1 on two active
    // types gets only the second. The id as second sort key keeps types of equal name in a fixed
    // order.
    SqlQuery query(database,
                   QStringLiteral("SELECT t.journal_type_id AS JournalTypeID, t.name AS Name "
                                  "FROM journal_type_access a JOIN journal_types t ON t.journal_type_id = a.journal_type_id "
                                  "WHERE a.unit_id = :unit AND a.access_level > 0 AND t.active "
                                  "ORDER BY t.name, t.journal_type_id"));
    query.Bind(QStringLiteral("unit"), unitId);
    namespace journalTypes = GetPatientFacade::Fields;
    // These field names come from GetPatientFacade, unlike the patient lookups above, which use
    // those of EditPatientFacade.
    return RowsResult(query, {IntegerField(journalTypes::kJournalTypeID), TextField(journalTypes::kJournalTypeName, 200)});
}

QCborArray CodeNumberTypesResult(Database& database)
{
    // No unit or patient narrows this list, and types marked search_only are included with their
    // flag, so a caller that wants only the others has to filter them out.
    SqlQuery query(database, QStringLiteral("SELECT name AS Name, search_only AS SearchOnly, definition AS Definition "
                                            "FROM code_number_types ORDER BY name"));
    // The names are written out here and must stay equal to the aliases in the query.
    return RowsResult(query, {TextField("Name", 10), BooleanField("SearchOnly"), MemoField("Definition")});
}

} // namespace qor
