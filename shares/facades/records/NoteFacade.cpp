/*
 * Lays out a note record, with its keys and creator as integers and its text as a memo.
 */
#include "NoteFacade.h"

#include "FieldDefBuilders.h"

namespace qor::NoteFacade {

QList<FieldDef> NoteFields()
{
    using namespace FieldDefBuilders;
    using namespace Fields;
    return {Integer(kNoteID),     Integer(kPatientID), Integer(kJournalTypeID), Integer(kUnitID), Integer(kCreatedBy),
            Moment(kCreatedDate), Memo(kText)};
}

} // namespace qor::NoteFacade
