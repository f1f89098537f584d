#pragma once

#include <QString>

class QButtonGroup;
class QComboBox;
class QDate;
class QDateEdit;
class QVBoxLayout;

namespace qor {

// The first item of the lists' filter choices.
inline const QString kAllChoice = QStringLiteral("<All>");

// Controls of the lists' filter panels, each added to the layout under its caption.
// A choice whose first item is "<All>" (object -1).
QComboBox* AddFilterChoice(QVBoxLayout& layout, const QString& name, const QString& caption);
QDateEdit* AddDateChoice(QVBoxLayout& layout, const QString& name, const QString& caption, const QDate& date);
// Radio buttons of the captions, ids 0, 1, ... in that order; the first checked.
QButtonGroup* AddRadioChoice(QVBoxLayout& layout, const QString& name, const QString& caption, const QStringList& buttons);

} // namespace qor
