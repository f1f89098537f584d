/*
 * Serves dictations, their recordings and their templates to the clients. The dictation rows are
 * saved and fetched through one shared DataRowEngine, while lists and counts are SQL built on a
 * common FROM part and a common visibility condition. Recordings lie in a table of their own and
 * are tied to a dictation in both directions: the version holds the recording's id and the
 * recording the data row's. The functions check the caller's membership or journal access before
 * they give out rows, and the registration at the end ties them to the facade's operations.
 */
#include "Dictations.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataRowAccess.h"
#include "DataRowLayout.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FieldDefBuilders.h"
#include "LayoutRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace DictateFacade;
using namespace DictateFacade::Fields;

// The newest version of the dictations whose journal type the caller may read at the viewer's
// unit, with the journal type t; kVisible then leaves out the deleted ones and the private ones
// of other units.
QString DictationsFrom()
{
    // The join to journal_type_access does the rights check: a type without an access row for the
    // viewer's unit, or with a level below 1 for the reader, drops its dictations. Matching the
    // newest version keeps older versions out, so a dictation counts once however often it was
    // changed. The text uses :viewer and :reader, which BindViewer fills.
    return QStringLiteral("FROM data_rows d JOIN dictate_rows v ON v.data_row_id = d.data_row_id "
                          "AND v.version = d.newest_version JOIN journal_type_access j ON j.unit_id = :viewer "
                          "AND j.journal_type_id = v.journal_type_id AND %1 >= 1 "
                          "JOIN journal_types t ON t.journal_type_id = v.journal_type_id ")
        .arg(UserJournalTypeAccessSql(QStringLiteral("j"), QStringLiteral(":reader")));
}
// Ends in AND, so a further condition must follow. A private dictation is shown when the viewer's
// unit is the one that owns it.
const QString kVisible = QStringLiteral("WHERE NOT v.deleted AND (NOT v.is_private OR v.unit_id = :viewer) AND ");

QList<FieldDef> UnitDictationFields()
{
    using namespace FieldDefBuilders;
    // The module's own fields followed by the patient and journal columns, in the order of the
    // SELECT in UnitDictations.
    return DataRowFieldDefs(DictateModule()) << Text(kPatientName, 200) << Text(kCodeNumber, 40) << Text(kCodeNumberType, 10)
                                             << Moment(kBirthDate) << Text(kJournalName, 200);
}

// The session's unit and user for DictationsFrom.
SqlQuery& BindViewer(SqlQuery& query, const CallContext& context)
{
    // Returns the query so that the caller can go on binding its own values. The viewer is the
    // unit of the call's scope, which need not be the unit whose dictations are asked for.
    return query.Bind(QStringLiteral("viewer"), context.ScopeUnitId())
        .Bind(QStringLiteral("reader"), context.CurrentSession().userId);
}

// Looks at the first 12 bytes: "RIFF", 4 bytes of size that aren't compared, then "WAVE". The
// format and the sound after them aren't examined.
bool IsWave(const QByteArray& audio)
{
    return audio.size() >= 12 && audio.startsWith("RIFF") && audio.mid(8, 4) == "WAVE";
}

// The recording of the audio recordset's row, stored for the caller; null without content.
QVariant StoreRecording(CallContext& context, const DataSet& audio)
{
    const QList<DeltaRow> rows = audio.DeltaRows();
    int withContent = 0;
    QByteArray content;
    // The layout arranges the received values after AudioFields, so index 0 below is that layout's
    // first field whatever order the client sent.
    const DeltaLayout layout(AudioFields(), audio);
    for (const DeltaRow& row : rows) {
        // Deleted rows and rows without bytes don't count, so a client may send an untouched empty
        // row when it saves a dictation without new sound.
        if (row.status == RowStatus::Deleted)
            continue;
        const QByteArray bytes = layout.Values(row.values)[0].toByteArray();
        if (bytes.isEmpty())
            continue;
        content = bytes;
        ++withContent;
    }
    // Two rows with content are refused rather than one of them being dropped in silence.
    if (withContent > 1)
        throw FacadeError(kAudioRowsCode, QStringLiteral("A dictation takes one recording at a time"));
    if (withContent == 0)
        return {};
    // A recording of exactly kMaxAudioBytes is still taken.
    if (content.size() > kMaxAudioBytes)
        throw FacadeError(kAudioTooLargeCode, QStringLiteral("The recording is too large"));
    if (!IsWave(content))
        throw FacadeError(kAudioNotWaveCode, QStringLiteral("The recording is not a WAV file"));
    // data_row_id stays null here, because a new dictation has no row id yet; SaveDictationAudio
    // fills it in after the save.
    return SqlQuery(context.Db(), QStringLiteral("INSERT INTO dictate_recordings (audio, audio_size, created, created_by) "
                                                 "VALUES (:audio, :size, :created, :by) RETURNING recording_id"))
        .Bind(QStringLiteral("audio"), content)
        .Bind(QStringLiteral("size"), qint64(content.size()))
        .Bind(QStringLiteral("created"), WallClockMs(Now()))
        .Bind(QStringLiteral("by"), context.CurrentSession().userDataId)
        .ExecScalar();
}

} // namespace

