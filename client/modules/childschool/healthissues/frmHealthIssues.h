#pragma once

#include "DiscontinueCommentForm.h"

class QLabel;
class QLineEdit;

namespace qor {

// Confirms the discontinuation of a health issue and takes its end date and comment, showing the
// issue's register, name and debut (each only when it has a text) and its comment as it stands.
// An untouched end date keeps the one set.
class TfrmDiscontinue : public TZVDiscontinueCommentForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 22008;

    explicit TfrmDiscontinue(QWidget* owner = nullptr);

    void SetRegisterText(const QString& text);
    void SetIssueText(const QString& text);
    void SetDebutText(const QString& text);
    void SetEnded(const QString& endDate);
    // The end date to store: the edit's text once it was changed, else the end date set.
    const QString& Ended() const { return m_ended; }

private:
    enum Value { vRegister, vIssue, vDebut, kValueCount };
    void SetValue(Value value, const QString& text);

    QLabel* m_values[kValueCount];
    QLineEdit* m_endDate;
    QString m_ended;
};

} // namespace qor
