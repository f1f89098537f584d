#pragma once

#include "CaseBookMemoFacade.h"
#include "DataRowEngine.h"
#include "NoteChildRows.h"

namespace qor {

class CallContext;
class DataSet;

// The fields of a keyword row and of a key-value row (CaseBookMemoFacade::KeywordFields,
// KeyValueFields), in their order.
enum class KeywordColumn { CBMKeyID, SortOrder, TermID, TermName, TermValue, Text, ParentCBMKeyID };
enum class KeyValueColumn { CBMKeyID, SortOrder, TermID, TermName };

// The note rows: versions, rights, private rows and signing are the data row engine's.
const DataRowEngine& CaseBookNoteEngine();
// Each note version's keywords, keyed by CBMKeyID, and key values, keyed by CBMKeyID and SortOrder.
const NoteChildTable& NoteKeywordTable();
const NoteChildTable& NoteKeyValueTable();

namespace CaseBookNotes {

using CaseBookMemoFacade::NoteRecordsets;

// The newest version with its keywords (by SortOrder) and key values; empty recordsets when
// there is no such note. Reading as the engine's GetDataRow and GetDataRowVersion.
NoteRecordsets GetNote(CallContext& context, int dataRowId);
// GetNote of every row of the list that is a note, in three recordsets (CaseBookMemoFacade::GetNoteBatch);
// 15 unless the caller may read each of them.
NoteRecordsets GetNoteBatch(CallContext& context, const QList<int>& dataRowIds);
NoteRecordsets GetNoteVersion(CallContext& context, int dataRowId, int version);
NoteRecordsets NewNote();

// One transaction: the note row of the delta (exactly one) becomes a new note or the next
// version, whose keywords and key values are the previous version's with the deltas applied
// (a new note's: the deltas' New rows). A note row with SignedBy set is signed by the session's
// user at once (sign access, 243). A Deleted note row removes a note that was never signed with
// all its versions; a note signed once gets a deleted version with the keywords and key values
// of the one before, and the child deltas are not read. Refused: a keyword whose parent is not
// a keyword of the note or lies on a cycle, a key value of no keyword (FacadeProtocolError);
// in a journal type that takes only predefined keywords, a row with a keyword or text whose
// term is not in the journal type's catalogue (kOnlyPredefinedKeywordsCode).
void SaveNote(CallContext& context, const DataSet& note, const DataSet& keywords, const DataSet& keyValues);

} // namespace CaseBookNotes

} // namespace qor
