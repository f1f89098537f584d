#pragma once

#include "DiscontinueCommentForm.h"

class QLabel;

namespace qor {

// Confirms the discontinuation of an attention signal and takes its comment, showing the
// signal's text, kind, ATC code and description.
class TfrmCancelAttention : public TZVDiscontinueCommentForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 9005;

    explicit TfrmCancelAttention(QWidget* owner = nullptr);

    void SetText(const QString& text);
    void SetKindText(const QString& kind);
    void SetATCCode(const QString& code);
    void SetATCDesc(const QString& description);

private:
    // The read-only value rows, in the order shown.
    enum Value { vText, vKind, vAtcCode, vAtcDesc, kValueCount };
    QLabel* m_values[kValueCount];
};

} // namespace qor
