#pragma once

#include "ZVStoredPosForm.h"

#include <optional>

class QPlainTextEdit;

namespace qor {

// The comment dialog of the inbox and the processing frame: caption "Comment" unless the caller
// sets another, the memo memComments, "OK", "Cancel" and "Help" (the inbox's help). Escape in
// the memo closes it without OK.
class TfrmComments : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TfrmComments(QWidget* owner = nullptr);

    QPlainTextEdit* Memo() const { return m_memo; }
    QString Comment() const;
    void SetComment(const QString& comment);

    // Shows the dialog captioned caption with the comment; the text when the user chose OK.
    static std::optional<QString> Ask(QWidget* owner, const QString& caption, const QString& comment);

private:
    QPlainTextEdit* m_memo;
};

} // namespace qor
