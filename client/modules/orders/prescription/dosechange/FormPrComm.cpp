/*
 * Wraps one comment memo in a modal dialog and returns its plain text, or no value when the user
 * does not accept. An accepted empty memo gives an empty string, so callers can tell it from a
 * cancel.
 */
#include "FormPrComm.h"

#include "ControlHelpers.h"
#include "DialogButtons.h"
#include "ZVAutoCorrection.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TZVFormPrComm::TZVFormPrComm(QWidget* owner, const TPrintoutCommentDialog& dialog)
    : TZVStoredPosForm(owner, dialog.positionName), m_memComment(Named(new QPlainTextEdit(this), QStringLiteral("memComment")))
{
    setWindowTitle(tr("Printout comment"));
    SetHelpContext(dialog.helpContext);
    QDialogButtonBox* buttons = AddOkCancelHelp(*this).box;
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_memComment);
    layout->addWidget(buttons);
    m_memComment->installEventFilter(this);
    AutoCorrection().Attach(m_memComment);
}

QString TZVFormPrComm::Comment() const
{
    return m_memComment->toPlainText();
}

bool TZVFormPrComm::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the key press, so it neither reaches the memo nor travels on to the
    // dialog for a second reject.
    if (watched == m_memComment && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return TZVStoredPosForm::eventFilter(watched, event);
}

std::optional<QString> AskPrintoutComment(QWidget* owner, const TPrintoutCommentDialog& dialog)
{
    // The form lives on the stack, so the text is taken out by value before it is destroyed.
    TZVFormPrComm form(owner, dialog);
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return form.Comment();
}

} // namespace qor
