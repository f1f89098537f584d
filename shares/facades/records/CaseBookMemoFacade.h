#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

#include <tuple>

// The casebook note: a versioned data row of the journal with its keywords and key values, the
// templates and keyword catalogues notes are written from (docs/protocol.md, CaseBookMemo).
namespace qor::CaseBookMemoFacade {

inline constexpr FacadeCoClass kCoClass{"CaseBookMemo"};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// Field names of the note's recordsets beyond the common data row fields.
namespace Fields {
inline const QString kTitle = QStringLiteral("Title");
inline const QString kCBMKeyID = QStringLiteral("CBMKeyID");
inline const QString kSortOrder = QStringLiteral("SortOrder");
inline const QString kTermID = QStringLiteral("TermID");
inline const QString kTermName = QStringLiteral("TermName");
inline const QString kTermValue = QStringLiteral("TermValue");
inline const QString kText = QStringLiteral("Text");
inline const QString kParentCBMKeyID = QStringLiteral("ParentCBMKeyID");
inline const QString kTemplateID = QStringLiteral("TemplateID");
inline const QString kTemplateName = QStringLiteral("TemplateName");
inline const QString kTTermID = QStringLiteral("TTermID");
inline const QString kParentTTermID = QStringLiteral("ParentTTermID");
} // namespace Fields

inline constexpr int kTermNameSize = 200;
inline constexpr int kTemplateNameSize = 100;

// The casebook note module's id in the client (miBookMemo).
inline constexpr int kCaseBookNoteModuleID = 5;

// The note rows: the common data row fields and Title, in the table casebook_note_rows.
DataRowModule CaseBookNoteModule();
// CBMKeyID (SmallInt), SortOrder, TermID (null without a term), TermName, TermValue, Text (the
// paragraph's tagged text), ParentCBMKeyID (SmallInt, null for a top keyword).
QList<FieldDef> KeywordFields();
// CBMKeyID of the keyword (SmallInt), SortOrder, TermID and TermName of the value term.
QList<FieldDef> KeyValueFields();
// The fields given led by DataRowID: the keywords and key values of several notes in one recordset.
QList<FieldDef> OfRows(QList<FieldDef> fields);
// TemplateID, TemplateName.
QList<FieldDef> TemplateFields();
// TTermID, ParentTTermID (null for a top row), TermID (null for a row without term), TermValue, Text.
QList<FieldDef> TemplateTermFields();
// TermID, TermName.
QList<FieldDef> KeywordCatalogueFields();

// A note version: the note rows, its keywords, its key values.
using NoteRecordsets = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet>;

inline constexpr Op<FacadeDataSet(int journalTypeId)> GetTemplates{kCoClass, "GetTemplates", Read};
inline constexpr Op<FacadeDataSet(int templateId)> GetTemplateTerms{kCoClass, "GetTemplateTerms", Read};
inline constexpr Op<FacadeDataSet()> GetAvailableKeywords{kCoClass, "GetAvailableKeywords", Read};
// The newest version, deleted or not; empty recordsets when there is no such note.
inline constexpr Op<NoteRecordsets(int dataRowId)> GetNote{kCoClass, "GetNote", Read};
// The newest versions of the notes among those rows (deleted or not) in one call: the note rows
// by DataRowID, their keywords (OfRows(KeywordFields())) and key values (OfRows(KeyValueFields()))
// by DataRowID and then as GetNote orders them; rows that are no note are left out.
inline constexpr Op<NoteRecordsets(QList<int> dataRowIds)> GetNoteBatch{kCoClass, "GetNoteBatch", Read};
// Empty recordsets in the note's layouts.
inline constexpr Op<NoteRecordsets()> NewNote{kCoClass, "NewNote", Read};
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetNotes{kCoClass, "GetNotes", Read};
// One note row (New, Modified or Deleted) and the changes to its keywords and key values.
inline constexpr Op<void(FacadeDelta note, FacadeDelta keywords, FacadeDelta keyValues)> SaveNote{kCoClass, "SaveNote", Write};
inline constexpr Op<void(int dataRowId, int version)> SignNote{kCoClass, "SignNote", Write};
inline constexpr Op<NoteRecordsets(int dataRowId, int version)> GetNoteVersion{kCoClass, "GetNoteVersion", Read};
inline constexpr Op<bool(int journalTypeId)> OnlyPredefinedKeywords{kCoClass, "OnlyPredefinedKeywords", Read};
// maxRows >= 0.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId, int maxRows)> GetMiniNotes{kCoClass, "GetMiniNotes", Read};
inline constexpr Op<FacadeDataSet(int journalTypeId)> GetJournalTypeKeywords{kCoClass, "GetJournalTypeKeywords", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetTemplates, GetTemplateTerms, GetAvailableKeywords,   GetNote,      GetNoteBatch,           NewNote, GetNotes, SaveNote,
    SignNote,     GetNoteVersion,   OnlyPredefinedKeywords, GetMiniNotes, GetJournalTypeKeywords,
};

} // namespace qor::CaseBookMemoFacade
