#pragma once

#include <QDateTime>
#include <QString>

namespace qor {

class DataSet;

// The print dataset "Growth" of growth rows: the journal-row fields, then Height, Weight,
// HeadCirc, Comment (memo), "Pubic hair", BG, Back, Age, BMI, WeightDifference, ISOBMI and, for a
// boy (sex "M"), "Left testicle" and "Right testicle", else MenarcheDate; all but the comment text.
void AddGrowthPrintFields(DataSet& print, const QString& sex);
// One print record per row of rows (newest first), from the first: the values as text, the age at
// the row's date, the BMI and IsoBMI category only for half-year ages above 2 and below 18 with a
// height and a weight, the weight difference to the previous visit ("+ " before one of 0 or more).
void AppendGrowthPrintRecords(DataSet& print, DataSet& rows, const QDateTime& birthDate, const QString& sex);

} // namespace qor
