#pragma once

#include <QLatin1StringView>

// Field names of the patients' address rows that both the server and the client spell.
namespace qor::PatientAddressFields {

// Whether the row is the patient's domicile: EditPatient.GetAddresses and SaveAddresses,
// Report.GetPatientAddresses.
inline constexpr QLatin1StringView kDomiciled("Domiciled");
// The same flag as EditPatient.GetPatientAddresses answers it (the economy module's reading).
inline constexpr QLatin1StringView kPatientAddressesDomiciled("domiciled");

// The rows of EditPatient.GetAddresses and SaveAddresses; relatives and employers spell their
// address lines the same way.
inline constexpr QLatin1StringView kAddressID("AddressID");
// 0 is the domicile, 1 to 6 the other address types.
inline constexpr QLatin1StringView kAddressType("AddressType");
inline constexpr QLatin1StringView kActive("Active");
inline constexpr QLatin1StringView kCareOf("CareOf");
inline constexpr QLatin1StringView kAddress1("Address1");
inline constexpr QLatin1StringView kAddress2("Address2");
inline constexpr QLatin1StringView kZipCode("ZipCode");
inline constexpr QLatin1StringView kCity("City");
inline constexpr QLatin1StringView kDistrict("District");
inline constexpr QLatin1StringView kState("State");
inline constexpr QLatin1StringView kCountry("Country");
inline constexpr QLatin1StringView kCityCode("CityCode");
inline constexpr QLatin1StringView kDistrictCode("DistrictCode");
inline constexpr QLatin1StringView kStateCode("StateCode");
inline constexpr QLatin1StringView kPhoneNumber("PhoneNumber");

} // namespace qor::PatientAddressFields

// Field names of a patient's relatives (EditPatient.GetRelatives and SaveRelatives) beyond the
// address lines and the patient row's names.
namespace qor::PatientRelativeFields {

inline constexpr QLatin1StringView kRelativeID("RelativeID");
inline constexpr QLatin1StringView kRelativeTypeID("RelativeTypeID");
inline constexpr QLatin1StringView kCustodian("Custodian");
// Employments spell it the same.
inline constexpr QLatin1StringView kProfession("Profession");

} // namespace qor::PatientRelativeFields

// Field names of a patient's employments (EditPatient.GetEmployers and SaveEmployers) beyond the
// address lines.
namespace qor::PatientEmployerFields {

inline constexpr QLatin1StringView kEmploymentID("EmploymentID");
// The employer's address in the address book; -1 for none.
inline constexpr QLatin1StringView kEmployerID("EmployerID");
inline constexpr QLatin1StringView kMainEmployer("MainEmployer");
inline constexpr QLatin1StringView kHiredNr("HiredNr");
inline constexpr QLatin1StringView kHiredFrom("HiredFrom");
inline constexpr QLatin1StringView kHiredTo("HiredTo");
inline constexpr QLatin1StringView kFaxNumber("FaxNumber");
inline constexpr QLatin1StringView kHomePage("HomePage");

} // namespace qor::PatientEmployerFields

// Field names of a patient's codes (EditPatient.GetPatientCodes and SavePatientCodes) and of
// their kinds (GetCodeTerms).
namespace qor::PatientCodeFields {

inline constexpr QLatin1StringView kTermID("TermID");
inline constexpr QLatin1StringView kTermName("TermName");
inline constexpr QLatin1StringView kCode("Code");
inline constexpr QLatin1StringView kDescription("Description");

} // namespace qor::PatientCodeFields
