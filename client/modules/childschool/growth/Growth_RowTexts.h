#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace qor {

class DataSet;

// A caption and the value shown for it.
struct TGrowthLine {
    QString caption;
    QString value;
};

// The texts of a growth record's values as the preview and the journal show them. Measures are
// written in the shortest form with the locale's decimal separator.
QString GrowthMeasureText(const DataSet& row, const QString& field);
// "X" for a back with problems, "O" without, empty when not assessed.
QString BackText(const DataSet& row);
// The stage with its mark: "3 (+)" or, with the preview's separator, "3  (+)"; the stage alone
// without a mark.
QString StageText(const DataSet& row, const QString& stageField, const QString& statusField, const QString& separator);
// "Genital growth" for a boy, else "Breast growth".
QString StageCaption(const QString& sex);

// The preview's lines of the current record, captions with ":": the BMI only when the patient's
// age in whole years is above 1, the menarche date only for a girl (sex other than "M").
QList<TGrowthLine> GrowthPreviewLines(const DataSet& row, const QString& sex, std::optional<int> ageYears);
// The journal's lines of the current record: one per present value, the menarche date whatever
// the sex, line breaks of the comment as blanks; at least one (empty) line.
QList<TGrowthLine> GrowthJournalLines(const DataSet& row, const QString& sex);

} // namespace qor
