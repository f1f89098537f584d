/*
 * Loads one patient through the frameset facade and copies the first row of the reply into a value
 * object. LoadPatient() fills the full record and LoadPatientPerson() the personal data; both use
 * ReadPersonFields() for the columns they share. An empty reply leaves the object as constructed,
 * so callers must check the ID before using the rest.
 */
#include "PatientLookup.h"

#include "DataSet.h"
#include "FacadeSession.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"

namespace qor {

namespace {

const Field& FieldOf(const DataSet& rows, const char* name)
{
    return rows.FieldByName(QString::fromLatin1(name));
}

// Serves both lookups, so a column added here must be in the replies of GetPatient and
// GetPatientPerson alike.
void ReadPersonFields(const DataSet& rows, TZVPerson& person)
{
    person.SetID(FieldOf(rows, "PatientID").AsInteger());
    person.SetName(FieldOf(rows, "Name").AsString());
    person.SetTitle(FieldOf(rows, "Title").AsString());
    person.SetCodeNumber(FieldOf(rows, "CodeNumber").AsString());
    person.SetCodeNumberType(FieldOf(rows, "CodeNumberType").AsString());
    person.SetBirthDate(FieldOf(rows, "BirthDate").AsDateTime());
    person.SetSex(FieldOf(rows, "Sex").AsString());
    person.SetDeceased(FieldOf(rows, "Deceased").AsBoolean());
    person.SetDeceasedDate(FieldOf(rows, "DeceasedDate").AsDateTime());
}

void ReadPatientFields(const DataSet& rows, TZVPatient& patient)
{
    // A TZVPatient is passed as its TZVPerson part; the lines below add what the full record has
    // beyond it.
    ReadPersonFields(rows, patient);
    patient.SetNMark(FieldOf(rows, "NMark").AsString());
    patient.address1 = FieldOf(rows, "Address1").AsString();
    patient.address2 = FieldOf(rows, "Address2").AsString();
    patient.zipCode = FieldOf(rows, "ZipCode").AsString();
    patient.city = FieldOf(rows, "City").AsString();
    patient.country = FieldOf(rows, "Country").AsString();
    patient.homePhone = FieldOf(rows, "HomePhone").AsString();
    patient.mobilePhone = FieldOf(rows, "MobilePhone").AsString();
    patient.fdUserId = FieldOf(rows, "FDUserID").AsInteger();
    patient.fdUnitId = FieldOf(rows, "FDUnitID").AsInteger();
    patient.fdStatus = FieldOf(rows, "FDStatus").AsInteger();
    patient.interpreterNeeded = FieldOf(rows, "InterpreterNeeded").AsBoolean();
    patient.isPrivate = FieldOf(rows, "Private").AsBoolean();
    patient.doubleRegistered = FieldOf(rows, "DoubleReg").AsBoolean();
}

} // namespace

TZVPatient LoadPatient(const FacadeSession& session, int patientId)
{
    const std::unique_ptr<DataSet> rows = FacadeProxy::Call({session.serverName, session.ticket}, FrameSetFacade::GetPatient,
                                                            patientId);
    TZVPatient patient;
    if (!rows->IsEmpty()) {
        // Moves to the first row before any field is read; further rows would be ignored.
        rows->First();
        ReadPatientFields(*rows, patient);
    }
    return patient;
}

TZVPerson LoadPatientPerson(const FacadeSession& session, int patientId)
{
    // This call's reply need not hold address, phone or registration columns, because
    // ReadPatientFields() is not used on it.
    const std::unique_ptr<DataSet> rows = FacadeProxy::Call({session.serverName, session.ticket},
                                                            FrameSetFacade::GetPatientPerson, patientId);
    TZVPerson person;
    if (!rows->IsEmpty()) {
        rows->First();
        ReadPersonFields(*rows, person);
    }
    return person;
}

} // namespace qor
