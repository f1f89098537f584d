/*
 * Shows a warning's text and ATC data as labels and collects a comment for discontinuing it. The
 * caller fills the dialog through its setters, runs it and reads Comment() after it was accepted.
 * The memo's textChanged signal sets m_changed, and at OK that flag decides whether the memo's
 * text replaces the stored comment.
 */
#include "uCanceledWarning.h"

#include "ControlHelpers.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace qor {

TfrmCanceledWarning::TfrmCanceledWarning(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmCanceledWarning")),
      m_lblText(Named(new QLabel(this), QStringLiteral("lblText"))),
      m_lblAtc(Named(new QLabel(this), QStringLiteral("lblATC"))),
      m_lblAtcDesc(Named(new QLabel(this), QStringLiteral("lblATCDesc"))),
      m_memComment(Named(new QPlainTextEdit(this), QStringLiteral("memComment")))
{
    setWindowTitle(tr("Discontinue warning"));
    SetHelpContext(kHelpContext);
    m_lblText->setWordWrap(true);
    m_lblAtcDesc->setWordWrap(true);
    // The filter gets the memo's key presses before the memo does, which eventFilter needs to turn
    // Escape into a cancel.
    m_memComment->installEventFilter(this);
    connect(m_memComment, &QPlainTextEdit::textChanged, this, [this] { m_changed = true; });

    auto* ok = Named(new QPushButton(tr("OK"), this), QStringLiteral("btnOK"));
    auto* cancel = Named(new QPushButton(tr("Cancel"), this), QStringLiteral("btnCancel"));
    auto* help = Named(new QPushButton(tr("Help"), this), QStringLiteral("btnHelp"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TfrmCanceledWarning::btnOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);

    auto* fields = new QFormLayout;
    fields->addRow(tr("Text:"), m_lblText);
    fields->addRow(tr("ATC-code:"), m_lblAtc);
    fields->addRow(tr("ATC description:"), m_lblAtcDesc);
    fields->addRow(tr("C&omment:"), m_memComment);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {ok, cancel, help})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

void TfrmCanceledWarning::SetComment(const QString& text)
{
    m_comment = text;
    const QString prompt = tr("Comment to discontinue:");
    // The comment "old" gives "old", a blank line and the prompt; an empty comment gives the
    // prompt alone.
    m_memComment->setPlainText(text.isEmpty() ? prompt : text + QStringLiteral("\r\n\r\n") + prompt);
    // setPlainText has just raised textChanged and so set the flag. Without this reset an
    // untouched memo would be stored with the prompt in it.
    m_changed = false;
}

void TfrmCanceledWarning::SetText(const QString& text)
{
    m_lblText->setText(text);
}

void TfrmCanceledWarning::SetATC(const QString& code)
{
    m_lblAtc->setText(code);
}

void TfrmCanceledWarning::SetATCDesc(const QString& description)
{
    m_lblAtcDesc->setText(description);
}

void TfrmCanceledWarning::showEvent(QShowEvent* event)
{
    TZVStoredPosForm::showEvent(event);
    m_memComment->setFocus();
    // The prompt ends the text, so the user can type straight after it. textCursor returns a copy,
    // so the move takes effect only through setTextCursor.
    QTextCursor end = m_memComment->textCursor();
    end.movePosition(QTextCursor::End);
    m_memComment->setTextCursor(end);
    m_memComment->ensureCursorVisible();
}

bool TfrmCanceledWarning::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_memComment && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return TZVStoredPosForm::eventFilter(watched, event);
}

void TfrmCanceledWarning::btnOKClick()
{
    // Unchanged, m_comment still holds what SetComment was given, without the prompt. Once edited,
    // the memo's whole text is taken, prompt included.
    if (m_changed)
        m_comment = m_memComment->toPlainText();
    accept();
}

} // namespace qor