const DataRowEngine& DictateEngine()
{
    // Built at the first call and shared from then on; the language makes this first construction
    // happen once, even with several threads.
    static const DataRowEngine engine(DictateModule());
    return engine;
}

namespace Dictations {

FacadeDataSet UnitDictations(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    // The patient is joined with LEFT JOIN, so a dictation without a matching patient is listed
    // with empty patient fields. The newest date comes first, and the row id settles equal dates
    // so that the order stays the same between calls.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1, p.name AS PatientName, p.code_number AS CodeNumber, "
                                  "p.code_number_type AS CodeNumberType, p.birth_date AS BirthDate, t.name AS JournalName ")
                           .arg(DataRowTable(DictateModule()).NamedSelectList()) +
                       DictationsFrom() + QStringLiteral("LEFT JOIN patients p ON p.patient_id = v.patient_id ") + kVisible +
                       QStringLiteral("v.unit_id = :unit ORDER BY v.data_date DESC, v.data_row_id DESC"));
    BindViewer(query, context).Bind(QStringLiteral("unit"), unitId);
    return ExecToDataSet(query, UnitDictationFields());
}

int SaveDictationAudio(CallContext& context, DataSet& dictation, const DataSet& audio)
{
    // Counts changed rows, not the rows in the set: an unchanged dictation has none and is refused
    // like two changed ones.
    const QList<DeltaRow> rows = dictation.DeltaRows();
    if (rows.size() != 1)
        throw FacadeProtocolError(QStringLiteral("A dictation is saved one row at a time"));
    // Dictation and recording need each other's id, so the work has three steps: store the
    // recording, save the dictation with the recording's id, then write the dictation's row id
    // into the recording.
    const QVariant recordingId = StoreRecording(context, audio);
    if (!recordingId.isNull()) {
        if (rows[0].status == RowStatus::Deleted)
            throw FacadeProtocolError(QStringLiteral("A deleted dictation takes no recording"));
        // Sets the id in the client's row before the engine reads it, so that it becomes part of
        // the version being saved. Without new sound the row goes to the engine as it came.
        dictation.First();
        dictation.Edit();
        dictation.FieldByName(kRecordingID).SetAsInteger(recordingId.toInt());
        dictation.Post();
    }
    const std::unique_ptr<DataSet> saved = DictateEngine().SaveRecordset(context, dictation);
    // Taken from the saved set and not from the input, since a new dictation gets its row id in
    // the save.
    const int dataRowId = saved->FieldByName(QStringLiteral("DataRowID")).AsInteger();
    if (!recordingId.isNull())
        SqlQuery(context.Db(), QStringLiteral("UPDATE dictate_recordings SET data_row_id = :row WHERE recording_id = :id"))
            .Bind(QStringLiteral("row"), dataRowId)
            .Bind(QStringLiteral("id"), recordingId)
            .Exec();
    return dataRowId;
}

FacadeDataSet DictationAudio(CallContext& context, int dataRowId, int recordingId)
{
    // Fetching the dictation first applies the engine's rules for reading it; an empty answer ends
    // the call before the recording is touched.
    if (DictateEngine().GetDataRow(context, dataRowId)->IsEmpty())
        throw DataRowNotFound();
    // Both ids must fit. If recording 8 belongs to row 5, asking for it with row 6 gives the error
    // for a recording not found.
    SqlQuery query(context.Db(), QStringLiteral("SELECT audio AS Audio FROM dictate_recordings "
                                                "WHERE recording_id = :id AND data_row_id = :row"));
    query.Bind(QStringLiteral("id"), recordingId).Bind(QStringLiteral("row"), dataRowId);
    FacadeDataSet recording = ExecToDataSet(query, AudioFields());
    if (recording->IsEmpty())
        throw FacadeError(kRecordingNotFoundCode, QStringLiteral("The dictation has no such recording"));
    return recording;
}

FacadeDataSet Templates(CallContext& context, int journalTypeId)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // The demo templates leave sort_order at 0, so the name decides there and "Referral dictation"
    // comes before "Visit note".
    SqlQuery query(context.Db(), QStringLiteral("SELECT name AS TemplateName, template_id AS TemplateID FROM dictate_templates "
                                                "WHERE journal_type_id = :type ORDER BY sort_order, name, template_id"));
    query.Bind(QStringLiteral("type"), journalTypeId);
    return ExecToDataSet(query, TemplateFields());
}

