#include "EditPatientDoubleReg.h"

#include "EditPatientFacade.h"
#include "EditPatientFacadeOperations.h"
#include "EditPatientRecord.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "SqlQuery.h"

namespace qor {

namespace {

namespace fields = EditPatientFacade::Fields;

[[noreturn]] void Refuse(const QString& text)
{
    throw FacadeError(kDoubleRegistrationRefusedCode, text);
}

// The name of the master the patient is double registered with; null without one.
QVariant MasterNameOf(Database& database, int patientId)
{
    return SqlQuery(database,
                    QStringLiteral("SELECT m.name FROM patients p JOIN patients m ON m.patient_id = p.double_reg_master_id "
                                   "WHERE p.patient_id = :patient"))
        .Bind(QStringLiteral("patient"), patientId)
        .ExecScalar();
}

bool HasDoubleRegistrations(Database& database, int patientId)
{
    return !SqlQuery(database, QStringLiteral("SELECT patient_id FROM patients WHERE double_reg_master_id = :patient"))
                .Bind(QStringLiteral("patient"), patientId)
                .ExecScalar()
                .isNull();
}

void StoreMaster(Database& database, int patientId, const QVariant& masterId)
{
    SqlQuery(database, QStringLiteral("UPDATE patients SET double_reg_master_id = :master, double_registered = :registered "
                                      "WHERE patient_id = :patient"))
        .Bind(QStringLiteral("master"), masterId)
        .Bind(QStringLiteral("registered"), !masterId.isNull())
        .Bind(QStringLiteral("patient"), patientId)
        .Exec();
}

} // namespace

QCborArray DoubleRegMasterResult(Database& database, int patientId)
{
    SqlQuery query(database,
                   QStringLiteral("SELECT m.patient_id AS PatientID, m.name AS Name, m.code_number_type AS CodeNumberType, "
                                  "m.code_number AS CodeNumber, m.birth_date AS BirthDate, m.double_registered AS DoubleReg "
                                  "FROM patients p JOIN patients m ON m.patient_id = p.double_reg_master_id "
                                  "WHERE p.patient_id = :patient"));
    query.Bind(QStringLiteral("patient"), patientId);
    return RowsResult(query,
                      {IntegerField(fields::kPatientID), TextField(fields::kName, 200), TextField(fields::kCodeNumberType, 10),
                       TextField(fields::kCodeNumber, 40), DateTimeField(fields::kBirthDate), BooleanField(fields::kDoubleReg)});
}

QCborArray DoubleRegChildrenResult(Database& database, int patientId)
{
    SqlQuery query(database, QStringLiteral("SELECT patient_id AS PatientID, name AS Name, code_number AS CodeNumber, "
                                            "code_number_type AS CodeNumberType FROM patients "
                                            "WHERE double_reg_master_id = :patient ORDER BY name, patient_id"));
    query.Bind(QStringLiteral("patient"), patientId);
    return RowsResult(query, {IntegerField(fields::kPatientID), TextField(fields::kName, 200), TextField(fields::kCodeNumber, 40),
                              TextField(fields::kCodeNumberType, 10)});
}

void SetDoubleRegistration(Database& database, int masterId, int patientId)
{
    RequirePatient(database, patientId);
    RequirePatient(database, masterId);
    if (masterId == patientId)
        Refuse(QStringLiteral("Can\u00B4t be doubleregisterd with it self"));
    LockPatientIdentities(database);
    if (const QVariant mastersMaster = MasterNameOf(database, masterId); !mastersMaster.isNull())
        Refuse(QStringLiteral("Selected patient already dublegegisterd with ") + mastersMaster.toString());
    if (HasDoubleRegistrations(database, patientId))
        Refuse(QStringLiteral("The patient is the master of other double registrations and cannot be double registered"));
    StoreMaster(database, patientId, masterId);
}

void RemoveDoubleRegistration(Database& database, int patientId)
{
    RequirePatient(database, patientId);
    StoreMaster(database, patientId, QVariant());
}

} // namespace qor
