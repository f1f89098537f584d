#pragma once

#include "ViewStates.h"

#include <QString>

namespace qor {

// The parameters of the class note editor and view: the module command's lines SchoolId,
// SchoolYearId, ClassId, NoteId, Version (numbers 0 when empty or unreadable) and its view state.
struct TClassNoteParams {
    int SchoolId = 0;
    int SchoolYearId = 0;
    int ClassId = 0;
    QString NoteId;
    int Version = 0;
    TViewState ViewState = TViewState::vsNone;

    static TClassNoteParams Parse(const QString& paramsText);
};

} // namespace qor
