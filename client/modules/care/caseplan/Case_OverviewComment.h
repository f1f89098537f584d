#pragma once

#include "ZVStoredPosForm.h"

class QPlainTextEdit;

namespace qor {

// "Case comment": the comment of a case, an occasion or an activity of the casebook overview.
// OK hands back the memo's text; Cancel leaves the comment as it was given.
class TfrmOverviewComment : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TfrmOverviewComment(QWidget* owner = nullptr);

    const QString& Comment() const { return m_comment; }
    void SetComment(const QString& text);
    QPlainTextEdit& CommentMemo() const { return *m_memComment; }

private:
    QPlainTextEdit* m_memComment;
    QString m_comment;
};

} // namespace qor
