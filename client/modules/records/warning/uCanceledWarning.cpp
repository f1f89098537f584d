/*
 * Builds the dialog for discontinuing a warning, adding three read-only rows to the comment form
 * of its base class, which the caller fills through the setters.
 */
#include "uCanceledWarning.h"

#include "ControlHelpers.h"

#include <QFormLayout>
#include <QLabel>

namespace qor {

// The base is told the names of the form and of its comment field. Tests find the field by that
// name, "memComment".
TfrmCanceledWarning::TfrmCanceledWarning(QWidget* owner)
    : TZVDiscontinueCommentForm(owner, QStringLiteral("frmCanceledWarning"), QStringLiteral("memComment")),
      m_lblText(Named(new QLabel(this), QStringLiteral("lblText"))), m_lblAtc(Named(new QLabel(this), QStringLiteral("lblATC"))),
      m_lblAtcDesc(Named(new QLabel(this), QStringLiteral("lblATCDesc")))
{
    setWindowTitle(tr("Discontinue warning"));
    SetHelpContext(kHelpContext);
    // The text and the description may be long and wrap, while the code stays on one line.
    m_lblText->setWordWrap(true);
    m_lblAtcDesc->setWordWrap(true);
    Fields().addRow(tr("Text:"), m_lblText);
    Fields().addRow(tr("ATC-code:"), m_lblAtc);
    Fields().addRow(tr("ATC description:"), m_lblAtcDesc);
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

} // namespace qor
