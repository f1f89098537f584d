#pragma once

#include "ReportLayout.h"
#include "ZVStoredPosForm.h"

class QComboBox;
class QLineEdit;

namespace qor {

// What the check-box settings dialog edits of a data-bound check box.
struct CheckBoxSettings {
    CheckStyle style = CheckStyle::CheckInBox;
    QString booleanTrue = QStringLiteral("True");
    QString booleanFalse = QStringLiteral("False");
    bool operator==(const CheckBoxSettings&) const = default;
};

// The texts of the four check styles, in the order of the style list.
const QStringList& CheckStyleTexts();

// "Checkbox Settings": the style and the two words a data-bound box compares its field with.
class TfrmChkDlg : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TfrmChkDlg(QWidget* owner = nullptr);

    CheckBoxSettings Settings() const;
    void SetSettings(const CheckBoxSettings& settings);

private:
    QComboBox* m_style;
    QLineEdit* m_true;
    QLineEdit* m_false;
};

} // namespace qor
