#pragma once

#include <QList>
#include <QString>

namespace qor {

class DataSet;

// The kinds of lines in a list of the patient's diagnoses.
enum class TPatDiaKind : int {
    pdkCode = -1, // an additional code of the diagnosis above
    pdkDiagnosis = 0,
    pdkHeading = 1,
    pdkPrompt = 2,
};

// One line of the list.
struct TPatDiaRec {
    QString DateText; // diagnosis lines only: the date in the short date format
    QString Code;
    QString Name;
    QString Caption; // prompt and headings
    TPatDiaKind Kind = TPatDiaKind::pdkDiagnosis;

    bool operator==(const TPatDiaRec&) const = default;
    bool IsCaptionLine() const { return Kind == TPatDiaKind::pdkPrompt || Kind == TPatDiaKind::pdkHeading; }
    // The caption of the prompt and headings; else the code, " - " and the name with showCode,
    // the name alone without.
    QString Text(bool showCode) const;
};

// The recordsets of the document facade's patient diagnoses: diagnoses (DataRowID, DataDate,
// Code, Name) and their additional codes (DataRowID, Code, Name).
struct PatientDiagnosisSets {
    const DataSet* diagnoses = nullptr;
    const DataSet* codes = nullptr;
};

// The prompt, then "Chronic diagnoses" and "Contact diagnoses", each heading only when its set
// has rows, followed by its diagnoses, each diagnosis followed by its codes. A null set counts as
// empty. The datasets' cursors do not move.
QList<TPatDiaRec> BuildPatientDiagnosisLines(const PatientDiagnosisSets& contact, const PatientDiagnosisSets& chronic);

} // namespace qor
