#pragma once

#include "ZVStoredPosForm.h"

#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace qor {

// "Add Registration No": one number; OK with a blank one says "Registration cannot be blank".
class TZVEditRegistration : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TZVEditRegistration(QWidget* owner = nullptr);
    QString Number() const;
    void accept() override;

private:
    QLineEdit* m_number;
};

// "Discontinue?": the reason of a discontinuation; OK with a blank one says "Blank Reason!".
class TZVEditDiscontinue : public TZVStoredPosForm {
    Q_OBJECT
public:
    explicit TZVEditDiscontinue(QWidget* owner = nullptr);
    QString Reason() const;
    void accept() override;

private:
    QPlainTextEdit* m_reason;
};

// True on OK, with the number as typed.
bool EditRegistrationDialog(QString& registrationNo, QWidget* owner = nullptr);
// True on OK, with the reason as typed.
bool EditDiscontinueDialog(QString& reason, QWidget* owner = nullptr);

} // namespace qor
