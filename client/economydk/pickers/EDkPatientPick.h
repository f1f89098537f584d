#pragma once

namespace qor::economydk {

// The patient search with its patient list, without the casebook choice and offering to register
// a new patient; the first chosen patient's id, 0 when the user cancels or chooses none.
int PickPatientID();

} // namespace qor::economydk
