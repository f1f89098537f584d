#pragma once

#include "DiscontinueCommentForm.h"

class QLabel;

namespace qor {

// Confirms the discontinuation of a warning and takes its comment, showing the warning's text,
// ATC code and description.
class TfrmCanceledWarning : public TZVDiscontinueCommentForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 3009;

    explicit TfrmCanceledWarning(QWidget* owner = nullptr);

    void SetText(const QString& text);
    void SetATC(const QString& code);
    void SetATCDesc(const QString& description);

private:
    QLabel* m_lblText;
    QLabel* m_lblAtc;
    QLabel* m_lblAtcDesc;
};

} // namespace qor
