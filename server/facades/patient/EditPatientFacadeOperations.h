#pragma once

namespace qor {

class Dispatcher;

// The co-class "EditPatient"; the reads answer one dataset, empty when nothing matches:
//   GetPatientIdentity (PatientID) -> CodeNumberType, CodeNumber, BirthDate, Name, Sex, Address1,
//     ZipCode, City, Country, HomePhone, FDUserID, FDUnitID, FDStatus
//   GetPatientPhoto (PatientID) -> PatientID, Photo (JPEG): the row to edit, none without a photo
//   SavePatientPhoto (delta of GetPatientPhoto's dataset) -> nothing; a row changed or deleted
//     since it was read is the concurrency violation and nothing is stored
//   GetZipCode (zip code) -> City
//   GetPatientAddresses (PatientID) -> domiciled, Address1, Address2, ZipCode, City, State,
//     District, CityCode, StateCode, DistrictCode, CareOf
void RegisterEditPatientFacade(Dispatcher& dispatcher);

} // namespace qor
