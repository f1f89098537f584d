/*
 * Builds a dialog around one plain text memo and keeps the memo's text apart from the stored
 * m_comment: SetComment fills both, and the Ok handler copies the memo back into m_comment.
 */
#include "Case_OverviewComment.h"

#include "ControlHelpers.h"
#include "ZVAutoCorrection.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TfrmOverviewComment::TfrmOverviewComment(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("frmOverviewComment")),
      m_memComment(Named(new QPlainTextEdit(this), QStringLiteral("memComment")))
{
    setWindowTitle(tr("Case comment"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    AutoCorrection().Attach(m_memComment);
    auto* ok = Named(new QPushButton(tr("&Ok"), this), QStringLiteral("btnOk"));
    auto* cancel = Named(new QPushButton(tr("&Cancel"), this), QStringLiteral("btnCancel"));
    auto* help = Named(new QPushButton(tr("&Help"), this), QStringLiteral("btnHelp"));
    ok->setDefault(true);
    // The text is copied before accept(), because accept() ends a running exec() and the caller
    // may then read Comment() at once.
    connect(ok, &QPushButton::clicked, this, [this] {
        m_comment = m_memComment->toPlainText();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {ok, cancel, help})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    // Stretch 1 gives the memo all extra height when the dialog grows, while the button row keeps
    // its own.
    layout->addWidget(m_memComment, 1);
    layout->addLayout(buttons);
}

void TfrmOverviewComment::SetComment(const QString& text)
{
    m_comment = text;
    m_memComment->setPlainText(text);
}

} // namespace qor
