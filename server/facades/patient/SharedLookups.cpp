#include "SharedLookups.h"

#include "LookupRows.h"
#include "SqlQuery.h"

namespace qor {

namespace {

QCborArray PatientRows(Database& database, const QString& columns, const QList<FieldDef>& fields, int patientId)
{
    SqlQuery query(database, QStringLiteral("SELECT %1 FROM patients WHERE patient_id = :patient").arg(columns));
    query.Bind(QStringLiteral("patient"), patientId);
    return RowsResult(query, fields);
}

} // namespace

QCborArray PatientRecordResult(Database& database, int patientId)
{
    static const QList<FieldDef> fields = {
        IntegerField("PatientID"),   TextField("CodeNumber", 40),   TextField("CodeNumberType", 10),
        DateTimeField("BirthDate"),  TextField("Name", 200),        TextField("NMark", 2),
        TextField("Sex", 10),        TextField("Title", 100),       TextField("Address1", 200),
        TextField("Address2", 200),  TextField("ZipCode", 20),      TextField("City", 100),
        TextField("Country", 100),   TextField("HomePhone", 40),    TextField("MobilePhone", 40),
        IntegerField("FDUserID"),    IntegerField("FDUnitID"),      IntegerField("FDStatus"),
        BooleanField("InterpreterNeeded"), BooleanField("Deceased"), DateTimeField("DeceasedDate"),
        BooleanField("Private"),     BooleanField("DoubleReg"),     DateTimeField("Created")};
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
    static const QList<FieldDef> fields = {
        IntegerField("PatientID"), TextField("Name", 200), TextField("Title", 100), TextField("CodeNumber", 40),
        TextField("CodeNumberType", 10), DateTimeField("BirthDate"), TextField("Sex", 10), BooleanField("Deceased"),
        DateTimeField("DeceasedDate")};
    return PatientRows(database,
                       QStringLiteral("patient_id AS PatientID, name AS Name, title AS Title, code_number AS CodeNumber, "
                                      "code_number_type AS CodeNumberType, birth_date AS BirthDate, sex AS Sex, "
                                      "deceased AS Deceased, deceased_date AS DeceasedDate"),
                       fields, patientId);
}

QCborArray UnitJournalTypesResult(Database& database, int unitId)
{
    SqlQuery query(database, QStringLiteral("SELECT t.journal_type_id AS JournalTypeID, t.name AS Name "
                                            "FROM journal_type_access a JOIN journal_types t ON t.journal_type_id = a.journal_type_id "
                                            "WHERE a.unit_id = :unit AND a.access_level > 0 AND t.active "
                                            "ORDER BY t.name, t.journal_type_id"));
    query.Bind(QStringLiteral("unit"), unitId);
    return RowsResult(query, {IntegerField("JournalTypeID"), TextField("Name", 200)});
}

QCborArray CodeNumberTypesResult(Database& database)
{
    SqlQuery query(database, QStringLiteral("SELECT name AS Name, search_only AS SearchOnly, definition AS Definition "
                                            "FROM code_number_types ORDER BY name"));
    return RowsResult(query, {TextField("Name", 10), BooleanField("SearchOnly"), MemoField("Definition")});
}

} // namespace qor
