#pragma once

#include "ZVStoredPosForm.h"

class QFormLayout;
class QLabel;
class QPlainTextEdit;

namespace qor {

// Base of the dialogs that confirm discontinuing a row and take the comment stored with it: the
// fields of the derived dialog, the comment memo, then OK, Cancel and Help. The memo starts with
// the row's comment and the prompt "Comment to discontinue:"; an untouched memo keeps the old
// comment. Keys typed in the memo go to the auto-correction.
class TZVDiscontinueCommentForm : public TZVStoredPosForm {
    Q_OBJECT

public:
    // The comment to store: the memo's whole text once it was changed, else the comment set.
    const QString& Comment() const { return m_comment; }
    // Shows text, a blank line when it is not empty, then the prompt (text alone after
    // ShowCommentAlone); the memo counts as unchanged.
    void SetComment(const QString& text);

protected:
    // name the dialog's, memoName the memo's object name.
    TZVDiscontinueCommentForm(QWidget* owner, const QString& name, const QString& memoName);

    // The derived dialog's rows, above the comment.
    QFormLayout& Fields() const { return *m_fields; }
    QPlainTextEdit& CommentMemo() const { return *m_memo; }
    // The memo without the prompt, captioned caption.
    void ShowCommentAlone(const QString& caption);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btnOKClick();

    QFormLayout* m_fields;
    QPlainTextEdit* m_memo;
    QLabel* m_commentLabel;
    bool m_promptShown = true;
    QString m_comment;
    bool m_changed = false;
};

} // namespace qor
