#pragma once

#include <QRegularExpression>
#include <QString>
#include <QVariant>

class QLineEdit;

namespace qor {

// The typed inputs of the growth editor and the parents' data dialog.

// One to three digits without a leading zero, or 0, optionally the locale's decimal separator
// and up to decimals digits.
QRegularExpression MeasurePattern(int decimals);
// An integer from 1 to 25.
QRegularExpression TestisPattern();
// The edit accepts only texts of the pattern; editing ends with completed text
// (CompletedMeasureText) when decimals is above 0.
void SetMeasureInput(QLineEdit& edit, int decimals);
void SetTestisInput(QLineEdit& edit);
// A text ending in the decimal separator gets decimals zeros ("75," gives "75,0").
QString CompletedMeasureText(const QString& text, int decimals);
// The number a measure edit holds with the locale's separator; null for an empty text.
QVariant MeasureValue(const QString& text);
// The integer an edit holds; null for an empty text.
QVariant IntegerValue(const QString& text);

} // namespace qor
