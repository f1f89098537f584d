#pragma once

#include "ZVStoredPosForm.h"

class QLabel;
class QPlainTextEdit;

namespace qor {

// What tells the editions' discontinue dialogs apart.
struct TCancelDrugEdition {
    int helpContext;
    QString positionKey;
    // Whether a line break follows "Discontinue comment:".
    bool breakAfterPrompt;

    static TCancelDrugEdition Swedish() { return {11820, QStringLiteral("ZVFormCancelDrug"), true}; }
    static TCancelDrugEdition Danish() { return {27011, QStringLiteral("ZVFormCancelDrugDk"), true}; }
    static TCancelDrugEdition International() { return {16009, QStringLiteral("ZVFormPrescCancelDrug"), false}; }
};

// "Discontinue": the medication, its dosage and start, and the comment of the discontinuation.
// An untouched comment stays the one it was given.
class TZVFormCancelDrug : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVFormCancelDrug(QWidget* owner = nullptr, const TCancelDrugEdition& edition = TCancelDrugEdition::Swedish());

    // The memo shows the text, then (when there is one) an empty line, then "Discontinue
    // comment:" and, in the editions that have it, a line break, with the caret at the end.
    void SetComment(const QString& text);
    const QString& Comment() const { return m_comment; }
    void SetMedication(const QString& medication, const QString& dosage, const QString& startDate);

    QPlainTextEdit* CommentMemo() const { return m_memo; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Accept();

    QLabel* m_medication;
    QPlainTextEdit* m_dosage;
    QLabel* m_startDate;
    QPlainTextEdit* m_memo;
    QString m_comment;
    bool m_breakAfterPrompt;
};

} // namespace qor
