#pragma once

#include "ZVEditDropDown.h"

namespace qor {

class TZVMemo;

// The comment box of a check-up row: the comment on one line (line breaks shown as blanks) with
// a drop-down memo for longer text. The user's auto-corrections apply in the box and, while it
// is open, in the memo.
class TZVCheckupComment : public TZVEditDropDown {
    Q_OBJECT

public:
    explicit TZVCheckupComment(QWidget* parent = nullptr);

    // The whole comment, line breaks included.
    QString Comment() const { return m_comment; }
    void SetComment(const QString& comment);
    TZVMemo& DropDownMemo() const { return *m_memo; }

signals:
    // The comment changed, by typing, in the memo or by SetComment.
    void CommentChanged();

private:
    void OpenMemo();
    void TakeMemo();
    void ShowOnOneLine();

    TZVMemo* m_memo;
    QString m_comment;
    // While the comment is put on the line: the line's text is not the comment then.
    bool m_showing = false;
};

} // namespace qor
