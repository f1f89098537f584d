/*
 * Copies the patient of a message field by field into a new document; target and address are
 * handles into that document, so what is set through them is part of what is returned.
 */
#include "MessagePatient.h"

#include <QDate>

namespace qor {

PatientAttributes::TXMLPatientAttributes PatientAttributesOfMessage(QorMessage::TXMLPatient patient)
{
    PatientAttributes::TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
    PatientAttributes::TXMLPatient target = document.Patient();
    // Apart from the birth date, values are passed on without a test, so a text that is empty in
    // the message is set as empty.
    target.SetName(patient.Name());
    target.SetCodeNumber(patient.CodeNumber());
    // fromString gives an invalid date for other forms and for impossible days: "19800214" and
    // "1980-02-30" both leave the birth date unset.
    if (const QDate birthDate = QDate::fromString(patient.BirthDate(), QStringLiteral("yyyy-MM-dd")); birthDate.isValid())
        target.SetBirthDate(birthDate);
    target.SetNameMark(patient.NMark());
    target.SetSex(patient.Sex());
    target.SetPhoneNumber(patient.PhoneNumber());
    target.SetMobilePhone(patient.MobilePhone());
    target.SetEmail(patient.Email());
    target.SetWorkPhone(patient.WorkPhone());
    PatientAttributes::TXMLAddressType address = target.Address();
    address.SetAddress1(patient.Address1());
    address.SetAddress2(patient.Address2());
    address.SetZipCode(patient.ZipCode());
    address.SetCity(patient.City());
    address.SetCountry(patient.Country());
    address.SetState(patient.State());
    address.SetCityCode(patient.CityCode());
    address.SetDistrictCode(patient.DistrictCode());
    address.SetStateCode(patient.StateCode());
    address.SetDistrict(patient.District());
    return document;
}

} // namespace qor
