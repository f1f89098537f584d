#pragma once

#include "ZVStoredPosForm.h"

class QLabel;
class QPlainTextEdit;

namespace qor {

// Confirms the discontinuation of a warning and takes its comment: the memo starts with the
// warning's comment and the prompt "Comment to discontinue:"; an untouched memo keeps the old
// comment.
class TfrmCanceledWarning : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 3009;

    explicit TfrmCanceledWarning(QWidget* owner = nullptr);

    void SetComment(const QString& text);
    void SetText(const QString& text);
    void SetATC(const QString& code);
    void SetATCDesc(const QString& description);

    // The comment to store: the memo's text once it was changed, else the comment set.
    const QString& Comment() const { return m_comment; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btnOKClick();

    QLabel* m_lblText;
    QLabel* m_lblAtc;
    QLabel* m_lblAtcDesc;
    QPlainTextEdit* m_memComment;
    QString m_comment;
    bool m_changed = false;
};

} // namespace qor
