#pragma once

#include "ZVStoredPosForm.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qor {

// "Edit dosage": a short dosage expression, with a test of it on a short code before it is saved.
class TZVEditDosage : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TZVEditDosage(QWidget* owner = nullptr);

    // The result memo gets the dosage text the test code gives with the expression as it stands.
    void btnTestClick();

    QLineEdit* edtShortDosage = nullptr;
    QPlainTextEdit* memDosageText = nullptr;
    QLineEdit* edtSingular = nullptr;
    QLineEdit* edtPlural = nullptr;
    QLineEdit* edtTestShortDosage = nullptr;
    QPushButton* btnTest = nullptr;
    QPlainTextEdit* memTestDosageText = nullptr;
};

} // namespace qor
