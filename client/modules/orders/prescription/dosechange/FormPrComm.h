#pragma once

#include "ZVStoredPosForm.h"

#include <optional>

class QPlainTextEdit;

namespace qor {

// Where an edition's printout comment dialog keeps its position and which help it shows.
struct TPrintoutCommentDialog {
    QString positionName = QStringLiteral("ZVFormPrComm");
    int helpContext = 1013;
};

// "Printout comment": a comment memo with "OK", "Cancel" and "Help". Escape in the memo cancels;
// other keys there go to the auto-correction.
class TZVFormPrComm : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVFormPrComm(QWidget* owner = nullptr, const TPrintoutCommentDialog& dialog = {});

    QString Comment() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* m_memComment;
};

// Shows the dialog modally: the comment on "OK", none when cancelled.
std::optional<QString> AskPrintoutComment(QWidget* owner, const TPrintoutCommentDialog& dialog = {});

} // namespace qor
