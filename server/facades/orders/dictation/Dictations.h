#pragma once

#include "DataRowEngine.h"
#include "DictateFacade.h"

namespace qor {

class CallContext;
class DataSet;
class Dispatcher;

// The dictation rows on the data row engine (dictate_rows), whose seven operations the server
// registers with the other data row modules.
const DataRowEngine& DictateEngine();

// The dictation operations beyond the data row engine's. Rights are the engine's: a dictation
// is read and written as its data row; a unit's lists need membership (244) and show only the
// casebook types the caller may read at the session's unit (UserJournalTypeAccess, Rights.h).
namespace Dictations {

FacadeDataSet UnitDictations(CallContext& context, int unitId);
// One transaction: a row of audio with content (at most kMaxAudioBytes, 450; a WAV file, 451;
// at most one row, 453) becomes a new recording of the dictation, whose RecordingID the saved
// version names; then the row is saved as SaveRecordset saves it. Answers the DataRowID.
int SaveDictationAudio(CallContext& context, DataSet& dictation, const DataSet& audio);
// The recording of the dictation the caller may read; 452 for a recording of another row.
FacadeDataSet DictationAudio(CallContext& context, int dataRowId, int recordingId);
FacadeDataSet Templates(CallContext& context, int journalTypeId);
FacadeDataSet TemplateTerms(CallContext& context, int templateId);
int CountDictations(CallContext& context, int patientId, int journalTypeId);
FacadeDataSet CasebookTypes(CallContext& context, int unitId);
FacadeDataSet CountByCasebookType(CallContext& context, int unitId, const QString& status);

} // namespace Dictations

void RegisterDictateFacade(Dispatcher& dispatcher);

} // namespace qor
