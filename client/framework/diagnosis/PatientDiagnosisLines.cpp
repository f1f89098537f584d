/*
 * Turns the two pairs of recordsets into one flat list of lines that the picker shows row by row.
 * A group adds its heading, then walks its diagnoses, and each diagnosis pulls in its codes by
 * matching DataRowID. The nesting survives only as order and Kind, so a code belongs to the
 * nearest diagnosis line above it.
 */
#include "PatientDiagnosisLines.h"

#include "DataSet.h"
#include "DateUtils.h"

#include <QCoreApplication>

namespace qor {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("PatientDiagnosisLines", text);
}

const QString kDataRowId = QStringLiteral("DataRowID");
const QString kDataDate = QStringLiteral("DataDate");
const QString kCode = QStringLiteral("Code");
const QString kName = QStringLiteral("Name");

TPatDiaRec CaptionLine(const QString& caption, TPatDiaKind kind)
{
    TPatDiaRec line;
    line.Caption = caption;
    line.Kind = kind;
    return line;
}

TPatDiaRec CodedLine(const DataSet& row, TPatDiaKind kind)
{
    TPatDiaRec line;
    line.Code = row.FieldByName(kCode).AsString().trimmed();
    line.Name = row.FieldByName(kName).AsString().trimmed();
    line.Kind = kind;
    return line;
}

void AddCodesOf(int dataRowId, const DataSet* codes, QList<TPatDiaRec>& lines)
{
    if (!codes)
        return;
    // The walk uses a clone so the caller's cursor stays put; all codes are scanned again for each
    // diagnosis, and they keep their recordset order.
    const auto walk = codes->Clone();
    for (walk->First(); !walk->Eof(); walk->Next()) {
        if (walk->FieldByName(kDataRowId).AsInteger() == dataRowId)
            lines.append(CodedLine(*walk, TPatDiaKind::pdkCode));
    }
}

void AddGroup(const QString& heading, const PatientDiagnosisSets& sets, QList<TPatDiaRec>& lines)
{
    if (!sets.diagnoses || sets.diagnoses->RecordCount() == 0)
        return;
    lines.append(CaptionLine(heading, TPatDiaKind::pdkHeading));
    const auto walk = sets.diagnoses->Clone();
    for (walk->First(); !walk->Eof(); walk->Next()) {
        TPatDiaRec line = CodedLine(*walk, TPatDiaKind::pdkDiagnosis);
        // Set on the diagnosis line only; the code lines that follow keep an empty DateText.
        line.DateText = DateToShortStr(false, walk->FieldByName(kDataDate).AsDateTime());
        lines.append(line);
        AddCodesOf(walk->FieldByName(kDataRowId).AsInteger(), sets.codes, lines);
    }
}

} // namespace

QString TPatDiaRec::Text(bool showCode) const
{
    if (IsCaptionLine())
        return Caption;
    // Code "E11" and name "Diabetes" give "E11 - Diabetes" with showCode, "Diabetes" without.
    return showCode ? Code + QStringLiteral(" - ") + Name : Name;
}

QList<TPatDiaRec> BuildPatientDiagnosisLines(const PatientDiagnosisSets& contact, const PatientDiagnosisSets& chronic)
{
    QList<TPatDiaRec> lines{CaptionLine(Tr("[Choose from patient´s diagnoses]"), TPatDiaKind::pdkPrompt)};
    AddGroup(Tr("Chronic diagnoses"), chronic, lines);
    AddGroup(Tr("Contact diagnoses"), contact, lines);
    return lines;
}

} // namespace qor
