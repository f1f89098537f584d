#pragma once

#include "FacadeSession.h"
#include "PupilCsv.h"

#include <QList>

namespace qor {

// What an import did.
struct TPupilImportResult {
    int PatientsAdded = 0;  // pupils who were no patients yet
    int PupilsAdded = 0;    // attendances added to the class
    int AlreadyInClass = 0; // pupils who attend the class already
};

// Adds the pupils to the class for its school year: a pupil who is no patient yet (by code
// number) is registered first; a pupil attending the class already is left as is. Facade errors
// pass to the caller (EOleException).
TPupilImportResult ImportPupils(const FacadeSession& session, int classId, const QList<TImportedPupil>& pupils);

} // namespace qor
