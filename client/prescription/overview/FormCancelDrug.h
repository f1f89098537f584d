#pragma once

#include "ZVStoredPosForm.h"

class QLabel;
class QPlainTextEdit;

namespace qor {

// "Discontinue": the medication, its dosage and start, and the comment of the discontinuation.
// An untouched comment stays the one it was given.
class TZVFormCancelDrug : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVFormCancelDrug(QWidget* owner = nullptr);

    // The memo shows the text, then (when there is one) an empty line, then "Discontinue
    // comment:" and a line break, with the caret at the end.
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
};

} // namespace qor