FacadeDataSet TemplateTerms(CallContext& context, int templateId)
{
    // The client sends just the template's id, so the journal type to check is read from the
    // template.
    const QVariant journalType = SqlQuery(context.Db(),
                                          QStringLiteral("SELECT journal_type_id FROM dictate_templates WHERE template_id = :id"))
                                     .Bind(QStringLiteral("id"), templateId)
                                     .ExecScalar();
    // An unknown template gives an empty set and no error. With no journal type to check against,
    // the context has to be told that the rights question is settled.
    if (journalType.isNull())
        context.NoteRightsChecked(); // no such template: no rows to check
    else
        RequireJournalTypeAccess(context, journalType.toInt(), JournalAccess::Read);
    // Gives a flat list ordered by sort_order; the client builds the tree from the parent ids,
    // where 0 is the top.
    SqlQuery query(context.Db(), QStringLiteral("SELECT tterm_id AS TTermID, parent_tterm_id AS ParentTtermID, "
                                                "term_id AS TermID FROM dictate_template_terms WHERE template_id = :id "
                                                "ORDER BY sort_order, tterm_id"));
    query.Bind(QStringLiteral("id"), templateId);
    return ExecToDataSet(query, TemplateTermFields());
}

int CountDictations(CallContext& context, int patientId, int journalTypeId)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // Uses the same FROM part and condition as the list, so deleted dictations and private ones of
    // other units aren't counted.
    SqlQuery query(context.Db(), QStringLiteral("SELECT COUNT(*) ") + DictationsFrom() + kVisible +
                                     QStringLiteral("v.patient_id = :patient AND v.journal_type_id = :type"));
    BindViewer(query, context).Bind(QStringLiteral("patient"), patientId).Bind(QStringLiteral("type"), journalTypeId);
    return query.ExecScalar().toInt();
}

FacadeDataSet CasebookTypes(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    // Asks for access at the given unit, where DictationsFrom asks at the viewer's. The types are
    // listed whether or not they have dictations.
    SqlQuery query(context.Db(), QStringLiteral("SELECT t.journal_type_id AS JournalTypeID, t.name AS Name FROM journal_types t "
                                                "JOIN journal_type_access j ON j.journal_type_id = t.journal_type_id "
                                                "WHERE j.unit_id = :unit AND %1 >= 1 ORDER BY t.name, t.journal_type_id")
                                     .arg(UserJournalTypeAccessSql(QStringLiteral("j"), QStringLiteral(":reader"))));
    query.Bind(QStringLiteral("unit"), unitId).Bind(QStringLiteral("reader"), context.CurrentSession().userId);
    return ExecToDataSet(query, CasebookTypeFields());
}

FacadeDataSet CountByCasebookType(CallContext& context, int unitId, const QString& status)
{
    RequireUnitMember(context, unitId);
    // Groups by name, so two journal types of the same name share one count, and a type without
    // dictations of that status has no row instead of a 0.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT t.name AS Journalname, COUNT(*) AS CountByJournal ") + DictationsFrom() + kVisible +
                       QStringLiteral("v.unit_id = :unit AND v.m_status = :status GROUP BY t.name ORDER BY t.name"));
    BindViewer(query, context).Bind(QStringLiteral("unit"), unitId).Bind(QStringLiteral("status"), status);
    return ExecToDataSet(query, CasebookCountFields());
}

} // namespace Dictations

// Unqualified names are the facade's operations, while the functions that carry them out need
// Dictations:: in front, as several share a name.
void RegisterDictateFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(GetUnitDictations, FacadeCaller::UnitData, Dictations::UnitDictations);
    // The lambda opens the two handles, because the function works on the data sets themselves and
    // edits the first.
    dispatcher.Register(SaveDictationAudio, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& dictation, const FacadeDataSet& audio) {
                            return Dictations::SaveDictationAudio(context, *dictation, *audio);
                        });
    // Gives an empty set with the audio fields, the layout StoreRecording reads back. It touches
    // no unit's data, so any user may call it.
    dispatcher.Register(NewDictationAudio, FacadeCaller::AnyUser,
                        [](CallContext&) { return LayoutRowsToDataSet(AudioFields(), {}); });
    dispatcher.Register(GetDictationAudio, FacadeCaller::UnitData, Dictations::DictationAudio);
    dispatcher.Register(GetDictationTemplates, FacadeCaller::UnitData, Dictations::Templates);
    dispatcher.Register(GetDictationTemplateTerms, FacadeCaller::UnitData, Dictations::TemplateTerms);
    dispatcher.Register(CountDictations, FacadeCaller::UnitData, Dictations::CountDictations);
    dispatcher.Register(GetDictationCasebookTypes, FacadeCaller::UnitData, Dictations::CasebookTypes);
    dispatcher.Register(CountDictationsByCasebookType, FacadeCaller::UnitData, Dictations::CountByCasebookType);
}

} // namespace qor
