#pragma once

#include "DataSet.h"
#include "Migrations.h"

#include <QList>
#include <memory>

namespace qor {

class CallContext;
class Dispatcher;

inline constexpr auto kNoteSchemaArea = QLatin1StringView("note");
inline constexpr int kNoteScopeCode = 610;
inline constexpr int kNoteNotFoundCode = 611;
inline constexpr int kNotePatientNotFoundCode = 612;
inline constexpr int kNoteKeepsPatientCode = 613;

// The table yellow_notes.
QList<Migration> NoteMigrations();

// The co-class "Note" (shares/facades/records/NoteFacade.h). A unit note is seen and written by the
// unit's members; a casebook note by the units with read or write access to its journal type.
// The server stamps CreatedBy (the session's user data) and CreatedDate on a new note.
void RegisterNoteFacade(Dispatcher& dispatcher);

} // namespace qor
