#pragma once

namespace qor {

class CallContext;
class DataSet;

namespace AdminDiaListImport {

// Fills the stored register listId with the folders and diagnoses of an imported file (the
// deltas ImportDiaList takes, checked already: folders numbered, each after its parent, the
// diagnoses naming their folder by number). Each row of the file takes the place of the stored
// row of the register with its code, or, when it has none, of the stored row of its name without
// a code: that row keeps its id, so the casebooks' diagnoses stay linked to it. Stored folders
// and diagnoses the file does not have go, with every link from, to or into them; the register's
// own rules go too, for the file's to take their place. kImportedRowPlaceCode, naming the row,
// for a diagnosis in no folder of the file.
void MergeIntoRegister(CallContext& context, int listId, const DataSet& folders, const DataSet& items);

} // namespace AdminDiaListImport

} // namespace qor
