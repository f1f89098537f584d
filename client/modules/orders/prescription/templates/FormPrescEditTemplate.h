#pragma once

#include "ZVStoredPosForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qor {

// "Edit template name": asks for a template name; OK only while the name is not empty.
class TZVFormPrescEditTemplate : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVFormPrescEditTemplate(QWidget* owner);

    QLabel* Label1 = nullptr;
    QLineEdit* EditName = nullptr;

    // Shows the dialog with the label's text and the proposed name; the name after OK, else nullopt.
    static std::optional<QString> AskName(QWidget* owner, const QString& label, const QString& name);

private:
    QPushButton* m_ok = nullptr;
};

} // namespace qor
