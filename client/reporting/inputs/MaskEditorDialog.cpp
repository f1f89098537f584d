/*
 * Lets the user edit a mask and try it on a sample, judging both again after each change of either
 * line. Check is the one place that sets the result text and the state of OK, so the two agree.
 * The caller reads Mask after the dialog is accepted.
 */
#include "MaskEditorDialog.h"

#include "DialogButtonRow.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace qor {

MaskEditorDialog::MaskEditorDialog(const QString& mask, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("MaskEditorDialog")), m_mask(new QLineEdit(mask, this)),
      m_sample(new QLineEdit(this)), m_result(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Input Mask Editor"));
    setFont(QApplication::font());
    m_mask->setObjectName(QStringLiteral("edtMask"));
    m_sample->setObjectName(QStringLiteral("edtSample"));
    m_result->setObjectName(QStringLiteral("lblResult"));
    const OkCancelRow buttons = NewOkCancelRow(*this);
    // Check uses this button, so it must be set before the first call below.
    m_ok = buttons.ok;
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Mask"), m_mask);
    layout->addRow(QStringLiteral("Sample"), m_sample);
    layout->addRow(m_result);
    layout->addRow(buttons.layout);

    connect(m_mask, &QLineEdit::textChanged, this, &MaskEditorDialog::Check);
    connect(m_sample, &QLineEdit::textChanged, this, &MaskEditorDialog::Check);
    // The mask was put in before the signals were connected, so the opening state needs this call.
    Check();
    AfterConstruction();
}

QString MaskEditorDialog::Mask() const
{
    return m_mask->text();
}

void MaskEditorDialog::Check()
{
    // Anchoring makes the whole sample count: "[0-9]+" finds digits in "12a" but does not match
    // it.
    const QRegularExpression expression(QRegularExpression::anchoredPattern(m_mask->text()));
    m_ok->setEnabled(expression.isValid());
    // The order of the cases matters: an empty pattern is valid, but anchored it would match only
    // an empty sample, so it is dealt with before the match.
    if (!expression.isValid())
        m_result->setText(QStringLiteral("Not a valid mask: %1").arg(expression.errorString()));
    else if (m_mask->text().isEmpty())
        m_result->setText(QStringLiteral("No mask: every entry is accepted."));
    else if (expression.match(m_sample->text()).hasMatch())
        m_result->setText(QStringLiteral("The sample matches."));
    else
        m_result->setText(QStringLiteral("The sample does not match."));
}

} // namespace qor
