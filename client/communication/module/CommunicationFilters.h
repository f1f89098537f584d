#pragma once

#include <QString>

class QButtonGroup;
class QComboBox;
class QDate;
class QDateEdit;
class QVBoxLayout;

namespace qor {

class TRegItem;
class TZVPreViewSlide;

// The first item of the lists' filter choices.
inline const QString kAllChoice = QStringLiteral("<All>");

// Controls of the lists' filter panels, each added to the layout under its caption.
// A choice whose first item is "<All>" (object -1).
QComboBox* AddFilterChoice(QVBoxLayout& layout, const QString& name, const QString& caption);
QDateEdit* AddDateChoice(QVBoxLayout& layout, const QString& name, const QString& caption, const QDate& date);
// Radio buttons of the captions, ids 0, 1, ... in that order; the first checked.
QButtonGroup* AddRadioChoice(QVBoxLayout& layout, const QString& name, const QString& caption,
                             const QStringList& buttons);

// The lists' local setting "PreView": the preview's minimised state as a Boolean text. An empty
// value leaves the preview as it is.
void LoadPreviewState(TRegItem& item, TZVPreViewSlide& preview);
void SavePreviewState(TRegItem& item, const TZVPreViewSlide& preview);

} // namespace qor
