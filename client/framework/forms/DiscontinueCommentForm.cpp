/*
 * Runs a comment dialog around one mark that tells whether the memo was edited since it was last
 * filled. SetComment fills the memo and clears the mark, later edits set it, and OK reads the memo
 * back only when it is set. ShowCommentAlone has to come before SetComment, as it leaves text
 * already in the memo alone.
 */
#include "DiscontinueCommentForm.h"

#include "ControlHelpers.h"
#include "FieldLabel.h"
#include "ZVAutoCorrection.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace qor {

TZVDiscontinueCommentForm::TZVDiscontinueCommentForm(QWidget* owner, const QString& name, const QString& memoName)
    : TZVStoredPosForm(owner, name), m_fields(new QFormLayout), m_memo(Named(new QPlainTextEdit(this), memoName))
{
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->installEventFilter(this);
    // Qt asks the filter installed last first, so the auto-correction sees a key before this form
    // does. It passes the key on, so Escape still reaches eventFilter.
    AutoCorrection().Attach(m_memo);
    connect(m_memo, &QPlainTextEdit::textChanged, this, [this] { m_changed = true; });

    auto* ok = Named(new QPushButton(tr("OK"), this), QStringLiteral("btnOK"));
    auto* cancel = Named(new QPushButton(tr("Cancel"), this), QStringLiteral("btnCancel"));
    auto* help = Named(new QPushButton(tr("Help"), this), QStringLiteral("btnHelp"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TZVDiscontinueCommentForm::btnOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);

    m_commentLabel = NewFieldLabel(tr("C&omment:"), *m_memo);
    auto* comment = new QFormLayout;
    comment->addRow(m_commentLabel, m_memo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {ok, cancel, help})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_fields);
    layout->addLayout(comment, 1);
    layout->addLayout(buttons);
}

void TZVDiscontinueCommentForm::SetComment(const QString& text)
{
    m_comment = text;
    const QString prompt = tr("Comment to discontinue:");
    if (!m_promptShown)
        m_memo->setPlainText(text);
    else
        m_memo->setPlainText(text.isEmpty() ? prompt : text + QStringLiteral("\r\n\r\n") + prompt);
    // setPlainText emits textChanged, which sets the mark. Cleared any earlier, it would make OK
    // store the prompt as part of the comment.
    m_changed = false;
}

void TZVDiscontinueCommentForm::ShowCommentAlone(const QString& caption)
{
    m_promptShown = false;
    m_commentLabel->setText(caption);
}

void TZVDiscontinueCommentForm::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    m_memo->setFocus();
    // textCursor returns a copy, so the move counts only once the cursor is set back.
    QTextCursor end = m_memo->textCursor();
    end.movePosition(QTextCursor::End);
    m_memo->setTextCursor(end);
    m_memo->ensureCursorVisible();
}

bool TZVDiscontinueCommentForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_memo && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return TZVStoredPosForm::eventFilter(watched, event);
}

void TZVDiscontinueCommentForm::btnOKClick()
{
    // With the comment "A", an untouched memo leaves "A"; typing "B" at the end stores "A", the
    // blank line and the prompt with "B" behind it.
    if (m_changed)
        m_comment = m_memo->toPlainText();
    accept();
}

} // namespace qor
