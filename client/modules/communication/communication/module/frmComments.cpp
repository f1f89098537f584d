/*
 * Asks the user for a comment in a small modal dialog and hands back the text. Ask does the whole
 * round: it builds the dialog, fills it, runs it and reads the memo.
 */
#include "frmComments.h"

#include "DialogButtons.h"
#include "ZVAutoCorrection.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kInboxHelpContext = 112001;

} // namespace

TfrmComments::TfrmComments(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmComments")), m_memo(new QPlainTextEdit(this))
{
    setWindowTitle(tr("Comment"));
    SetHelpContext(kInboxHelpContext);
    m_memo->setObjectName(QStringLiteral("memComments"));
    // Tab moves on to the buttons instead of putting a tab character into the comment.
    m_memo->setTabChangesFocus(true);
    AutoCorrection().Attach(m_memo);
    QDialogButtonBox* buttons = AddOkCancelHelp(*this).box;
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_memo);
    layout->addWidget(buttons);
    resize(360, 200);
}

QString TfrmComments::Comment() const
{
    return m_memo->toPlainText();
}

void TfrmComments::SetComment(const QString& comment)
{
    m_memo->setPlainText(comment);
}

std::optional<QString> TfrmComments::Ask(QWidget* owner, const QString& caption, const QString& comment)
{
    TfrmComments dialog(owner);
    dialog.setWindowTitle(caption);
    dialog.SetComment(comment);
    // A cancelled dialog gives nullopt, while OK on an empty memo gives an empty string; callers
    // can tell the two apart.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Comment();
}

} // namespace qor
