#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

// Dictations: journal data rows of the dictation module with their recordings, templates and
// counts (docs/protocol.md, Dictate). The rows themselves go through the data row operations of
// the co-class (DataRowFacade.h).
namespace qor::DictateFacade {

inline constexpr FacadeCoClass kCoClass{"Dictate"};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

namespace Fields {
inline const QString kName = QStringLiteral("Name");
inline const QString kTemplateID = QStringLiteral("TemplateID");
inline const QString kPriority = QStringLiteral("Priority");
inline const QString kStatus = QStringLiteral("Status");
inline const QString kComment = QStringLiteral("Comment");
inline const QString kInstruction = QStringLiteral("Instruction");
inline const QString kDuration = QStringLiteral("Duration");
inline const QString kRecordingID = QStringLiteral("RecordingID");
inline const QString kAudio = QStringLiteral("Audio");
inline const QString kPatientName = QStringLiteral("PatientName");
inline const QString kCodeNumber = QStringLiteral("CodeNumber");
inline const QString kCodeNumberType = QStringLiteral("CodeNumberType");
inline const QString kBirthDate = QStringLiteral("BirthDate");
inline const QString kJournalName = QStringLiteral("JournalName");
inline const QString kTemplateName = QStringLiteral("TemplateName");
inline const QString kTTermID = QStringLiteral("TTermID");
inline const QString kParentTtermID = QStringLiteral("ParentTtermID");
inline const QString kTermID = QStringLiteral("TermID");
inline const QString kJournalTypeID = QStringLiteral("JournalTypeID");
inline const QString kJournalname = QStringLiteral("Journalname");
inline const QString kCountByJournal = QStringLiteral("CountByJournal");
} // namespace Fields

// The dictation module's id in the client (miDictate).
inline constexpr int kDictateModuleID = 12;
inline constexpr int kNameSize = 100;

// Server codes of the dictation operations.
inline constexpr int kAudioTooLargeCode = 450;     // a recording above the server's size limit
inline constexpr int kAudioNotWaveCode = 451;      // a recording that is not a WAV file
inline constexpr int kRecordingNotFoundCode = 452; // no such recording of the dictation
inline constexpr int kAudioRowsCode = 453;         // the audio recordset holds more than one row

// The largest recording the server stores, in bytes.
inline constexpr qint64 kMaxAudioBytes = qint64(256) * 1024 * 1024;

// The dictation rows: the common data row fields, then Name, TemplateID, Priority ("L", "M",
// "H"), Status ("D", "F", "T", "X"), Comment, Instruction, Duration (seconds) and RecordingID
// (null while no audio was stored), in the table dictate_rows.
DataRowModule DictateModule();
// Audio (blob): the recording's WAV file as it is.
QList<FieldDef> AudioFields();
// TemplateName, TemplateID.
QList<FieldDef> TemplateFields();
// TTermID, ParentTtermID (0 at the top), TermID.
QList<FieldDef> TemplateTermFields();
// JournalTypeID, Name.
QList<FieldDef> CasebookTypeFields();
// Journalname, CountByJournal.
QList<FieldDef> CasebookCountFields();

// The unit's dictations that are not deleted, newest first: the data row fields, then
// PatientName, CodeNumber, CodeNumberType, BirthDate, JournalName.
inline constexpr Op<FacadeDataSet(int unitId)> GetUnitDictations{kCoClass, "GetUnitDictations", Read};
// The dictation row (a delta of one row, as SaveRecordset) with its audio recordset: a row of
// the audio with a non-empty Audio becomes the row's new recording (RecordingID). Answers the
// DataRowID.
inline constexpr Op<int(FacadeDelta dictation, FacadeRows audio)> SaveDictationAudio{kCoClass, "SaveDictationAudio", Write};
inline constexpr Op<FacadeDataSet()> NewDictationAudio{kCoClass, "NewDictationAudio", Read};
inline constexpr Op<FacadeDataSet(int dataRowId, int recordingId)> GetDictationAudio{kCoClass, "GetDictationAudio", Read};
inline constexpr Op<FacadeDataSet(int journalTypeId)> GetDictationTemplates{kCoClass, "GetDictationTemplates", Read};
inline constexpr Op<FacadeDataSet(int templateId)> GetDictationTemplateTerms{kCoClass, "GetDictationTemplateTerms", Read};
// The casebook's dictations the caller sees, not deleted.
inline constexpr Op<int(int patientId, int journalTypeId)> CountDictations{kCoClass, "CountDictations", Read};
// The casebook types the unit reads.
inline constexpr Op<FacadeDataSet(int unitId)> GetDictationCasebookTypes{kCoClass, "GetDictationCasebookTypes", Read};
// The unit's dictations in that status per casebook type.
inline constexpr Op<FacadeDataSet(int unitId, QString status)> CountDictationsByCasebookType{kCoClass,
                                                                                             "CountDictationsByCasebookType",
                                                                                             Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetUnitDictations, SaveDictationAudio,        NewDictationAudio,
    GetDictationAudio, GetDictationTemplates,     GetDictationTemplateTerms,
    CountDictations,   GetDictationCasebookTypes, CountDictationsByCasebookType,
};

} // namespace qor::DictateFacade
