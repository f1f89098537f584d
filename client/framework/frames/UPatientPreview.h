#pragma once

namespace qor {

class TfrmPreViewRich;

// Fills the preview with the patient's header (sex icon, name, code number) and the rows
// "Family doctor:", "Adress:" and "Telephone number:" that have a value, or the one "Deceased"
// row of a deceased patient, then the photo beside them (AddPatientPhotoToPreview).
void ShowPatientPreview(TfrmPreViewRich& preview, int patientID);

// The patient's photo, stretched into 72 x 96, in the last column of the preview's first
// rowCount rows (merged); value cells are padded with empty lines to the photo's height. Nothing
// when the user's "ShowPictures" is off or the patient has no photo.
void AddPatientPhotoToPreview(TfrmPreViewRich& preview, int patientID, int rowCount);

} // namespace qor
