#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QList>

// Yellow notes: short texts stuck to a patient for the users of a unit or of a casebook type
// (docs/protocol.md, Note).
namespace qor::NoteFacade {

inline constexpr FacadeCoClass kCoClass{"Note"};
using enum FacadeAccess;

namespace Fields {
inline const QString kNoteID = QStringLiteral("NoteID");
inline const QString kPatientID = QStringLiteral("PatientID");
inline const QString kJournalTypeID = QStringLiteral("JournalTypeID");
inline const QString kUnitID = QStringLiteral("UnitID");
inline const QString kCreatedBy = QStringLiteral("CreatedBy");
inline const QString kCreatedDate = QStringLiteral("CreatedDate");
inline const QString kText = QStringLiteral("Text");
} // namespace Fields

// NoteID, PatientID, JournalTypeID (null for a unit note), UnitID (null for a casebook note),
// CreatedBy (user data id), CreatedDate, Text.
QList<FieldDef> NoteFields();

inline constexpr FacadeOp<FacadeDataSet()> NewNote{kCoClass, "NewNote", Read};
// No rows for a note that does not exist; a rights error for one the caller may not see.
inline constexpr FacadeOp<FacadeDataSet(int noteId)> GetNote{kCoClass, "GetNote", Read};
// The patient's unit notes of the unit and casebook notes of the journal type (0: none).
inline constexpr FacadeOp<FacadeDataSet(int patientId, int journalTypeId, int unitId)> GetNotes{kCoClass, "GetNotes", Read};
// The inserted, changed and deleted notes; the number of notes stored.
inline constexpr FacadeOp<int(FacadeDelta notes)> SaveNotes{kCoClass, "SaveNotes", Write};
// The number of notes GetNotes gives.
inline constexpr FacadeOp<int(int patientId, int journalTypeId, int unitId)> CountNotes{kCoClass, "CountNotes", Read};

inline constexpr FacadeOperationInfo kOperations[] = {NewNote, GetNote, GetNotes, SaveNotes, CountNotes};

} // namespace qor::NoteFacade
